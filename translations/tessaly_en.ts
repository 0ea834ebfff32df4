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
        <source>Examples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guide	F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load neuron parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save neuron parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save neuron receptive field image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save stimulus image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PSTH image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PSTH data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save experiment image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save experiment data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save spikes as sound…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy neuron receptive field image to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy stimulus image to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy PSTH image to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy PSTH data to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy experiment image to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy experiment data to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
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
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecturer notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaly::MysteryPanel</name>
    <message>
        <source>Mystery neuron…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guess…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mystery neuron, seed %1: probe it with the stimulus.</source>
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
        <source>S&amp;eed</source>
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
