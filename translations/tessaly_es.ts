<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutText</name>
    <message>
        <source>Tessaly compiled for Linux 64-bit, compilation date: %1, time: %2</source>
        <translation>Tessaly compilado para Linux de 64 bits, fecha de compilación: %1, hora: %2</translation>
    </message>
    <message>
        <source>Tessaly v. </source>
        <translation>Tessaly v. </translation>
    </message>
    <message>
        <source>A teaching tool for students, teachers and scientists of neuroscience, biophysics, biomedical engineering and artificial intelligence.</source>
        <translation>Una herramienta didáctica para estudiantes, docentes e investigadores de neurociencia, biofísica, ingeniería biomédica e inteligencia artificial.</translation>
    </message>
    <message>
        <source>Tessaly simulates the following features of real biological neuron:</source>
        <translation>Tessaly simula las siguientes propiedades de una neurona biológica real:</translation>
    </message>
    <message>
        <source>1) antagonistic Receptive Fields (RF)</source>
        <translation>1) Campos Receptivos (CR) antagónicos</translation>
    </message>
    <message>
        <source>2) Peristimulus Time Histogram (PSTH output signal).</source>
        <translation>2) Histograma peri-estímulo (PSTH, señal de salida).</translation>
    </message>
    <message>
        <source>Full description is available at the address:</source>
        <translation>La descripción completa está disponible en:</translation>
    </message>
    <message>
        <source>Help &gt; Guide (F1) in Tessaly itself, and README.md that comes with its sources.</source>
        <translation>Ayuda &gt; Guía (F1) en el propio Tessaly, y el README.md que acompaña a sus fuentes.</translation>
    </message>
    <message>
        <source>Please check out official &quot;Orlavine&quot; site which is available at the address:</source>
        <translation>Visite el sitio oficial de &quot;Orlavine&quot;, disponible en:</translation>
    </message>
    <message>
        <source>none yet, as the site has not opened; until it does, README.md has everything.</source>
        <translation>ninguno todavía, porque el sitio aún no está abierto; hasta entonces, el README.md lo contiene todo.</translation>
    </message>
    <message>
        <source>INI file location:</source>
        <translation>Ubicación del archivo INI:</translation>
    </message>
