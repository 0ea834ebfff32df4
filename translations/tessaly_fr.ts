<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutText</name>
    <message>
        <source>Tessaly compiled for Linux 64-bit, compilation date: %1, time: %2</source>
        <translation>Tessaly compilé pour Linux 64 bits, date de compilation&#xa0;: %1, heure&#xa0;: %2</translation>
    </message>
    <message>
        <source>Tessaly v. </source>
        <translation>Tessaly v. </translation>
    </message>
    <message>
        <source>A teaching tool for students, teachers and scientists of neuroscience, biophysics, biomedical engineering and artificial intelligence.</source>
        <translation>Un outil pédagogique pour les étudiants, les enseignants et les chercheurs en neurosciences, biophysique, génie biomédical et intelligence artificielle.</translation>
    </message>
    <message>
        <source>Tessaly simulates the following features of real biological neuron:</source>
        <translation>Tessaly simule les propriétés suivantes d&apos;un neurone biologique réel&#xa0;:</translation>
    </message>
    <message>
        <source>1) antagonistic Receptive Fields (RF)</source>
        <translation>1) champs récepteurs (CR) antagonistes</translation>
    </message>
    <message>
        <source>2) Peristimulus Time Histogram (PSTH output signal).</source>
        <translation>2) histogramme péri-stimulus (signal de sortie PSTH).</translation>
    </message>
    <message>
        <source>Full description is available at the address:</source>
        <translation>Une description complète est disponible à l&apos;adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Help &gt; Guide (F1) in Tessaly itself, and README.md that comes with its sources.</source>
        <translation>Aide &gt; Guide (F1) dans Tessaly même, et le fichier README.md fourni avec ses sources.</translation>
    </message>
    <message>
        <source>Please check out official &quot;Orlavine&quot; site which is available at the address:</source>
        <translation>Consultez le site officiel «&#xa0;Orlavine&#xa0;», disponible à l&apos;adresse&#xa0;:</translation>
    </message>
    <message>
        <source>none yet, as the site has not opened; until it does, README.md has everything.</source>
        <translation>aucune pour l&apos;instant, le site n&apos;est pas encore ouvert&#xa0;; en attendant, README.md contient tout.</translation>
    </message>
    <message>
        <source>INI file location:</source>
        <translation>Emplacement du fichier INI&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ColourLegend</name>
    <message>
        <source>Color markings and their meanings</source>
        <translation>Codes couleur et leur signification</translation>
    </message>
    <message>
        <source>Stimulus signal field (white)</source>
        <translation>Zone du stimulus (blanc)</translation>
    </message>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH):</source>
        <translation>Histogramme péri-stimulus (PSTH)&#xa0;:</translation>
    </message>
    <message>
        <source>signal ON (yellow)</source>
        <translation>signal ON (jaune)</translation>
    </message>
    <message>
        <source>signal OFF (gray)</source>
        <translation>signal OFF (gris)</translation>
    </message>
    <message>
        <source>Receptive field of the neuron:</source>
        <translation>Champ récepteur du neurone&#xa0;:</translation>
    </message>
    <message>
        <source>ON field (green)</source>
        <translation>Zone ON (vert)</translation>
    </message>
    <message>
        <source>OFF field (red)</source>
        <translation>Zone OFF (rouge)</translation>
    </message>
    <message>
        <source>end of field (blue)</source>
        <translation>bord du champ (bleu)</translation>
    </message>
    <message>
        <source>ON field (sky blue)</source>
        <translation>Zone ON (bleu ciel)</translation>
    </message>
    <message>
        <source>OFF field (vermillion)</source>
        <translation>Zone OFF (vermillon)</translation>
    </message>
    <message>
        <source>end of field (yellow)</source>
        <translation>bord du champ (jaune)</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Default neuron</source>
        <translation>Neurone par défaut</translation>
    </message>
    <message>
        <source>An ON-centre neuron: a green centre of radius 31 inside a red OFF surround that ends at radius 106; the spot above the centre excites it.</source>
        <translation>Un neurone à centre ON&#xa0;: un centre vert de rayon 31 dans un pourtour OFF rouge qui s&apos;arrête au rayon 106&#xa0;; le spot au-dessus du centre l&apos;excite.</translation>
    </message>
    <message>
        <source>Small receptive field</source>
        <translation>Petit champ récepteur</translation>
    </message>
    <message>
        <source>A short dendritic wave (Parameter #1 5, Parameter #2 8) shrinks the field to radius 30: the same spot now falls mostly on the OFF surround and the neuron fires below its spontaneous rate.</source>
        <translation>Une onde dendritique courte (Paramètre #1 5, Paramètre #2 8) réduit le champ au rayon 30&#xa0;: le même spot tombe maintenant surtout sur le pourtour OFF et le neurone décharge sous sa fréquence spontanée.</translation>
    </message>
    <message>
        <source>Large receptive field</source>
        <translation>Grand champ récepteur</translation>
    </message>
    <message>
        <source>A faster dendritic wave (Parameter #1 22) stretches the field to radius 214: the spot lies inside the ON centre and the response rises to a sustained plateau without a transient.</source>
        <translation>Une onde dendritique plus rapide (Paramètre #1 22) étend le champ au rayon 214&#xa0;: le spot se trouve dans le centre ON et la réponse monte à un plateau soutenu, sans transitoire.</translation>
    </message>
    <message>
        <source>OFF-centre neuron</source>
        <translation>Neurone à centre OFF</translation>
    </message>
    <message>
        <source>With the soma 40 pixels away the wave reaches the centre in its negative phase: the centre is OFF (red), the surround ON (green, bright with the attenuation at 0.02), and the spot lowers the firing below the spontaneous rate.</source>
        <translation>Avec le soma à 40 pixels, l&apos;onde atteint le centre dans sa phase négative&#xa0;: le centre est OFF (rouge), le pourtour ON (vert, bien visible avec l&apos;atténuation à 0.02), et le spot abaisse la décharge sous la fréquence spontanée.</translation>
    </message>
    <message>
        <source>Spot on the surround</source>
        <translation>Spot sur le pourtour</translation>
    </message>
    <message>
        <source>A small spot 65 pixels above the centre lies wholly in the OFF surround: the neuron fires below its spontaneous rate while the light is on.</source>
        <translation>Un petit spot 65 pixels au-dessus du centre se trouve entièrement dans le pourtour OFF&#xa0;: le neurone décharge sous sa fréquence spontanée tant que la lumière est allumée.</translation>
    </message>
    <message>
        <source>Inverted spot over an OFF centre</source>
        <translation>Spot inversé sur un centre OFF</translation>
    </message>
    <message>
        <source>An inverted stimulus lights everything except a spot over the OFF centre of the neuron above: of its field only the ON surround is lit, and the neuron fires above its spontaneous rate.</source>
        <translation>Un stimulus inversé éclaire tout sauf un spot sur le centre OFF du neurone ci-dessus&#xa0;: de son champ, seul le pourtour ON est éclairé, et le neurone décharge au-dessus de sa fréquence spontanée.</translation>
    </message>
    <message>
        <source>Vertical grating</source>
        <translation>Réseau vertical</translation>
    </message>
    <message>
        <source>Vertical stripes 60 pixels wide put a dark stripe over the centre and light stripes on the surround at either side: the neuron fires below its spontaneous rate.</source>
        <translation>Des bandes verticales larges de 60 pixels placent une bande sombre sur le centre et des bandes claires sur le pourtour de part et d&apos;autre&#xa0;: le neurone décharge sous sa fréquence spontanée.</translation>
    </message>
    <message>
        <source>Horizontal grating</source>
        <translation>Réseau horizontal</translation>
    </message>
    <message>
        <source>The same grating turned by 90 degrees lays a light stripe across the centre: the neuron is excited, with an ON transient above its sustained response.</source>
        <translation>Le même réseau tourné de 90 degrés pose une bande claire en travers du centre&#xa0;: le neurone est excité, avec un transitoire ON au-dessus de sa réponse soutenue.</translation>
    </message>
    <message>
        <source>ON transient on a fine time scale</source>
        <translation>Transitoire ON à échelle de temps fine</translation>
    </message>
    <message>
        <source>At 0.05 time units per bin a centred spot of radius 50 shows the ON transient: the centre&apos;s excitation arrives first and peaks at more than twice the sustained response left once the surround&apos;s inhibition has arrived.</source>
        <translation>À 0.05 unité de temps par bin, un spot centré de rayon 50 montre le transitoire ON&#xa0;: l&apos;excitation du centre arrive la première et culmine à plus du double de la réponse soutenue qui subsiste une fois arrivée l&apos;inhibition du pourtour.</translation>
    </message>
    <message>
        <source>Area summation and centre-surround antagonism (run the experiment)</source>
        <translation>Sommation spatiale et antagonisme centre-pourtour (lancez l&apos;expérience)</translation>
    </message>
    <message>
        <source>Area summation over the sustained phase (bins 40 to 195): the response grows with the spot up to radius 31, the edge of the ON centre, and the OFF surround&apos;s antagonism then pulls it far below the spontaneous rate.</source>
        <translation>Sommation spatiale sur la phase soutenue (bins 40 à 195)&#xa0;: la réponse croît avec le spot jusqu&apos;au rayon 31, le bord du centre ON, puis l&apos;antagonisme du pourtour OFF la fait tomber bien sous la fréquence spontanée.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>A file named &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Un fichier nommé «&#xa0;%1&#xa0;» existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>It is in the folder &quot;%1&quot;.</source>
        <translation>Il se trouve dans le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>LabResults</name>
    <message>
        <source>DoG</source>
        <translation>DoG</translation>
    </message>
    <message>
        <source>RoG</source>
        <translation>RoG</translation>
    </message>
    <message>
        <source>DoG profile</source>
        <translation>Profil DoG</translation>
    </message>
    <message>
        <source>Frequency DoG</source>
        <translation>DoG fréquentiel</translation>
    </message>
    <message>
        <source>No fit for this protocol</source>
        <translation>Pas d&apos;ajustement pour ce protocole</translation>
    </message>
    <message>
        <source>: no fit: </source>
        <translation>: échec de l&apos;ajustement&#xa0;: </translation>
    </message>
    <message>
        <source>(95 % intervals)</source>
        <translation>(intervalles à 95&#xa0;%)</translation>
    </message>
    <message>
        <source>model&apos;s centre radius</source>
        <translation>rayon du centre du modèle</translation>
    </message>
    <message>
        <source>Radius of stimulus (px)</source>
        <translation>Rayon du stimulus (px)</translation>
    </message>
    <message>
        <source>Inner radius (px)</source>
        <translation>Rayon intérieur (px)</translation>
    </message>
    <message>
        <source>Offset along the line (px)</source>
        <translation>Position sur la ligne (px)</translation>
    </message>
    <message>
        <source>Stripe width (px)</source>
        <translation>Largeur de bande (px)</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>Rotation (°)</translation>
    </message>
    <message>
        <source>Average spike frequency (spikes/s); dashed: spontaneous rate</source>
        <translation>Fréquence de décharge moyenne (PA/s)&#xa0;; tirets&#xa0;: fréquence spontanée</translation>
    </message>
    <message>
        <source> (%1 cycles/100 px)</source>
        <translation> (%1 cycles/100 px)</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>espagnol</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>portugais du Brésil</translation>
    </message>
</context>
<context>
    <name>MysteryDialogs</name>
    <message>
        <source>Mystery neuron</source>
        <translation>Neurone mystère</translation>
    </message>
    <message>
        <source>Seed of the mystery neuron. Everyone who types the same seed
maps the same neuron; keep this one for a neuron of your own.</source>
        <translation>Graine du neurone mystère. Tous ceux qui saisissent la même graine
cartographient le même neurone&#xa0;; gardez celle-ci pour un neurone bien à vous.</translation>
    </message>
    <message>
        <source>Guess the mystery neuron</source>
        <translation>Deviner le neurone mystère</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>ON (green): light there excites</source>
        <translation>ON (vert)&#xa0;: la lumière y excite</translation>
    </message>
    <message>
        <source>OFF (red): light there inhibits</source>
        <translation>OFF (rouge)&#xa0;: la lumière y inhibe</translation>
    </message>
    <message>
        <source>Radius of the receptive field:</source>
        <translation>Rayon du champ récepteur&#xa0;:</translation>
    </message>
    <message>
        <source>Centre of the field:</source>
        <translation>Centre du champ&#xa0;:</translation>
    </message>
</context>
<context>
    <name>MysteryPictures</name>
    <message>
        <source>Your guess: radius %1, %2 centre</source>
        <translation>Votre estimation&#xa0;: rayon %1, centre %2</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <source>Range of PSTH output for calculation of average spike frequency</source>
        <translation>Plage du PSTH pour calculer la fréquence de décharge moyenne</translation>
    </message>
    <message>
        <source>Radius of receptive field</source>
        <translation>Rayon du champ récepteur</translation>
    </message>
    <message>
        <source>Stimulus type</source>
        <translation>Type de stimulus</translation>
    </message>
    <message>
        <source>Rotation of stimulus (degrees)</source>
        <translation>Rotation du stimulus (degrés)</translation>
    </message>
    <message>
        <source>Inverted stimulus</source>
        <translation>Stimulus inversé</translation>
    </message>
    <message>
        <source>Dendritic attenuation (exponential decay constant)</source>
        <translation>Atténuation dendritique (constante de décroissance exponentielle)</translation>
    </message>
    <message>
        <source>Distance to soma</source>
        <translation>Distance au soma</translation>
    </message>
    <message>
        <source>Parameter #1</source>
        <translation>Paramètre #1</translation>
    </message>
    <message>
        <source>Parameter #2</source>
        <translation>Paramètre #2</translation>
    </message>
    <message>
        <source>Size of stimulus</source>
        <translation>Taille du stimulus</translation>
    </message>
    <message>
        <source>Stimulus X offset</source>
        <translation>Décalage X du stimulus</translation>
    </message>
    <message>
        <source>Stimulus Y offset</source>
        <translation>Décalage Y du stimulus</translation>
    </message>
    <message>
        <source>Spontaneous activity</source>
        <translation>Activité spontanée</translation>
    </message>
    <message>
        <source>Time scale</source>
        <translation>Échelle de temps</translation>
    </message>
    <message>
        <source>begin from (PSTH output starting point)</source>
        <translation>début (point de départ du PSTH)</translation>
    </message>
    <message>
        <source>end at (PSTH output ending point)</source>
        <translation>fin (point d&apos;arrivée du PSTH)</translation>
    </message>
</context>
<context>
    <name>PictureDescription</name>
    <message>
        <source>Receptive field: hidden until the neuron is revealed</source>
        <translation>Champ récepteur : caché jusqu&apos;à ce que le neurone soit révélé</translation>
    </message>
    <message>
        <source>Receptive field: ON centre, radius %1 pixels</source>
        <translation>Champ récepteur : centre ON, rayon %1 pixels</translation>
    </message>
    <message>
        <source>Receptive field: OFF centre, radius %1 pixels</source>
        <translation>Champ récepteur : centre OFF, rayon %1 pixels</translation>
    </message>
    <message>
        <source>Stimulus: grating, stripes %1 pixels wide, rotated %2 degrees, centred %3 pixels right and %4 pixels up of the field&apos;s centre</source>
        <translation>Stimulus : réseau, bandes de %1 pixels de large, tourné de %2 degrés, centré %3 pixels à droite et %4 pixels au-dessus du centre du champ</translation>
    </message>
    <message>
        <source>Stimulus: spot of radius %1 pixels, centred %2 pixels right and %3 pixels up of the field&apos;s centre</source>
        <translation>Stimulus : spot de rayon %1 pixels, centré %2 pixels à droite et %3 pixels au-dessus du centre du champ</translation>
    </message>
    <message>
        <source>, inverted</source>
        <translation>, inversé</translation>
    </message>
    <message>
        <source>PSTH: not computed</source>
        <translation>PSTH : non calculé</translation>
    </message>
    <message>
        <source>PSTH: peak %1 spikes per second in bin %2, at time %3</source>
        <translation>PSTH : pic de %1 potentiels d&apos;action par seconde dans le bin %2, au temps %3</translation>
    </message>
    <message>
        <source>Experiment: no run yet</source>
        <translation>Expérience : pas encore lancée</translation>
    </message>
    <message>
        <source>Experiment: mean spike frequency against the radius of the stimulus; the values are listed in the table &quot;%1&quot;</source>
        <translation>Expérience : fréquence de décharge moyenne en fonction du rayon du stimulus ; les valeurs figurent dans le tableau « %1 »</translation>
    </message>
</context>
<context>
    <name>PictureFormat</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>JPG image (*.jpg)</source>
        <translation>Image JPG (*.jpg)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>Image BMP (*.bmp)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>No sound output was found on this computer, so the spikes cannot be played. File &gt; Save spikes as sound… writes the same clicks to a WAV file.</source>
        <translation>Aucune sortie audio n&apos;a été trouvée sur cet ordinateur&#xa0;: les potentiels d&apos;action ne peuvent donc pas être joués. Fichier &gt; Enregistrer les potentiels d&apos;action en fichier audio… écrit les mêmes clics dans un fichier WAV.</translation>
    </message>
</context>
<context>
    <name>SpikeCount</name>
    <message>
        <source>Spikes per trial in bins %1–%2: </source>
        <translation>PA par essai, bins %1–%2&#xa0;: </translation>
    </message>
    <message>
        <source>%1 (one trial, no SEM)</source>
        <translation>%1 (un seul essai, pas de SEM)</translation>
    </message>
    <message>
        <source>%1 ± %2 (mean ± SEM of %3 trials)</source>
        <translation>%1 ± %2 (moyenne ± SEM sur %3 essais)</translation>
    </message>
    <message>
        <source>Spikes per trial: – (no PSTH to draw trials from)</source>
        <translation>PA par essai&#xa0;: – (pas de PSTH d&apos;où tirer des essais)</translation>
    </message>
</context>
<context>
    <name>ToolTip</name>
    <message>
        <source>Tell Tessaly the radius of the hidden field and whether its centre is ON or OFF; it answers how close you came.</source>
        <translation>Indiquez à Tessaly le rayon du champ caché et si son centre est ON ou OFF&#xa0;; il vous répond à quel point vous étiez proche.</translation>
    </message>
    <message>
        <source>Ends the mystery: the neuron&apos;s parameters and its field are shown, with your last guess drawn over the field.</source>
        <translation>Met fin au mystère&#xa0;: les paramètres du neurone et son champ s&apos;affichent, avec votre dernière estimation tracée par-dessus le champ.</translation>
    </message>
    <message>
        <source>How many trials the raster, the clicks and the sound file hold (1 to 100).</source>
        <translation>Nombre d&apos;essais que contiennent le raster, les clics et le fichier audio (1 à 100).</translation>
    </message>
    <message>
        <source>What Run experiment sweeps: area summation (the variable-radius experiment), an annulus, a spot moved across the field, a grating&apos;s stripe width or its rotation.</source>
        <translation>Ce que balaie «&#xa0;Lancer l&apos;expérience&#xa0;»&#xa0;: la sommation spatiale (l&apos;expérience à rayon variable), un anneau, un spot déplacé à travers le champ, la largeur des bandes d&apos;un réseau ou sa rotation.</translation>
    </message>
    <message>
        <source>Radius in pixels of the position scan&apos;s spot.</source>
        <translation>Rayon en pixels du spot du balayage linéaire.</translation>
    </message>
    <message>
        <source>Direction of the position scan&apos;s line through the field&apos;s centre: 0 to the right, 90 upwards.</source>
        <translation>Direction de la ligne du balayage linéaire à travers le centre du champ&#xa0;: 0 vers la droite, 90 vers le haut.</translation>
    </message>
    <message>
        <source>Degrees between the orientations the grating is turned to.</source>
        <translation>Écart en degrés entre les orientations successives du réseau.</translation>
    </message>
    <message>
        <source>Single Poisson trials per point, with the spike controls&apos; seed and clock, shown as their mean and standard error (0: the noiseless curve alone). With two or more, the fits are made to the means and show 95 % bootstrap intervals.</source>
        <translation>Essais de Poisson individuels par point, avec la graine et l&apos;horloge des réglages des potentiels d&apos;action, affichés par leur moyenne et leur erreur-type (0&#xa0;: la courbe sans bruit seule). À partir de deux essais, les ajustements portent sur les moyennes et donnent des intervalles bootstrap à 95&#xa0;%.</translation>
    </message>
    <message>
        <source>Seed of the random spike draws: the same seed gives the same trials every time. Change it to see and hear other trials of the same neuron.</source>
        <translation>Graine des tirages aléatoires des potentiels d&apos;action&#xa0;: la même graine donne toujours les mêmes essais. Changez-la pour voir et entendre d&apos;autres essais du même neurone.</translation>
    </message>
    <message>
        <source>The spike clock: how many milliseconds one model time unit lasts (default 10, at which the default neuron&apos;s first spikes come 16 ms after the stimulus, as in a real cell). The raster, the clicks and the sound file follow it.</source>
        <translation>L&apos;horloge des potentiels d&apos;action&#xa0;: combien de millisecondes dure une unité de temps du modèle (10 par défaut, où les premiers potentiels d&apos;action du neurone par défaut surviennent 16 ms après le stimulus, comme dans une vraie cellule). Le raster, les clics et le fichier audio la suivent.</translation>
    </message>
    <message>
        <source>The neuron&apos;s parameters and its receptive field: ON zones green, OFF zones red, the field&apos;s edge blue. Brighter colours mean stronger weights.</source>
        <translation>Les paramètres du neurone et son champ récepteur&#xa0;: zones ON en vert, zones OFF en rouge, bord du champ en bleu. Plus la couleur est vive, plus le poids est fort.</translation>
    </message>
    <message>
        <source>Sets the neuron back to attenuation 0.05, distance to soma 18, Parameter #1 11 and Parameter #2 13. Every plot is computed anew.</source>
        <translation>Remet le neurone à l&apos;atténuation 0.05, la distance au soma 18, le Paramètre #1 à 11 et le Paramètre #2 à 13. Tous les tracés sont recalculés.</translation>
    </message>
    <message>
        <source>Builds the receptive field from the neuron parameters.</source>
        <translation>Construit le champ récepteur à partir des paramètres du neurone.</translation>
    </message>
    <message>
        <source>The stimulus over the receptive field: lit pixels are drawn lightened. Drag inside the stimulus on the picture to move it, at its rim to resize it.</source>
        <translation>Le stimulus sur le champ récepteur&#xa0;: les pixels éclairés sont dessinés plus clairs. Faites glisser l&apos;intérieur du stimulus sur l&apos;image pour le déplacer, son bord pour le redimensionner.</translation>
    </message>
    <message>
        <source>The kind of light stimulus: a round spot or a grating of stripes.</source>
        <translation>Le genre de stimulus lumineux&#xa0;: un spot rond ou un réseau de bandes.</translation>
    </message>
    <message>
        <source>A round spot of light whose radius is the size of the stimulus. The offsets place its centre.</source>
        <translation>Un spot lumineux rond dont le rayon est la taille du stimulus. Les décalages placent son centre.</translation>
    </message>
    <message>
        <source>Parallel light and dark stripes over the whole view, each twice the size of the stimulus wide. The stripe through the stimulus centre is lit, and the rotation turns the stripes.</source>
        <translation>Des bandes parallèles claires et sombres sur toute la vue, chacune large de deux fois la taille du stimulus. La bande qui passe par le centre du stimulus est éclairée, et la rotation fait tourner les bandes.</translation>
    </message>
    <message>
        <source>Lights everything except the spot, or a grating&apos;s dark stripes instead of its light ones. Over an OFF-centre neuron it excites by lighting the ON surround, not by darkening the centre.</source>
        <translation>Éclaire tout sauf le spot, ou les bandes sombres d&apos;un réseau au lieu des claires. Sur un neurone à centre OFF, il excite en éclairant le pourtour ON, et non en assombrissant le centre.</translation>
    </message>
    <message>
        <source>Sets the stimulus back to a circular spot of size 36, 30 pixels above the centre, not inverted. Every plot is computed anew.</source>
        <translation>Remet le stimulus à un spot circulaire de taille 36, 30 pixels au-dessus du centre, non inversé. Tous les tracés sont recalculés.</translation>
    </message>
    <message>
        <source>Builds the stimulus over the receptive field.</source>
        <translation>Construit le stimulus sur le champ récepteur.</translation>
    </message>
    <message>
        <source>The variable-radius experiment: the response against the radius of a centred spot, which shows area summation and centre-surround antagonism. With a grating it is a sweep of stripe widths instead.</source>
        <translation>L&apos;expérience à rayon variable&#xa0;: la réponse en fonction du rayon d&apos;un spot centré, qui montre la sommation spatiale et l&apos;antagonisme centre-pourtour. Avec un réseau, c&apos;est un balayage des largeurs de bande.</translation>
    </message>
    <message>
        <source>The experiment&apos;s results: for each radius of the centred stimulus, the mean spike frequency over the averaging range. Select cells and press Ctrl+C to copy them.</source>
        <translation>Les résultats de l&apos;expérience&#xa0;: pour chaque rayon du stimulus centré, la fréquence de décharge moyenne sur la plage de moyennage. Sélectionnez des cellules et appuyez sur Ctrl+C pour les copier.</translation>
    </message>
    <message>
        <source>The PSTH bins whose spike frequencies are averaged at each radius: from begin up to, but not including, end. The sustained phase shows the surround&apos;s antagonism most clearly.</source>
        <translation>Les bins du PSTH dont les fréquences de décharge sont moyennées à chaque rayon&#xa0;: de «&#xa0;début&#xa0;» jusqu&apos;à «&#xa0;fin&#xa0;», celle-ci exclue. La phase soutenue montre le plus nettement l&apos;antagonisme du pourtour.</translation>
    </message>
    <message>
        <source>Grows a centred stimulus from radius 0 to one pixel short of the field&apos;s radius, one PSTH per radius, and plots the mean spike frequency over the averaging range. The peak marks the optimal radius; the fall beyond it is the surround&apos;s antagonism.</source>
        <translation>Agrandit un stimulus centré du rayon 0 jusqu&apos;à un pixel de moins que le rayon du champ, un PSTH par rayon, et trace la fréquence de décharge moyenne sur la plage de moyennage. Le pic marque le rayon optimal&#xa0;; la chute au-delà est l&apos;antagonisme du pourtour.</translation>
    </message>
    <message>
        <source>Stops the running experiment after the radius in progress; the radii done so far are kept.</source>
        <translation>Arrête l&apos;expérience après le rayon en cours de calcul&#xa0;; les rayons déjà calculés sont conservés.</translation>
    </message>
    <message>
        <source>How far the running experiment has come.</source>
        <translation>L&apos;avancement de l&apos;expérience en cours.</translation>
    </message>
    <message>
        <source>How far the running experiment has come, in per cent of the field&apos;s radius.</source>
        <translation>L&apos;avancement de l&apos;expérience en cours, en pour cent du rayon du champ.</translation>
    </message>
    <message>
        <source>Draws the literature&apos;s fitted curves over the data and lists their numbers; a fit that fails says so and draws nothing.</source>
        <translation>Trace sur les données les courbes ajustées des modèles de la littérature et en donne les valeurs&#xa0;; un ajustement qui échoue le signale et ne trace rien.</translation>
    </message>
    <message>
        <source>Sets the averaging range back to bins 0 to 30.</source>
        <translation>Remet la plage de moyennage aux bins 0 à 30.</translation>
    </message>
    <message>
        <source>Keeps the experiment&apos;s curve as a coloured reference behind later runs, up to 8 curves. The legend names the parameters in which each one differs from the current set.</source>
        <translation>Garde la courbe de l&apos;expérience comme référence en couleur derrière les expériences suivantes, jusqu&apos;à 8 courbes. La légende nomme les paramètres par lesquels chacune diffère du jeu actuel.</translation>
    </message>
    <message>
        <source>Removes every pinned experiment curve from the plot.</source>
        <translation>Retire du tracé toutes les courbes d&apos;expérience épinglées.</translation>
    </message>
    <message>
        <source>The peri-stimulus time histogram: spike frequency over time while the light is on (yellow) and after it goes off (grey).</source>
        <translation>L&apos;histogramme péri-stimulus&#xa0;: la fréquence de décharge au cours du temps pendant que la lumière est allumée (jaune) et après son extinction (gris).</translation>
    </message>
    <message>
        <source>The PSTH as numbers: bin j lies j times the time scale after the light came on. Select cells and press Ctrl+C to copy them for a spreadsheet.</source>
        <translation>Le PSTH en chiffres&#xa0;: le bin j se situe j fois l&apos;échelle de temps après l&apos;allumage. Sélectionnez des cellules et appuyez sur Ctrl+C pour les copier dans un tableur.</translation>
    </message>
    <message>
        <source>Sets the spontaneous activity back to 30 and the time scale to 0.3, and computes the PSTH anew.</source>
        <translation>Remet l&apos;activité spontanée à 30 et l&apos;échelle de temps à 0.3, et recalcule le PSTH.</translation>
    </message>
    <message>
        <source>Computes the PSTH of the current neuron and stimulus.</source>
        <translation>Calcule le PSTH du neurone et du stimulus actuels.</translation>
    </message>
    <message>
        <source>Keeps the PSTH as a coloured reference curve behind the one you get after changing a parameter, up to 8 curves. The legend names the parameters in which each one differs.</source>
        <translation>Garde le PSTH comme courbe de référence en couleur derrière celle obtenue après le changement d&apos;un paramètre, jusqu&apos;à 8 courbes. La légende nomme les paramètres par lesquels chacune diffère.</translation>
    </message>
    <message>
        <source>Removes every pinned PSTH curve from the plot.</source>
        <translation>Retire du tracé toutes les courbes de PSTH épinglées.</translation>
    </message>
    <message>
        <source>Draws single trials as rows of blue ticks over the PSTH, one tick per spike, with the PSTH as spikes per second and one time unit as long as the ms/unit beside it says. Saved and copied PSTH images then show it too.</source>
        <translation>Dessine les essais individuels en rangées de traits bleus sur le PSTH, un trait par potentiel d&apos;action (PA), le PSTH étant lu en PA par seconde et une unité de temps durant ce qu&apos;indique ms/unité à côté. Les images du PSTH enregistrées et copiées le montrent alors aussi.</translation>
    </message>
    <message>
        <source>The spikes each trial fires in the experiment&apos;s averaging range: their mean over the trials and its standard error (SEM). Compare two stimuli by it.</source>
        <translation>Les potentiels d&apos;action (PA) émis par chaque essai dans la plage de moyennage de l&apos;expérience&#xa0;: leur moyenne sur les essais et son erreur-type (SEM). Comparez deux stimulus à l&apos;aide de cette valeur.</translation>
    </message>
    <message>
        <source>Plays the trials as clicks, one per spike, each trial between 300 ms of spontaneous firing. Click Stop to end it.</source>
        <translation>Joue les essais sous forme de clics, un par potentiel d&apos;action, chaque essai encadré par 300 ms de décharge spontanée. Cliquez sur «&#xa0;Arrêter&#xa0;» pour terminer.</translation>
    </message>
    <message>
        <source>Tessaly&apos;s version, its build, and the settings file in use.</source>
        <translation>La version de Tessaly, sa compilation et le fichier de réglages utilisé.</translation>
    </message>
    <message>
        <source>Each page sets one part of the simulation and shows its own plot in the picture on the left.</source>
        <translation>Chaque page règle une partie de la simulation et affiche son propre tracé dans l&apos;image de gauche.</translation>
    </message>
    <message>
        <source>The plot of the selected page, 500 by 500 pixels. On the Stimulus page, drag inside the stimulus to move it and at its rim to resize it.</source>
        <translation>Le tracé de la page sélectionnée, 500 sur 500 pixels. Sur la page Stimulus, faites glisser l&apos;intérieur du stimulus pour le déplacer et son bord pour le redimensionner.</translation>
    </message>
    <message>
        <source>Opens a session file (.tessaly): the parameters, the lab&apos;s protocol, the pins, the experiment&apos;s last results and the spike controls, as they were saved. Ctrl+O.</source>
        <translation>Ouvre un fichier de session (.tessaly)&#xa0;: les paramètres, le protocole du labo, les courbes épinglées, les derniers résultats de l&apos;expérience et les réglages des potentiels d&apos;action, tels qu&apos;ils ont été enregistrés. Ctrl+O.</translation>
    </message>
    <message>
        <source>The last five sessions opened or saved; choose one to open it.</source>
        <translation>Les cinq dernières sessions ouvertes ou enregistrées&#xa0;; choisissez-en une pour l&apos;ouvrir.</translation>
    </message>
    <message>
        <source>Saves the whole lab to the open session&apos;s file, or asks for a name when none is open. Ctrl+S.</source>
        <translation>Enregistre tout le labo dans le fichier de la session ouverte, ou demande un nom si aucune n&apos;est ouverte. Ctrl+S.</translation>
    </message>
    <message>
        <source>Saves the whole lab to a new session file (.tessaly) that Open session reads back. Ctrl+Shift+S.</source>
        <translation>Enregistre tout le labo dans un nouveau fichier de session (.tessaly), que «&#xa0;Ouvrir une session&#xa0;» relit. Ctrl+Shift+S.</translation>
    </message>
    <message>
        <source>Loads a parameter file and computes every plot with its values.</source>
        <translation>Charge un fichier de paramètres et calcule tous les tracés avec ses valeurs.</translation>
    </message>
    <message>
        <source>Saves the current parameters to a text file that Load neuron parameters reads back.</source>
        <translation>Enregistre les paramètres actuels dans un fichier texte, que «&#xa0;Charger les paramètres du neurone&#xa0;» relit.</translation>
    </message>
    <message>
        <source>Saves the receptive field picture as a 500 by 500 PNG, JPEG or BMP image, or as an SVG or PDF file for print.</source>
        <translation>Enregistre l&apos;image du champ récepteur en image PNG, JPEG ou BMP de 500 sur 500, ou en fichier SVG ou PDF pour l&apos;impression.</translation>
    </message>
    <message>
        <source>Saves the stimulus over the receptive field as a 500 by 500 PNG, JPEG or BMP image, or as an SVG or PDF file for print.</source>
        <translation>Enregistre le stimulus sur le champ récepteur en image PNG, JPEG ou BMP de 500 sur 500, ou en fichier SVG ou PDF pour l&apos;impression.</translation>
    </message>
    <message>
        <source>Saves the PSTH plot, with its pinned curves and the spike raster when they are shown, as a 500 by 500 PNG, JPEG or BMP image, or as an SVG or PDF drawing that stays sharp.</source>
        <translation>Enregistre le tracé du PSTH, avec ses courbes épinglées et le raster des potentiels d&apos;action lorsqu&apos;ils sont affichés, en image PNG, JPEG ou BMP de 500 sur 500, ou en dessin SVG ou PDF qui reste net.</translation>
    </message>
    <message>
        <source>Saves the PSTH as text: 1024 lines, each a bin number and its spike frequency.</source>
        <translation>Enregistre le PSTH en texte&#xa0;: 1024 lignes, chacune avec un numéro de bin et sa fréquence de décharge.</translation>
    </message>
    <message>
        <source>Saves the experiment&apos;s plot, with its pinned curves, as a PNG, JPEG or BMP image or an SVG or PDF drawing. Usable once an experiment has run.</source>
        <translation>Enregistre le tracé de l&apos;expérience, avec ses courbes épinglées, en image PNG, JPEG ou BMP ou en dessin SVG ou PDF. Disponible après une première expérience.</translation>
    </message>
    <message>
        <source>Saves the experiment&apos;s table as a CSV file: one line per stimulus radius with its average spike frequency. Usable once an experiment has run.</source>
        <translation>Enregistre le tableau de l&apos;expérience en fichier CSV&#xa0;: une ligne par rayon du stimulus avec sa fréquence de décharge moyenne. Disponible après une première expérience.</translation>
    </message>
    <message>
        <source>Saves the trials&apos; clicks as a WAV sound file (44.1 kHz, mono), the sound Play spikes plays.</source>
        <translation>Enregistre les clics des essais dans un fichier audio WAV (44.1 kHz, mono), le son que joue «&#xa0;Écouter les PA&#xa0;».</translation>
    </message>
    <message>
        <source>Closes Tessaly, which keeps its settings for the next start.</source>
        <translation>Ferme Tessaly, qui garde ses réglages pour le prochain démarrage.</translation>
    </message>
    <message>
        <source>Takes back your last change (a value, a switch, a reset or a load) and its plots. While a mystery neuron is hidden, nothing from before it can be taken back.</source>
        <translation>Annule votre dernière modification (une valeur, une option, une réinitialisation ou un chargement) et ses tracés. Tant qu&apos;un neurone mystère est caché, rien de ce qui le précède ne peut être annulé.</translation>
    </message>
    <message>
        <source>Makes again the change that Undo took back last.</source>
        <translation>Refait la dernière modification défaite par «&#xa0;Annuler&#xa0;».</translation>
    </message>
    <message>
        <source>Copies the receptive field picture to the clipboard.</source>
        <translation>Copie l&apos;image du champ récepteur dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Copies the stimulus picture to the clipboard.</source>
        <translation>Copie l&apos;image du stimulus dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Copies the PSTH plot to the clipboard, with its pinned curves and the spike raster when they are shown.</source>
        <translation>Copie le tracé du PSTH dans le presse-papiers, avec ses courbes épinglées et le raster des potentiels d&apos;action lorsqu&apos;ils sont affichés.</translation>
    </message>
    <message>
        <source>Copies the PSTH to the clipboard as text, one bin and its spike frequency a line.</source>
        <translation>Copie le PSTH dans le presse-papiers en texte, un bin et sa fréquence de décharge par ligne.</translation>
    </message>
    <message>
        <source>Copies the experiment&apos;s plot, with its pinned curves, to the clipboard.</source>
        <translation>Copie le tracé de l&apos;expérience, avec ses courbes épinglées, dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Copies the experiment&apos;s table to the clipboard as tab-separated text, which a spreadsheet pastes into two columns.</source>
        <translation>Copie le tableau de l&apos;expérience dans le presse-papiers en texte séparé par des tabulations, qu&apos;un tableur colle en deux colonnes.</translation>
    </message>
    <message>
        <source>Shows the About page: version, build and settings file.</source>
        <translation>Affiche la page «&#xa0;À propos&#xa0;»&#xa0;: version, compilation et fichier de réglages.</translation>
    </message>
    <message>
        <source>Ready parameter sets, each showing one thing this neuron does. Choosing one loads it as Load neuron parameters would.</source>
        <translation>Jeux de paramètres prêts à l&apos;emploi, chacun montrant un comportement de ce neurone. En choisir un le charge comme le ferait «&#xa0;Charger les paramètres du neurone&#xa0;».</translation>
    </message>
    <message>
        <source>Opens the guide: the model, how to read the pictures, and exercises. F1 opens it at the control that has the focus.</source>
        <translation>Ouvre le guide&#xa0;: le modèle, comment lire les images, et des exercices. F1 l&apos;ouvre à la rubrique du contrôle qui a le focus.</translation>
    </message>
    <message>
        <source>Opens the notes for a lab class in the guide&apos;s window: learning objectives, a worksheet to print and an answer key computed from the model.</source>
        <translation>Ouvre dans la fenêtre du guide les notes pour une séance de TP&#xa0;: objectifs pédagogiques, une fiche de travail à imprimer et un corrigé calculé à partir du modèle.</translation>
    </message>
    <message>
        <source>Hides a neuron drawn from a seed number for you to map with the stimulus. Everyone who types the same seed gets the same neuron.</source>
        <translation>Cache un neurone tiré à partir d&apos;une graine, que vous cartographierez avec le stimulus. Tous ceux qui saisissent la même graine obtiennent le même neurone.</translation>
    </message>
    <message>
        <source>A hidden neuron is being mapped: its parameters show &quot;?&quot; and its field is grey. Probe it with the stimulus and read the PSTH.</source>
        <translation>Un neurone caché est en cours de cartographie&#xa0;: ses paramètres affichent «&#xa0;?&#xa0;» et son champ est gris. Explorez-le avec le stimulus et lisez le PSTH.</translation>
    </message>
    <message>
        <source>Your estimate of the field&apos;s radius in pixels (1 to 500): where the surround ends and a spot there no longer changes the response.</source>
        <translation>Votre estimation du rayon du champ en pixels (1 à 500)&#xa0;: là où le pourtour se termine et où un spot ne modifie plus la réponse.</translation>
    </message>
    <message>
        <source>The centre is ON if a small lit spot there raises the spike frequency above the spontaneous activity.</source>
        <translation>Le centre est ON si un petit spot lumineux placé là élève la fréquence de décharge au-dessus de l&apos;activité spontanée.</translation>
    </message>
    <message>
        <source>The centre is OFF if a small lit spot there lowers the spike frequency below the spontaneous activity.</source>
        <translation>Le centre est OFF si un petit spot lumineux placé là abaisse la fréquence de décharge sous l&apos;activité spontanée.</translation>
    </message>
    <message>
        <source>Goes back to the place in the guide you read before.</source>
        <translation>Revient à l&apos;endroit du guide que vous lisiez auparavant.</translation>
    </message>
    <message>
        <source>Goes forward again after going back.</source>
        <translation>Avance de nouveau après un retour en arrière.</translation>
    </message>
    <message>
        <source>Goes to the beginning of the guide and its contents.</source>
        <translation>Va au début du guide et à son sommaire.</translation>
    </message>
    <message>
        <source>Radius of the receptive field in pixels, where the surround ends: at the second zero crossing of the dendritic wave beyond the centre. It follows from the neuron parameters and cannot be typed.</source>
        <translation>Rayon du champ récepteur en pixels, là où se termine le pourtour&#xa0;: au deuxième passage par zéro de l&apos;onde dendritique au-delà du centre. Il découle des paramètres du neurone et ne peut pas être saisi.</translation>
    </message>
    <message>
        <source>Dendritic attenuation k per pixel of path length (0 to 1): a signal from a path of length L keeps exp(-k L) of its strength. Larger values dim the outer field and weaken the surround&apos;s share of the response.</source>
        <translation>Atténuation dendritique k par pixel de longueur de trajet (0 à 1)&#xa0;: un signal venant d&apos;un trajet de longueur L conserve exp(-k L) de son intensité. Des valeurs plus grandes assombrissent la partie externe du champ et réduisent la part du pourtour dans la réponse.</translation>
    </message>
    <message>
        <source>Distance from the plane of the field to the soma in pixels (0 to 50); every dendritic path is at least this long. It sets the wave&apos;s phase at the centre: between a quarter and three quarters of a wavelength the centre turns OFF (red).</source>
        <translation>Distance du plan du champ au soma, en pixels (0 à 50)&#xa0;; chaque trajet dendritique est au moins aussi long. Elle fixe la phase de l&apos;onde au centre&#xa0;: entre un quart et trois quarts de longueur d&apos;onde, le centre devient OFF (rouge).</translation>
    </message>
    <message>
        <source>Parameter #1: the speed of the dendritic signal, in pixels of path per time unit (0 to 26). A faster signal lengthens the wave and widens the field in proportion, so the zone borders are reached no sooner.</source>
        <translation>Paramètre #1&#xa0;: la vitesse du signal dendritique, en pixels de trajet par unité de temps (0 à 26). Un signal plus rapide allonge l&apos;onde et élargit le champ en proportion, si bien que les limites des zones ne sont pas atteintes plus tôt.</translation>
    </message>
    <message>
        <source>Parameter #2: the period of the dendritic response wave, in time units (0 to 15); the wavelength is Parameter #1 times Parameter #2 pixels. A longer period widens the centre, the surround and the field, and stretches the PSTH&apos;s times.</source>
        <translation>Paramètre #2&#xa0;: la période de l&apos;onde de réponse dendritique, en unités de temps (0 à 15)&#xa0;; la longueur d&apos;onde vaut Paramètre #1 fois Paramètre #2 pixels. Une période plus longue élargit le centre, le pourtour et le champ, et étire les temps du PSTH.</translation>
    </message>
    <message>
        <source>Size of the stimulus in pixels (0 to 600): the spot&apos;s radius, or half the width of a grating&apos;s stripe. Dragging the bar previews the spot as a white disc.</source>
        <translation>Taille du stimulus en pixels (0 à 600)&#xa0;: le rayon du spot, ou la demi-largeur d&apos;une bande du réseau. Faire glisser la barre prévisualise le spot sous forme d&apos;un disque blanc.</translation>
    </message>
    <message>
        <source>Horizontal place of the stimulus centre, in pixels right of the field centre (-250 to 250). Negative values are set with the bar or by dragging the stimulus on the picture.</source>
        <translation>Position horizontale du centre du stimulus, en pixels à droite du centre du champ (-250 à 250). Les valeurs négatives se règlent avec la barre ou en faisant glisser le stimulus sur l&apos;image.</translation>
    </message>
    <message>
        <source>Vertical place of the stimulus centre, in pixels above the field centre (-250 to 250). Negative values are set with the bar or by dragging the stimulus on the picture.</source>
        <translation>Position verticale du centre du stimulus, en pixels au-dessus du centre du champ (-250 à 250). Les valeurs négatives se règlent avec la barre ou en faisant glisser le stimulus sur l&apos;image.</translation>
    </message>
    <message>
        <source>Orientation of the grating in degrees (0 to 180): 0 gives vertical stripes, 90 horizontal ones. The stripes turn about the stimulus centre.</source>
        <translation>Orientation du réseau en degrés (0 à 180)&#xa0;: 0 donne des bandes verticales, 90 des bandes horizontales. Les bandes tournent autour du centre du stimulus.</translation>
    </message>
    <message>
        <source>First PSTH bin of the averaging range, from 0 to the bin where the light goes off. Moving the bar marks the range with two black lines on the PSTH.</source>
        <translation>Premier bin du PSTH de la plage de moyennage, de 0 au bin où la lumière s&apos;éteint. Déplacer la barre marque la plage par deux lignes noires sur le PSTH.</translation>
    </message>
    <message>
        <source>End of the averaging range: the first bin after it, from 0 to the bin where the light goes off. Moving the bar marks the range with two black lines on the PSTH.</source>
        <translation>Fin de la plage de moyennage&#xa0;: le premier bin qui la suit, de 0 au bin où la lumière s&apos;éteint. Déplacer la barre marque la plage par deux lignes noires sur le PSTH.</translation>
    </message>
    <message>
        <source>Spike frequency of the neuron without any stimulus (0 to 100), added to every bin of the PSTH. Above 0 it lets inhibition show in the spikes, as a silent cell cannot fire less.</source>
        <translation>Fréquence de décharge du neurone sans aucun stimulus (0 à 100), ajoutée à chaque bin du PSTH. Au-dessus de 0, elle rend l&apos;inhibition visible dans les potentiels d&apos;action, car une cellule silencieuse ne peut pas décharger moins.</translation>
    </message>
    <message>
        <source>Time per PSTH bin, in the model&apos;s time units (0.001 to 1). Smaller values stretch the response over more bins and show the ON transient in detail.</source>
        <translation>Durée d&apos;un bin du PSTH, en unités de temps du modèle (0.001 à 1). Des valeurs plus petites étalent la réponse sur davantage de bins et montrent le transitoire ON en détail.</translation>
    </message>
    <message>
        <source>Chooses the language of the menus, controls, messages and guide, from Tessaly&apos;s next start on. Numbers keep the decimal point in every language.</source>
        <translation>Choisit la langue des menus, des commandes, des messages et du guide, à partir du prochain démarrage de Tessaly. Les nombres gardent le point décimal dans toutes les langues.</translation>
    </message>
    <message>
        <source>Draws the pictures, the colour key and the pins in colours that people with a red-green colour-vision deficiency tell apart: ON zones sky blue, OFF zones vermillion.</source>
        <translation>Dessine les images, la légende des couleurs et les épingles dans des couleurs que distinguent aussi les personnes atteintes d&apos;un déficit de la vision rouge-vert : zones ON en bleu ciel, zones OFF en vermillon.</translation>
    </message>
    <message>
        <source>The neuron&apos;s parameters and its receptive field: ON zones sky blue, OFF zones vermillion, the field&apos;s edge yellow. Brighter colours mean stronger weights.</source>
        <translation>Les paramètres du neurone et son champ récepteur : zones ON en bleu ciel, zones OFF en vermillon, bord du champ en jaune. Plus la couleur est vive, plus le poids est fort.</translation>
    </message>
    <message>
        <source>Distance from the plane of the field to the soma in pixels (0 to 50); every dendritic path is at least this long. It sets the wave&apos;s phase at the centre: between a quarter and three quarters of a wavelength the centre turns OFF (vermillion).</source>
        <translation>Distance du plan du champ au soma, en pixels (0 à 50) ; chaque trajet dendritique est au moins aussi long. Elle fixe la phase de l&apos;onde au centre : entre un quart et trois quarts de longueur d&apos;onde, le centre devient OFF (vermillon).</translation>
    </message>
    <message>
        <source>Marks the first and last arrival of the neuron&apos;s signals and the switch-off on the PSTH plot (not in saved or copied pictures).</source>
        <translation>Marque la première et la dernière arrivée des signaux du neurone et l&apos;extinction sur le tracé du PSTH (pas dans les images enregistrées ou copiées).</translation>
    </message>
    <message>
        <source>The lab&apos;s own averaging window in time units: unchecked, the neuron&apos;s sustained phase, from its last arrival to the switch-off, where the response holds still; checked, the two boxes, from and to. A window that ends before the last arrival is flagged under the table.</source>
        <translation>La fenêtre de moyennage propre au labo, en unités de temps&#xa0;: non cochée, la phase soutenue du neurone, de sa dernière arrivée à l&apos;extinction, où la réponse ne bouge plus&#xa0;; cochée, les deux cases, de et à. Une fenêtre qui se termine avant la dernière arrivée est signalée sous le tableau.</translation>
    </message>
</context>
<context>
    <name>WindowState</name>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
</context>
<context>
    <name>tessaly::AudioSinkOutput</name>
    <message>
        <source>The sound output &quot;%1&quot; cannot play 16-bit mono sound at 44.1 kHz.</source>
        <translation>La sortie audio «&#xa0;%1&#xa0;» ne peut pas lire un son mono 16 bits à 44.1 kHz.</translation>
    </message>
</context>
<context>
    <name>tessaly::ExperimentPanel</name>
    <message>
        <source>Run experiment</source>
        <translation>Lancer l&apos;expérience</translation>
    </message>
    <message>
        <source>Stop experiment</source>
        <translation>Arrêter l&apos;expérience</translation>
    </message>
    <message>
        <source>Experiment progress</source>
        <translation>Progression de l&apos;expérience</translation>
    </message>
    <message>
        <source>Lab window: %1 to %2 time units (bins %3 up to %4).</source>
        <translation>Fenêtre du labo&#xa0;: de %1 à %2 unités de temps (bins %3 jusqu&apos;à %4 exclu).</translation>
    </message>
    <message>
        <source>The window ends before the neuron&apos;s last arrival at %1 time units: the outer field&apos;s signals are not in these numbers.</source>
        <translation>La fenêtre se termine avant la dernière arrivée au neurone, à %1 unités de temps&#xa0;: les signaux du champ extérieur manquent dans ces nombres.</translation>
    </message>
</context>
<context>
    <name>tessaly::GuideWindow</name>
    <message>
        <source>Tessaly Guide</source>
        <translation>Guide de Tessaly</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
</context>
<context>
    <name>tessaly::LabControls</name>
    <message>
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>Area summation</source>
        <translation>Sommation spatiale</translation>
    </message>
    <message>
        <source>Annulus</source>
        <translation>Anneau</translation>
    </message>
    <message>
        <source>Position scan</source>
        <translation>Balayage linéaire</translation>
    </message>
    <message>
        <source>Spatial frequency</source>
        <translation>Fréquence spatiale</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Spot size</source>
        <translation>Taille spot</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Angle (°)</translation>
    </message>
    <message>
        <source>Step (°)</source>
        <translation>Pas (°)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Lab window</source>
        <translation>Fenêtre du labo</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
</context>
<context>
    <name>tessaly::MainWindow</name>
    <message>
        <source>Loading... Tessaly</source>
        <translation>Chargement... Tessaly</translation>
    </message>
    <message>
        <source>The default settings are used.</source>
        <translation>Les réglages par défaut sont utilisés.</translation>
    </message>
    <message>
        <source>The settings were not saved.</source>
        <translation>Les réglages n&apos;ont pas été enregistrés.</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>TXT file (*.txt)</source>
        <translation>Fichier TXT (*.txt)</translation>
    </message>
    <message>
        <source>The mystery neuron&apos;s parameters stay secret until you reveal it (Help &gt; Reveal), so no parameters were saved.</source>
        <translation>Les paramètres du neurone mystère restent secrets jusqu&apos;à ce que vous le révéliez (Aide &gt; Révéler)&#xa0;; aucun paramètre n&apos;a donc été enregistré.</translation>
    </message>
    <message>
        <source>Load neuron parameters from %1</source>
        <translation>Charger les paramètres du neurone depuis %1</translation>
    </message>
    <message>
        <source>Load example %1</source>
        <translation>Charger l&apos;exemple %1</translation>
    </message>
    <message>
        <source>While the mystery neuron lasts, the receptive field and stimulus pictures can be saved as PNG, JPG or BMP images only.</source>
        <translation>Tant que dure le neurone mystère, les images du champ récepteur et du stimulus ne peuvent être enregistrées qu&apos;au format PNG, JPG ou BMP.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Receptive field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Stimulus</translation>
    </message>
    <message>
        <source>Circular stimulus of variable radius experiment</source>
        <translation>Expérience du stimulus circulaire de rayon variable</translation>
    </message>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH)</source>
        <translation>Histogramme péri-stimulus (PSTH)</translation>
    </message>
    <message>
        <source>Create neuron</source>
        <translation>Créer le neurone</translation>
    </message>
    <message>
        <source>Reset neuron settings</source>
        <translation>Réinitialiser le neurone</translation>
    </message>
    <message>
        <source>Stimulus type</source>
        <translation>Type de stimulus</translation>
    </message>
    <message>
        <source>Circular stimulus</source>
        <translation>Stimulus circulaire</translation>
    </message>
    <message>
        <source>Grating stimulus</source>
        <translation>Stimulus en réseau</translation>
    </message>
    <message>
        <source>Inverted stimulus</source>
        <translation>Stimulus inversé</translation>
    </message>
    <message>
        <source>Create stimulus</source>
        <translation>Créer le stimulus</translation>
    </message>
    <message>
        <source>Reset stimulus settings</source>
        <translation>Réinitialiser le stimulus</translation>
    </message>
    <message>
        <source>Radius of stimulus</source>
        <translation>Rayon du stimulus</translation>
    </message>
    <message>
        <source>Average spike frequency</source>
        <translation>Fréquence de décharge moyenne</translation>
    </message>
    <message>
        <source>Reset circular experiment settings</source>
        <translation>Réinitialiser l&apos;expérience circulaire</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Spike frequency</source>
        <translation>Fréquence de décharge</translation>
    </message>
    <message>
        <source>Calculate peri-stimulus-time-histogram (PSTH)</source>
        <translation>Calculer l&apos;histogramme péri-stimulus (PSTH)</translation>
    </message>
    <message>
        <source>Reset PSTH settings</source>
        <translation>Réinitialiser le PSTH</translation>
    </message>
    <message>
        <source>Restore session</source>
        <translation>Restaurer la session</translation>
    </message>
    <message>
        <source>Restore the session from %1?</source>
        <translation>Restaurer la session enregistrée à %1&#xa0;?</translation>
    </message>
    <message>
        <source>Tessaly session (*.tessaly)</source>
        <translation>Session Tessaly (*.tessaly)</translation>
    </message>
    <message>
        <source>Open session</source>
        <translation>Ouvrir la session</translation>
    </message>
    <message>
        <source>Open session %1</source>
        <translation>Ouvrir la session %1</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>%1[*] – Tessaly</source>
        <translation>%1[*] – Tessaly</translation>
    </message>
    <message>
        <source>Recovered session</source>
        <translation>Session récupérée</translation>
    </message>
    <message>
        <source>The session &quot;%1&quot; has unsaved changes. Save them?</source>
        <translation>La session «&#xa0;%1&#xa0;» contient des modifications non enregistrées. Les enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>WAV sound (*.wav)</source>
        <translation>Son WAV (*.wav)</translation>
    </message>
    <message>
        <source>E&amp;xamples</source>
        <translation>Exe&amp;mples</translation>
    </message>
    <message>
        <source>&amp;Guide	F1</source>
        <translation>&amp;Guide	F1</translation>
    </message>
    <message>
        <source>&amp;Lecturer notes</source>
        <translation>Notes pour l&apos;&amp;enseignant</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open session…</source>
        <translation>&amp;Ouvrir une session…</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Ouvrir une session &amp;récente</translation>
    </message>
    <message>
        <source>&amp;Save session</source>
        <translation>&amp;Enregistrer la session</translation>
    </message>
    <message>
        <source>Save session &amp;as…</source>
        <translation>Enregistrer la session &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Load neuron parameters</source>
        <translation>&amp;Charger les paramètres du neurone</translation>
    </message>
    <message>
        <source>Save &amp;neuron parameters</source>
        <translation>Enregistrer les paramètres du &amp;neurone</translation>
    </message>
    <message>
        <source>Save neuron receptive &amp;field image</source>
        <translation>Enregistrer l&apos;image du c&amp;hamp récepteur</translation>
    </message>
    <message>
        <source>Save s&amp;timulus image</source>
        <translation>Enregistrer l&apos;image du stimu&amp;lus</translation>
    </message>
    <message>
        <source>Save &amp;PSTH image</source>
        <translation>Enregistrer l&apos;image du &amp;PSTH</translation>
    </message>
    <message>
        <source>Save PSTH &amp;data</source>
        <translation>Enregistrer les &amp;données du PSTH</translation>
    </message>
    <message>
        <source>Save &amp;experiment image</source>
        <translation>Enregistrer l&apos;&amp;image de l&apos;expérience</translation>
    </message>
    <message>
        <source>Save experi&amp;ment data</source>
        <translation>Enregistrer les données de l&apos;e&amp;xpérience</translation>
    </message>
    <message>
        <source>Save spikes as so&amp;und…</source>
        <translation>Enregistrer les potentiels d&apos;action en fichier &amp;audio…</translation>
    </message>
    <message>
        <source>Ex&amp;it</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Copy neuron receptive &amp;field image to clipboard</source>
        <translation>Copier l&apos;image du c&amp;hamp récepteur dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy &amp;stimulus image to clipboard</source>
        <translation>Copier l&apos;image du &amp;stimulus dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy &amp;PSTH image to clipboard</source>
        <translation>Copier l&apos;image du &amp;PSTH dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy PSTH &amp;data to clipboard</source>
        <translation>Copier les &amp;données du PSTH dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy &amp;experiment image to clipboard</source>
        <translation>Copier l&apos;&amp;image de l&apos;expérience dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy experi&amp;ment data to clipboard</source>
        <translation>Copier les données de l&apos;e&amp;xpérience dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir %1</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>La&amp;ngue</translation>
    </message>
    <message>
        <source>Shows Tessaly in %1 from its next start.</source>
        <translation>Affiche Tessaly en %1 à partir du prochain démarrage.</translation>
    </message>
    <message>
        <source>Tessaly shows the chosen language from its next start.</source>
        <translation>Tessaly affichera la langue choisie à partir du prochain démarrage.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Colour-blind safe colours</source>
        <translation>&amp;Couleurs adaptées aux daltoniens</translation>
    </message>
    <message>
        <source>Plot of the selected page</source>
        <translation>Image de la page choisie</translation>
    </message>
    <message>
        <source>Experiment results</source>
        <translation>Résultats de l&apos;expérience</translation>
    </message>
    <message>
        <source>PSTH values</source>
        <translation>Valeurs du PSTH</translation>
    </message>
    <message>
        <source>Show &amp;arrival times</source>
        <translation>Afficher les temps d&apos;&amp;arrivée</translation>
    </message>
</context>
<context>
    <name>tessaly::MysteryPanel</name>
    <message>
        <source>Mystery neuron, seed %1: probe it with the stimulus.</source>
        <translation>Neurone mystère, graine %1&#xa0;: explorez-le avec le stimulus.</translation>
    </message>
    <message>
        <source>&amp;Mystery neuron…</source>
        <translation>Neurone &amp;mystère…</translation>
    </message>
    <message>
        <source>G&amp;uess…</source>
        <translation>De&amp;viner…</translation>
    </message>
    <message>
        <source>Re&amp;veal</source>
        <translation>&amp;Révéler</translation>
    </message>
</context>
<context>
    <name>tessaly::ParameterEditor</name>
    <message>
        <source>Please enter value from %1 to %2</source>
        <translation>Veuillez saisir une valeur de %1 à %2</translation>
    </message>
</context>
<context>
    <name>tessaly::PinBar</name>
    <message>
        <source>Pin</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>Clear pins</source>
        <translation>Désépingler</translation>
    </message>
</context>
<context>
    <name>tessaly::SpikeControls</name>
    <message>
        <source>Show spike raster</source>
        <translation>Afficher le raster</translation>
    </message>
    <message>
        <source>&amp;Trials</source>
        <translation>&amp;Essais</translation>
    </message>
    <message>
        <source>&amp;Seed</source>
        <translation>&amp;Graine</translation>
    </message>
    <message>
        <source>&amp;ms/unit</source>
        <translation>&amp;ms/unité</translation>
    </message>
</context>
<context>
    <name>tessaly::SpikePanel</name>
    <message>
        <source>Play spikes</source>
        <translation>Écouter les PA</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>tessaly::ValueGrid</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
</TS>
