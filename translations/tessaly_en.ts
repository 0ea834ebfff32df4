<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutText</name>
    <message>
        <source>Tessaly compiled for Linux 64-bit, compilation date: %1, time: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaly v. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A teaching tool for students, teachers and scientists of neuroscience, biophysics, biomedical engineering and artificial intelligence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaly simulates the following features of real biological neuron:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1) antagonistic Receptive Fields (RF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2) Peristimulus Time Histogram (PSTH output signal).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full description is available at the address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help &gt; Guide (F1) in Tessaly itself, and README.md that comes with its sources.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check out official &quot;Orlavine&quot; site which is available at the address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none yet, as the site has not opened; until it does, README.md has everything.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INI file location:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColourLegend</name>
    <message>
        <source>Color markings and their meanings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus signal field (white)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signal ON (yellow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signal OFF (gray)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receptive field of the neuron:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON field (green)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF field (red)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end of field (blue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON field (sky blue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF field (vermillion)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end of field (yellow)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Default neuron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An ON-centre neuron: a green centre of radius 31 inside a red OFF surround that ends at radius 106; the spot above the centre excites it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small receptive field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A short dendritic wave (Parameter #1 5, Parameter #2 8) shrinks the field to radius 30: the same spot now falls mostly on the OFF surround and the neuron fires below its spontaneous rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large receptive field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A faster dendritic wave (Parameter #1 22) stretches the field to radius 214: the spot lies inside the ON centre and the response rises to a sustained plateau without a transient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF-centre neuron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the soma 40 pixels away the wave reaches the centre in its negative phase: the centre is OFF (red), the surround ON (green, bright with the attenuation at 0.02), and the spot lowers the firing below the spontaneous rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spot on the surround</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A small spot 65 pixels above the centre lies wholly in the OFF surround: the neuron fires below its spontaneous rate while the light is on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted spot over an OFF centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An inverted stimulus lights everything except a spot over the OFF centre of the neuron above: of its field only the ON surround is lit, and the neuron fires above its spontaneous rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical grating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical stripes 60 pixels wide put a dark stripe over the centre and light stripes on the surround at either side: the neuron fires below its spontaneous rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal grating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same grating turned by 90 degrees lays a light stripe across the centre: the neuron is excited, with an ON transient above its sustained response.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON transient on a fine time scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At 0.05 time units per bin a centred spot of radius 50 shows the ON transient: the centre&apos;s excitation arrives first and peaks at more than twice the sustained response left once the surround&apos;s inhibition has arrived.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area summation and centre-surround antagonism (run the experiment)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area summation over the sustained phase (bins 40 to 195): the response grows with the spot up to radius 31, the edge of the ON centre, and the OFF surround&apos;s antagonism then pulls it far below the spontaneous rate.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>A file named &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is in the folder &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabResults</name>
    <message>
        <source>DoG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RoG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DoG profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency DoG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No fit for this protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: no fit: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(95 % intervals)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius of stimulus (px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner radius (px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset along the line (px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stripe width (px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average spike frequency (spikes/s); dashed: spontaneous rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 cycles/100 px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>model&apos;s centre radius</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MysteryDialogs</name>
    <message>
        <source>Mystery neuron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed of the mystery neuron. Everyone who types the same seed
maps the same neuron; keep this one for a neuron of your own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guess the mystery neuron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON (green): light there excites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF (red): light there inhibits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius of the receptive field:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre of the field:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MysteryPictures</name>
    <message>
        <source>Your guess: radius %1, %2 centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <source>Radius of receptive field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation of stimulus (degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dendritic attenuation (exponential decay constant)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance to soma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus X offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus Y offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spontaneous activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>begin from (PSTH output starting point)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end at (PSTH output ending point)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range of PSTH output for calculation of average spike frequency</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureDescription</name>
    <message>
        <source>Receptive field: hidden until the neuron is revealed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receptive field: ON centre, radius %1 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receptive field: OFF centre, radius %1 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus: grating, stripes %1 pixels wide, rotated %2 degrees, centred %3 pixels right and %4 pixels up of the field&apos;s centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus: spot of radius %1 pixels, centred %2 pixels right and %3 pixels up of the field&apos;s centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSTH: not computed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSTH: peak %1 spikes per second in bin %2, at time %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiment: no run yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiment: mean spike frequency against the radius of the stimulus; the values are listed in the table &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureFormat</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPG image (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>No sound output was found on this computer, so the spikes cannot be played. File &gt; Save spikes as sound… writes the same clicks to a WAV file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpikeCount</name>
    <message>
        <source>Spikes per trial in bins %1–%2: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (one trial, no SEM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ± %2 (mean ± SEM of %3 trials)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spikes per trial: – (no PSTH to draw trials from)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolTip</name>
    <message>
        <source>Tell Tessaly the radius of the hidden field and whether its centre is ON or OFF; it answers how close you came.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends the mystery: the neuron&apos;s parameters and its field are shown, with your last guess drawn over the field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many trials the raster, the clicks and the sound file hold (1 to 100).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed of the random spike draws: the same seed gives the same trials every time. Change it to see and hear other trials of the same neuron.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spike clock: how many milliseconds one model time unit lasts (default 10, at which the default neuron&apos;s first spikes come 16 ms after the stimulus, as in a real cell). The raster, the clicks and the sound file follow it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The neuron&apos;s parameters and its receptive field: ON zones green, OFF zones red, the field&apos;s edge blue. Brighter colours mean stronger weights.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the neuron back to attenuation 0.05, distance to soma 18, Parameter #1 11 and Parameter #2 13. Every plot is computed anew.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Builds the receptive field from the neuron parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stimulus over the receptive field: lit pixels are drawn lightened. Drag inside the stimulus on the picture to move it, at its rim to resize it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kind of light stimulus: a round spot or a grating of stripes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A round spot of light whose radius is the size of the stimulus. The offsets place its centre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallel light and dark stripes over the whole view, each twice the size of the stimulus wide. The stripe through the stimulus centre is lit, and the rotation turns the stripes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lights everything except the spot, or a grating&apos;s dark stripes instead of its light ones. Over an OFF-centre neuron it excites by lighting the ON surround, not by darkening the centre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the stimulus back to a circular spot of size 36, 30 pixels above the centre, not inverted. Every plot is computed anew.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Builds the stimulus over the receptive field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable-radius experiment: the response against the radius of a centred spot, which shows area summation and centre-surround antagonism. With a grating it is a sweep of stripe widths instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The experiment&apos;s results: for each radius of the centred stimulus, the mean spike frequency over the averaging range. Select cells and press Ctrl+C to copy them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PSTH bins whose spike frequencies are averaged at each radius: from begin up to, but not including, end. The sustained phase shows the surround&apos;s antagonism most clearly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grows a centred stimulus from radius 0 to one pixel short of the field&apos;s radius, one PSTH per radius, and plots the mean spike frequency over the averaging range. The peak marks the optimal radius; the fall beyond it is the surround&apos;s antagonism.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops the running experiment after the radius in progress; the radii done so far are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the running experiment has come.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the running experiment has come, in per cent of the field&apos;s radius.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the averaging range back to bins 0 to 30.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps the experiment&apos;s curve as a coloured reference behind later runs, up to 8 curves. The legend names the parameters in which each one differs from the current set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes every pinned experiment curve from the plot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The peri-stimulus time histogram: spike frequency over time while the light is on (yellow) and after it goes off (grey).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PSTH as numbers: bin j lies j times the time scale after the light came on. Select cells and press Ctrl+C to copy them for a spreadsheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the spontaneous activity back to 30 and the time scale to 0.3, and computes the PSTH anew.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computes the PSTH of the current neuron and stimulus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps the PSTH as a coloured reference curve behind the one you get after changing a parameter, up to 8 curves. The legend names the parameters in which each one differs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes every pinned PSTH curve from the plot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws single trials as rows of blue ticks over the PSTH, one tick per spike, with the PSTH as spikes per second and one time unit as long as the ms/unit beside it says. Saved and copied PSTH images then show it too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spikes each trial fires in the experiment&apos;s averaging range: their mean over the trials and its standard error (SEM). Compare two stimuli by it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays the trials as clicks, one per spike, each trial between 300 ms of spontaneous firing. Click Stop to end it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaly&apos;s version, its build, and the settings file in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each page sets one part of the simulation and shows its own plot in the picture on the left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plot of the selected page, 500 by 500 pixels. On the Stimulus page, drag inside the stimulus to move it and at its rim to resize it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loads a parameter file and computes every plot with its values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the current parameters to a text file that Load neuron parameters reads back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the receptive field picture as a 500 by 500 PNG, JPEG or BMP image, or as an SVG or PDF file for print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the stimulus over the receptive field as a 500 by 500 PNG, JPEG or BMP image, or as an SVG or PDF file for print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the PSTH plot, with its pinned curves and the spike raster when they are shown, as a 500 by 500 PNG, JPEG or BMP image, or as an SVG or PDF drawing that stays sharp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the PSTH as text: 1024 lines, each a bin number and its spike frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the experiment&apos;s plot, with its pinned curves, as a PNG, JPEG or BMP image or an SVG or PDF drawing. Usable once an experiment has run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the experiment&apos;s table as a CSV file: one line per stimulus radius with its average spike frequency. Usable once an experiment has run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the trials&apos; clicks as a WAV sound file (44.1 kHz, mono), the sound Play spikes plays.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes Tessaly, which keeps its settings for the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes back your last change (a value, a switch, a reset or a load) and its plots. While a mystery neuron is hidden, nothing from before it can be taken back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes again the change that Undo took back last.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the receptive field picture to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the stimulus picture to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the PSTH plot to the clipboard, with its pinned curves and the spike raster when they are shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the PSTH to the clipboard as text, one bin and its spike frequency a line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the experiment&apos;s plot, with its pinned curves, to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the experiment&apos;s table to the clipboard as tab-separated text, which a spreadsheet pastes into two columns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the About page: version, build and settings file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready parameter sets, each showing one thing this neuron does. Choosing one loads it as Load neuron parameters would.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the guide: the model, how to read the pictures, and exercises. F1 opens it at the control that has the focus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the notes for a lab class in the guide&apos;s window: learning objectives, a worksheet to print and an answer key computed from the model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hides a neuron drawn from a seed number for you to map with the stimulus. Everyone who types the same seed gets the same neuron.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A hidden neuron is being mapped: its parameters show &quot;?&quot; and its field is grey. Probe it with the stimulus and read the PSTH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your estimate of the field&apos;s radius in pixels (1 to 500): where the surround ends and a spot there no longer changes the response.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The centre is ON if a small lit spot there raises the spike frequency above the spontaneous activity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The centre is OFF if a small lit spot there lowers the spike frequency below the spontaneous activity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goes back to the place in the guide you read before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goes forward again after going back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goes to the beginning of the guide and its contents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius of the receptive field in pixels, where the surround ends: at the second zero crossing of the dendritic wave beyond the centre. It follows from the neuron parameters and cannot be typed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dendritic attenuation k per pixel of path length (0 to 1): a signal from a path of length L keeps exp(-k L) of its strength. Larger values dim the outer field and weaken the surround&apos;s share of the response.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance from the plane of the field to the soma in pixels (0 to 50); every dendritic path is at least this long. It sets the wave&apos;s phase at the centre: between a quarter and three quarters of a wavelength the centre turns OFF (red).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter #1: the speed of the dendritic signal, in pixels of path per time unit (0 to 26). A faster signal lengthens the wave and widens the field in proportion, so the zone borders are reached no sooner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter #2: the period of the dendritic response wave, in time units (0 to 15); the wavelength is Parameter #1 times Parameter #2 pixels. A longer period widens the centre, the surround and the field, and stretches the PSTH&apos;s times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of the stimulus in pixels (0 to 600): the spot&apos;s radius, or half the width of a grating&apos;s stripe. Dragging the bar previews the spot as a white disc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal place of the stimulus centre, in pixels right of the field centre (-250 to 250). Negative values are set with the bar or by dragging the stimulus on the picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical place of the stimulus centre, in pixels above the field centre (-250 to 250). Negative values are set with the bar or by dragging the stimulus on the picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation of the grating in degrees (0 to 180): 0 gives vertical stripes, 90 horizontal ones. The stripes turn about the stimulus centre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First PSTH bin of the averaging range, from 0 to the bin where the light goes off. Moving the bar marks the range with two black lines on the PSTH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of the averaging range: the first bin after it, from 0 to the bin where the light goes off. Moving the bar marks the range with two black lines on the PSTH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spike frequency of the neuron without any stimulus (0 to 100), added to every bin of the PSTH. Above 0 it lets inhibition show in the spikes, as a silent cell cannot fire less.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time per PSTH bin, in the model&apos;s time units (0.001 to 1). Smaller values stretch the response over more bins and show the ON transient in detail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What Run experiment sweeps: area summation (the variable-radius experiment), an annulus, a spot moved across the field, a grating&apos;s stripe width or its rotation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius in pixels of the position scan&apos;s spot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction of the position scan&apos;s line through the field&apos;s centre: 0 to the right, 90 upwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees between the orientations the grating is turned to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws the literature&apos;s fitted curves over the data and lists their numbers; a fit that fails says so and draws nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Poisson trials per point, with the spike controls&apos; seed and clock, shown as their mean and standard error (0: the noiseless curve alone). With two or more, the fits are made to the means and show 95 % bootstrap intervals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens a session file (.tessaly): the parameters, the lab&apos;s protocol, the pins, the experiment&apos;s last results and the spike controls, as they were saved. Ctrl+O.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last five sessions opened or saved; choose one to open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the whole lab to the open session&apos;s file, or asks for a name when none is open. Ctrl+S.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the whole lab to a new session file (.tessaly) that Open session reads back. Ctrl+Shift+S.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the language of the menus, controls, messages and guide, from Tessaly&apos;s next start on. Numbers keep the decimal point in every language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws the pictures, the colour key and the pins in colours that people with a red-green colour-vision deficiency tell apart: ON zones sky blue, OFF zones vermillion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The neuron&apos;s parameters and its receptive field: ON zones sky blue, OFF zones vermillion, the field&apos;s edge yellow. Brighter colours mean stronger weights.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance from the plane of the field to the soma in pixels (0 to 50); every dendritic path is at least this long. It sets the wave&apos;s phase at the centre: between a quarter and three quarters of a wavelength the centre turns OFF (vermillion).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks the first and last arrival of the neuron&apos;s signals and the switch-off on the PSTH plot (not in saved or copied pictures).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lab&apos;s own averaging window in time units: unchecked, the neuron&apos;s sustained phase, from its last arrival to the switch-off, where the response holds still; checked, the two boxes, from and to. A window that ends before the last arrival is flagged under the table.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowState</name>
    <message>
        <source>%1 %2 → %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaly::AudioSinkOutput</name>
    <message>
        <source>The sound output &quot;%1&quot; cannot play 16-bit mono sound at 44.1 kHz.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaly::ExperimentPanel</name>
    <message>
        <source>Run experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiment progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lab window: %1 to %2 time units (bins %3 up to %4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window ends before the neuron&apos;s last arrival at %1 time units: the outer field&apos;s signals are not in these numbers.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaly::GuideWindow</name>
    <message>
        <source>Tessaly Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaly::LabControls</name>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area summation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spatial frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spot size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lab window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaly::MainWindow</name>
    <message>
        <source>Loading... Tessaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default settings are used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings were not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mystery neuron&apos;s parameters stay secret until you reveal it (Help &gt; Reveal), so no parameters were saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load neuron parameters from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load example %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While the mystery neuron lasts, the receptive field and stimulus pictures can be saved as PNG, JPG or BMP images only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receptive field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circular stimulus of variable radius experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create neuron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset neuron settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circular stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grating stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset stimulus settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius of stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average spike frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset circular experiment settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spike frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate peri-stimulus-time-histogram (PSTH)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset PSTH settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TXT file (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAV sound (*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaly session (*.tessaly)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open session %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[*] – Tessaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session &quot;%1&quot; has unsaved changes. Save them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the session from %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovered session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xamples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Guide	F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lecturer notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open session…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save session &amp;as…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load neuron parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;neuron parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save neuron receptive &amp;field image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save s&amp;timulus image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;PSTH image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PSTH &amp;data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;experiment image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save experi&amp;ment data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save spikes as so&amp;und…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ex&amp;it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy neuron receptive &amp;field image to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;stimulus image to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;PSTH image to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy PSTH &amp;data to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;experiment image to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy experi&amp;ment data to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows Tessaly in %1 from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaly shows the chosen language from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Colour-blind safe colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot of the selected page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiment results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSTH values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;arrival times</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaly::MysteryPanel</name>
    <message>
        <source>Mystery neuron, seed %1: probe it with the stimulus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mystery neuron…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G&amp;uess…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;veal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaly::ParameterEditor</name>
    <message>
        <source>Please enter value from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaly::PinBar</name>
    <message>
        <source>Pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear pins</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaly::SpikeControls</name>
    <message>
        <source>Show spike raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Trials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;ms/unit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaly::SpikePanel</name>
    <message>
        <source>Play spikes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaly::ValueGrid</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
