<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutText</name>
    <message>
        <source>Tessaly compiled for Linux 64-bit, compilation date: %1, time: %2</source>
        <translation>Tessaly, kompiliert für Linux 64-Bit, Datum: %1, Uhrzeit: %2</translation>
    </message>
    <message>
        <source>Tessaly v. </source>
        <translation>Tessaly v. </translation>
    </message>
    <message>
        <source>A teaching tool for students, teachers and scientists of neuroscience, biophysics, biomedical engineering and artificial intelligence.</source>
        <translation>Ein Lehrwerkzeug für Studierende, Lehrende und Forschende der Neurowissenschaften, Biophysik, Medizintechnik und künstlichen Intelligenz.</translation>
    </message>
    <message>
        <source>Tessaly simulates the following features of real biological neuron:</source>
        <translation>Tessaly simuliert die folgenden Eigenschaften eines echten biologischen Neurons:</translation>
    </message>
    <message>
        <source>1) antagonistic Receptive Fields (RF)</source>
        <translation>1) antagonistische rezeptive Felder (RF)</translation>
    </message>
    <message>
        <source>2) Peristimulus Time Histogram (PSTH output signal).</source>
        <translation>2) Peristimulus-Zeithistogramm (PSTH als Ausgangssignal).</translation>
    </message>
    <message>
        <source>Full description is available at the address:</source>
        <translation>Eine vollständige Beschreibung finden Sie hier:</translation>
    </message>
    <message>
        <source>Help &gt; Guide (F1) in Tessaly itself, and README.md that comes with its sources.</source>
        <translation>Hilfe &gt; Leitfaden (F1) in Tessaly selbst und README.md bei den Quelltexten.</translation>
    </message>
    <message>
        <source>Please check out official &quot;Orlavine&quot; site which is available at the address:</source>
        <translation>Besuchen Sie die offizielle Website von „Orlavine“ unter der Adresse:</translation>
    </message>
    <message>
        <source>none yet, as the site has not opened; until it does, README.md has everything.</source>
        <translation>noch keine, da die Website noch nicht online ist; bis dahin steht alles in README.md.</translation>
    </message>
    <message>
        <source>INI file location:</source>
        <translation>Speicherort der INI-Datei:</translation>
    </message>
