/*
 * Holds the help for the window's controls as static tables of English texts. It answers two
 * questions: which object names have help, and what tool tip and guide anchor a given name gets.
 * Each ordinary control has one row in Controls. Each parameter editor has one row in Editors, and
 * that row covers three widgets: its label, its edit and its track bar. Texts are marked with
 * QT_TRANSLATE_NOOP so translation tools collect them, and they are translated only when looked
 * up, in the "ToolTip" context, after an optional swap to the colour-blind wording. Lookups scan
 * the tables in order, and the first matching row wins.
 */
#include "ToolTipTexts.h"

#include <QCoreApplication>

#include <string_view>

namespace tessaly {

namespace {

// One row of Controls. Its fields point to string literals that last as long as the program.
struct Entry {
    // Compared with the widget's objectName exactly and case-sensitively, so "menuExit" and
    // "MenuExit" are different controls.
    const char* objectName;
    // No row leaves this null. The English text is also the translation key, so rewording it
    // leaves the text untranslated until it is translated again.
    const char* toolTip;
    // Returned as given; nothing here checks that the guide has such an anchor, and many rows
    // share one.
    const char* guideAnchor;
};

// The mapping exercise's two steps, as menu items and as buttons.
constexpr char GuessHelp[] = QT_TRANSLATE_NOOP("ToolTip",
    "Tell Tessaly the radius of the hidden field and whether its centre is ON or OFF; it "
    "answers how close you came.");
// GuessHelp and RevealHelp are arrays and the other shared texts are pointers. Both kinds become
// const char* in the tables and point to literals that outlive every lookup. A shared text is
// marked for translation once, so each row that uses it shows the same translation.
constexpr char RevealHelp[] = QT_TRANSLATE_NOOP("ToolTip",
    "Ends the mystery: the neuron's parameters and its field are shown, with your last guess "
    "drawn over the field.");
// The spin boxes and their labels say the same.
constexpr const char* TrialsHelp = QT_TRANSLATE_NOOP("ToolTip",
    "How many trials the raster, the clicks and the sound file hold (1 to 100).");
// The lab's boxes and their labels say the same.
constexpr const char* ProtocolHelp = QT_TRANSLATE_NOOP("ToolTip",
    "What Run experiment sweeps: area summation (the variable-radius experiment), an annulus, a "
    "spot moved across the field, a grating's stripe width or its rotation.");
// Shared by the spot size box and its label, both keyed to "lab-position".
constexpr const char* SpotSizeHelp =
    QT_TRANSLATE_NOOP("ToolTip", "Radius in pixels of the position scan's spot.");
// Shared by the angle box and its label, also keyed to "lab-position". The angle in the text runs
// counter-clockwise from the right.
constexpr const char* AngleHelp = QT_TRANSLATE_NOOP("ToolTip",
    "Direction of the position scan's line through the field's centre: 0 to the right, 90 "
    "upwards.");
// Shared by the step box and its label. These two rows are the only ones keyed to
// "lab-orientation".
constexpr const char* StepHelp =
    QT_TRANSLATE_NOOP("ToolTip", "Degrees between the orientations the grating is turned to.");
// Not the same as TrialsHelp. This text belongs to the protocol's trials box and its label, while
// TrialsHelp belongs to the spike trials box and its label.
constexpr const char* LabTrialsHelp = QT_TRANSLATE_NOOP("ToolTip",
    "Single Poisson trials per point, with the spike controls' seed and clock, shown as their "
    "mean and standard error (0: the noiseless curve alone). With two or more, the fits are "
    "made to the means and show 95 % bootstrap intervals.");
// One text for four rows: the check box, the From and To boxes, and the To label. The table has no
// row for a From label.
constexpr const char* LabWindowHelp = QT_TRANSLATE_NOOP("ToolTip",
    "The lab's own averaging window in time units: unchecked, the neuron's sustained phase, from "
    "its last arrival to the switch-off, where the response holds still; checked, the two boxes, "
    "from and to. A window that ends before the last arrival is flagged under the table.");
// Used by the seed box and its label, whose name ends in "_Label" with an underscore. The lab's
// labels end in "Label" without one, and each name must match its widget as spelt.
constexpr const char* SeedHelp = QT_TRANSLATE_NOOP("ToolTip",
    "Seed of the random spike draws: the same seed gives the same trials every time. Change it "
    "to see and hear other trials of the same neuron.");
// Its numbers describe the model's default neuron, but only as text. A change to the default clock
// or neuron leaves them as they are until they are edited here.
constexpr const char* MsPerUnitHelp = QT_TRANSLATE_NOOP("ToolTip",
    "The spike clock: how many milliseconds one model time unit lasts (default 10, at which the "
    "default neuron's first spikes come 16 ms after the stimulus, as in a real cell). The "
    "raster, the clicks and the sound file follow it.");

// Rows are grouped by page only for reading. controlHelp and controlsWithHelp both walk them in
// this order, so if a name appeared twice its first row would answer and its second would still be
// listed.
constexpr Entry Controls[] = {
    // The receptive field page.
    {"ReceptiveFieldTabSheet", QT_TRANSLATE_NOOP("ToolTip",
     "The neuron's parameters and its receptive field: ON zones green, OFF zones red, the "
     "field's edge blue. Brighter colours mean stronger weights."),
     "receptive-field"},
    {"ResetNeuronButton", QT_TRANSLATE_NOOP("ToolTip",
     "Sets the neuron back to attenuation 0.05, distance to soma 18, Parameter #1 11 and "
     "Parameter #2 13. Every plot is computed anew."),
     "receptive-field"},
    {"CreateNeuronButton", QT_TRANSLATE_NOOP("ToolTip",
     "Builds the receptive field from the neuron parameters."),
     "receptive-field"},

    // The stimulus page.
    {"StimulusTabSheet", QT_TRANSLATE_NOOP("ToolTip",
     "The stimulus over the receptive field: lit pixels are drawn lightened. Drag inside the "
     "stimulus on the picture to move it, at its rim to resize it."),
     "stimulus"},
    {"StimulusTypeRadioGroup", QT_TRANSLATE_NOOP("ToolTip",
     "The kind of light stimulus: a round spot or a grating of stripes."),
     "stimulus"},
    {"CircularStimulusRadioButton", QT_TRANSLATE_NOOP("ToolTip",
     "A round spot of light whose radius is the size of the stimulus. The offsets place its "
     "centre."),
     "stimulus"},
    {"GratingStimulusRadioButton", QT_TRANSLATE_NOOP("ToolTip",
     "Parallel light and dark stripes over the whole view, each twice the size of the stimulus "
     "wide. The stripe through the stimulus centre is lit, and the rotation turns the stripes."),
     "stimulus"},
    {"InvertedStimulusCheckBox", QT_TRANSLATE_NOOP("ToolTip",
     "Lights everything except the spot, or a grating's dark stripes instead of its light ones. "
     "Over an OFF-centre neuron it excites by lighting the ON surround, not by darkening the "
     "centre."),
     "stimulus"},
    {"ResetStimulusButton", QT_TRANSLATE_NOOP("ToolTip",
     "Sets the stimulus back to a circular spot of size 36, 30 pixels above the centre, not "
     "inverted. Every plot is computed anew."),
     "stimulus"},
    {"CreateStimulusButton", QT_TRANSLATE_NOOP("ToolTip",
     "Builds the stimulus over the receptive field."), "stimulus"},

    // The experiment page.
    {"CircularStimulusOfVariableRadiusExperimentTabSheet", QT_TRANSLATE_NOOP("ToolTip",
     "The variable-radius experiment: the response against the radius of a centred spot, which "
     "shows area summation and centre-surround antagonism. With a grating it is a sweep of "
     "stripe widths instead."),
     "experiment"},
    {"CircularStimulusOfVariableRadiusExperimentStringGrid", QT_TRANSLATE_NOOP("ToolTip",
     "The experiment's results: for each radius of the centred stimulus, the mean spike "
     "frequency over the averaging range. Select cells and press Ctrl+C to copy them."),
     "experiment"},
    {"RangeOfPSTHLabel", QT_TRANSLATE_NOOP("ToolTip",
     "The PSTH bins whose spike frequencies are averaged at each radius: from begin up to, but "
     "not including, end. The sustained phase shows the surround's antagonism most clearly."),
     "experiment"},
    {"CircularStimulusOfVariableRadiusExperimentButton", QT_TRANSLATE_NOOP("ToolTip",
     "Grows a centred stimulus from radius 0 to one pixel short of the field's radius, one PSTH "
     "per radius, and plots the mean spike frequency over the averaging range. The peak marks "
     "the optimal radius; the fall beyond it is the surround's antagonism."),
     "experiment"},
    {"StopCircularStimulusOfVariableRadiusExperimentButton", QT_TRANSLATE_NOOP("ToolTip",
     "Stops the running experiment after the radius in progress; the radii done so far are "
     "kept."),
     "experiment"},
    {"ExperimentProgressLabel", QT_TRANSLATE_NOOP("ToolTip",
     "How far the running experiment has come."), "experiment"},
    {"ExperimentProgressBar", QT_TRANSLATE_NOOP("ToolTip",
     "How far the running experiment has come, in per cent of the field's radius."), "experiment"},
    {"ProtocolComboBox", ProtocolHelp, "lab"},
    {"ProtocolComboBoxLabel", ProtocolHelp, "lab"},
    {"ProtocolSpotSizeSpinBox", SpotSizeHelp, "lab-position"},
    {"ProtocolSpotSizeSpinBoxLabel", SpotSizeHelp, "lab-position"},
    {"ProtocolAngleSpinBox", AngleHelp, "lab-position"},
    {"ProtocolAngleSpinBoxLabel", AngleHelp, "lab-position"},
    {"ProtocolStepSpinBox", StepHelp, "lab-orientation"},
    {"ProtocolStepSpinBoxLabel", StepHelp, "lab-orientation"},
    {"ProtocolFitCheckBox", QT_TRANSLATE_NOOP("ToolTip",
     "Draws the literature's fitted curves over the data and lists their numbers; a fit that "
     "fails says so and draws nothing."),
     "lab"},
    {"ProtocolTrialsSpinBox", LabTrialsHelp, "lab"},
    {"ProtocolTrialsSpinBoxLabel", LabTrialsHelp, "lab"},
    {"LabWindowCheckBox", LabWindowHelp, "lab"},
    {"LabWindowFromSpinBox", LabWindowHelp, "lab"},
    {"LabWindowToSpinBox", LabWindowHelp, "lab"},
    {"LabWindowToSpinBoxLabel", LabWindowHelp, "lab"},
    {"ResetCircularExperimentButton", QT_TRANSLATE_NOOP("ToolTip",
     "Sets the averaging range back to bins 0 to 30."),
     "experiment"},
    {"PinExperimentButton", QT_TRANSLATE_NOOP("ToolTip",
     "Keeps the experiment's curve as a coloured reference behind later runs, up to 8 curves. "
     "The legend names the parameters in which each one differs from the current set."),
     "experiment"},
    {"ClearExperimentPinsButton", QT_TRANSLATE_NOOP("ToolTip",
     "Removes every pinned experiment curve from the plot."),
     "experiment"},

    // The PSTH page.
    {"PSTHTabSheet", QT_TRANSLATE_NOOP("ToolTip",
     "The peri-stimulus time histogram: spike frequency over time while the light is on "
     "(yellow) and after it goes off (grey)."),
     "psth"},
    {"PSTHStringGrid", QT_TRANSLATE_NOOP("ToolTip",
     "The PSTH as numbers: bin j lies j times the time scale after the light came on. Select "
     "cells and press Ctrl+C to copy them for a spreadsheet."),
     "psth"},
    {"ResetPSTHButton", QT_TRANSLATE_NOOP("ToolTip",
     "Sets the spontaneous activity back to 30 and the time scale to 0.3, and computes the PSTH "
     "anew."),
     "psth-controls"},
    {"CalculatePeriStimulusTimeHistogramButton", QT_TRANSLATE_NOOP("ToolTip",
     "Computes the PSTH of the current neuron and stimulus."), "psth"},
    {"PinPSTHButton", QT_TRANSLATE_NOOP("ToolTip",
     "Keeps the PSTH as a coloured reference curve behind the one you get after changing a "
     "parameter, up to 8 curves. The legend names the parameters in which each one differs."),
     "psth"},
    {"ClearPSTHPinsButton", QT_TRANSLATE_NOOP("ToolTip",
     "Removes every pinned PSTH curve from the plot."), "psth"},
    {"ShowSpikeRasterCheckBox", QT_TRANSLATE_NOOP("ToolTip",
     "Draws single trials as rows of blue ticks over the PSTH, one tick per spike, with the "
     "PSTH as spikes per second and one time unit as long as the ms/unit beside it says. "
     "Saved and copied PSTH images then show it too."),
     "spikes"},
    {"SpikeTrialsSpinBox", TrialsHelp, "spikes"},
    {"SpikeTrialsSpinBox_Label", TrialsHelp, "spikes"},
    {"SpikeSeedSpinBox", SeedHelp, "spikes"},
    {"SpikeSeedSpinBox_Label", SeedHelp, "spikes"},
    {"SpikeMsPerUnitSpinBox", MsPerUnitHelp, "spikes"},
    {"SpikeMsPerUnitSpinBox_Label", MsPerUnitHelp, "spikes"},
    {"SpikeCountLabel", QT_TRANSLATE_NOOP("ToolTip",
     "The spikes each trial fires in the experiment's averaging range: their mean over the "
     "trials and its standard error (SEM). Compare two stimuli by it."),
     "spikes"},
    {"PlaySpikesButton", QT_TRANSLATE_NOOP("ToolTip",
     "Plays the trials as clicks, one per spike, each trial between 300 ms of spontaneous "
     "firing. Click Stop to end it."),
     "spikes"},

    // The About page and the window as a whole.
    {"AboutTabSheet", QT_TRANSLATE_NOOP("ToolTip",
     "Tessaly's version, its build, and the settings file in use."), "introduction"},
    {"AboutMemo", QT_TRANSLATE_NOOP("ToolTip",
     "Tessaly's version, its build, and the settings file in use."), "introduction"},
    {"NeuronPageControl", QT_TRANSLATE_NOOP("ToolTip",
     "Each page sets one part of the simulation and shows its own plot in the picture on the "
     "left."),
     "introduction"},
    {"OutputImage", QT_TRANSLATE_NOOP("ToolTip",
     "The plot of the selected page, 500 by 500 pixels. On the Stimulus page, drag inside the "
     "stimulus to move it and at its rim to resize it."),
     "colours"},

    // Menu items.
    {"MenuOpenSession", QT_TRANSLATE_NOOP("ToolTip",
     "Opens a session file (.tessaly): the parameters, the lab's protocol, the pins, the "
     "experiment's last results and the spike controls, as they were saved. Ctrl+O."), "files"},
    {"MenuOpenRecentSession", QT_TRANSLATE_NOOP("ToolTip",
     "The last five sessions opened or saved; choose one to open it."), "files"},
    {"MenuSaveSession", QT_TRANSLATE_NOOP("ToolTip",
     "Saves the whole lab to the open session's file, or asks for a name when none is open. "
     "Ctrl+S."), "files"},
    {"MenuSaveSessionAs", QT_TRANSLATE_NOOP("ToolTip",
     "Saves the whole lab to a new session file (.tessaly) that Open session reads back. "
     "Ctrl+Shift+S."), "files"},
    {"menuLoadNeuronParameters", QT_TRANSLATE_NOOP("ToolTip",
     "Loads a parameter file and computes every plot with its values."), "files"},
    {"menuSaveNeuronParameters", QT_TRANSLATE_NOOP("ToolTip",
     "Saves the current parameters to a text file that Load neuron parameters reads back."),
     "files"},
    {"MenuSaveNeuronReceptiveFieldImage", QT_TRANSLATE_NOOP("ToolTip",
     "Saves the receptive field picture as a 500 by 500 PNG, JPEG or BMP image, or as an SVG "
     "or PDF file for print."),
     "files"},
    {"MenuSaveStimulusImage", QT_TRANSLATE_NOOP("ToolTip",
     "Saves the stimulus over the receptive field as a 500 by 500 PNG, JPEG or BMP image, or "
     "as an SVG or PDF file for print."),
     "files"},
    {"MenuSavePSTHimage", QT_TRANSLATE_NOOP("ToolTip",
     "Saves the PSTH plot, with its pinned curves and the spike raster when they are shown, as "
     "a 500 by 500 PNG, JPEG or BMP image, or as an SVG or PDF drawing that stays sharp."),
     "files"},
    {"MenuSavePSTHdata", QT_TRANSLATE_NOOP("ToolTip",
     "Saves the PSTH as text: 1024 lines, each a bin number and its spike frequency."), "files"},
    {"MenuSaveExperimentImage", QT_TRANSLATE_NOOP("ToolTip",
     "Saves the experiment's plot, with its pinned curves, as a PNG, JPEG or BMP image or an SVG "
     "or PDF drawing. Usable once an experiment has run."),
     "files"},
    {"MenuSaveExperimentData", QT_TRANSLATE_NOOP("ToolTip",
     "Saves the experiment's table as a CSV file: one line per stimulus radius with its average "
     "spike frequency. Usable once an experiment has run."),
     "files"},
    {"MenuSaveSpikesAsSound", QT_TRANSLATE_NOOP("ToolTip",
     "Saves the trials' clicks as a WAV sound file (44.1 kHz, mono), the sound Play spikes "
     "plays."),
     "files"},
    {"menuExit", QT_TRANSLATE_NOOP("ToolTip",
     "Closes Tessaly, which keeps its settings for the next start."), "files"},
    {"MenuUndo", QT_TRANSLATE_NOOP("ToolTip",
     "Takes back your last change (a value, a switch, a reset or a load) and its plots. While a "
     "mystery neuron is hidden, nothing from before it can be taken back."),
     "files"},
    {"MenuRedo", QT_TRANSLATE_NOOP("ToolTip",
     "Makes again the change that Undo took back last."), "files"},
    {"MenuCopyNeuronFieldImage", QT_TRANSLATE_NOOP("ToolTip",
     "Copies the receptive field picture to the clipboard."), "files"},
    {"MenuCopyStimulusImage", QT_TRANSLATE_NOOP("ToolTip",
     "Copies the stimulus picture to the clipboard."), "files"},
    {"MenuCopyPSTHImage", QT_TRANSLATE_NOOP("ToolTip",
     "Copies the PSTH plot to the clipboard, with its pinned curves and the spike raster when "
     "they are shown."),
     "files"},
    {"MenuCopyPSTHData", QT_TRANSLATE_NOOP("ToolTip",
     "Copies the PSTH to the clipboard as text, one bin and its spike frequency a line."), "files"},
    {"MenuCopyExperimentImage", QT_TRANSLATE_NOOP("ToolTip",
     "Copies the experiment's plot, with its pinned curves, to the "
     "clipboard."), "files"},
    {"MenuCopyExperimentData", QT_TRANSLATE_NOOP("ToolTip",
     "Copies the experiment's table to the clipboard as tab-separated text, which a spreadsheet "
     "pastes into two columns."),
     "files"},
    {"MenuColourBlindSafeColours", QT_TRANSLATE_NOOP("ToolTip",
     "Draws the pictures, the colour key and the pins in colours that people with a red-green "
     "colour-vision deficiency tell apart: ON zones sky blue, OFF zones vermillion."),
     "receptive-field"},
    {"MenuShowArrivalTimes", QT_TRANSLATE_NOOP("ToolTip",
     "Marks the first and last arrival of the neuron's signals and the switch-off on the PSTH "
     "plot (not in saved or copied pictures)."),
     "psth-controls"},
    {"MenuAbout", QT_TRANSLATE_NOOP("ToolTip",
     "Shows the About page: version, build and settings file."), "introduction"},
    {"MenuExamples", QT_TRANSLATE_NOOP("ToolTip",
     "Ready parameter sets, each showing one thing this neuron does. Choosing one loads it as "
     "Load neuron parameters would."),
     "examples"},
    {"MenuGuide", QT_TRANSLATE_NOOP("ToolTip",
     "Opens the guide: the model, how to read the pictures, and exercises. F1 opens it at the "
     "control that has the focus."),
     "introduction"},
    {"MenuLecturerNotes", QT_TRANSLATE_NOOP("ToolTip",
     "Opens the notes for a lab class in the guide's window: learning objectives, a worksheet "
     "to print and an answer key computed from the model."),
     "introduction"},
    {"MenuLanguage", QT_TRANSLATE_NOOP("ToolTip",
     "Chooses the language of the menus, controls, messages and guide, from Tessaly's next "
     "start on. Numbers keep the decimal point in every language."),
     "introduction"},
    {"MenuMysteryNeuron", QT_TRANSLATE_NOOP("ToolTip",
     "Hides a neuron drawn from a seed number for you to map with the stimulus. Everyone who "
     "types the same seed gets the same neuron."),
     "mystery"},
    {"MenuGuessMysteryNeuron",
     GuessHelp,
     "mystery"},
    {"MenuRevealMysteryNeuron",
     RevealHelp,
     "mystery"},

    // The mapping exercise's controls on the receptive field page, its dialog, and the guide.
    {"MysteryNeuronLabel", QT_TRANSLATE_NOOP("ToolTip",
     "A hidden neuron is being mapped: its parameters show \"?\" and its field is grey. Probe it "
     "with the stimulus and read the PSTH."),
     "mystery"},
    {"GuessMysteryNeuronButton",
     GuessHelp,
     "mystery"},
    {"RevealMysteryNeuronButton",
     RevealHelp,
     "mystery"},
    {"GuessRadiusSpinBox", QT_TRANSLATE_NOOP("ToolTip",
     "Your estimate of the field's radius in pixels (1 to 500): where the surround ends and "
     "a spot there no longer changes the response."),
     "mystery"},
    {"GuessOnCentreRadioButton", QT_TRANSLATE_NOOP("ToolTip",
     "The centre is ON if a small lit spot there raises the spike frequency above the "
     "spontaneous activity."),
     "mystery"},
    {"GuessOffCentreRadioButton", QT_TRANSLATE_NOOP("ToolTip",
     "The centre is OFF if a small lit spot there lowers the spike frequency below the "
     "spontaneous activity."),
     "mystery"},
    {"GuideBackButton", QT_TRANSLATE_NOOP("ToolTip",
     "Goes back to the place in the guide you read before."), "introduction"},
    {"GuideForwardButton", QT_TRANSLATE_NOOP("ToolTip",
     "Goes forward again after going back."), "introduction"},
    {"GuideContentsButton", QT_TRANSLATE_NOOP("ToolTip",
     "Goes to the beginning of the guide and its contents."),
     "introduction"},
};

// The parameter editors: the label (the edit's name + "_Label"), the edit and the track bar
// share one text, the label naming what the edit holds.
struct EditorEntry {
    // The edit's object name. The label's name is derived from it by appending "_Label", so the
    // label needs no field of its own.
    const char* editName;
    // Stored whole because it is not derived from the edit's name. For example,
    // "PSTHbeginLabeledEdit" pairs with "PSTHbeginTrackBar".
    const char* trackBarName;
    // One text for the label, the edit and the track bar. The colour-blind swap always looks it up
    // under editName.
    const char* toolTip;
    // Editors may share an anchor; the four stimulus editors all use "stimulus".
    const char* guideAnchor;
};

// Thirteen editors, which controlsWithHelp expands into thirty-nine names. The ranges quoted in
// the texts are prose only and set no limits on what the editors accept.
constexpr EditorEntry Editors[] = {
    {"RadiusOfReceptiveFieldEdit", "RadiusOfReceptiveFieldTrackBar", QT_TRANSLATE_NOOP("ToolTip",
     "Radius of the receptive field in pixels, where the surround ends: at the "
     "second zero crossing of the dendritic wave beyond the centre. It follows from "
     "the neuron parameters and cannot be typed."),
     "field-radius"},
    {"ExponentialDecayEdit", "ExponentialDecayTrackBar", QT_TRANSLATE_NOOP("ToolTip",
     "Dendritic attenuation k per pixel of path length (0 to 1): a signal from a "
     "path of length L keeps exp(-k L) of its strength. Larger values dim the outer "
     "field and weaken the surround's share of the response."),
     "attenuation"},
    {"DistanceToSomaEdit", "DistanceToSomaTrackBar", QT_TRANSLATE_NOOP("ToolTip",
     "Distance from the plane of the field to the soma in pixels (0 to 50); every "
     "dendritic path is at least this long. It sets the wave's phase at the centre: "
     "between a quarter and three quarters of a wavelength the centre turns OFF (red)."),
     "distance-to-soma"},
    {"SpeedEdit", "SpeedTrackBar", QT_TRANSLATE_NOOP("ToolTip",
     "Parameter #1: the speed of the dendritic signal, in pixels of path per time "
     "unit (0 to 26). A faster signal lengthens the wave and widens the field in "
     "proportion, so the zone borders are reached no sooner."),
     "parameter-1"},
    {"PeriodEdit", "PeriodTrackBar", QT_TRANSLATE_NOOP("ToolTip",
     "Parameter #2: the period of the dendritic response wave, in time units (0 to "
     "15); the wavelength is Parameter #1 times Parameter #2 pixels. A longer period "
     "widens the centre, the surround and the field, and stretches the PSTH's times."),
     "parameter-2"},
    {"RadiusOfStimulusEdit", "RadiusOfStimulusTrackBar", QT_TRANSLATE_NOOP("ToolTip",
     "Size of the stimulus in pixels (0 to 600): the spot's radius, or half the "
     "width of a grating's stripe. Dragging the bar previews the spot as a white disc."),
     "stimulus"},
    {"StimulusXOffsetEdit", "StimulusXOffsetTrackBar", QT_TRANSLATE_NOOP("ToolTip",
     "Horizontal place of the stimulus centre, in pixels right of the field centre "
     "(-250 to 250). Negative values are set with the bar or by dragging the "
     "stimulus on the picture."),
     "stimulus"},
    {"StimulusYOffsetEdit", "StimulusYOffsetTrackBar", QT_TRANSLATE_NOOP("ToolTip",
     "Vertical place of the stimulus centre, in pixels above the field centre (-250 "
     "to 250). Negative values are set with the bar or by dragging the stimulus on "
     "the picture."),
     "stimulus"},
    {"RotationOfStimulusEdit", "RotationOfStimulusTrackBar", QT_TRANSLATE_NOOP("ToolTip",
     "Orientation of the grating in degrees (0 to 180): 0 gives vertical stripes, "
     "90 horizontal ones. The stripes turn about the stimulus centre."),
     "stimulus"},
    {"PSTHbeginLabeledEdit", "PSTHbeginTrackBar", QT_TRANSLATE_NOOP("ToolTip",
     "First PSTH bin of the averaging range, from 0 to the bin where the light goes "
     "off. Moving the bar marks the range with two black lines on the PSTH."),
     "experiment"},
    {"PSTHendLabeledEdit", "PSTHendTrackBar", QT_TRANSLATE_NOOP("ToolTip",
     "End of the averaging range: the first bin after it, from 0 to the bin where "
     "the light goes off. Moving the bar marks the range with two black lines on the "
     "PSTH."),
     "experiment"},
    {"SpontaneousActivityEdit", "SpontaneousActivityTrackBar", QT_TRANSLATE_NOOP("ToolTip",
     "Spike frequency of the neuron without any stimulus (0 to 100), added to every "
     "bin of the PSTH. Above 0 it lets inhibition show in the spikes, as a silent cell "
     "cannot fire less."),
     "psth-controls"},
    {"TimeScaleEdit", "TimeScaleTrackBar", QT_TRANSLATE_NOOP("ToolTip",
     "Time per PSTH bin, in the model's time units (0.001 to 1). Smaller values "
     "stretch the response over more bins and show the ON transient in detail."),
     "psth-controls"},
};

// The tool tips that name the field's colours, as they read in the colour-blind safe colours,
// by the object name (of an editor: its edit's) of their entry above.
struct ColourBlindVariant {
    // Must equal an Entry's objectName or an EditorEntry's editName for the variant to be found. A
    // label or track bar name here would never match, since shownToolTip is only given those two
    // kinds of name.
    const char* objectName;
    // The whole replacement text, itself marked for translation.
    const char* toolTip;
};
// Two variants: the field tab's colour legend and the soma distance editor's OFF colour. Through
// the editor's row, the variant also covers that editor's label and track bar.
constexpr ColourBlindVariant ColourBlindToolTips[] = {
    {"ReceptiveFieldTabSheet", QT_TRANSLATE_NOOP("ToolTip",
     "The neuron's parameters and its receptive field: ON zones sky blue, OFF zones vermillion, "
     "the field's edge yellow. Brighter colours mean stronger weights.")},
    {"DistanceToSomaEdit", QT_TRANSLATE_NOOP("ToolTip",
     "Distance from the plane of the field to the soma in pixels (0 to 50); every "
     "dendritic path is at least this long. It sets the wave's phase at the centre: "
     "between a quarter and three quarters of a wavelength the centre turns OFF (vermillion).")},
};

// The table holds the English texts; the user sees them in the language of the translator
// installed when the help is applied. With the colour-blind safe colours, an entry that names
// the colours reads as its variant.
QString shownToolTip(const char* objectName, const char* toolTip, bool colourBlind)
{
    // std::string_view compares the names by content, not by pointer. The loop does not stop at a
    // match, so if a name appeared twice the last variant would win. Example: colourBlind with
    // "DistanceToSomaEdit" swaps in the vermillion wording, while "SpeedEdit" matches nothing and
    // keeps its own text.
    if (colourBlind)
        for (const ColourBlindVariant& variant : ColourBlindToolTips)
            if (std::string_view(variant.objectName) == objectName)
                toolTip = variant.toolTip;
    // Translated at each call, so the result follows whichever translator is installed at that
    // moment. A text with no translation comes back in English.
    return QCoreApplication::translate("ToolTip", toolTip);
}

}  // namespace

// Lists every name that controlHelp answers for, in table order. Each Controls row comes first,
// then each editor as label, edit and track bar.
std::vector<QString> controlsWithHelp()
{
    std::vector<QString> names;
    // Every name in the tables is plain ASCII, so QLatin1String carries it over unchanged.
    for (const Entry& entry : Controls)
        names.push_back(QLatin1String(entry.objectName));
    for (const EditorEntry& editor : Editors) {
        const QString edit = QLatin1String(editor.editName);
        // Example: "SpeedEdit" adds "SpeedEdit_Label", "SpeedEdit" and "SpeedTrackBar", in that
        // order.
        names.insert(names.end(), {edit + QStringLiteral("_Label"), edit,
                                   QLatin1String(editor.trackBarName)});
    }
    return names;
}

// Controls is searched before Editors, so a name in both tables would get its Controls help.
// Within each table the first matching row returns at once.
std::optional<ControlHelp> controlHelp(const QString& objectName, bool colourBlind)
{
    for (const Entry& entry : Controls)
        if (objectName == QLatin1String(entry.objectName))
            return ControlHelp{shownToolTip(entry.objectName, entry.toolTip, colourBlind),
                               QLatin1String(entry.guideAnchor)};
    for (const EditorEntry& editor : Editors) {
        const QString edit = QLatin1String(editor.editName);
        // Example: "TimeScaleEdit_Label", "TimeScaleEdit" and "TimeScaleTrackBar" each return the
        // time scale text with the anchor "psth-controls". The colour-blind swap uses editName
        // whichever of the three matched, so the soma distance editor's label and track bar read
        // the vermillion text too.
        if (objectName == edit || objectName == edit + QStringLiteral("_Label")
            || objectName == QLatin1String(editor.trackBarName))
            return ControlHelp{shownToolTip(editor.editName, editor.toolTip, colourBlind),
                               QLatin1String(editor.guideAnchor)};
    }
    // A name in neither table, an empty one included, gets no help.
    return std::nullopt;
}

}  // namespace tessaly