</context>
<context>
    <name>ColourLegend</name>
    <message>
        <source>Color markings and their meanings</source>
        <translation>Marcas de color y su significado</translation>
    </message>
    <message>
        <source>Stimulus signal field (white)</source>
        <translation>Campo del estímulo luminoso (blanco)</translation>
    </message>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH):</source>
        <translation>Histograma peri-estímulo (PSTH):</translation>
    </message>
    <message>
        <source>signal ON (yellow)</source>
        <translation>señal ON (amarillo)</translation>
    </message>
    <message>
        <source>signal OFF (gray)</source>
        <translation>señal OFF (gris)</translation>
    </message>
    <message>
        <source>Receptive field of the neuron:</source>
        <translation>Campo receptivo de la neurona:</translation>
    </message>
    <message>
        <source>ON field (green)</source>
        <translation>campo ON (verde)</translation>
    </message>
    <message>
        <source>OFF field (red)</source>
        <translation>campo OFF (rojo)</translation>
    </message>
    <message>
        <source>end of field (blue)</source>
        <translation>borde del campo (azul)</translation>
    </message>
    <message>
        <source>ON field (sky blue)</source>
        <translation>campo ON (azul cielo)</translation>
    </message>
    <message>
        <source>OFF field (vermillion)</source>
        <translation>campo OFF (bermellón)</translation>
    </message>
    <message>
        <source>end of field (yellow)</source>
        <translation>borde del campo (amarillo)</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Default neuron</source>
        <translation>Neurona por defecto</translation>
    </message>
    <message>
        <source>An ON-centre neuron: a green centre of radius 31 inside a red OFF surround that ends at radius 106; the spot above the centre excites it.</source>
        <translation>Una neurona de centro ON: un centro verde de radio 31 dentro de una periferia OFF roja que termina en el radio 106; el punto luminoso situado sobre el centro la excita.</translation>
    </message>
    <message>
        <source>Small receptive field</source>
        <translation>Campo receptivo pequeño</translation>
    </message>
    <message>
        <source>A short dendritic wave (Parameter #1 5, Parameter #2 8) shrinks the field to radius 30: the same spot now falls mostly on the OFF surround and the neuron fires below its spontaneous rate.</source>
        <translation>Una onda dendrítica corta (Parámetro n.º 1 5, Parámetro n.º 2 8) reduce el campo a radio 30: el mismo punto luminoso cae ahora sobre todo en la periferia OFF y la neurona dispara por debajo de su tasa espontánea.</translation>
    </message>
    <message>
        <source>Large receptive field</source>
        <translation>Campo receptivo grande</translation>
    </message>
    <message>
        <source>A faster dendritic wave (Parameter #1 22) stretches the field to radius 214: the spot lies inside the ON centre and the response rises to a sustained plateau without a transient.</source>
        <translation>Una onda dendrítica más rápida (Parámetro n.º 1 22) extiende el campo hasta radio 214: el punto luminoso queda dentro del centro ON y la respuesta sube hasta una meseta sostenida sin transitorio.</translation>
    </message>
    <message>
        <source>OFF-centre neuron</source>
        <translation>Neurona de centro OFF</translation>
    </message>
    <message>
        <source>With the soma 40 pixels away the wave reaches the centre in its negative phase: the centre is OFF (red), the surround ON (green, bright with the attenuation at 0.02), and the spot lowers the firing below the spontaneous rate.</source>
        <translation>Con el soma a 40 píxeles, la onda llega al centro en su fase negativa: el centro es OFF (rojo), la periferia ON (verde, brillante con la atenuación en 0.02), y el punto luminoso baja la frecuencia de disparo por debajo de la tasa espontánea.</translation>
    </message>
    <message>
        <source>Spot on the surround</source>
        <translation>Punto sobre la periferia</translation>
    </message>
    <message>
        <source>A small spot 65 pixels above the centre lies wholly in the OFF surround: the neuron fires below its spontaneous rate while the light is on.</source>
        <translation>Un punto luminoso pequeño, 65 píxeles por encima del centro, cae por completo en la periferia OFF: la neurona dispara por debajo de su tasa espontánea mientras la luz está encendida.</translation>
    </message>
    <message>
        <source>Inverted spot over an OFF centre</source>
        <translation>Punto invertido sobre un centro OFF</translation>
    </message>
    <message>
        <source>An inverted stimulus lights everything except a spot over the OFF centre of the neuron above: of its field only the ON surround is lit, and the neuron fires above its spontaneous rate.</source>
        <translation>Un estímulo invertido ilumina todo excepto un punto sobre el centro OFF de la neurona anterior: de su campo solo se ilumina la periferia ON, y la neurona dispara por encima de su tasa espontánea.</translation>
    </message>
    <message>
        <source>Vertical grating</source>
        <translation>Rejilla vertical</translation>
    </message>
    <message>
        <source>Vertical stripes 60 pixels wide put a dark stripe over the centre and light stripes on the surround at either side: the neuron fires below its spontaneous rate.</source>
        <translation>Franjas verticales de 60 píxeles de ancho ponen una franja oscura sobre el centro y franjas claras sobre la periferia a ambos lados: la neurona dispara por debajo de su tasa espontánea.</translation>
    </message>
    <message>
        <source>Horizontal grating</source>
        <translation>Rejilla horizontal</translation>
    </message>
    <message>
        <source>The same grating turned by 90 degrees lays a light stripe across the centre: the neuron is excited, with an ON transient above its sustained response.</source>
        <translation>La misma rejilla girada 90 grados coloca una franja clara a lo largo del centro: la neurona se excita, con un transitorio ON por encima de su respuesta sostenida.</translation>
    </message>
    <message>
        <source>ON transient on a fine time scale</source>
        <translation>Transitorio ON en una escala temporal fina</translation>
    </message>
    <message>
        <source>At 0.05 time units per bin a centred spot of radius 50 shows the ON transient: the centre&apos;s excitation arrives first and peaks at more than twice the sustained response left once the surround&apos;s inhibition has arrived.</source>
        <translation>Con 0.05 unidades de tiempo por bin, un punto centrado de radio 50 muestra el transitorio ON: la excitación del centro llega primero y alcanza un pico de más del doble de la respuesta sostenida que queda una vez llegada la inhibición de la periferia.</translation>
    </message>
    <message>
        <source>Area summation and centre-surround antagonism (run the experiment)</source>
        <translation>Sumación de área y antagonismo centro-periferia (ejecute el experimento)</translation>
    </message>
    <message>
        <source>Area summation over the sustained phase (bins 40 to 195): the response grows with the spot up to radius 31, the edge of the ON centre, and the OFF surround&apos;s antagonism then pulls it far below the spontaneous rate.</source>
        <translation>Sumación de área en la fase sostenida (bins 40 a 195): la respuesta crece con el punto hasta el radio 31, el borde del centro ON, y luego el antagonismo de la periferia OFF la lleva muy por debajo de la tasa espontánea.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>A file named &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Ya existe un archivo llamado &quot;%1&quot;. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>It is in the folder &quot;%1&quot;.</source>
        <translation>Está en la carpeta &quot;%1&quot;.</translation>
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
        <translation>Perfil DoG</translation>
    </message>
    <message>
        <source>Frequency DoG</source>
        <translation>DoG en frecuencia</translation>
    </message>
    <message>
        <source>No fit for this protocol</source>
        <translation>Sin ajuste para este protocolo</translation>
    </message>
    <message>
        <source>: no fit: </source>
        <translation>: sin ajuste: </translation>
    </message>
    <message>
        <source>(95 % intervals)</source>
        <translation>(intervalos del 95 %)</translation>
    </message>
    <message>
        <source>model&apos;s centre radius</source>
        <translation>radio del centro del modelo</translation>
    </message>
    <message>
        <source>Radius of stimulus (px)</source>
        <translation>Radio del estímulo (px)</translation>
    </message>
    <message>
        <source>Inner radius (px)</source>
        <translation>Radio interior (px)</translation>
    </message>
    <message>
        <source>Offset along the line (px)</source>
        <translation>Desplazamiento en la línea (px)</translation>
    </message>
    <message>
        <source>Stripe width (px)</source>
        <translation>Ancho de franja (px)</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>Rotación (°)</translation>
    </message>
    <message>
        <source>Average spike frequency (spikes/s); dashed: spontaneous rate</source>
        <translation>Frecuencia media de disparo (espigas/s); discontinua: tasa espontánea</translation>
    </message>
    <message>
        <source> (%1 cycles/100 px)</source>
        <translation> (%1 ciclos/100 px)</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>español</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>portugués de Brasil</translation>
    </message>
</context>
<context>
    <name>MysteryDialogs</name>
    <message>
        <source>Mystery neuron</source>
        <translation>Neurona misteriosa</translation>
    </message>
    <message>
        <source>Seed of the mystery neuron. Everyone who types the same seed
maps the same neuron; keep this one for a neuron of your own.</source>
        <translation>Semilla de la neurona misteriosa. Todos los que escriban la misma semilla
mapean la misma neurona; conserve esta para tener una neurona propia.</translation>
    </message>
    <message>
        <source>Guess the mystery neuron</source>
        <translation>Adivine la neurona misteriosa</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> píxeles</translation>
    </message>
    <message>
        <source>ON (green): light there excites</source>
        <translation>ON (verde): la luz allí excita</translation>
    </message>
    <message>
        <source>OFF (red): light there inhibits</source>
        <translation>OFF (rojo): la luz allí inhibe</translation>
    </message>
    <message>
        <source>Radius of the receptive field:</source>
        <translation>Radio del campo receptivo:</translation>
    </message>
    <message>
        <source>Centre of the field:</source>
        <translation>Centro del campo:</translation>
    </message>
</context>
<context>
    <name>MysteryPictures</name>
    <message>
        <source>Your guess: radius %1, %2 centre</source>
        <translation>Su estimación: radio %1, centro %2</translation>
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
        <translation>Rango del PSTH para calcular la frecuencia media de disparo</translation>
    </message>
    <message>
        <source>Radius of receptive field</source>
        <translation>Radio del campo receptivo</translation>
    </message>
    <message>
        <source>Stimulus type</source>
        <translation>Tipo de estímulo</translation>
    </message>
    <message>
        <source>Rotation of stimulus (degrees)</source>
        <translation>Rotación del estímulo (grados)</translation>
    </message>
    <message>
        <source>Inverted stimulus</source>
        <translation>Estímulo invertido</translation>
    </message>
    <message>
        <source>Dendritic attenuation (exponential decay constant)</source>
        <translation>Atenuación dendrítica (constante de decaimiento exponencial)</translation>
    </message>
    <message>
        <source>Distance to soma</source>
        <translation>Distancia al soma</translation>
    </message>
    <message>
        <source>Parameter #1</source>
        <translation>Parámetro n.º 1</translation>
    </message>
    <message>
        <source>Parameter #2</source>
        <translation>Parámetro n.º 2</translation>
    </message>
    <message>
        <source>Size of stimulus</source>
        <translation>Tamaño del estímulo</translation>
    </message>
    <message>
        <source>Stimulus X offset</source>
        <translation>Desplazamiento X del estímulo</translation>
    </message>
    <message>
        <source>Stimulus Y offset</source>
        <translation>Desplazamiento Y del estímulo</translation>
    </message>
    <message>
        <source>Spontaneous activity</source>
        <translation>Actividad espontánea</translation>
    </message>
    <message>
        <source>Time scale</source>
        <translation>Escala temporal</translation>
    </message>
    <message>
        <source>begin from (PSTH output starting point)</source>
        <translation>desde (inicio del rango del PSTH)</translation>
    </message>
    <message>
        <source>end at (PSTH output ending point)</source>
        <translation>hasta (fin del rango del PSTH)</translation>
    </message>
</context>
<context>
    <name>PictureDescription</name>
    <message>
        <source>Receptive field: hidden until the neuron is revealed</source>
        <translation>Campo receptivo: oculto hasta que se revele la neurona</translation>
    </message>
    <message>
        <source>Receptive field: ON centre, radius %1 pixels</source>
        <translation>Campo receptivo: centro ON, radio %1 píxeles</translation>
    </message>
    <message>
        <source>Receptive field: OFF centre, radius %1 pixels</source>
        <translation>Campo receptivo: centro OFF, radio %1 píxeles</translation>
    </message>
    <message>
        <source>Stimulus: grating, stripes %1 pixels wide, rotated %2 degrees, centred %3 pixels right and %4 pixels up of the field&apos;s centre</source>
        <translation>Estímulo: rejilla, franjas de %1 píxeles de ancho, girada %2 grados, centrada %3 píxeles a la derecha y %4 píxeles por encima del centro del campo</translation>
    </message>
    <message>
        <source>Stimulus: spot of radius %1 pixels, centred %2 pixels right and %3 pixels up of the field&apos;s centre</source>
        <translation>Estímulo: punto de radio %1 píxeles, centrado %2 píxeles a la derecha y %3 píxeles por encima del centro del campo</translation>
    </message>
    <message>
        <source>, inverted</source>
        <translation>, invertido</translation>
    </message>
    <message>
        <source>PSTH: not computed</source>
        <translation>PSTH: sin calcular</translation>
    </message>
    <message>
        <source>PSTH: peak %1 spikes per second in bin %2, at time %3</source>
        <translation>PSTH: pico de %1 espigas por segundo en el bin %2, en el tiempo %3</translation>
    </message>
    <message>
        <source>Experiment: no run yet</source>
        <translation>Experimento: aún sin ejecutar</translation>
    </message>
    <message>
        <source>Experiment: mean spike frequency against the radius of the stimulus; the values are listed in the table &quot;%1&quot;</source>
        <translation>Experimento: frecuencia media de disparo frente al radio del estímulo; los valores figuran en la tabla «%1»</translation>
    </message>
</context>
<context>
    <name>PictureFormat</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>JPG image (*.jpg)</source>
        <translation>Imagen JPG (*.jpg)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>Imagen BMP (*.bmp)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>No sound output was found on this computer, so the spikes cannot be played. File &gt; Save spikes as sound… writes the same clicks to a WAV file.</source>
        <translation>No se encontró ninguna salida de sonido en este equipo, así que las espigas no se pueden reproducir. Archivo &gt; Guardar espigas como sonido… escribe los mismos clics en un archivo WAV.</translation>
    </message>
</context>
<context>
    <name>SpikeCount</name>
    <message>
        <source>Spikes per trial in bins %1–%2: </source>
        <translation>Espigas por ensayo, bins %1–%2: </translation>
    </message>
    <message>
        <source>%1 (one trial, no SEM)</source>
        <translation>%1 (un ensayo, sin EEM)</translation>
    </message>
    <message>
        <source>%1 ± %2 (mean ± SEM of %3 trials)</source>
        <translation>%1 ± %2 (media ± EEM de %3 ensayos)</translation>
    </message>
    <message>
        <source>Spikes per trial: – (no PSTH to draw trials from)</source>
        <translation>Espigas por ensayo: – (no hay PSTH del que extraer ensayos)</translation>
    </message>
</context>
<context>
    <name>ToolTip</name>
    <message>
        <source>Tell Tessaly the radius of the hidden field and whether its centre is ON or OFF; it answers how close you came.</source>
        <translation>Indique a Tessaly el radio del campo oculto y si su centro es ON u OFF; le responde cuánto se ha acercado.</translation>
    </message>
    <message>
        <source>Ends the mystery: the neuron&apos;s parameters and its field are shown, with your last guess drawn over the field.</source>
        <translation>Termina el misterio: se muestran los parámetros de la neurona y su campo, con su última estimación dibujada sobre el campo.</translation>
    </message>
    <message>
        <source>How many trials the raster, the clicks and the sound file hold (1 to 100).</source>
        <translation>Cuántos ensayos contienen el ráster, los clics y el archivo de sonido (1 a 100).</translation>
    </message>
    <message>
        <source>What Run experiment sweeps: area summation (the variable-radius experiment), an annulus, a spot moved across the field, a grating&apos;s stripe width or its rotation.</source>
        <translation>Lo que recorre Ejecutar experimento: sumación de área (el experimento de radio variable), un anillo, un punto desplazado a través del campo, el ancho de franja de una rejilla o su rotación.</translation>
    </message>
    <message>
        <source>Radius in pixels of the position scan&apos;s spot.</source>
        <translation>Radio en píxeles del punto del barrido de posición.</translation>
    </message>
    <message>
        <source>Direction of the position scan&apos;s line through the field&apos;s centre: 0 to the right, 90 upwards.</source>
        <translation>Dirección de la línea del barrido de posición a través del centro del campo: 0 hacia la derecha, 90 hacia arriba.</translation>
    </message>
    <message>
        <source>Degrees between the orientations the grating is turned to.</source>
        <translation>Grados entre las orientaciones a las que se gira la rejilla.</translation>
    </message>
    <message>
        <source>Single Poisson trials per point, with the spike controls&apos; seed and clock, shown as their mean and standard error (0: the noiseless curve alone). With two or more, the fits are made to the means and show 95 % bootstrap intervals.</source>
        <translation>Ensayos de Poisson individuales por punto, con la semilla y el reloj de los controles de espigas, mostrados como su media y su error estándar (0: solo la curva sin ruido). Con dos o más, los ajustes se hacen sobre las medias y muestran intervalos bootstrap del 95 %.</translation>
    </message>
    <message>
        <source>Seed of the random spike draws: the same seed gives the same trials every time. Change it to see and hear other trials of the same neuron.</source>
        <translation>Semilla de los sorteos aleatorios de espigas: la misma semilla da siempre los mismos ensayos. Cámbiela para ver y oír otros ensayos de la misma neurona.</translation>
    </message>
    <message>
        <source>The spike clock: how many milliseconds one model time unit lasts (default 10, at which the default neuron&apos;s first spikes come 16 ms after the stimulus, as in a real cell). The raster, the clicks and the sound file follow it.</source>
        <translation>El reloj de las espigas: cuántos milisegundos dura una unidad de tiempo del modelo (por defecto 10, con lo que las primeras espigas de la neurona por defecto llegan 16 ms después del estímulo, como en una célula real). El ráster, los clics y el archivo de sonido lo siguen.</translation>
    </message>
    <message>
        <source>The neuron&apos;s parameters and its receptive field: ON zones green, OFF zones red, the field&apos;s edge blue. Brighter colours mean stronger weights.</source>
        <translation>Los parámetros de la neurona y su campo receptivo: zonas ON en verde, zonas OFF en rojo, el borde del campo en azul. Los colores más brillantes indican pesos más fuertes.</translation>
    </message>
    <message>
        <source>Sets the neuron back to attenuation 0.05, distance to soma 18, Parameter #1 11 and Parameter #2 13. Every plot is computed anew.</source>
        <translation>Devuelve la neurona a atenuación 0.05, distancia al soma 18, Parámetro n.º 1 11 y Parámetro n.º 2 13. Todos los gráficos se calculan de nuevo.</translation>
    </message>
    <message>
        <source>Builds the receptive field from the neuron parameters.</source>
        <translation>Construye el campo receptivo a partir de los parámetros de la neurona.</translation>
    </message>
    <message>
        <source>The stimulus over the receptive field: lit pixels are drawn lightened. Drag inside the stimulus on the picture to move it, at its rim to resize it.</source>
        <translation>El estímulo sobre el campo receptivo: los píxeles iluminados se dibujan aclarados. Arrastre dentro del estímulo en la imagen para moverlo, y en su borde para cambiar su tamaño.</translation>
    </message>
    <message>
        <source>The kind of light stimulus: a round spot or a grating of stripes.</source>
        <translation>El tipo de estímulo luminoso: un punto redondo o una rejilla de franjas.</translation>
    </message>
    <message>
        <source>A round spot of light whose radius is the size of the stimulus. The offsets place its centre.</source>
        <translation>Un punto de luz redondo cuyo radio es el tamaño del estímulo. Los desplazamientos sitúan su centro.</translation>
    </message>
    <message>
        <source>Parallel light and dark stripes over the whole view, each twice the size of the stimulus wide. The stripe through the stimulus centre is lit, and the rotation turns the stripes.</source>
        <translation>Franjas paralelas claras y oscuras sobre toda la vista, cada una de un ancho igual al doble del tamaño del estímulo. La franja que pasa por el centro del estímulo está iluminada, y la rotación gira las franjas.</translation>
    </message>
    <message>
        <source>Lights everything except the spot, or a grating&apos;s dark stripes instead of its light ones. Over an OFF-centre neuron it excites by lighting the ON surround, not by darkening the centre.</source>
        <translation>Ilumina todo excepto el punto, o las franjas oscuras de una rejilla en lugar de las claras. Sobre una neurona de centro OFF excita iluminando la periferia ON, no oscureciendo el centro.</translation>
    </message>
    <message>
        <source>Sets the stimulus back to a circular spot of size 36, 30 pixels above the centre, not inverted. Every plot is computed anew.</source>
        <translation>Devuelve el estímulo a un punto circular de tamaño 36, 30 píxeles por encima del centro, sin invertir. Todos los gráficos se calculan de nuevo.</translation>
    </message>
    <message>
        <source>Builds the stimulus over the receptive field.</source>
        <translation>Construye el estímulo sobre el campo receptivo.</translation>
    </message>
    <message>
        <source>The variable-radius experiment: the response against the radius of a centred spot, which shows area summation and centre-surround antagonism. With a grating it is a sweep of stripe widths instead.</source>
        <translation>El experimento de radio variable: la respuesta frente al radio de un punto centrado, que muestra la sumación de área y el antagonismo centro-periferia. Con una rejilla es, en cambio, un barrido de anchos de franja.</translation>
    </message>
    <message>
        <source>The experiment&apos;s results: for each radius of the centred stimulus, the mean spike frequency over the averaging range. Select cells and press Ctrl+C to copy them.</source>
        <translation>Los resultados del experimento: para cada radio del estímulo centrado, la frecuencia media de disparo en el rango promediado. Seleccione celdas y pulse Ctrl+C para copiarlas.</translation>
    </message>
    <message>
        <source>The PSTH bins whose spike frequencies are averaged at each radius: from begin up to, but not including, end. The sustained phase shows the surround&apos;s antagonism most clearly.</source>
        <translation>Los bins del PSTH cuyas frecuencias de disparo se promedian en cada radio: desde el inicio hasta el fin, este no incluido. La fase sostenida muestra con más claridad el antagonismo de la periferia.</translation>
    </message>
    <message>
        <source>Grows a centred stimulus from radius 0 to one pixel short of the field&apos;s radius, one PSTH per radius, and plots the mean spike frequency over the averaging range. The peak marks the optimal radius; the fall beyond it is the surround&apos;s antagonism.</source>
        <translation>Hace crecer un estímulo centrado desde el radio 0 hasta un píxel menos que el radio del campo, un PSTH por radio, y representa la frecuencia media de disparo en el rango promediado. El pico marca el radio óptimo; la caída posterior es el antagonismo de la periferia.</translation>
    </message>
    <message>
        <source>Stops the running experiment after the radius in progress; the radii done so far are kept.</source>
        <translation>Detiene el experimento en curso tras el radio que se está calculando; se conservan los radios ya hechos.</translation>
    </message>
    <message>
        <source>How far the running experiment has come.</source>
        <translation>Cuánto ha avanzado el experimento en curso.</translation>
    </message>
    <message>
        <source>How far the running experiment has come, in per cent of the field&apos;s radius.</source>
        <translation>Cuánto ha avanzado el experimento en curso, en porcentaje del radio del campo.</translation>
    </message>
    <message>
        <source>Draws the literature&apos;s fitted curves over the data and lists their numbers; a fit that fails says so and draws nothing.</source>
        <translation>Dibuja las curvas ajustadas de la literatura sobre los datos y muestra sus valores; un ajuste que falla lo indica y no dibuja nada.</translation>
    </message>
    <message>
        <source>Sets the averaging range back to bins 0 to 30.</source>
        <translation>Devuelve el rango promediado a los bins 0 a 30.</translation>
    </message>
    <message>
        <source>Keeps the experiment&apos;s curve as a coloured reference behind later runs, up to 8 curves. The legend names the parameters in which each one differs from the current set.</source>
        <translation>Conserva la curva del experimento como referencia en color detrás de las ejecuciones posteriores, hasta 8 curvas. La leyenda nombra los parámetros en que cada una difiere del conjunto actual.</translation>
    </message>
    <message>
        <source>Removes every pinned experiment curve from the plot.</source>
        <translation>Quita del gráfico todas las curvas fijadas del experimento.</translation>
    </message>
    <message>
        <source>The peri-stimulus time histogram: spike frequency over time while the light is on (yellow) and after it goes off (grey).</source>
        <translation>El histograma peri-estímulo: la frecuencia de disparo a lo largo del tiempo mientras la luz está encendida (amarillo) y después de apagarse (gris).</translation>
    </message>
    <message>
        <source>The PSTH as numbers: bin j lies j times the time scale after the light came on. Select cells and press Ctrl+C to copy them for a spreadsheet.</source>
        <translation>El PSTH en números: el bin j está j veces la escala temporal después de encenderse la luz. Seleccione celdas y pulse Ctrl+C para copiarlas a una hoja de cálculo.</translation>
    </message>
    <message>
        <source>Sets the spontaneous activity back to 30 and the time scale to 0.3, and computes the PSTH anew.</source>
        <translation>Devuelve la actividad espontánea a 30 y la escala temporal a 0.3, y calcula el PSTH de nuevo.</translation>
    </message>
    <message>
        <source>Computes the PSTH of the current neuron and stimulus.</source>
        <translation>Calcula el PSTH de la neurona y el estímulo actuales.</translation>
    </message>
    <message>
        <source>Keeps the PSTH as a coloured reference curve behind the one you get after changing a parameter, up to 8 curves. The legend names the parameters in which each one differs.</source>
        <translation>Conserva el PSTH como curva de referencia en color detrás de la que obtenga tras cambiar un parámetro, hasta 8 curvas. La leyenda nombra los parámetros en que cada una difiere.</translation>
    </message>
    <message>
        <source>Removes every pinned PSTH curve from the plot.</source>
        <translation>Quita del gráfico todas las curvas fijadas del PSTH.</translation>
    </message>
    <message>
        <source>Draws single trials as rows of blue ticks over the PSTH, one tick per spike, with the PSTH as spikes per second and one time unit as long as the ms/unit beside it says. Saved and copied PSTH images then show it too.</source>
        <translation>Dibuja los ensayos individuales como filas de marcas azules sobre el PSTH, una marca por espiga, con el PSTH en espigas por segundo y cada unidad de tiempo tan larga como indica el valor ms/unidad de al lado. Las imágenes del PSTH guardadas y copiadas también lo muestran.</translation>
    </message>
    <message>
        <source>The spikes each trial fires in the experiment&apos;s averaging range: their mean over the trials and its standard error (SEM). Compare two stimuli by it.</source>
        <translation>Las espigas que dispara cada ensayo en el rango promediado del experimento: su media sobre los ensayos y su error estándar (EEM). Compare dos estímulos con ella.</translation>
    </message>
    <message>
        <source>Plays the trials as clicks, one per spike, each trial between 300 ms of spontaneous firing. Click Stop to end it.</source>
        <translation>Reproduce los ensayos como clics, uno por espiga, con 300 ms de disparo espontáneo entre ensayo y ensayo. Pulse Detener para terminar.</translation>
    </message>
    <message>
        <source>Tessaly&apos;s version, its build, and the settings file in use.</source>
        <translation>La versión de Tessaly, su compilación y el archivo de configuración en uso.</translation>
    </message>
    <message>
        <source>Each page sets one part of the simulation and shows its own plot in the picture on the left.</source>
        <translation>Cada página ajusta una parte de la simulación y muestra su propio gráfico en la imagen de la izquierda.</translation>
    </message>
    <message>
        <source>The plot of the selected page, 500 by 500 pixels. On the Stimulus page, drag inside the stimulus to move it and at its rim to resize it.</source>
        <translation>El gráfico de la página seleccionada, de 500 por 500 píxeles. En la página Estímulo, arrastre dentro del estímulo para moverlo y en su borde para cambiar su tamaño.</translation>
    </message>
    <message>
        <source>Opens a session file (.tessaly): the parameters, the lab&apos;s protocol, the pins, the experiment&apos;s last results and the spike controls, as they were saved. Ctrl+O.</source>
        <translation>Abre un archivo de sesión (.tessaly): los parámetros, el protocolo del laboratorio, las curvas fijadas, los últimos resultados del experimento y los controles de espigas, tal como se guardaron. Ctrl+O.</translation>
    </message>
    <message>
        <source>The last five sessions opened or saved; choose one to open it.</source>
        <translation>Las cinco últimas sesiones abiertas o guardadas; elija una para abrirla.</translation>
    </message>
    <message>
        <source>Saves the whole lab to the open session&apos;s file, or asks for a name when none is open. Ctrl+S.</source>
        <translation>Guarda todo el laboratorio en el archivo de la sesión abierta, o pide un nombre si no hay ninguna abierta. Ctrl+S.</translation>
    </message>
    <message>
        <source>Saves the whole lab to a new session file (.tessaly) that Open session reads back. Ctrl+Shift+S.</source>
        <translation>Guarda todo el laboratorio en un archivo de sesión nuevo (.tessaly) que Abrir sesión vuelve a leer. Ctrl+Shift+S.</translation>
    </message>
    <message>
        <source>Loads a parameter file and computes every plot with its values.</source>
        <translation>Carga un archivo de parámetros y calcula todos los gráficos con sus valores.</translation>
    </message>
    <message>
        <source>Saves the current parameters to a text file that Load neuron parameters reads back.</source>
        <translation>Guarda los parámetros actuales en un archivo de texto que Cargar parámetros de la neurona vuelve a leer.</translation>
    </message>
    <message>
        <source>Saves the receptive field picture as a 500 by 500 PNG, JPEG or BMP image, or as an SVG or PDF file for print.</source>
        <translation>Guarda la imagen del campo receptivo como imagen PNG, JPEG o BMP de 500 por 500, o como archivo SVG o PDF para imprimir.</translation>
    </message>
    <message>
        <source>Saves the stimulus over the receptive field as a 500 by 500 PNG, JPEG or BMP image, or as an SVG or PDF file for print.</source>
        <translation>Guarda el estímulo sobre el campo receptivo como imagen PNG, JPEG o BMP de 500 por 500, o como archivo SVG o PDF para imprimir.</translation>
    </message>
    <message>
        <source>Saves the PSTH plot, with its pinned curves and the spike raster when they are shown, as a 500 by 500 PNG, JPEG or BMP image, or as an SVG or PDF drawing that stays sharp.</source>
        <translation>Guarda el gráfico del PSTH, con sus curvas fijadas y el ráster de espigas cuando se muestran, como imagen PNG, JPEG o BMP de 500 por 500, o como dibujo SVG o PDF que se mantiene nítido.</translation>
    </message>
    <message>
        <source>Saves the PSTH as text: 1024 lines, each a bin number and its spike frequency.</source>
        <translation>Guarda el PSTH como texto: 1024 líneas, cada una con un número de bin y su frecuencia de disparo.</translation>
    </message>
    <message>
        <source>Saves the experiment&apos;s plot, with its pinned curves, as a PNG, JPEG or BMP image or an SVG or PDF drawing. Usable once an experiment has run.</source>
        <translation>Guarda el gráfico del experimento, con sus curvas fijadas, como imagen PNG, JPEG o BMP o como dibujo SVG o PDF. Disponible una vez ejecutado un experimento.</translation>
    </message>
    <message>
        <source>Saves the experiment&apos;s table as a CSV file: one line per stimulus radius with its average spike frequency. Usable once an experiment has run.</source>
        <translation>Guarda la tabla del experimento como archivo CSV: una línea por radio del estímulo con su frecuencia media de disparo. Disponible una vez ejecutado un experimento.</translation>
    </message>
    <message>
        <source>Saves the trials&apos; clicks as a WAV sound file (44.1 kHz, mono), the sound Play spikes plays.</source>
        <translation>Guarda los clics de los ensayos como archivo de sonido WAV (44.1 kHz, mono), el sonido que se oye con Oír espigas.</translation>
    </message>
    <message>
        <source>Closes Tessaly, which keeps its settings for the next start.</source>
        <translation>Cierra Tessaly, que conserva su configuración para el próximo inicio.</translation>
    </message>
    <message>
        <source>Takes back your last change (a value, a switch, a reset or a load) and its plots. While a mystery neuron is hidden, nothing from before it can be taken back.</source>
        <translation>Deshace su último cambio (un valor, un interruptor, un restablecimiento o una carga) y sus gráficos. Mientras una neurona misteriosa está oculta, no se puede deshacer nada de lo anterior a ella.</translation>
    </message>
    <message>
        <source>Makes again the change that Undo took back last.</source>
        <translation>Vuelve a hacer el último cambio que deshizo Deshacer.</translation>
    </message>
    <message>
        <source>Copies the receptive field picture to the clipboard.</source>
        <translation>Copia la imagen del campo receptivo al portapapeles.</translation>
    </message>
    <message>
        <source>Copies the stimulus picture to the clipboard.</source>
        <translation>Copia la imagen del estímulo al portapapeles.</translation>
    </message>
    <message>
        <source>Copies the PSTH plot to the clipboard, with its pinned curves and the spike raster when they are shown.</source>
        <translation>Copia el gráfico del PSTH al portapapeles, con sus curvas fijadas y el ráster de espigas cuando se muestran.</translation>
    </message>
    <message>
        <source>Copies the PSTH to the clipboard as text, one bin and its spike frequency a line.</source>
        <translation>Copia el PSTH al portapapeles como texto, un bin y su frecuencia de disparo por línea.</translation>
    </message>
    <message>
        <source>Copies the experiment&apos;s plot, with its pinned curves, to the clipboard.</source>
        <translation>Copia el gráfico del experimento, con sus curvas fijadas, al portapapeles.</translation>
    </message>
    <message>
        <source>Copies the experiment&apos;s table to the clipboard as tab-separated text, which a spreadsheet pastes into two columns.</source>
        <translation>Copia la tabla del experimento al portapapeles como texto separado por tabuladores, que una hoja de cálculo pega en dos columnas.</translation>
    </message>
    <message>
        <source>Shows the About page: version, build and settings file.</source>
        <translation>Muestra la página Acerca de: versión, compilación y archivo de configuración.</translation>
    </message>
    <message>
        <source>Ready parameter sets, each showing one thing this neuron does. Choosing one loads it as Load neuron parameters would.</source>
        <translation>Conjuntos de parámetros listos, cada uno muestra algo que hace esta neurona. Al elegir uno se carga como lo haría Cargar parámetros de la neurona.</translation>
    </message>
    <message>
        <source>Opens the guide: the model, how to read the pictures, and exercises. F1 opens it at the control that has the focus.</source>
        <translation>Abre la guía: el modelo, cómo leer las imágenes y ejercicios. F1 la abre en el tema del control que tiene el foco.</translation>
    </message>
    <message>
        <source>Opens the notes for a lab class in the guide&apos;s window: learning objectives, a worksheet to print and an answer key computed from the model.</source>
        <translation>Abre en la ventana de la guía las notas para una clase práctica: objetivos de aprendizaje, una hoja de trabajo para imprimir y unas soluciones calculadas con el modelo.</translation>
    </message>
    <message>
        <source>Hides a neuron drawn from a seed number for you to map with the stimulus. Everyone who types the same seed gets the same neuron.</source>
        <translation>Oculta una neurona generada a partir de un número semilla para que la mapee con el estímulo. Todos los que escriban la misma semilla obtienen la misma neurona.</translation>
    </message>
    <message>
        <source>A hidden neuron is being mapped: its parameters show &quot;?&quot; and its field is grey. Probe it with the stimulus and read the PSTH.</source>
        <translation>Se está mapeando una neurona oculta: sus parámetros muestran &quot;?&quot; y su campo es gris. Explórela con el estímulo y lea el PSTH.</translation>
    </message>
    <message>
        <source>Your estimate of the field&apos;s radius in pixels (1 to 500): where the surround ends and a spot there no longer changes the response.</source>
        <translation>Su estimación del radio del campo en píxeles (1 a 500): donde termina la periferia y un punto allí ya no cambia la respuesta.</translation>
    </message>
    <message>
        <source>The centre is ON if a small lit spot there raises the spike frequency above the spontaneous activity.</source>
        <translation>El centro es ON si un pequeño punto iluminado allí eleva la frecuencia de disparo por encima de la actividad espontánea.</translation>
    </message>
    <message>
        <source>The centre is OFF if a small lit spot there lowers the spike frequency below the spontaneous activity.</source>
        <translation>El centro es OFF si un pequeño punto iluminado allí baja la frecuencia de disparo por debajo de la actividad espontánea.</translation>
    </message>
    <message>
        <source>Goes back to the place in the guide you read before.</source>
        <translation>Vuelve al lugar de la guía que leyó antes.</translation>
    </message>
    <message>
        <source>Goes forward again after going back.</source>
        <translation>Avanza de nuevo después de haber retrocedido.</translation>
    </message>
    <message>
        <source>Goes to the beginning of the guide and its contents.</source>
        <translation>Va al principio de la guía y a su índice.</translation>
    </message>
    <message>
        <source>Radius of the receptive field in pixels, where the surround ends: at the second zero crossing of the dendritic wave beyond the centre. It follows from the neuron parameters and cannot be typed.</source>
        <translation>Radio del campo receptivo en píxeles, donde termina la periferia: en el segundo paso por cero de la onda dendrítica más allá del centro. Se deduce de los parámetros de la neurona y no se puede escribir.</translation>
    </message>
    <message>
        <source>Dendritic attenuation k per pixel of path length (0 to 1): a signal from a path of length L keeps exp(-k L) of its strength. Larger values dim the outer field and weaken the surround&apos;s share of the response.</source>
        <translation>Atenuación dendrítica k por píxel de longitud de trayecto (0 a 1): una señal de un trayecto de longitud L conserva exp(-k L) de su intensidad. Valores mayores atenúan el campo exterior y debilitan la contribución de la periferia a la respuesta.</translation>
    </message>
    <message>
        <source>Distance from the plane of the field to the soma in pixels (0 to 50); every dendritic path is at least this long. It sets the wave&apos;s phase at the centre: between a quarter and three quarters of a wavelength the centre turns OFF (red).</source>
        <translation>Distancia del plano del campo al soma en píxeles (0 a 50); todo trayecto dendrítico tiene al menos esta longitud. Fija la fase de la onda en el centro: entre un cuarto y tres cuartos de longitud de onda el centro pasa a ser OFF (rojo).</translation>
    </message>
    <message>
        <source>Parameter #1: the speed of the dendritic signal, in pixels of path per time unit (0 to 26). A faster signal lengthens the wave and widens the field in proportion, so the zone borders are reached no sooner.</source>
        <translation>Parámetro n.º 1: la velocidad de la señal dendrítica, en píxeles de trayecto por unidad de tiempo (0 a 26). Una señal más rápida alarga la onda y ensancha el campo en proporción, de modo que los bordes de las zonas no se alcanzan antes.</translation>
    </message>
    <message>
        <source>Parameter #2: the period of the dendritic response wave, in time units (0 to 15); the wavelength is Parameter #1 times Parameter #2 pixels. A longer period widens the centre, the surround and the field, and stretches the PSTH&apos;s times.</source>
        <translation>Parámetro n.º 2: el periodo de la onda de respuesta dendrítica, en unidades de tiempo (0 a 15); la longitud de onda es Parámetro n.º 1 por Parámetro n.º 2 píxeles. Un periodo más largo ensancha el centro, la periferia y el campo, y estira los tiempos del PSTH.</translation>
    </message>
    <message>
        <source>Size of the stimulus in pixels (0 to 600): the spot&apos;s radius, or half the width of a grating&apos;s stripe. Dragging the bar previews the spot as a white disc.</source>
        <translation>Tamaño del estímulo en píxeles (0 a 600): el radio del punto, o la mitad del ancho de una franja de la rejilla. Al arrastrar la barra se previsualiza el punto como un disco blanco.</translation>
    </message>
    <message>
        <source>Horizontal place of the stimulus centre, in pixels right of the field centre (-250 to 250). Negative values are set with the bar or by dragging the stimulus on the picture.</source>
        <translation>Posición horizontal del centro del estímulo, en píxeles a la derecha del centro del campo (-250 a 250). Los valores negativos se ajustan con la barra o arrastrando el estímulo en la imagen.</translation>
    </message>
    <message>
        <source>Vertical place of the stimulus centre, in pixels above the field centre (-250 to 250). Negative values are set with the bar or by dragging the stimulus on the picture.</source>
        <translation>Posición vertical del centro del estímulo, en píxeles por encima del centro del campo (-250 a 250). Los valores negativos se ajustan con la barra o arrastrando el estímulo en la imagen.</translation>
    </message>
    <message>
        <source>Orientation of the grating in degrees (0 to 180): 0 gives vertical stripes, 90 horizontal ones. The stripes turn about the stimulus centre.</source>
        <translation>Orientación de la rejilla en grados (0 a 180): 0 da franjas verticales, 90 horizontales. Las franjas giran alrededor del centro del estímulo.</translation>
    </message>
    <message>
        <source>First PSTH bin of the averaging range, from 0 to the bin where the light goes off. Moving the bar marks the range with two black lines on the PSTH.</source>
        <translation>Primer bin del PSTH del rango promediado, desde 0 hasta el bin en que se apaga la luz. Al mover la barra se marca el rango con dos líneas negras en el PSTH.</translation>
    </message>
    <message>
        <source>End of the averaging range: the first bin after it, from 0 to the bin where the light goes off. Moving the bar marks the range with two black lines on the PSTH.</source>
        <translation>Fin del rango promediado: el primer bin posterior a él, desde 0 hasta el bin en que se apaga la luz. Al mover la barra se marca el rango con dos líneas negras en el PSTH.</translation>
    </message>
    <message>
        <source>Spike frequency of the neuron without any stimulus (0 to 100), added to every bin of the PSTH. Above 0 it lets inhibition show in the spikes, as a silent cell cannot fire less.</source>
        <translation>Frecuencia de disparo de la neurona sin ningún estímulo (0 a 100), sumada a cada bin del PSTH. Por encima de 0 permite que la inhibición se vea en las espigas, ya que una célula silenciosa no puede disparar menos.</translation>
    </message>
    <message>
        <source>Time per PSTH bin, in the model&apos;s time units (0.001 to 1). Smaller values stretch the response over more bins and show the ON transient in detail.</source>
        <translation>Tiempo por bin del PSTH, en unidades de tiempo del modelo (0.001 a 1). Valores menores reparten la respuesta en más bins y muestran el transitorio ON en detalle.</translation>
    </message>
    <message>
        <source>Chooses the language of the menus, controls, messages and guide, from Tessaly&apos;s next start on. Numbers keep the decimal point in every language.</source>
        <translation>Elige el idioma de los menús, los controles, los mensajes y la guía a partir del próximo inicio de Tessaly. Los números conservan el punto decimal en todos los idiomas.</translation>
    </message>
    <message>
        <source>Draws the pictures, the colour key and the pins in colours that people with a red-green colour-vision deficiency tell apart: ON zones sky blue, OFF zones vermillion.</source>
        <translation>Dibuja las imágenes, la leyenda de colores y las fijaciones en colores que también distinguen las personas con una deficiencia de la visión rojo-verde: zonas ON en azul cielo, zonas OFF en bermellón.</translation>
    </message>
    <message>
        <source>The neuron&apos;s parameters and its receptive field: ON zones sky blue, OFF zones vermillion, the field&apos;s edge yellow. Brighter colours mean stronger weights.</source>
        <translation>Los parámetros de la neurona y su campo receptivo: zonas ON en azul cielo, zonas OFF en bermellón, el borde del campo en amarillo. Los colores más brillantes indican pesos más fuertes.</translation>
    </message>
    <message>
        <source>Distance from the plane of the field to the soma in pixels (0 to 50); every dendritic path is at least this long. It sets the wave&apos;s phase at the centre: between a quarter and three quarters of a wavelength the centre turns OFF (vermillion).</source>
        <translation>Distancia del plano del campo al soma en píxeles (0 a 50); todo trayecto dendrítico tiene al menos esta longitud. Fija la fase de la onda en el centro: entre un cuarto y tres cuartos de longitud de onda el centro pasa a ser OFF (bermellón).</translation>
    </message>
    <message>
        <source>Marks the first and last arrival of the neuron&apos;s signals and the switch-off on the PSTH plot (not in saved or copied pictures).</source>
        <translation>Marca la primera y la última llegada de las señales de la neurona y el apagado en el gráfico del PSTH (no en las imágenes guardadas o copiadas).</translation>
    </message>
    <message>
        <source>The lab&apos;s own averaging window in time units: unchecked, the neuron&apos;s sustained phase, from its last arrival to the switch-off, where the response holds still; checked, the two boxes, from and to. A window that ends before the last arrival is flagged under the table.</source>
        <translation>La ventana de promediado propia del laboratorio, en unidades de tiempo: sin marcar, la fase sostenida de la neurona, desde su última llegada hasta el apagado, donde la respuesta se queda quieta; marcada, las dos casillas, desde y hasta. Una ventana que termina antes de la última llegada se señala bajo la tabla.</translation>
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
        <translation>La salida de sonido &quot;%1&quot; no puede reproducir sonido mono de 16 bits a 44.1 kHz.</translation>
    </message>
</context>
<context>
    <name>tessaly::ExperimentPanel</name>
    <message>
        <source>Run experiment</source>
        <translation>Ejecutar experimento</translation>
    </message>
    <message>
        <source>Stop experiment</source>
        <translation>Detener experimento</translation>
    </message>
    <message>
        <source>Experiment progress</source>
        <translation>Progreso del experimento</translation>
    </message>
    <message>
        <source>Lab window: %1 to %2 time units (bins %3 up to %4).</source>
        <translation>Ventana del laboratorio: de %1 a %2 unidades de tiempo (bins %3 hasta %4, sin incluirlo).</translation>
    </message>
    <message>
        <source>The window ends before the neuron&apos;s last arrival at %1 time units: the outer field&apos;s signals are not in these numbers.</source>
        <translation>La ventana termina antes de la última llegada a la neurona, a %1 unidades de tiempo: las señales del campo exterior no están en estos números.</translation>
    </message>
</context>
<context>
    <name>tessaly::GuideWindow</name>
    <message>
        <source>Tessaly Guide</source>
        <translation>Guía de Tessaly</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Índice</translation>
    </message>
</context>
<context>
    <name>tessaly::LabControls</name>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Area summation</source>
        <translation>Sumación de área</translation>
    </message>
    <message>
        <source>Annulus</source>
        <translation>Anillo</translation>
    </message>
    <message>
        <source>Position scan</source>
        <translation>Barrido de posición</translation>
    </message>
    <message>
        <source>Spatial frequency</source>
        <translation>Frecuencia espacial</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Spot size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Ángulo (°)</translation>
    </message>
    <message>
        <source>Step (°)</source>
        <translation>Paso (°)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Ensayos</translation>
    </message>
    <message>
        <source>Lab window</source>
        <translation>Ventana del laboratorio</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
</context>
<context>
    <name>tessaly::MainWindow</name>
    <message>
        <source>Loading... Tessaly</source>
        <translation>Cargando... Tessaly</translation>
    </message>
    <message>
        <source>The default settings are used.</source>
        <translation>Se usa la configuración por defecto.</translation>
    </message>
    <message>
        <source>The settings were not saved.</source>
        <translation>La configuración no se guardó.</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>TXT file (*.txt)</source>
        <translation>Archivo TXT (*.txt)</translation>
    </message>
    <message>
        <source>The mystery neuron&apos;s parameters stay secret until you reveal it (Help &gt; Reveal), so no parameters were saved.</source>
        <translation>Los parámetros de la neurona misteriosa siguen en secreto hasta que la revele (Ayuda &gt; Revelar), así que no se guardó ningún parámetro.</translation>
    </message>
    <message>
        <source>Load neuron parameters from %1</source>
        <translation>Cargar parámetros de la neurona desde %1</translation>
    </message>
    <message>
        <source>Load example %1</source>
        <translation>Cargar ejemplo %1</translation>
    </message>
    <message>
        <source>While the mystery neuron lasts, the receptive field and stimulus pictures can be saved as PNG, JPG or BMP images only.</source>
        <translation>Mientras dure la neurona misteriosa, las imágenes del campo receptivo y del estímulo solo se pueden guardar como imágenes PNG, JPG o BMP.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Receptive field</source>
        <translation>Campo receptivo</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Estímulo</translation>
    </message>
    <message>
        <source>Circular stimulus of variable radius experiment</source>
        <translation>Experimento de estímulo circular de radio variable</translation>
    </message>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH)</source>
        <translation>Histograma peri-estímulo (PSTH)</translation>
    </message>
    <message>
        <source>Create neuron</source>
        <translation>Crear neurona</translation>
    </message>
    <message>
        <source>Reset neuron settings</source>
        <translation>Restablecer neurona</translation>
    </message>
    <message>
        <source>Stimulus type</source>
        <translation>Tipo de estímulo</translation>
    </message>
    <message>
        <source>Circular stimulus</source>
        <translation>Estímulo circular</translation>
    </message>
    <message>
        <source>Grating stimulus</source>
        <translation>Estímulo de rejilla</translation>
    </message>
    <message>
        <source>Inverted stimulus</source>
        <translation>Estímulo invertido</translation>
    </message>
    <message>
        <source>Create stimulus</source>
        <translation>Crear estímulo</translation>
    </message>
    <message>
        <source>Reset stimulus settings</source>
        <translation>Restablecer estímulo</translation>
    </message>
    <message>
        <source>Radius of stimulus</source>
        <translation>Radio del estímulo</translation>
    </message>
    <message>
        <source>Average spike frequency</source>
        <translation>Frecuencia media de disparo</translation>
    </message>
    <message>
        <source>Reset circular experiment settings</source>
        <translation>Restablecer experimento</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Spike frequency</source>
        <translation>Frecuencia de disparo</translation>
    </message>
    <message>
        <source>Calculate peri-stimulus-time-histogram (PSTH)</source>
        <translation>Calcular histograma peri-estímulo (PSTH)</translation>
    </message>
    <message>
        <source>Reset PSTH settings</source>
        <translation>Restablecer PSTH</translation>
    </message>
    <message>
        <source>Restore session</source>
        <translation>Restaurar sesión</translation>
    </message>
    <message>
        <source>Restore the session from %1?</source>
        <translation>¿Restaurar la sesión de %1?</translation>
    </message>
    <message>
        <source>Tessaly session (*.tessaly)</source>
        <translation>Sesión de Tessaly (*.tessaly)</translation>
    </message>
    <message>
        <source>Open session</source>
        <translation>Abrir sesión</translation>
    </message>
    <message>
        <source>Open session %1</source>
        <translation>Abrir sesión %1</translation>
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
        <translation>Sesión recuperada</translation>
    </message>
    <message>
        <source>The session &quot;%1&quot; has unsaved changes. Save them?</source>
        <translation>La sesión &quot;%1&quot; tiene cambios sin guardar. ¿Desea guardarlos?</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activado</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>WAV sound (*.wav)</source>
        <translation>Sonido WAV (*.wav)</translation>
    </message>
    <message>
        <source>E&amp;xamples</source>
        <translation>&amp;Ejemplos</translation>
    </message>
    <message>
        <source>&amp;Guide	F1</source>
        <translation>&amp;Guía	F1</translation>
    </message>
    <message>
        <source>&amp;Lecturer notes</source>
        <translation>&amp;Notas para el docente</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open session…</source>
        <translation>&amp;Abrir sesión…</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Save session</source>
        <translation>&amp;Guardar sesión</translation>
    </message>
    <message>
        <source>Save session &amp;as…</source>
        <translation>Guardar sesión &amp;como…</translation>
    </message>
    <message>
        <source>&amp;Load neuron parameters</source>
        <translation>Cargar parámetros de la &amp;neurona</translation>
    </message>
    <message>
        <source>Save &amp;neuron parameters</source>
        <translation>Guardar &amp;parámetros de la neurona</translation>
    </message>
    <message>
        <source>Save neuron receptive &amp;field image</source>
        <translation>Guardar &amp;imagen del campo receptivo</translation>
    </message>
    <message>
        <source>Save s&amp;timulus image</source>
        <translation>Guardar imagen del es&amp;tímulo</translation>
    </message>
    <message>
        <source>Save &amp;PSTH image</source>
        <translation>Guardar imagen del PST&amp;H</translation>
    </message>
    <message>
        <source>Save PSTH &amp;data</source>
        <translation>Guardar &amp;datos del PSTH</translation>
    </message>
    <message>
        <source>Save &amp;experiment image</source>
        <translation>Guardar imagen del e&amp;xperimento</translation>
    </message>
    <message>
        <source>Save experi&amp;ment data</source>
        <translation>Guardar datos del experi&amp;mento</translation>
    </message>
    <message>
        <source>Save spikes as so&amp;und…</source>
        <translation>Guardar espigas como s&amp;onido…</translation>
    </message>
    <message>
        <source>Ex&amp;it</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Copy neuron receptive &amp;field image to clipboard</source>
        <translation>Copiar imagen del &amp;campo receptivo al portapapeles</translation>
    </message>
    <message>
        <source>Copy &amp;stimulus image to clipboard</source>
        <translation>Copiar imagen del es&amp;tímulo al portapapeles</translation>
    </message>
    <message>
        <source>Copy &amp;PSTH image to clipboard</source>
        <translation>Copiar imagen del PST&amp;H al portapapeles</translation>
    </message>
    <message>
        <source>Copy PSTH &amp;data to clipboard</source>
        <translation>Copiar datos del &amp;PSTH al portapapeles</translation>
    </message>
    <message>
        <source>Copy &amp;experiment image to clipboard</source>
        <translation>Copiar imagen del e&amp;xperimento al portapapeles</translation>
    </message>
    <message>
        <source>Copy experi&amp;ment data to clipboard</source>
        <translation>Copiar datos del experi&amp;mento al portapapeles</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>Idi&amp;oma</translation>
    </message>
    <message>
        <source>Shows Tessaly in %1 from its next start.</source>
        <translation>Muestra Tessaly en %1 a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>Tessaly shows the chosen language from its next start.</source>
        <translation>Tessaly mostrará el idioma elegido a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Colour-blind safe colours</source>
        <translation>&amp;Colores aptos para daltónicos</translation>
    </message>
    <message>
        <source>Plot of the selected page</source>
        <translation>Gráfico de la página elegida</translation>
    </message>
    <message>
        <source>Experiment results</source>
        <translation>Resultados del experimento</translation>
    </message>
    <message>
        <source>PSTH values</source>
        <translation>Valores del PSTH</translation>
    </message>
    <message>
        <source>Show &amp;arrival times</source>
        <translation>Mostrar los tiempos de &amp;llegada</translation>
    </message>
</context>
<context>
    <name>tessaly::MysteryPanel</name>
    <message>
        <source>Mystery neuron, seed %1: probe it with the stimulus.</source>
        <translation>Neurona misteriosa, semilla %1: explórela con el estímulo.</translation>
    </message>
    <message>
        <source>&amp;Mystery neuron…</source>
        <translation>Neurona &amp;misteriosa…</translation>
    </message>
    <message>
        <source>G&amp;uess…</source>
        <translation>Ad&amp;ivinar…</translation>
    </message>
    <message>
        <source>Re&amp;veal</source>
        <translation>&amp;Revelar</translation>
    </message>
</context>
<context>
    <name>tessaly::ParameterEditor</name>
    <message>
        <source>Please enter value from %1 to %2</source>
        <translation>Introduzca un valor de %1 a %2</translation>
    </message>
</context>
<context>
    <name>tessaly::PinBar</name>
    <message>
        <source>Pin</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Clear pins</source>
        <translation>Quitar fijadas</translation>
    </message>
</context>
<context>
    <name>tessaly::SpikeControls</name>
    <message>
        <source>Show spike raster</source>
        <translation>Ver ráster</translation>
    </message>
    <message>
        <source>&amp;Trials</source>
        <translation>E&amp;nsayos</translation>
    </message>
    <message>
        <source>&amp;Seed</source>
        <translation>&amp;Semilla</translation>
    </message>
    <message>
        <source>&amp;ms/unit</source>
        <translation>&amp;ms/ud.</translation>
    </message>
</context>
<context>
    <name>tessaly::SpikePanel</name>
    <message>
        <source>Play spikes</source>
        <translation>Oír espigas</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>tessaly::ValueGrid</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
</TS>