</context>
<context>
    <name>ColourLegend</name>
    <message>
        <source>Color markings and their meanings</source>
        <translation>Farbmarkierungen und ihre Bedeutung</translation>
    </message>
    <message>
        <source>Stimulus signal field (white)</source>
        <translation>Stimulusfeld (weiß)</translation>
    </message>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH):</source>
        <translation>Peristimulus-Zeithistogramm (PSTH):</translation>
    </message>
    <message>
        <source>signal ON (yellow)</source>
        <translation>Signal ON (gelb)</translation>
    </message>
    <message>
        <source>signal OFF (gray)</source>
        <translation>Signal OFF (grau)</translation>
    </message>
    <message>
        <source>Receptive field of the neuron:</source>
        <translation>Rezeptives Feld des Neurons:</translation>
    </message>
    <message>
        <source>ON field (green)</source>
        <translation>ON-Feld (grün)</translation>
    </message>
    <message>
        <source>OFF field (red)</source>
        <translation>OFF-Feld (rot)</translation>
    </message>
    <message>
        <source>end of field (blue)</source>
        <translation>Feldrand (blau)</translation>
    </message>
    <message>
        <source>ON field (sky blue)</source>
        <translation>ON-Feld (himmelblau)</translation>
    </message>
    <message>
        <source>OFF field (vermillion)</source>
        <translation>OFF-Feld (zinnoberrot)</translation>
    </message>
    <message>
        <source>end of field (yellow)</source>
        <translation>Feldrand (gelb)</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Default neuron</source>
        <translation>Standardneuron</translation>
    </message>
    <message>
        <source>An ON-centre neuron: a green centre of radius 31 inside a red OFF surround that ends at radius 106; the spot above the centre excites it.</source>
        <translation>Ein ON-Zentrum-Neuron: ein grünes Zentrum mit Radius 31 in einem roten OFF-Umfeld, das bei Radius 106 endet; der Lichtpunkt über dem Zentrum erregt es.</translation>
    </message>
    <message>
        <source>Small receptive field</source>
        <translation>Kleines rezeptives Feld</translation>
    </message>
    <message>
        <source>A short dendritic wave (Parameter #1 5, Parameter #2 8) shrinks the field to radius 30: the same spot now falls mostly on the OFF surround and the neuron fires below its spontaneous rate.</source>
        <translation>Eine kurze dendritische Welle (Parameter #1 5, Parameter #2 8) verkleinert das Feld auf Radius 30: Derselbe Lichtpunkt fällt nun größtenteils auf das OFF-Umfeld, und das Neuron feuert unter seiner Spontanrate.</translation>
    </message>
    <message>
        <source>Large receptive field</source>
        <translation>Großes rezeptives Feld</translation>
    </message>
    <message>
        <source>A faster dendritic wave (Parameter #1 22) stretches the field to radius 214: the spot lies inside the ON centre and the response rises to a sustained plateau without a transient.</source>
        <translation>Eine schnellere dendritische Welle (Parameter #1 22) dehnt das Feld auf Radius 214: Der Lichtpunkt liegt im ON-Zentrum, und die Antwort steigt ohne Transiente auf ein anhaltendes Plateau.</translation>
    </message>
    <message>
        <source>OFF-centre neuron</source>
        <translation>OFF-Zentrum-Neuron</translation>
    </message>
    <message>
        <source>With the soma 40 pixels away the wave reaches the centre in its negative phase: the centre is OFF (red), the surround ON (green, bright with the attenuation at 0.02), and the spot lowers the firing below the spontaneous rate.</source>
        <translation>Liegt das Soma 40 Pixel entfernt, erreicht die Welle das Zentrum in ihrer negativen Phase: Das Zentrum ist OFF (rot), das Umfeld ON (grün, hell bei der Dämpfung 0.02), und der Lichtpunkt senkt die Aktivität unter die Spontanrate.</translation>
    </message>
    <message>
        <source>Spot on the surround</source>
        <translation>Lichtpunkt im Umfeld</translation>
    </message>
    <message>
        <source>A small spot 65 pixels above the centre lies wholly in the OFF surround: the neuron fires below its spontaneous rate while the light is on.</source>
        <translation>Ein kleiner Lichtpunkt 65 Pixel über dem Zentrum liegt ganz im OFF-Umfeld: Das Neuron feuert unter seiner Spontanrate, solange das Licht an ist.</translation>
    </message>
    <message>
        <source>Inverted spot over an OFF centre</source>
        <translation>Invertierter Lichtpunkt über OFF-Zentrum</translation>
    </message>
    <message>
        <source>An inverted stimulus lights everything except a spot over the OFF centre of the neuron above: of its field only the ON surround is lit, and the neuron fires above its spontaneous rate.</source>
        <translation>Ein invertierter Stimulus beleuchtet alles außer einem Lichtpunkt über dem OFF-Zentrum des obigen Neurons: Von seinem Feld ist nur das ON-Umfeld beleuchtet, und das Neuron feuert über seiner Spontanrate.</translation>
    </message>
    <message>
        <source>Vertical grating</source>
        <translation>Vertikales Gitter</translation>
    </message>
    <message>
        <source>Vertical stripes 60 pixels wide put a dark stripe over the centre and light stripes on the surround at either side: the neuron fires below its spontaneous rate.</source>
        <translation>Senkrechte Streifen von 60 Pixel Breite legen einen dunklen Streifen über das Zentrum und helle Streifen auf beide Seiten des Umfelds: Das Neuron feuert unter seiner Spontanrate.</translation>
    </message>
    <message>
        <source>Horizontal grating</source>
        <translation>Horizontales Gitter</translation>
    </message>
    <message>
        <source>The same grating turned by 90 degrees lays a light stripe across the centre: the neuron is excited, with an ON transient above its sustained response.</source>
        <translation>Dasselbe Gitter, um 90 Grad gedreht, legt einen hellen Streifen quer über das Zentrum: Das Neuron wird erregt, mit einer ON-Transiente über seiner anhaltenden Antwort.</translation>
    </message>
    <message>
        <source>ON transient on a fine time scale</source>
        <translation>ON-Transiente bei feiner Zeitskala</translation>
    </message>
    <message>
        <source>At 0.05 time units per bin a centred spot of radius 50 shows the ON transient: the centre&apos;s excitation arrives first and peaks at more than twice the sustained response left once the surround&apos;s inhibition has arrived.</source>
        <translation>Bei 0.05 Zeiteinheiten pro Bin zeigt ein zentrierter Lichtpunkt mit Radius 50 die ON-Transiente: Die Erregung des Zentrums kommt zuerst an und erreicht mehr als das Doppelte der anhaltenden Antwort, die bleibt, sobald die Hemmung des Umfelds eingetroffen ist.</translation>
    </message>
    <message>
        <source>Area summation and centre-surround antagonism (run the experiment)</source>
        <translation>Flächensummation und Zentrum-Umfeld-Antagonismus (Experiment starten)</translation>
    </message>
    <message>
        <source>Area summation over the sustained phase (bins 40 to 195): the response grows with the spot up to radius 31, the edge of the ON centre, and the OFF surround&apos;s antagonism then pulls it far below the spontaneous rate.</source>
        <translation>Flächensummation über die anhaltende Phase (Bins 40 bis 195): Die Antwort wächst mit dem Lichtpunkt bis Radius 31, dem Rand des ON-Zentrums, danach zieht sie der Antagonismus des OFF-Umfelds weit unter die Spontanrate.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>A file named &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Eine Datei namens „%1“ existiert bereits. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>It is in the folder &quot;%1&quot;.</source>
        <translation>Sie liegt im Ordner „%1“.</translation>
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
        <translation>DoG-Profil</translation>
    </message>
    <message>
        <source>Frequency DoG</source>
        <translation>DoG im Frequenzraum</translation>
    </message>
    <message>
        <source>No fit for this protocol</source>
        <translation>Kein Fit für dieses Protokoll</translation>
    </message>
    <message>
        <source>: no fit: </source>
        <translation>: kein Fit: </translation>
    </message>
    <message>
        <source>(95 % intervals)</source>
        <translation>(95-%-Intervalle)</translation>
    </message>
    <message>
        <source>model&apos;s centre radius</source>
        <translation>Zentrumsradius des Modells</translation>
    </message>
    <message>
        <source>Radius of stimulus (px)</source>
        <translation>Stimulusradius (px)</translation>
    </message>
    <message>
        <source>Inner radius (px)</source>
        <translation>Innenradius (px)</translation>
    </message>
    <message>
        <source>Offset along the line (px)</source>
        <translation>Versatz entlang der Linie (px)</translation>
    </message>
    <message>
        <source>Stripe width (px)</source>
        <translation>Streifenbreite (px)</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>Drehung (°)</translation>
    </message>
    <message>
        <source>Average spike frequency (spikes/s); dashed: spontaneous rate</source>
        <translation>Mittlere Spikefrequenz (Spikes/s); gestrichelt: Spontanrate</translation>
    </message>
    <message>
        <source> (%1 cycles/100 px)</source>
        <translation> (%1 Perioden/100 px)</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>Portugiesisch (Brasilien)</translation>
    </message>
</context>
<context>
    <name>MysteryDialogs</name>
    <message>
        <source>Mystery neuron</source>
        <translation>Rätselneuron</translation>
    </message>
    <message>
        <source>Seed of the mystery neuron. Everyone who types the same seed
maps the same neuron; keep this one for a neuron of your own.</source>
        <translation>Seed des Rätselneurons. Wer denselben Seed eingibt,
kartiert dasselbe Neuron; behalten Sie diesen für ein eigenes Neuron.</translation>
    </message>
    <message>
        <source>Guess the mystery neuron</source>
        <translation>Rätselneuron raten</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> Pixel</translation>
    </message>
    <message>
        <source>ON (green): light there excites</source>
        <translation>ON (grün): Licht dort erregt</translation>
    </message>
    <message>
        <source>OFF (red): light there inhibits</source>
        <translation>OFF (rot): Licht dort hemmt</translation>
    </message>
    <message>
        <source>Radius of the receptive field:</source>
        <translation>Radius des rezeptiven Felds:</translation>
    </message>
    <message>
        <source>Centre of the field:</source>
        <translation>Zentrum des Felds:</translation>
    </message>
</context>
<context>
    <name>MysteryPictures</name>
    <message>
        <source>Your guess: radius %1, %2 centre</source>
        <translation>Ihre Schätzung: Radius %1, %2-Zentrum</translation>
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
        <translation>PSTH-Bereich für die mittlere Spikefrequenz</translation>
    </message>
    <message>
        <source>Radius of receptive field</source>
        <translation>Radius des rezeptiven Felds</translation>
    </message>
    <message>
        <source>Stimulus type</source>
        <translation>Stimulustyp</translation>
    </message>
    <message>
        <source>Rotation of stimulus (degrees)</source>
        <translation>Drehung des Stimulus (Grad)</translation>
    </message>
    <message>
        <source>Inverted stimulus</source>
        <translation>Invertierter Stimulus</translation>
    </message>
    <message>
        <source>Dendritic attenuation (exponential decay constant)</source>
        <translation>Dendritische Dämpfung (exponentielle Abklingkonstante)</translation>
    </message>
    <message>
        <source>Distance to soma</source>
        <translation>Abstand zum Soma</translation>
    </message>
    <message>
        <source>Parameter #1</source>
        <translation>Parameter #1</translation>
    </message>
    <message>
        <source>Parameter #2</source>
        <translation>Parameter #2</translation>
    </message>
    <message>
        <source>Size of stimulus</source>
        <translation>Stimulusgröße</translation>
    </message>
    <message>
        <source>Stimulus X offset</source>
        <translation>X-Versatz des Stimulus</translation>
    </message>
    <message>
        <source>Stimulus Y offset</source>
        <translation>Y-Versatz des Stimulus</translation>
    </message>
    <message>
        <source>Spontaneous activity</source>
        <translation>Spontanaktivität</translation>
    </message>
    <message>
        <source>Time scale</source>
        <translation>Zeitskala</translation>
    </message>
    <message>
        <source>begin from (PSTH output starting point)</source>
        <translation>Beginn (PSTH-Startpunkt)</translation>
    </message>
    <message>
        <source>end at (PSTH output ending point)</source>
        <translation>Ende (PSTH-Endpunkt)</translation>
    </message>
</context>
<context>
    <name>PictureDescription</name>
    <message>
        <source>Receptive field: hidden until the neuron is revealed</source>
        <translation>Rezeptives Feld: verborgen, bis das Neuron aufgedeckt ist</translation>
    </message>
    <message>
        <source>Receptive field: ON centre, radius %1 pixels</source>
        <translation>Rezeptives Feld: ON-Zentrum, Radius %1 Pixel</translation>
    </message>
    <message>
        <source>Receptive field: OFF centre, radius %1 pixels</source>
        <translation>Rezeptives Feld: OFF-Zentrum, Radius %1 Pixel</translation>
    </message>
    <message>
        <source>Stimulus: grating, stripes %1 pixels wide, rotated %2 degrees, centred %3 pixels right and %4 pixels up of the field&apos;s centre</source>
        <translation>Reiz: Gitter, Streifen %1 Pixel breit, um %2 Grad gedreht, Mitte %3 Pixel rechts und %4 Pixel über der Feldmitte</translation>
    </message>
    <message>
        <source>Stimulus: spot of radius %1 pixels, centred %2 pixels right and %3 pixels up of the field&apos;s centre</source>
        <translation>Reiz: Lichtpunkt mit Radius %1 Pixel, Mitte %2 Pixel rechts und %3 Pixel über der Feldmitte</translation>
    </message>
    <message>
        <source>, inverted</source>
        <translation>, invertiert</translation>
    </message>
    <message>
        <source>PSTH: not computed</source>
        <translation>PSTH: nicht berechnet</translation>
    </message>
    <message>
        <source>PSTH: peak %1 spikes per second in bin %2, at time %3</source>
        <translation>PSTH: Maximum %1 Spikes pro Sekunde in Bin %2, zur Zeit %3</translation>
    </message>
    <message>
        <source>Experiment: no run yet</source>
        <translation>Experiment: noch kein Lauf</translation>
    </message>
    <message>
        <source>Experiment: mean spike frequency against the radius of the stimulus; the values are listed in the table &quot;%1&quot;</source>
        <translation>Experiment: mittlere Spikefrequenz über dem Radius des Reizes; die Werte stehen in der Tabelle „%1“</translation>
    </message>
</context>
<context>
    <name>PictureFormat</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>JPG image (*.jpg)</source>
        <translation>JPG-Bild (*.jpg)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>BMP-Bild (*.bmp)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>No sound output was found on this computer, so the spikes cannot be played. File &gt; Save spikes as sound… writes the same clicks to a WAV file.</source>
        <translation>Auf diesem Computer wurde keine Tonausgabe gefunden, daher können die Spikes nicht abgespielt werden. Datei &gt; Spikes als Audiodatei speichern… schreibt dieselben Klicks in eine WAV-Datei.</translation>
    </message>
</context>
<context>
    <name>SpikeCount</name>
    <message>
        <source>Spikes per trial in bins %1–%2: </source>
        <translation>Spikes/Trial, Bins %1–%2: </translation>
    </message>
    <message>
        <source>%1 (one trial, no SEM)</source>
        <translation>%1 (ein Trial, kein SEM)</translation>
    </message>
    <message>
        <source>%1 ± %2 (mean ± SEM of %3 trials)</source>
        <translation>%1 ± %2 (MW ± SEM, %3 Trials)</translation>
    </message>
    <message>
        <source>Spikes per trial: – (no PSTH to draw trials from)</source>
        <translation>Spikes/Trial: – (kein PSTH als Grundlage)</translation>
    </message>
</context>
<context>
    <name>ToolTip</name>
    <message>
        <source>Tell Tessaly the radius of the hidden field and whether its centre is ON or OFF; it answers how close you came.</source>
        <translation>Nennen Sie Tessaly den Radius des verborgenen Felds und ob sein Zentrum ON oder OFF ist; es antwortet, wie nah Sie gekommen sind.</translation>
    </message>
    <message>
        <source>Ends the mystery: the neuron&apos;s parameters and its field are shown, with your last guess drawn over the field.</source>
        <translation>Beendet das Rätsel: Die Parameter des Neurons und sein Feld werden gezeigt, Ihre letzte Schätzung über das Feld gezeichnet.</translation>
    </message>
    <message>
        <source>How many trials the raster, the clicks and the sound file hold (1 to 100).</source>
        <translation>Wie viele Trials das Raster, die Klicks und die Audiodatei enthalten (1 bis 100).</translation>
    </message>
    <message>
        <source>What Run experiment sweeps: area summation (the variable-radius experiment), an annulus, a spot moved across the field, a grating&apos;s stripe width or its rotation.</source>
        <translation>Was „Experiment starten“ durchläuft: Flächensummation (das Experiment mit variablem Radius), einen Ring, einen über das Feld bewegten Lichtpunkt, die Streifenbreite eines Gitters oder seine Drehung.</translation>
    </message>
    <message>
        <source>Radius in pixels of the position scan&apos;s spot.</source>
        <translation>Radius des Lichtpunkts beim Positionsscan, in Pixeln.</translation>
    </message>
    <message>
        <source>Direction of the position scan&apos;s line through the field&apos;s centre: 0 to the right, 90 upwards.</source>
        <translation>Richtung der Scanlinie durch das Feldzentrum: 0 nach rechts, 90 nach oben.</translation>
    </message>
    <message>
        <source>Degrees between the orientations the grating is turned to.</source>
        <translation>Grad zwischen den Orientierungen, in die das Gitter gedreht wird.</translation>
    </message>
    <message>
        <source>Single Poisson trials per point, with the spike controls&apos; seed and clock, shown as their mean and standard error (0: the noiseless curve alone). With two or more, the fits are made to the means and show 95 % bootstrap intervals.</source>
        <translation>Einzelne Poisson-Trials pro Punkt, mit Seed und Takt der Spike-Einstellungen, gezeigt als Mittelwert und Standardfehler (0: nur die rauschfreie Kurve). Ab zwei werden die Fits an die Mittelwerte angepasst und zeigen 95-%-Bootstrap-Intervalle.</translation>
    </message>
    <message>
        <source>Seed of the random spike draws: the same seed gives the same trials every time. Change it to see and hear other trials of the same neuron.</source>
        <translation>Seed der zufälligen Spikes: Derselbe Seed ergibt jedes Mal dieselben Trials. Ändern Sie ihn, um andere Trials desselben Neurons zu sehen und zu hören.</translation>
    </message>
    <message>
        <source>The spike clock: how many milliseconds one model time unit lasts (default 10, at which the default neuron&apos;s first spikes come 16 ms after the stimulus, as in a real cell). The raster, the clicks and the sound file follow it.</source>
        <translation>Der Spike-Takt: wie viele Millisekunden eine Zeiteinheit des Modells dauert (Standard 10; dabei kommen die ersten Spikes des Standardneurons 16 ms nach dem Stimulus, wie bei einer echten Zelle). Raster, Klicks und Audiodatei folgen ihm.</translation>
    </message>
    <message>
        <source>The neuron&apos;s parameters and its receptive field: ON zones green, OFF zones red, the field&apos;s edge blue. Brighter colours mean stronger weights.</source>
        <translation>Die Parameter des Neurons und sein rezeptives Feld: ON-Zonen grün, OFF-Zonen rot, der Feldrand blau. Hellere Farben bedeuten stärkere Gewichte.</translation>
    </message>
    <message>
        <source>Sets the neuron back to attenuation 0.05, distance to soma 18, Parameter #1 11 and Parameter #2 13. Every plot is computed anew.</source>
        <translation>Setzt das Neuron zurück auf Dämpfung 0.05, Abstand zum Soma 18, Parameter #1 11 und Parameter #2 13. Alle Diagramme werden neu berechnet.</translation>
    </message>
    <message>
        <source>Builds the receptive field from the neuron parameters.</source>
        <translation>Baut das rezeptive Feld aus den Neuronparametern auf.</translation>
    </message>
    <message>
        <source>The stimulus over the receptive field: lit pixels are drawn lightened. Drag inside the stimulus on the picture to move it, at its rim to resize it.</source>
        <translation>Der Stimulus über dem rezeptiven Feld: Beleuchtete Pixel werden aufgehellt gezeichnet. Ziehen Sie im Bild innerhalb des Stimulus, um ihn zu verschieben, an seinem Rand, um seine Größe zu ändern.</translation>
    </message>
    <message>
        <source>The kind of light stimulus: a round spot or a grating of stripes.</source>
        <translation>Die Art des Lichtreizes: ein runder Lichtpunkt oder ein Streifengitter.</translation>
    </message>
    <message>
        <source>A round spot of light whose radius is the size of the stimulus. The offsets place its centre.</source>
        <translation>Ein runder Lichtpunkt, dessen Radius die Stimulusgröße ist. Die Versätze legen seinen Mittelpunkt fest.</translation>
    </message>
    <message>
        <source>Parallel light and dark stripes over the whole view, each twice the size of the stimulus wide. The stripe through the stimulus centre is lit, and the rotation turns the stripes.</source>
        <translation>Parallele helle und dunkle Streifen über die ganze Ansicht, jeder doppelt so breit wie die Stimulusgröße. Der Streifen durch den Stimulusmittelpunkt ist hell, und die Drehung dreht die Streifen.</translation>
    </message>
    <message>
        <source>Lights everything except the spot, or a grating&apos;s dark stripes instead of its light ones. Over an OFF-centre neuron it excites by lighting the ON surround, not by darkening the centre.</source>
        <translation>Beleuchtet alles außer dem Lichtpunkt, bzw. die dunklen statt der hellen Streifen eines Gitters. Über einem OFF-Zentrum-Neuron erregt er, weil er das ON-Umfeld beleuchtet, nicht weil er das Zentrum abdunkelt.</translation>
    </message>
    <message>
        <source>Sets the stimulus back to a circular spot of size 36, 30 pixels above the centre, not inverted. Every plot is computed anew.</source>
        <translation>Setzt den Stimulus zurück auf einen runden Lichtpunkt der Größe 36, 30 Pixel über dem Zentrum, nicht invertiert. Alle Diagramme werden neu berechnet.</translation>
    </message>
    <message>
        <source>Builds the stimulus over the receptive field.</source>
        <translation>Baut den Stimulus über dem rezeptiven Feld auf.</translation>
    </message>
    <message>
        <source>The variable-radius experiment: the response against the radius of a centred spot, which shows area summation and centre-surround antagonism. With a grating it is a sweep of stripe widths instead.</source>
        <translation>Das Experiment mit variablem Radius: die Antwort gegen den Radius eines zentrierten Lichtpunkts; es zeigt Flächensummation und Zentrum-Umfeld-Antagonismus. Mit einem Gitter durchläuft es stattdessen die Streifenbreiten.</translation>
    </message>
    <message>
        <source>The experiment&apos;s results: for each radius of the centred stimulus, the mean spike frequency over the averaging range. Select cells and press Ctrl+C to copy them.</source>
        <translation>Die Ergebnisse des Experiments: für jeden Radius des zentrierten Stimulus die mittlere Spikefrequenz über den Mittelungsbereich. Zellen markieren und Strg+C drücken, um sie zu kopieren.</translation>
    </message>
    <message>
        <source>The PSTH bins whose spike frequencies are averaged at each radius: from begin up to, but not including, end. The sustained phase shows the surround&apos;s antagonism most clearly.</source>
        <translation>Die PSTH-Bins, deren Spikefrequenzen bei jedem Radius gemittelt werden: von „Beginn“ bis ausschließlich „Ende“. Die anhaltende Phase zeigt den Antagonismus des Umfelds am deutlichsten.</translation>
    </message>
    <message>
        <source>Grows a centred stimulus from radius 0 to one pixel short of the field&apos;s radius, one PSTH per radius, and plots the mean spike frequency over the averaging range. The peak marks the optimal radius; the fall beyond it is the surround&apos;s antagonism.</source>
        <translation>Vergrößert einen zentrierten Stimulus von Radius 0 bis ein Pixel unter den Feldradius, ein PSTH pro Radius, und zeichnet die mittlere Spikefrequenz über den Mittelungsbereich. Das Maximum markiert den optimalen Radius; der Abfall danach ist der Antagonismus des Umfelds.</translation>
    </message>
    <message>
        <source>Stops the running experiment after the radius in progress; the radii done so far are kept.</source>
        <translation>Hält das laufende Experiment nach dem aktuellen Radius an; die bisher berechneten Radien bleiben erhalten.</translation>
    </message>
    <message>
        <source>How far the running experiment has come.</source>
        <translation>Wie weit das laufende Experiment gekommen ist.</translation>
    </message>
    <message>
        <source>How far the running experiment has come, in per cent of the field&apos;s radius.</source>
        <translation>Wie weit das laufende Experiment gekommen ist, in Prozent des Feldradius.</translation>
    </message>
    <message>
        <source>Draws the literature&apos;s fitted curves over the data and lists their numbers; a fit that fails says so and draws nothing.</source>
        <translation>Zeichnet die angepassten Kurven der Literatur über die Daten und listet ihre Werte auf; ein misslungener Fit meldet dies und zeichnet nichts.</translation>
    </message>
    <message>
        <source>Sets the averaging range back to bins 0 to 30.</source>
        <translation>Setzt den Mittelungsbereich auf die Bins 0 bis 30 zurück.</translation>
    </message>
    <message>
        <source>Keeps the experiment&apos;s curve as a coloured reference behind later runs, up to 8 curves. The legend names the parameters in which each one differs from the current set.</source>
        <translation>Behält die Kurve des Experiments als farbige Referenz hinter späteren Läufen, bis zu 8 Kurven. Die Legende nennt die Parameter, in denen sich jede vom aktuellen Satz unterscheidet.</translation>
    </message>
    <message>
        <source>Removes every pinned experiment curve from the plot.</source>
        <translation>Entfernt alle angehefteten Experimentkurven aus dem Diagramm.</translation>
    </message>
    <message>
        <source>The peri-stimulus time histogram: spike frequency over time while the light is on (yellow) and after it goes off (grey).</source>
        <translation>Das Peristimulus-Zeithistogramm: die Spikefrequenz über der Zeit, während das Licht an ist (gelb) und nachdem es ausgeht (grau).</translation>
    </message>
    <message>
        <source>The PSTH as numbers: bin j lies j times the time scale after the light came on. Select cells and press Ctrl+C to copy them for a spreadsheet.</source>
        <translation>Das PSTH als Zahlen: Bin j liegt j-mal die Zeitskala nach dem Einschalten des Lichts. Zellen markieren und Strg+C drücken, um sie für eine Tabellenkalkulation zu kopieren.</translation>
    </message>
    <message>
        <source>Sets the spontaneous activity back to 30 and the time scale to 0.3, and computes the PSTH anew.</source>
        <translation>Setzt die Spontanaktivität auf 30 und die Zeitskala auf 0.3 zurück und berechnet das PSTH neu.</translation>
    </message>
    <message>
        <source>Computes the PSTH of the current neuron and stimulus.</source>
        <translation>Berechnet das PSTH des aktuellen Neurons und Stimulus.</translation>
    </message>
    <message>
        <source>Keeps the PSTH as a coloured reference curve behind the one you get after changing a parameter, up to 8 curves. The legend names the parameters in which each one differs.</source>
        <translation>Behält das PSTH als farbige Referenzkurve hinter der Kurve, die Sie nach einer Parameteränderung erhalten, bis zu 8 Kurven. Die Legende nennt die Parameter, in denen sich jede unterscheidet.</translation>
    </message>
    <message>
        <source>Removes every pinned PSTH curve from the plot.</source>
        <translation>Entfernt alle angehefteten PSTH-Kurven aus dem Diagramm.</translation>
    </message>
    <message>
        <source>Draws single trials as rows of blue ticks over the PSTH, one tick per spike, with the PSTH as spikes per second and one time unit as long as the ms/unit beside it says. Saved and copied PSTH images then show it too.</source>
        <translation>Zeichnet einzelne Trials als Reihen blauer Striche über das PSTH, ein Strich pro Spike; das PSTH gilt dabei als Spikes pro Sekunde und eine Zeiteinheit dauert so lange, wie „ms/Einheit“ daneben angibt. Gespeicherte und kopierte PSTH-Bilder zeigen es dann ebenfalls.</translation>
    </message>
    <message>
        <source>The spikes each trial fires in the experiment&apos;s averaging range: their mean over the trials and its standard error (SEM). Compare two stimuli by it.</source>
        <translation>Die Spikes, die jeder Trial im Mittelungsbereich des Experiments feuert: ihr Mittelwert über die Trials und dessen Standardfehler (SEM). Vergleichen Sie damit zwei Stimuli.</translation>
    </message>
    <message>
        <source>Plays the trials as clicks, one per spike, each trial between 300 ms of spontaneous firing. Click Stop to end it.</source>
        <translation>Spielt die Trials als Klicks ab, einen pro Spike, jeden Trial zwischen 300 ms Spontanaktivität. Mit „Stopp“ beenden.</translation>
    </message>
    <message>
        <source>Tessaly&apos;s version, its build, and the settings file in use.</source>
        <translation>Version und Build von Tessaly und die verwendete Einstellungsdatei.</translation>
    </message>
    <message>
        <source>Each page sets one part of the simulation and shows its own plot in the picture on the left.</source>
        <translation>Jede Seite stellt einen Teil der Simulation ein und zeigt ihr eigenes Diagramm im Bild links.</translation>
    </message>
    <message>
        <source>The plot of the selected page, 500 by 500 pixels. On the Stimulus page, drag inside the stimulus to move it and at its rim to resize it.</source>
        <translation>Das Diagramm der gewählten Seite, 500 mal 500 Pixel. Auf der Seite „Stimulus“ ziehen Sie innerhalb des Stimulus, um ihn zu verschieben, und an seinem Rand, um seine Größe zu ändern.</translation>
    </message>
    <message>
        <source>Opens a session file (.tessaly): the parameters, the lab&apos;s protocol, the pins, the experiment&apos;s last results and the spike controls, as they were saved. Ctrl+O.</source>
        <translation>Öffnet eine Sitzungsdatei (.tessaly): die Parameter, das Protokoll, die angehefteten Kurven, die letzten Ergebnisse des Experiments und die Spike-Einstellungen, wie sie gespeichert wurden. Strg+O.</translation>
    </message>
    <message>
        <source>The last five sessions opened or saved; choose one to open it.</source>
        <translation>Die letzten fünf geöffneten oder gespeicherten Sitzungen; wählen Sie eine, um sie zu öffnen.</translation>
    </message>
    <message>
        <source>Saves the whole lab to the open session&apos;s file, or asks for a name when none is open. Ctrl+S.</source>
        <translation>Speichert das gesamte Labor in der Datei der offenen Sitzung oder fragt nach einem Namen, wenn keine offen ist. Strg+S.</translation>
    </message>
    <message>
        <source>Saves the whole lab to a new session file (.tessaly) that Open session reads back. Ctrl+Shift+S.</source>
        <translation>Speichert das gesamte Labor in einer neuen Sitzungsdatei (.tessaly), die „Sitzung öffnen“ wieder einliest. Strg+Umschalt+S.</translation>
    </message>
    <message>
        <source>Loads a parameter file and computes every plot with its values.</source>
        <translation>Lädt eine Parameterdatei und berechnet alle Diagramme mit ihren Werten.</translation>
    </message>
    <message>
        <source>Saves the current parameters to a text file that Load neuron parameters reads back.</source>
        <translation>Speichert die aktuellen Parameter in einer Textdatei, die „Neuronparameter laden“ wieder einliest.</translation>
    </message>
    <message>
        <source>Saves the receptive field picture as a 500 by 500 PNG, JPEG or BMP image, or as an SVG or PDF file for print.</source>
        <translation>Speichert das Bild des rezeptiven Felds als PNG-, JPEG- oder BMP-Bild mit 500 mal 500 Pixeln oder als SVG- oder PDF-Datei für den Druck.</translation>
    </message>
    <message>
        <source>Saves the stimulus over the receptive field as a 500 by 500 PNG, JPEG or BMP image, or as an SVG or PDF file for print.</source>
        <translation>Speichert den Stimulus über dem rezeptiven Feld als PNG-, JPEG- oder BMP-Bild mit 500 mal 500 Pixeln oder als SVG- oder PDF-Datei für den Druck.</translation>
    </message>
    <message>
        <source>Saves the PSTH plot, with its pinned curves and the spike raster when they are shown, as a 500 by 500 PNG, JPEG or BMP image, or as an SVG or PDF drawing that stays sharp.</source>
        <translation>Speichert das PSTH-Diagramm, mit angehefteten Kurven und Spike-Raster, sofern gezeigt, als PNG-, JPEG- oder BMP-Bild mit 500 mal 500 Pixeln oder als scharf bleibende SVG- oder PDF-Zeichnung.</translation>
    </message>
    <message>
        <source>Saves the PSTH as text: 1024 lines, each a bin number and its spike frequency.</source>
        <translation>Speichert das PSTH als Text: 1024 Zeilen, jede mit einer Bin-Nummer und ihrer Spikefrequenz.</translation>
    </message>
    <message>
        <source>Saves the experiment&apos;s plot, with its pinned curves, as a PNG, JPEG or BMP image or an SVG or PDF drawing. Usable once an experiment has run.</source>
        <translation>Speichert das Diagramm des Experiments mit den angehefteten Kurven als PNG-, JPEG- oder BMP-Bild oder als SVG- oder PDF-Zeichnung. Verfügbar, sobald ein Experiment gelaufen ist.</translation>
    </message>
    <message>
        <source>Saves the experiment&apos;s table as a CSV file: one line per stimulus radius with its average spike frequency. Usable once an experiment has run.</source>
        <translation>Speichert die Tabelle des Experiments als CSV-Datei: eine Zeile pro Stimulusradius mit der mittleren Spikefrequenz. Verfügbar, sobald ein Experiment gelaufen ist.</translation>
    </message>
    <message>
        <source>Saves the trials&apos; clicks as a WAV sound file (44.1 kHz, mono), the sound Play spikes plays.</source>
        <translation>Speichert die Klicks der Trials als WAV-Audiodatei (44.1 kHz, mono), den Klang, den „Abspielen“ wiedergibt.</translation>
    </message>
    <message>
        <source>Closes Tessaly, which keeps its settings for the next start.</source>
        <translation>Schließt Tessaly; die Einstellungen bleiben für den nächsten Start erhalten.</translation>
    </message>
    <message>
        <source>Takes back your last change (a value, a switch, a reset or a load) and its plots. While a mystery neuron is hidden, nothing from before it can be taken back.</source>
        <translation>Nimmt Ihre letzte Änderung (einen Wert, eine Umschaltung, ein Zurücksetzen oder ein Laden) samt ihren Diagrammen zurück. Solange ein Rätselneuron verborgen ist, lässt sich nichts von davor zurücknehmen.</translation>
    </message>
    <message>
        <source>Makes again the change that Undo took back last.</source>
        <translation>Stellt die Änderung wieder her, die „Rückgängig“ zuletzt zurückgenommen hat.</translation>
    </message>
    <message>
        <source>Copies the receptive field picture to the clipboard.</source>
        <translation>Kopiert das Bild des rezeptiven Felds in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Copies the stimulus picture to the clipboard.</source>
        <translation>Kopiert das Stimulusbild in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Copies the PSTH plot to the clipboard, with its pinned curves and the spike raster when they are shown.</source>
        <translation>Kopiert das PSTH-Diagramm in die Zwischenablage, mit angehefteten Kurven und Spike-Raster, sofern gezeigt.</translation>
    </message>
    <message>
        <source>Copies the PSTH to the clipboard as text, one bin and its spike frequency a line.</source>
        <translation>Kopiert das PSTH als Text in die Zwischenablage, ein Bin und seine Spikefrequenz pro Zeile.</translation>
    </message>
    <message>
        <source>Copies the experiment&apos;s plot, with its pinned curves, to the clipboard.</source>
        <translation>Kopiert das Diagramm des Experiments mit den angehefteten Kurven in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Copies the experiment&apos;s table to the clipboard as tab-separated text, which a spreadsheet pastes into two columns.</source>
        <translation>Kopiert die Tabelle des Experiments als tabulatorgetrennten Text in die Zwischenablage, den eine Tabellenkalkulation in zwei Spalten einfügt.</translation>
    </message>
    <message>
        <source>Shows the About page: version, build and settings file.</source>
        <translation>Zeigt die Seite „Über“: Version, Build und Einstellungsdatei.</translation>
    </message>
    <message>
        <source>Ready parameter sets, each showing one thing this neuron does. Choosing one loads it as Load neuron parameters would.</source>
        <translation>Fertige Parametersätze, von denen jeder eine Eigenschaft dieses Neurons zeigt. Die Auswahl lädt ihn wie „Neuronparameter laden“.</translation>
    </message>
    <message>
        <source>Opens the guide: the model, how to read the pictures, and exercises. F1 opens it at the control that has the focus.</source>
        <translation>Öffnet den Leitfaden: das Modell, wie man die Bilder liest, und Übungen. F1 öffnet ihn beim Bedienelement, das den Fokus hat.</translation>
    </message>
    <message>
        <source>Opens the notes for a lab class in the guide&apos;s window: learning objectives, a worksheet to print and an answer key computed from the model.</source>
        <translation>Öffnet die Hinweise für ein Praktikum im Fenster des Leitfadens: Lernziele, ein Arbeitsblatt zum Ausdrucken und Musterlösungen, die aus dem Modell berechnet sind.</translation>
    </message>
    <message>
        <source>Hides a neuron drawn from a seed number for you to map with the stimulus. Everyone who types the same seed gets the same neuron.</source>
        <translation>Verbirgt ein aus einem Seed gezogenes Neuron, das Sie mit dem Stimulus kartieren. Wer denselben Seed eingibt, erhält dasselbe Neuron.</translation>
    </message>
    <message>
        <source>A hidden neuron is being mapped: its parameters show &quot;?&quot; and its field is grey. Probe it with the stimulus and read the PSTH.</source>
        <translation>Ein verborgenes Neuron wird kartiert: Seine Parameter zeigen „?“, und sein Feld ist grau. Testen Sie es mit dem Stimulus und lesen Sie das PSTH.</translation>
    </message>
    <message>
        <source>Your estimate of the field&apos;s radius in pixels (1 to 500): where the surround ends and a spot there no longer changes the response.</source>
        <translation>Ihre Schätzung des Feldradius in Pixeln (1 bis 500): wo das Umfeld endet und ein Lichtpunkt die Antwort nicht mehr ändert.</translation>
    </message>
    <message>
        <source>The centre is ON if a small lit spot there raises the spike frequency above the spontaneous activity.</source>
        <translation>Das Zentrum ist ON, wenn ein kleiner Lichtpunkt dort die Spikefrequenz über die Spontanaktivität hebt.</translation>
    </message>
    <message>
        <source>The centre is OFF if a small lit spot there lowers the spike frequency below the spontaneous activity.</source>
        <translation>Das Zentrum ist OFF, wenn ein kleiner Lichtpunkt dort die Spikefrequenz unter die Spontanaktivität senkt.</translation>
    </message>
    <message>
        <source>Goes back to the place in the guide you read before.</source>
        <translation>Geht zu der Stelle im Leitfaden zurück, die Sie zuvor gelesen haben.</translation>
    </message>
    <message>
        <source>Goes forward again after going back.</source>
        <translation>Geht nach dem Zurückgehen wieder vor.</translation>
    </message>
    <message>
        <source>Goes to the beginning of the guide and its contents.</source>
        <translation>Geht zum Anfang des Leitfadens und seinem Inhaltsverzeichnis.</translation>
    </message>
    <message>
        <source>Radius of the receptive field in pixels, where the surround ends: at the second zero crossing of the dendritic wave beyond the centre. It follows from the neuron parameters and cannot be typed.</source>
        <translation>Radius des rezeptiven Felds in Pixeln, wo das Umfeld endet: beim zweiten Nulldurchgang der dendritischen Welle jenseits des Zentrums. Er ergibt sich aus den Neuronparametern und kann nicht eingegeben werden.</translation>
    </message>
    <message>
        <source>Dendritic attenuation k per pixel of path length (0 to 1): a signal from a path of length L keeps exp(-k L) of its strength. Larger values dim the outer field and weaken the surround&apos;s share of the response.</source>
        <translation>Dendritische Dämpfung k pro Pixel Weglänge (0 bis 1): Ein Signal von einem Weg der Länge L behält exp(-k L) seiner Stärke. Größere Werte dunkeln das äußere Feld ab und schwächen den Anteil des Umfelds an der Antwort.</translation>
    </message>
    <message>
        <source>Distance from the plane of the field to the soma in pixels (0 to 50); every dendritic path is at least this long. It sets the wave&apos;s phase at the centre: between a quarter and three quarters of a wavelength the centre turns OFF (red).</source>
        <translation>Abstand von der Feldebene zum Soma in Pixeln (0 bis 50); jeder dendritische Weg ist mindestens so lang. Er bestimmt die Phase der Welle im Zentrum: Zwischen einem Viertel und drei Vierteln einer Wellenlänge wird das Zentrum OFF (rot).</translation>
    </message>
    <message>
        <source>Parameter #1: the speed of the dendritic signal, in pixels of path per time unit (0 to 26). A faster signal lengthens the wave and widens the field in proportion, so the zone borders are reached no sooner.</source>
        <translation>Parameter #1: die Geschwindigkeit des dendritischen Signals, in Pixeln Weg pro Zeiteinheit (0 bis 26). Ein schnelleres Signal verlängert die Welle und weitet das Feld proportional, sodass die Zonengrenzen nicht früher erreicht werden.</translation>
    </message>
    <message>
        <source>Parameter #2: the period of the dendritic response wave, in time units (0 to 15); the wavelength is Parameter #1 times Parameter #2 pixels. A longer period widens the centre, the surround and the field, and stretches the PSTH&apos;s times.</source>
        <translation>Parameter #2: die Periode der dendritischen Antwortwelle, in Zeiteinheiten (0 bis 15); die Wellenlänge ist Parameter #1 mal Parameter #2 Pixel. Eine längere Periode weitet Zentrum, Umfeld und Feld und dehnt die Zeiten des PSTH.</translation>
    </message>
    <message>
        <source>Size of the stimulus in pixels (0 to 600): the spot&apos;s radius, or half the width of a grating&apos;s stripe. Dragging the bar previews the spot as a white disc.</source>
        <translation>Größe des Stimulus in Pixeln (0 bis 600): der Radius des Lichtpunkts oder die halbe Breite eines Gitterstreifens. Beim Ziehen des Schiebereglers zeigt eine weiße Scheibe den Lichtpunkt vorab.</translation>
    </message>
    <message>
        <source>Horizontal place of the stimulus centre, in pixels right of the field centre (-250 to 250). Negative values are set with the bar or by dragging the stimulus on the picture.</source>
        <translation>Horizontale Lage des Stimulusmittelpunkts, in Pixeln rechts vom Feldzentrum (-250 bis 250). Negative Werte stellt man mit dem Schieberegler oder durch Ziehen des Stimulus im Bild ein.</translation>
    </message>
    <message>
        <source>Vertical place of the stimulus centre, in pixels above the field centre (-250 to 250). Negative values are set with the bar or by dragging the stimulus on the picture.</source>
        <translation>Vertikale Lage des Stimulusmittelpunkts, in Pixeln über dem Feldzentrum (-250 bis 250). Negative Werte stellt man mit dem Schieberegler oder durch Ziehen des Stimulus im Bild ein.</translation>
    </message>
    <message>
        <source>Orientation of the grating in degrees (0 to 180): 0 gives vertical stripes, 90 horizontal ones. The stripes turn about the stimulus centre.</source>
        <translation>Orientierung des Gitters in Grad (0 bis 180): 0 ergibt senkrechte Streifen, 90 waagerechte. Die Streifen drehen sich um den Stimulusmittelpunkt.</translation>
    </message>
    <message>
        <source>First PSTH bin of the averaging range, from 0 to the bin where the light goes off. Moving the bar marks the range with two black lines on the PSTH.</source>
        <translation>Erster PSTH-Bin des Mittelungsbereichs, von 0 bis zum Bin, in dem das Licht ausgeht. Beim Bewegen des Schiebereglers markieren zwei schwarze Linien den Bereich im PSTH.</translation>
    </message>
    <message>
        <source>End of the averaging range: the first bin after it, from 0 to the bin where the light goes off. Moving the bar marks the range with two black lines on the PSTH.</source>
        <translation>Ende des Mittelungsbereichs: der erste Bin danach, von 0 bis zum Bin, in dem das Licht ausgeht. Beim Bewegen des Schiebereglers markieren zwei schwarze Linien den Bereich im PSTH.</translation>
    </message>
    <message>
        <source>Spike frequency of the neuron without any stimulus (0 to 100), added to every bin of the PSTH. Above 0 it lets inhibition show in the spikes, as a silent cell cannot fire less.</source>
        <translation>Spikefrequenz des Neurons ohne jeden Stimulus (0 bis 100), zu jedem Bin des PSTH addiert. Über 0 macht sie Hemmung in den Spikes sichtbar, da eine stumme Zelle nicht weniger feuern kann.</translation>
    </message>
    <message>
        <source>Time per PSTH bin, in the model&apos;s time units (0.001 to 1). Smaller values stretch the response over more bins and show the ON transient in detail.</source>
        <translation>Zeit pro PSTH-Bin in Zeiteinheiten des Modells (0.001 bis 1). Kleinere Werte verteilen die Antwort auf mehr Bins und zeigen die ON-Transiente im Detail.</translation>
    </message>
    <message>
        <source>Chooses the language of the menus, controls, messages and guide, from Tessaly&apos;s next start on. Numbers keep the decimal point in every language.</source>
        <translation>Wählt die Sprache der Menüs, Bedienelemente, Meldungen und der Anleitung, ab dem nächsten Start von Tessaly. Zahlen behalten in jeder Sprache den Dezimalpunkt.</translation>
    </message>
    <message>
        <source>Draws the pictures, the colour key and the pins in colours that people with a red-green colour-vision deficiency tell apart: ON zones sky blue, OFF zones vermillion.</source>
        <translation>Zeichnet die Bilder, die Farblegende und die Pins in Farben, die auch Menschen mit einer Rot-Grün-Sehschwäche unterscheiden: ON-Zonen himmelblau, OFF-Zonen zinnoberrot.</translation>
    </message>
    <message>
        <source>The neuron&apos;s parameters and its receptive field: ON zones sky blue, OFF zones vermillion, the field&apos;s edge yellow. Brighter colours mean stronger weights.</source>
        <translation>Die Parameter des Neurons und sein rezeptives Feld: ON-Zonen himmelblau, OFF-Zonen zinnoberrot, der Feldrand gelb. Hellere Farben bedeuten stärkere Gewichte.</translation>
    </message>
    <message>
        <source>Distance from the plane of the field to the soma in pixels (0 to 50); every dendritic path is at least this long. It sets the wave&apos;s phase at the centre: between a quarter and three quarters of a wavelength the centre turns OFF (vermillion).</source>
        <translation>Abstand von der Feldebene zum Soma in Pixeln (0 bis 50); jeder dendritische Weg ist mindestens so lang. Er bestimmt die Phase der Welle im Zentrum: Zwischen einem Viertel und drei Vierteln einer Wellenlänge wird das Zentrum OFF (zinnoberrot).</translation>
    </message>
    <message>
        <source>Marks the first and last arrival of the neuron&apos;s signals and the switch-off on the PSTH plot (not in saved or copied pictures).</source>
        <translation>Markiert die erste und letzte Ankunft der Signale des Neurons und das Abschalten im PSTH-Diagramm (nicht in gespeicherten oder kopierten Bildern).</translation>
    </message>
    <message>
        <source>The lab&apos;s own averaging window in time units: unchecked, the neuron&apos;s sustained phase, from its last arrival to the switch-off, where the response holds still; checked, the two boxes, from and to. A window that ends before the last arrival is flagged under the table.</source>
        <translation>Das eigene Mittelungsfenster des Labors in Zeiteinheiten: nicht angehakt die anhaltende Phase des Neurons, von seiner letzten Ankunft bis zum Abschalten, wo die Antwort stillsteht; angehakt die beiden Felder, von und bis. Ein Fenster, das vor der letzten Ankunft endet, wird unter der Tabelle vermerkt.</translation>
    </message>
</context>
<context>
    <name>WindowState</name>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
</context>
<context>
    <name>tessaly::AudioSinkOutput</name>
    <message>
        <source>The sound output &quot;%1&quot; cannot play 16-bit mono sound at 44.1 kHz.</source>
        <translation>Die Tonausgabe „%1“ kann keinen 16-Bit-Mono-Ton mit 44.1 kHz abspielen.</translation>
    </message>
</context>
<context>
    <name>tessaly::ExperimentPanel</name>
    <message>
        <source>Run experiment</source>
        <translation>Experiment starten</translation>
    </message>
    <message>
        <source>Stop experiment</source>
        <translation>Experiment stoppen</translation>
    </message>
    <message>
        <source>Experiment progress</source>
        <translation>Fortschritt des Experiments</translation>
    </message>
    <message>
        <source>Lab window: %1 to %2 time units (bins %3 up to %4).</source>
        <translation>Laborfenster: %1 bis %2 Zeiteinheiten (Bins %3 bis vor %4).</translation>
    </message>
    <message>
        <source>The window ends before the neuron&apos;s last arrival at %1 time units: the outer field&apos;s signals are not in these numbers.</source>
        <translation>Das Fenster endet vor der letzten Ankunft beim Neuron, bei %1 Zeiteinheiten: Die Signale des äußeren Feldes fehlen in diesen Zahlen.</translation>
    </message>
</context>
<context>
    <name>tessaly::GuideWindow</name>
    <message>
        <source>Tessaly Guide</source>
        <translation>Tessaly-Leitfaden</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
</context>
<context>
    <name>tessaly::LabControls</name>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Area summation</source>
        <translation>Summation</translation>
    </message>
    <message>
        <source>Annulus</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Position scan</source>
        <translation>Positionsscan</translation>
    </message>
    <message>
        <source>Spatial frequency</source>
        <translation>Ortsfrequenz</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientierung</translation>
    </message>
    <message>
        <source>Spot size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Winkel (°)</translation>
    </message>
    <message>
        <source>Step (°)</source>
        <translation>Schritt (°)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Trials</translation>
    </message>
    <message>
        <source>Lab window</source>
        <translation>Laborfenster</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
</context>
<context>
    <name>tessaly::MainWindow</name>
    <message>
        <source>Loading... Tessaly</source>
        <translation>Wird geladen... Tessaly</translation>
    </message>
    <message>
        <source>The default settings are used.</source>
        <translation>Die Standardeinstellungen werden verwendet.</translation>
    </message>
    <message>
        <source>The settings were not saved.</source>
        <translation>Die Einstellungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>TXT file (*.txt)</source>
        <translation>TXT-Datei (*.txt)</translation>
    </message>
    <message>
        <source>The mystery neuron&apos;s parameters stay secret until you reveal it (Help &gt; Reveal), so no parameters were saved.</source>
        <translation>Die Parameter des Rätselneurons bleiben geheim, bis Sie es aufdecken (Hilfe &gt; Aufdecken); daher wurden keine Parameter gespeichert.</translation>
    </message>
    <message>
        <source>Load neuron parameters from %1</source>
        <translation>Neuronparameter aus %1 laden</translation>
    </message>
    <message>
        <source>Load example %1</source>
        <translation>Beispiel „%1“ laden</translation>
    </message>
    <message>
        <source>While the mystery neuron lasts, the receptive field and stimulus pictures can be saved as PNG, JPG or BMP images only.</source>
        <translation>Solange das Rätselneuron besteht, lassen sich die Bilder des rezeptiven Felds und des Stimulus nur als PNG-, JPG- oder BMP-Bilder speichern.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Receptive field</source>
        <translation>Rezeptives Feld</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Stimulus</translation>
    </message>
    <message>
        <source>Circular stimulus of variable radius experiment</source>
        <translation>Experiment: Kreisstimulus mit variablem Radius</translation>
    </message>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH)</source>
        <translation>PSTH (Peristimulus-Zeithistogramm)</translation>
    </message>
    <message>
        <source>Create neuron</source>
        <translation>Neuron erzeugen</translation>
    </message>
    <message>
        <source>Reset neuron settings</source>
        <translation>Neuron zurücksetzen</translation>
    </message>
    <message>
        <source>Stimulus type</source>
        <translation>Stimulustyp</translation>
    </message>
    <message>
        <source>Circular stimulus</source>
        <translation>Kreisstimulus</translation>
    </message>
    <message>
        <source>Grating stimulus</source>
        <translation>Gitterstimulus</translation>
    </message>
    <message>
        <source>Inverted stimulus</source>
        <translation>Invertierter Stimulus</translation>
    </message>
    <message>
        <source>Create stimulus</source>
        <translation>Stimulus erzeugen</translation>
    </message>
    <message>
        <source>Reset stimulus settings</source>
        <translation>Stimulus zurücksetzen</translation>
    </message>
    <message>
        <source>Radius of stimulus</source>
        <translation>Stimulusradius</translation>
    </message>
    <message>
        <source>Average spike frequency</source>
        <translation>Mittlere Spikefrequenz</translation>
    </message>
    <message>
        <source>Reset circular experiment settings</source>
        <translation>Experiment zurücksetzen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Spike frequency</source>
        <translation>Spikefrequenz</translation>
    </message>
    <message>
        <source>Calculate peri-stimulus-time-histogram (PSTH)</source>
        <translation>Peristimulus-Zeithistogramm (PSTH) berechnen</translation>
    </message>
    <message>
        <source>Reset PSTH settings</source>
        <translation>PSTH zurücksetzen</translation>
    </message>
    <message>
        <source>Restore session</source>
        <translation>Sitzung wiederherstellen</translation>
    </message>
    <message>
        <source>Restore the session from %1?</source>
        <translation>Die Sitzung von %1 wiederherstellen?</translation>
    </message>
    <message>
        <source>Tessaly session (*.tessaly)</source>
        <translation>Tessaly-Sitzung (*.tessaly)</translation>
    </message>
    <message>
        <source>Open session</source>
        <translation>Sitzung öffnen</translation>
    </message>
    <message>
        <source>Open session %1</source>
        <translation>Sitzung %1 öffnen</translation>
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
        <translation>Wiederhergestellte Sitzung</translation>
    </message>
    <message>
        <source>The session &quot;%1&quot; has unsaved changes. Save them?</source>
        <translation>Die Sitzung „%1“ hat ungespeicherte Änderungen. Speichern?</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>WAV sound (*.wav)</source>
        <translation>WAV-Audio (*.wav)</translation>
    </message>
    <message>
        <source>E&amp;xamples</source>
        <translation>&amp;Beispiele</translation>
    </message>
    <message>
        <source>&amp;Guide	F1</source>
        <translation>&amp;Leitfaden	F1</translation>
    </message>
    <message>
        <source>&amp;Lecturer notes</source>
        <translation>&amp;Hinweise für Lehrende</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open session…</source>
        <translation>Sitzung ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save session</source>
        <translation>Sitzung &amp;speichern</translation>
    </message>
    <message>
        <source>Save session &amp;as…</source>
        <translation>Sitzung speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Load neuron parameters</source>
        <translation>Neuronparameter &amp;laden</translation>
    </message>
    <message>
        <source>Save &amp;neuron parameters</source>
        <translation>&amp;Neuronparameter speichern</translation>
    </message>
    <message>
        <source>Save neuron receptive &amp;field image</source>
        <translation>&amp;Rezeptives Feld als Bild speichern</translation>
    </message>
    <message>
        <source>Save s&amp;timulus image</source>
        <translation>S&amp;timulus als Bild speichern</translation>
    </message>
    <message>
        <source>Save &amp;PSTH image</source>
        <translation>&amp;PSTH als Bild speichern</translation>
    </message>
    <message>
        <source>Save PSTH &amp;data</source>
        <translation>PSTH-&amp;Daten speichern</translation>
    </message>
    <message>
        <source>Save &amp;experiment image</source>
        <translation>E&amp;xperiment als Bild speichern</translation>
    </message>
    <message>
        <source>Save experi&amp;ment data</source>
        <translation>Experi&amp;mentdaten speichern</translation>
    </message>
    <message>
        <source>Save spikes as so&amp;und…</source>
        <translation>Spikes als &amp;Audiodatei speichern…</translation>
    </message>
    <message>
        <source>Ex&amp;it</source>
        <translation>Be&amp;enden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Copy neuron receptive &amp;field image to clipboard</source>
        <translation>Rezeptives &amp;Feld als Bild kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;stimulus image to clipboard</source>
        <translation>&amp;Stimulus als Bild kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;PSTH image to clipboard</source>
        <translation>&amp;PSTH als Bild kopieren</translation>
    </message>
    <message>
        <source>Copy PSTH &amp;data to clipboard</source>
        <translation>PSTH-&amp;Daten kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;experiment image to clipboard</source>
        <translation>&amp;Experiment als Bild kopieren</translation>
    </message>
    <message>
        <source>Copy experi&amp;ment data to clipboard</source>
        <translation>Experi&amp;mentdaten kopieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Shows Tessaly in %1 from its next start.</source>
        <translation>Zeigt Tessaly ab dem nächsten Start auf %1.</translation>
    </message>
    <message>
        <source>Tessaly shows the chosen language from its next start.</source>
        <translation>Tessaly zeigt die gewählte Sprache ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Colour-blind safe colours</source>
        <translation>&amp;Farben für Farbenfehlsichtige</translation>
    </message>
    <message>
        <source>Plot of the selected page</source>
        <translation>Bild der gewählten Seite</translation>
    </message>
    <message>
        <source>Experiment results</source>
        <translation>Ergebnisse des Experiments</translation>
    </message>
    <message>
        <source>PSTH values</source>
        <translation>PSTH-Werte</translation>
    </message>
    <message>
        <source>Show &amp;arrival times</source>
        <translation>&amp;Ankunftszeiten zeigen</translation>
    </message>
</context>
<context>
    <name>tessaly::MysteryPanel</name>
    <message>
        <source>Mystery neuron, seed %1: probe it with the stimulus.</source>
        <translation>Rätselneuron, Seed %1: Testen Sie es mit dem Stimulus.</translation>
    </message>
    <message>
        <source>&amp;Mystery neuron…</source>
        <translation>Rätsel&amp;neuron…</translation>
    </message>
    <message>
        <source>G&amp;uess…</source>
        <translation>&amp;Raten…</translation>
    </message>
    <message>
        <source>Re&amp;veal</source>
        <translation>&amp;Aufdecken</translation>
    </message>
</context>
<context>
    <name>tessaly::ParameterEditor</name>
    <message>
        <source>Please enter value from %1 to %2</source>
        <translation>Bitte einen Wert von %1 bis %2 eingeben</translation>
    </message>
</context>
<context>
    <name>tessaly::PinBar</name>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>Clear pins</source>
        <translation>Alle lösen</translation>
    </message>
</context>
<context>
    <name>tessaly::SpikeControls</name>
    <message>
        <source>Show spike raster</source>
        <translation>Spike-Raster</translation>
    </message>
    <message>
        <source>&amp;Trials</source>
        <translation>&amp;Trials</translation>
    </message>
    <message>
        <source>&amp;Seed</source>
        <translation>&amp;Seed</translation>
    </message>
    <message>
        <source>&amp;ms/unit</source>
        <translation>ms/&amp;Einheit</translation>
    </message>
</context>
<context>
    <name>tessaly::SpikePanel</name>
    <message>
        <source>Play spikes</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>tessaly::ValueGrid</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
</TS>
