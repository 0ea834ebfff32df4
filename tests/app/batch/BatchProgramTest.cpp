// The built tessaly-batch run as a user runs it: a separate process whose environment names no
// Qt platform and no display.

#include "BatchRun.h"
#include "ParameterLimits.h"
#include "Experiment.h"
#include "Examples.h"
#include "ExportText.h"
#include "Model.h"
#include "MysteryNeuron.h"
#include "PictureExport.h"
#include "NumberText.h"
#include "ParameterFile.h"
#include "Psth.h"
#include "ProgramRun.h"
#include "RecordingView.h"
#include "SpecialFiles.h"
#include "SpikeRaster.h"
#include "SpikeSound.h"
#include "SpikeTrains.h"
#include "WaveFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QScopeGuard>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <sys/resource.h>
#include <memory>
#include <ostream>


namespace tessaly {
namespace {

// Runs the built batch program as a child process, each test in a fresh temporary folder with in,
// out and home subfolders, and checks its exit code, standard output, standard error and written
// files. Each result is compared byte for byte or pixel for pixel with what computedHere and the
// core's writers produce in this process from the same parameters, so program and library must
// agree exactly. run passes arguments, extra environment and permission settings to
// test::runProgram, with home as the home folder and out as the folder where relative output paths
// land. Parameterised suites repeat the picture checks for each file format and check each bad
// command line for a single error line and no output.
QString q(const char* text) { return QString::fromUtf8(text); }

using test::ProgramRun;

// Every file and folder in a directory, so a failed run can be shown to have left nothing.
QStringList entries(const QString& path)
{
    // Hidden entries are listed too, so a leftover dot-file counts. The . and .. entries are left
    // out, so a folder holding nothing gives an empty list.
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// A file that cannot be opened reads as an empty array. A missing output then shows up as a
// mismatch against the expected non-empty text instead of stopping the test here.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly truncates an existing file. The ASSERTs return only from this helper: the failure is
// recorded, but the calling test goes on.
void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(text), text.size());
}

// What the core computes in this process for the same parameters: the reference the program's
// outputs must match byte for byte and pixel for pixel.
std::unique_ptr<Model> computedHere(Parameters parameters, bool withExperiment = false,
                                    const Palette& palette = DefaultPalette)
{
    // The limits are applied first, as the program applies them to loaded values (see
    // LoadedValuesAreLimitedBeforeTheComputation), so both sides compute from the same numbers.
    limitLoadedParameters(parameters);
    auto model = std::make_unique<Model>();
    // Only the palette's address is stored, so the palette passed in must outlive the returned
    // model.
    model->palette = &palette;
    model->parameters = parameters;
    // The model's radian field is filled from the angle parameter before computing;
    // RotatedGratingReachesTheStimulus compares a grating drawn at 30 degrees through this path.
    model->StimulusRotationRadians = rotationRadians(parameters.StimulusRotationAngle);
    RecordingView view;
    // Fills the PSTH values and the field, stimulus and PSTH pictures that the tests compare with
    // the program's files.
    computePSTH(*model, view);
    if (withExperiment) {
        // The display-mode pictures are kept aside: the sweep redraws field and stimulus.
        const QImage field = model->ReceptiveFieldBitmap.copy();
        const QImage stimulus = model->StimulusBitmap.copy();
        const std::vector<double> psth = model->PSTHValues;
        // The bar is passed to the sweep and has no window of its own.
        HeadlessRadiusBar bar(*model);
        runVariableRadiusExperiment(*model, view, bar);
        // Restoring the three fields leaves a model that holds both the display results and the
        // sweep's ExperimentValues and ExperimentBitmap, matching a batch run that writes both.
        model->ReceptiveFieldBitmap = field;
        model->StimulusBitmap = stimulus;
        model->PSTHValues = psth;
    }
    return model;
}

// A default-constructed setup captures standard output, adds no variables and lets permissions be
// overridden. Tests fill it positionally, as in {{}, {}, true}.
struct BatchRunSetup {
    QString standardOutputFile;    // empty: standard output is captured
    QStringList variables;         // extra environment variables, NAME=VALUE
    bool permissionsBind = false;  // file permissions bind the program even under root
};

class BatchProgram : public ::testing::Test {
protected:
    // The ASSERTs abort the test when the temporary folder or any of its three subfolders cannot
    // be made, so no run starts without them.
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        ASSERT_TRUE(QDir(work.path()).mkpath(q("in")));
        ASSERT_TRUE(QDir(work.path()).mkpath(q("out")));
        ASSERT_TRUE(QDir(work.path()).mkpath(q("home")));
    }

    // With no name these give the folder itself; the error cases substitute that path for {in} and
    // {out}.
    QString in(const char* name = "") const { return QDir(work.filePath(q("in"))).filePath(q(name)); }
    QString out(const char* name = "") const { return QDir(work.filePath(q("out"))).filePath(q(name)); }

    // A program run as from a shell outside a desktop session, in a home of its own.
    ProgramRun run(const QStringList& arguments, const BatchRunSetup& setup = {}) const
    {
        test::RunSetup runSetup;
        runSetup.standardOutputFile = setup.standardOutputFile;
        runSetup.variables = setup.variables;
        if (setup.permissionsBind)
            runSetup.childProcessModifier = test::dropPermissionOverridesForChild;
        // Relative paths given to the program resolve inside out(): run({"--psth", "psth.txt"}) is
        // later read back from out("psth.txt").
        return test::runProgram(q(TESSALY_BATCH_EXECUTABLE), arguments, work.filePath(q("home")),
                                out(), runSetup);
    }

    QTemporaryDir work;
};

// The summary text as the program prints it, in UTF-8, for byte comparison with captured standard
// output.
QByteArray summaryOf(const Model& model)
{
    return summaryText(model).toUtf8();
}

TEST_F(BatchProgram, SummaryAtDefaults)
{
    const ProgramRun result = run({q("--summary")});
    ASSERT_FALSE(result.crashed);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, QByteArray()) << result.err.toStdString();

    // The longest path runs from the field's edge down to the soma: sqrt(R^2 + d^2) / speed.
    const double maximumDelay = std::sqrt(106.0 * 106.0 + 18.0 * 18.0) / 11.0;
    const QByteArray expected =
        "RadiusOfReceptiveField: 106\n"
        "MaximumArrivalDelay: " + formatNumber(maximumDelay).toUtf8() + "\n"
        "TurnOffTime: " + formatNumber(6.0 * maximumDelay).toUtf8() + "\n"
        "ResponseDuration: " + formatNumber(12.0 * maximumDelay).toUtf8() + "\n"
        "turn_off_signal_PSTH_response: 195\n"
        "ComputedBinCount: 390\n";
    EXPECT_EQ(result.out, expected);
}

TEST_F(BatchProgram, PsthFileHoldsTheDisplayComputation)
{
    const ProgramRun result = run({q("--psth"), q("psth.txt")});
    ASSERT_FALSE(result.crashed);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, QByteArray());

    const QByteArray text = readAll(out("psth.txt"));
    const QList<QByteArray> lines = text.split('\n');
    // Each of the 1024 lines ends in "\r\n". Splitting at '\n' leaves the '\r' on each piece and
    // an empty piece after the last line end. At the defaults, the first and last bins hold 30,
    // the spontaneous activity.
    ASSERT_EQ(lines.size(), 1025);  // the text ends with a line end
    EXPECT_EQ(lines.last(), QByteArray());
    EXPECT_EQ(lines.first(), QByteArray("0, 30\r"));
    EXPECT_EQ(lines[1023], QByteArray("1023, 30\r"));
    EXPECT_EQ(text, psthDataFileText(computedHere(DefaultParameters)->PSTHValues));
    EXPECT_EQ(entries(out()), QStringList{q("psth.txt")});  // no temporary file left beside it
}

TEST_F(BatchProgram, SetOverridesADefault)
{
    // --set comes before the outputs and a single run writes both the PSTH file and the summary.
    const ProgramRun result = run({q("--set"), q("TimeScale=0.01"), q("--psth"), q("psth.txt"),
                                   q("--summary")});
    ASSERT_FALSE(result.crashed);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();

    Parameters parameters;
    parameters.TimeScale = 0.01;
    const auto expected = computedHere(parameters);
    EXPECT_EQ(result.out, summaryOf(*expected));
    // These literal values pin the program's numbers independently of the in-process computation.
    // At this finer time scale the computed count reaches 1024, the line count of the PSTH file.
    EXPECT_TRUE(result.out.contains("turn_off_signal_PSTH_response: 5864\n")) << result.out.toStdString();
    EXPECT_TRUE(result.out.contains("ComputedBinCount: 1024\n"));
    EXPECT_EQ(readAll(out("psth.txt")), psthDataFileText(expected->PSTHValues));
}

TEST_F(BatchProgram, ParameterFileRoundTrip)
{
    Parameters saved;
    saved.DistanceToSoma = 12.5;
    saved.ExponentialDecay = 0.02;
    saved.Parameter1 = 9.0;
    saved.Parameter2 = 11.0;
    saved.RadiusOfStimulus = 20.0;
    saved.StimulusXOffset = -7.0;
    saved.StimulusYOffset = 4.0;
    saved.InvertedStimulus = 1;
    saved.SpontaneousActivity = 10.0;
    saved.TimeScale = 0.5;
    ASSERT_TRUE(saveParameterFile(in("neuron.txt"), parameterFileValuesFrom(saved)));

    // The parameter file is a bare argument given as an absolute path, because the program's
    // working folder is out, not in.
    const ProgramRun fromFile = run({in("neuron.txt"), q("--psth"), q("psth.txt"), q("--summary")});
    ASSERT_FALSE(fromFile.crashed);
    ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err.toStdString();
    const auto expected = computedHere(saved);
    EXPECT_EQ(fromFile.out, summaryOf(*expected));
    EXPECT_EQ(readAll(out("psth.txt")), psthDataFileText(expected->PSTHValues));

    // --set applies after the file, in order: the last one wins.
    const ProgramRun overridden = run({in("neuron.txt"), q("--set"), q("TimeScale=0.1"), q("--set"),
                                       q("timescale=0.2"), q("--summary")});
    ASSERT_EQ(overridden.exitCode, 0) << overridden.err.toStdString();
    Parameters changed = saved;
    changed.TimeScale = 0.2;
    EXPECT_EQ(overridden.out, summaryOf(*computedHere(changed)));
}

TEST_F(BatchProgram, LoadedValuesAreLimitedBeforeTheComputation)
{
    // Worked case: DistanceToSoma -3 becomes 1, RadiusOfStimulus -5 becomes 0, TimeScale 0 becomes
    // 1 and SpontaneousActivity -2 becomes 0. StimulusType 7 is left at the default in the
    // expected parameters, so the out-of-range type must fall back to it.
    writeText(in("limits.txt"),
              "[ReceptiveField]\nDistanceToSoma=-3\n[Stimulus]\nRadiusOfStimulus=-5\nStimulusType=7\n"
              "[PSTH]\nTimeScale=0\nSpontaneousActivity=-2\n");
    const ProgramRun limited = run({in("limits.txt"), q("--psth"), q("psth.txt"), q("--summary")});
    ASSERT_EQ(limited.exitCode, 0) << limited.err.toStdString();

    Parameters expected;
    expected.DistanceToSoma = 1.0;
    expected.RadiusOfStimulus = 0.0;
    expected.TimeScale = 1.0;
    expected.SpontaneousActivity = 0.0;
    const auto model = computedHere(expected);
    EXPECT_EQ(limited.out, summaryOf(*model));
    EXPECT_EQ(readAll(out("psth.txt")), psthDataFileText(model->PSTHValues));
}

// Both images are converted to RGB32, so only pixel values count and not the stored format or
// alpha. Every picture checked this way must be 500 by 500.
void expectSamePicture(const QString& path, const QImage& expected)
{
    SCOPED_TRACE(path.toStdString());
    const QImage written(path);
    ASSERT_FALSE(written.isNull()) << "not a readable PNG";
    ASSERT_EQ(written.size(), QSize(500, 500));
    EXPECT_TRUE(written.convertToFormat(QImage::Format_RGB32)
                == expected.convertToFormat(QImage::Format_RGB32));
}

TEST_F(BatchProgram, ImagesAndExperiment)
{
    // The plots folder does not exist before the run. Listing --images first lets plots/e.txt be
    // written there, where a missing folder otherwise fails the run (see OutputIntoMissingFolder).
    const ProgramRun result = run({q("--images"), q("plots"), q("--experiment"), q("plots/e.txt"),
                                   q("--psth"), q("psth.txt")});
    ASSERT_FALSE(result.crashed);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.err, QByteArray());

    // The reference holds the display pictures together with the sweep's values and picture, as
    // computedHere restores them.
    const auto expected = computedHere(DefaultParameters, true);
    const QString plots = out("plots");
    expectSamePicture(plots + q("/receptive-field.png"), expected->ReceptiveFieldBitmap);
    expectSamePicture(plots + q("/stimulus.png"), expected->StimulusBitmap);
    expectSamePicture(plots + q("/psth.png"), expected->PSTHBitmap);
    expectSamePicture(plots + q("/experiment.png"), expected->ExperimentBitmap);
    // The PSTH comes from the display computation, made before the sweep.
    EXPECT_EQ(readAll(out("psth.txt")), psthDataFileText(expected->PSTHValues));

    const QByteArray experiment = readAll(plots + q("/e.txt"));
    EXPECT_EQ(experiment, experimentDataFileText(expected->ExperimentValues));
    // One "\r\n" per swept line gives 1024 lines.
    EXPECT_EQ(experiment.count("\r\n"), 1024);
    EXPECT_TRUE(experiment.contains("\r\n106, 0\r\n")) << "radius 106 is not swept";
    // The folder must hold the four pictures and the sweep table and nothing more, such as a
    // temporary file.
    QStringList files = entries(plots);
    files.sort();
    EXPECT_EQ(files, (QStringList{q("e.txt"), q("experiment.png"), q("psth.png"),
                                  q("receptive-field.png"), q("stimulus.png")}));
}

// Takes the name given to --format, which is also the expected file extension.
class BatchVectorImages : public BatchProgram, public testing::WithParamInterface<const char*> {};

TEST_P(BatchVectorImages, FormatWritesEveryPictureInThatType)
{
    const QString format = q(GetParam());
    const ProgramRun result = run({q("--images"), q("plots"), q("--format"), format,
                                   q("--experiment"), q("plots/e.txt")});
    ASSERT_FALSE(result.crashed);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.err, QByteArray());

    QStringList files = entries(out("plots"));
    files.sort();
    EXPECT_EQ(files, (QStringList{q("e.txt"), q("experiment.") + format, q("psth.") + format,
                                  q("receptive-field.") + format, q("stimulus.") + format}));
    const auto expected = computedHere(DefaultParameters, true);
    for (const QString& name : files) {
        if (name == q("e.txt"))
            continue;
        const QByteArray bytes = readAll(out("plots/") + name);
        // Each vector picture is checked by its opening bytes: an XML declaration for SVG and
        // "%PDF-" for PDF.
        EXPECT_TRUE(bytes.startsWith(format == q("svg") ? "<?xml" : "%PDF-")) << name.toStdString();
    }
    // The plots as this process draws them from the same numbers (a PDF carries its date).
    if (format == q("svg")) {
        // Only the SVG pictures are compared whole, against pictureSvg drawn from the reference
        // model.
        EXPECT_EQ(readAll(out("plots/psth.svg")), pictureSvg(*expected, Page::PSTH));
        EXPECT_EQ(readAll(out("plots/experiment.svg")), pictureSvg(*expected, Page::Experiment));
    }
}

// The parameter becomes the test name suffix, giving
// Formats/BatchVectorImages.FormatWritesEveryPictureInThatType/svg and /pdf.
INSTANTIATE_TEST_SUITE_P(Formats, BatchVectorImages, testing::Values("svg", "pdf"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// --palette colour-blind: every picture of every file type as this process draws it in that
// palette (a PDF without its creation date, which is the one line that differs).
class BatchPaletteImages : public BatchProgram, public testing::WithParamInterface<const char*> {};

// Every line holding /CreationDate is dropped and the rest rejoined with '\n', so all other bytes
// keep their place. Applied to both sides, any other content on a dropped line is removed from
// both alike.
QByteArray withoutCreationDate(const QByteArray& pdf)
{
    QList<QByteArray> lines = pdf.split('\n');
    lines.removeIf([](const QByteArray& line) { return line.contains("/CreationDate"); });
    return lines.join('\n');
}

TEST_P(BatchPaletteImages, ColourBlindPaletteDrawsEveryPictureInIt)
{
    // Runs with png, svg and pdf in turn. Only for png is the comparison by pixels; for the vector
    // formats it is by bytes.
    const QString format = q(GetParam());
    const ProgramRun result = run({q("--images"), q("plots"), q("--format"), format, q("--palette"),
                                   q("colour-blind"), q("--experiment"), q("plots/e.txt")});
    ASSERT_FALSE(result.crashed);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The batch writes the field, stimulus and PSTH pictures before the sweep.
    const auto display = computedHere(DefaultParameters, false, ColourBlindPalette);
    const auto swept = computedHere(DefaultParameters, true, ColourBlindPalette);
    const auto classic = computedHere(DefaultParameters);
    const std::pair<const char*, Page> pictures[] = {{"receptive-field", Page::ReceptiveField},
                                                     {"stimulus", Page::Stimulus},
                                                     {"psth", Page::PSTH},
                                                     {"experiment", Page::Experiment}};
    for (const auto& [stem, page] : pictures) {
        SCOPED_TRACE(stem);
        const QString path = out("plots/") + q(stem) + u'.' + format;
        // Only the experiment picture comes from the swept model; the other three are taken from
        // the model before the sweep.
        const Model& expected = page == Page::Experiment ? *swept : *display;
        if (format == q("png")) {
            expectSamePicture(path, pictureImage(expected, page));
            continue;
        }
        const QByteArray written = readAll(path);
        const QByteArray drawn = format == q("svg") ? pictureSvg(expected, page) : picturePdf(expected, page);
        EXPECT_EQ(withoutCreationDate(written), withoutCreationDate(drawn));
    }
    // The experiment plot has no colour of its own; the others differ from the classic ones.
    for (const auto& [stem, page] : pictures) {
        if (page != Page::Experiment) {
            // Each of the other three pictures must differ from its default-palette drawing, which
            // shows that the palette reaches every one of them.
            EXPECT_NE(pictureImage(*display, page), pictureImage(*classic, page)) << stem;
        }
    }
}

// Unlike BatchVectorImages, png is included, since these cases compare against pictureImage.
INSTANTIATE_TEST_SUITE_P(Formats, BatchPaletteImages, testing::Values("png", "svg", "pdf"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(BatchProgram, RotatedGratingReachesTheStimulus)
{
    // StimulusType 2 with a 30-degree rotation. --images "." writes the pictures into the working
    // folder, which is out().
    const ProgramRun result = run({q("--set"), q("StimulusType=2"), q("--set"),
                                   q("StimulusRotationAngle=30"), q("--images"), q(".")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    Parameters grating;
    grating.StimulusType = 2;
    grating.StimulusRotationAngle = 30.0;
    expectSamePicture(out("stimulus.png"), computedHere(grating)->StimulusBitmap);
    // No experiment picture is written without --experiment, even when --images is given.
    EXPECT_FALSE(QFile::exists(out("experiment.png")));
}

TEST_F(BatchProgram, StimulusOutsideTheFieldIsReportedAndTheRunGoesOn)
{
    // With the field radius of 106, a spot of radius 2 centred at x = 240 lies entirely outside
    // it, 240 - 2 > 106.
    const ProgramRun result = run({q("--set"), q("StimulusXOffset=240"), q("--set"),
                                   q("RadiusOfStimulus=2"), q("--psth"), q("psth.txt")});
    ASSERT_FALSE(result.crashed);
    // The run still exits 0: the message goes to standard error, and the outputs are written as
    // usual.
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.err.contains("Error: stimulus does not cover the receptive field of neuron.\n"))
        << result.err.toStdString();
    // Standard error uses plain '\n' line ends, unlike the "\r\n" of the data files.
    EXPECT_FALSE(result.err.contains('\r'));

    // Nothing inside the field is stimulated: the histogram is flat at the spontaneous activity.
    const QList<QByteArray> lines = readAll(out("psth.txt")).split('\n');
    ASSERT_EQ(lines.size(), 1025);
    // ASSERT stops at the first bin that differs, so a wrong histogram gives one message, not up
    // to 1024.
    for (int i = 0; i < 1024; ++i)
        ASSERT_EQ(lines[i], QByteArray::number(i) + ", 30\r");
}

TEST_F(BatchProgram, DashWritesTheOutputToStandardOutput)
{
    // The experiment text needs the swept model. The sound is drawn from a fresh model with the
    // defaults for trials, seed and milliseconds per unit.
    const auto expected = computedHere(DefaultParameters, true);
    const std::pair<const char*, QByteArray> cases[] = {
        {"--psth", psthDataFileText(expected->PSTHValues)},
        {"--experiment", experimentDataFileText(expected->ExperimentValues)},
        {"--wav", waveFileBytes(spikeSoundSamples(*computedHere(DefaultParameters), DefaultTrials,
                                                  DefaultSpikeSeed, DefaultMsPerUnit),
                                SoundSampleRate)},
    };
    for (const auto& [option, text] : cases) {
        SCOPED_TRACE(option);
        // "-" as the file name sends that output to standard output. The empty out folder
        // afterwards shows that no file named "-" was made.
        const ProgramRun result = run({q(option), q("-")});
        ASSERT_FALSE(result.crashed);
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(result.out, text);
        EXPECT_EQ(result.err, QByteArray());
        EXPECT_EQ(entries(out()), QStringList());
    }
}

// Every line of a spike table after its header, read back: the trains it holds.
std::vector<SpikeTrain> readSpikeTable(const QByteArray& text, int trials)
{
    // One train per trial, made up front, so a trial with no spikes stays an empty train and still
    // compares equal to drawSpikeTrains.
    std::vector<SpikeTrain> trains(static_cast<size_t>(trials));
    QList<QByteArray> lines = text.split('\n');
    // takeFirst and takeLast remove the header and the empty piece after the final line end,
    // leaving only data lines.
    EXPECT_EQ(lines.takeFirst(), QByteArray("trial,time_ms"));
    EXPECT_EQ(lines.takeLast(), QByteArray()) << "the last line ends";
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split(',');
        bool trialRead = false, timeRead = false;
        // value() gives an empty array for a missing field, which fails to convert and so counts
        // as a bad line.
        const int trial = fields.value(0).toInt(&trialRead);
        const double time = fields.value(1).toDouble(&timeRead);
        // Trials are numbered from 1 to trials in the table and stored at index trial - 1. The
        // loop stops at the first bad line, so a broken table gives one failure.
        if (fields.size() != 2 || !trialRead || !timeRead || trial < 1 || trial > trials) {
            ADD_FAILURE() << "bad line \"" << line.toStdString() << '"';
            break;
        }
        // Times are appended in table order, so the order within each trial is compared as well.
        trains[static_cast<size_t>(trial - 1)].push_back(time);
    }
    return trains;
}

TEST_F(BatchProgram, SpikeTableHoldsTheTrialsOfTheSeed)
{
    const auto model = computedHere(DefaultParameters);
    struct Case {
        QStringList arguments;
        int trials;
        std::uint64_t seed;
        double msPerUnit;
    };
    // The largest seed 18446744073709551615 is 2^64 - 1, so the full unsigned 64-bit range must
    // parse. The last case gives --ms-per-unit in its joined KEY=VALUE form.
    const Case cases[] = {
        {{q("--spikes"), q("-")}, DefaultTrials, DefaultSpikeSeed, DefaultMsPerUnit},
        {{q("--trials"), q("7"), q("--seed"), q("18446744073709551615"), q("--spikes"), q("-")}, 7,
         18446744073709551615u, DefaultMsPerUnit},
        {{q("--trials"), q("7"), q("--ms-per-unit"), q("1"), q("--spikes"), q("-")}, 7,
         DefaultSpikeSeed, 1.0},
        {{q("--trials"), q("250"), q("--ms-per-unit=2.5"), q("--spikes"), q("-")}, 250,
         DefaultSpikeSeed, 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const ProgramRun result = run(c.arguments);
        ASSERT_FALSE(result.crashed);
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(result.err, QByteArray());
        // The times read back to the very doubles drawn.
        EXPECT_EQ(readSpikeTable(result.out, c.trials), drawSpikeTrains(*model, c.trials, c.seed, c.msPerUnit));
    }
}

// Reads four bytes at the given offset as a little-endian signed integer; the caller must ensure
// at + 4 does not exceed the array's size.
std::int32_t little32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<std::int32_t>(bytes.constData() + at);
}

TEST_F(BatchProgram, SoundHoldsAClickPerSpike)
{
    // Rare spikes, so that every click stands alone: the stimulus misses the field and the
    // neuron fires at 5 per second throughout.
    const QStringList set{q("--set"), q("StimulusXOffset=240"), q("--set"), q("RadiusOfStimulus=2"),
                          q("--set"), q("SpontaneousActivity=5")};
    // set is const, so it is copied into a temporary QStringList before the run's own options are
    // appended.
    const ProgramRun result = run(QStringList(set) << q("--trials") << q("10") << q("--seed") << q("1")
                                                   << q("--ms-per-unit") << q("1")
                                                   << q("--wav") << q("spikes.wav"));
    ASSERT_FALSE(result.crashed);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QByteArray wav = readAll(out("spikes.wav"));

    Parameters parameters;
    parameters.StimulusXOffset = 240.0;
    parameters.RadiusOfStimulus = 2.0;
    parameters.SpontaneousActivity = 5.0;
    const auto model = computedHere(parameters);
    const SpikeSound sound = spikeSoundClicks(*model, 10, 1, 1.0);
    // 10 trials of 600 ms of margins and 390 bins of 0.3 ms each, at 44.1 samples per ms.
    const qsizetype sampleCount = std::llround(10 * (600.0 + 390 * 0.3) * 44.1);

    // The offsets are those of the canonical 44-byte RIFF WAVE header: RIFF size at 4, fmt chunk
    // size at 16, format and channels at 20 and 22, sample rate at 24, bits per sample at 34 and
    // the data size at 40.
    ASSERT_GE(wav.size(), 44);
    EXPECT_EQ(wav.left(4), QByteArray("RIFF"));
    EXPECT_EQ(little32(wav, 4), wav.size() - 8);
    EXPECT_EQ(wav.mid(8, 8), QByteArray("WAVEfmt "));
    EXPECT_EQ(little32(wav, 16), 16);
    EXPECT_EQ(qFromLittleEndian<std::int16_t>(wav.constData() + 20), 1);  // PCM
    EXPECT_EQ(qFromLittleEndian<std::int16_t>(wav.constData() + 22), 1);  // mono
    EXPECT_EQ(little32(wav, 24), 44100);
    EXPECT_EQ(qFromLittleEndian<std::int16_t>(wav.constData() + 34), 16);
    EXPECT_EQ(wav.mid(36, 4), QByteArray("data"));
    EXPECT_EQ(little32(wav, 40), 2 * sampleCount);
    ASSERT_EQ(wav.size(), 44 + 2 * sampleCount);

    // A click starts where silence ends: as many starts as spikes, each at its spike's time.
    ASSERT_GT(sound.clickTimesMs.size(), size_t{20});
    // A start is counted only where a non-zero sample follows a zero one. Clicks closer than 1.1
    // ms could run together and give one start for two spikes.
    for (size_t k = 1; k < sound.clickTimesMs.size(); ++k)
        ASSERT_GT(sound.clickTimesMs[k] - sound.clickTimesMs[k - 1], 1.1) << "clicks overlap";
    std::vector<qsizetype> starts;
    std::int16_t previous = 0;
    // previous starts at zero, so a click that begins on sample 0 is still counted.
    for (qsizetype i = 0; i < sampleCount; ++i) {
        const auto sample = qFromLittleEndian<std::int16_t>(wav.constData() + 44 + 2 * i);
        if (sample != 0 && previous == 0)
            starts.push_back(i);
        previous = sample;
    }
    ASSERT_EQ(starts.size(), sound.clickTimesMs.size());
    for (size_t k = 0; k < starts.size(); ++k)
        EXPECT_EQ(starts[k], std::llround(sound.clickTimesMs[k] * 44.1)) << "click " << k;
}

// Largest resident memory of any child process so far, in kB.
long childrenPeakKilobytes()
{
    // RUSAGE_CHILDREN covers child processes that have ended and been waited for. ru_maxrss here
    // is the largest peak of any one of them, in kilobytes on Linux, and it never falls.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
}

// A hundred thousand trials are written as they are drawn: the program's peak memory is that of
// a thousand trials, while the table runs to megabytes.
TEST_F(BatchProgram, AHundredThousandTrialsRunInBoundedMemory)
{
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed memory aside in a quarantine of up to 256 MB, which would
    // count as the program's own: without it, freed memory is reused as in a plain build.
    const QByteArray sanitizerOptions = qgetenv("ASAN_OPTIONS");
    // The quarantine settings are appended after a ':' to any options already set, so existing
    // sanitizer options still apply.
    qputenv("ASAN_OPTIONS", sanitizerOptions + (sanitizerOptions.isEmpty() ? "" : ":")
                                + "quarantine_size_mb=0:thread_local_quarantine_size_kb=0");
    // The guard puts back the previous value when the test leaves, also when an ASSERT returns
    // early.
    const auto restoreOptions =
        qScopeGuard([&] { qputenv("ASAN_OPTIONS", sanitizerOptions); });
#endif
    // The spot misses the field: the neuron fires at 3 per second throughout, about 3.5 spikes
    // in each trial of 390 bins of 3 ms.
    const QStringList set{q("--set"), q("StimulusXOffset=240"), q("--set"), q("RadiusOfStimulus=2"),
                          q("--set"), q("SpontaneousActivity=3")};
    const ProgramRun few = run(QStringList(set) << q("--trials") << q("1000") << q("--spikes")
                                                << q("few.csv"));
    ASSERT_EQ(few.exitCode, 0) << few.err.toStdString();
    // Read right after the thousand-trial run, so the later reading can grow only by the larger
    // run.
    const long fewPeak = childrenPeakKilobytes();
    const ProgramRun many = run(QStringList(set) << q("--trials") << q("100000") << q("--spikes")
                                                 << q("many.csv"));
    ASSERT_EQ(many.exitCode, 0) << many.err.toStdString();
    // The hundred-thousand-trial run may raise the peak by at most 4096 kB over the thousand-trial
    // run.
    EXPECT_LT(childrenPeakKilobytes(), fewPeak + 4096);

    const QByteArray table = readAll(out("many.csv"));
    // About 3.5 spikes in each of 100000 trials give some 350000 lines of roughly 17 to 20 bytes,
    // hence more than six million bytes.
    EXPECT_GT(table.size(), 6'000'000);
    Parameters parameters;
    parameters.StimulusXOffset = 240.0;
    parameters.RadiusOfStimulus = 2.0;
    parameters.SpontaneousActivity = 3.0;
    // Rates are computed once, and any single trial can then be drawn from its number and the seed
    // without drawing the trials before it.
    const TrialRates rates = trialRatesOf(*computedHere(parameters), DefaultMsPerUnit);
    // The first trials are those of the thousand, and the last one is trial 100000 of the seed.
    EXPECT_TRUE(table.startsWith(readAll(out("few.csv"))));
    QByteArray last;
    for (double t : drawSpikeTrain(rates, 100000, DefaultSpikeSeed))
        last += "100000," + shortestNumberText(t) + '\n';
    // Trial 100000 must hold at least one spike; with an empty last trial, endsWith would pass on
    // any table.
    ASSERT_FALSE(last.isEmpty());
    EXPECT_TRUE(table.endsWith(last));
}

TEST_F(BatchProgram, MysteryAnswersListEachSeedsHiddenNeuron)
{
    // The range 40:44 includes both ends, giving seeds 40 to 44, five lines under the header.
    const ProgramRun result = run({q("--mystery-answers"), q("40:44")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.err, QByteArray());
    const QList<QByteArray> lines = result.out.split('\n');
    ASSERT_EQ(lines.size(), 7);  // header, five seeds, the empty rest after the last line end
    EXPECT_EQ(lines[0], "Seed\tDistanceToSoma\tExponentialDecay\tParameter1\tParameter2\t"
                        "RadiusOfReceptiveField\tCentre");
    for (std::uint64_t seed = 40; seed <= 44; ++seed) {
        const MysteryNeuron n = drawMysteryNeuron(seed);
        const QList<QByteArray> fields = lines[int(seed - 39)].split('\t');
        ASSERT_EQ(fields.size(), 7);
        EXPECT_EQ(fields[0].toULongLong(), seed);
        // Exact equality: each value printed must read back to the very double that
        // drawMysteryNeuron gives.
        EXPECT_EQ(fields[1].toDouble(), n.DistanceToSoma);
        EXPECT_EQ(fields[2].toDouble(), n.ExponentialDecay);
        EXPECT_EQ(fields[3].toDouble(), n.Parameter1);
        EXPECT_EQ(fields[4].toDouble(), n.Parameter2);
        EXPECT_EQ(fields[5].toDouble(), n.radius);
        EXPECT_EQ(fields[6], n.onCentre ? "ON" : "OFF");
    }
    // Seed 42 as the mystery tests know it.
    EXPECT_EQ(lines[3], "42\t42\t0.018\t9\t8\t80\tOFF");

    // The largest seed there is ends the range without running past it.
    const ProgramRun largest = run({q("--mystery-answers"), q("18446744073709551615:18446744073709551615")});
    ASSERT_EQ(largest.exitCode, 0) << largest.err.toStdString();
    // Two line ends: the header and exactly one seed line.
    EXPECT_EQ(largest.out.count('\n'), 2);
}

TEST_F(BatchProgram, ImagesWithTrialsAddTheRaster)
{
    // With --trials, a raster picture is written beside the plain PSTH picture, which stays as
    // without trials.
    const ProgramRun result = run({q("--images"), q("plots"), q("--trials"), q("12")});
    ASSERT_FALSE(result.crashed);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const auto model = computedHere(DefaultParameters);
    expectSamePicture(out("plots/psth.png"), model->PSTHBitmap);
    // The raster is drawn over the PSTH picture from 12 trials of the default seed. The last
    // argument is TimeScale times the milliseconds per unit.
    expectSamePicture(out("plots/psth-raster.png"),
                      psthPlotWithRaster(model->PSTHBitmap,
                                         drawSpikeTrains(*model, 12, DefaultSpikeSeed, DefaultMsPerUnit),
                                         model->parameters.TimeScale * DefaultMsPerUnit));
}

TEST_F(BatchProgram, RasterFollowsTheImageFormat)
{
    const ProgramRun result =
        run({q("--images"), q("plots"), q("--format"), q("svg"), q("--trials"), q("12")});
    ASSERT_FALSE(result.crashed);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The raster follows --format: with svg no PNG raster is written.
    EXPECT_FALSE(QFileInfo::exists(out("plots/psth-raster.png")));
    const auto model = computedHere(DefaultParameters);
    EXPECT_EQ(readAll(out("plots/psth-raster.svg")),
              pictureSvg(*model, Page::PSTH, {},
                         drawSpikeTrains(*model, 12, DefaultSpikeSeed, DefaultMsPerUnit),
                         DefaultMsPerUnit, PictureSource{DefaultSpikeSeed, {}}));
}

TEST_F(BatchProgram, DevicesFifosAndLinksAreWrittenWhereTheyAre)
{
    // The expected PSTH text, written through each of the three special targets in turn.
    const QByteArray psth = psthDataFileText(computedHere(DefaultParameters)->PSTHValues);
    // test::deviceNode makes a character device node inside in(); the node's kind is checked again
    // after the runs.
    const QString null = test::deviceNode(in(), 3);
    ASSERT_FALSE(null.isEmpty());
    // The PSTH text (about 20 kB) fits in the FIFO's pipe.
    test::Fifo fifo(in(), q("fifo"));
    ASSERT_FALSE(fifo.path().isEmpty());
    writeText(in("target.txt"), "old");
    ASSERT_TRUE(QFile::link(q("target.txt"), in("link.txt")));

    // Each target is passed as an absolute path, so the run writes to it rather than to a file in
    // out().
    for (const QString& target : {null, fifo.path(), in("link.txt")}) {
        SCOPED_TRACE(target.toStdString());
        const ProgramRun result = run({q("--psth"), target});
        ASSERT_FALSE(result.crashed);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    }
    // The checks after the runs show that each path keeps its kind. The device stays a device, the
    // FIFO stays a FIFO and the link stays a link. The link's target holds the new text, so the
    // program wrote through each path instead of replacing it.
    EXPECT_EQ(fifo.received(), psth);
    EXPECT_TRUE(test::isCharacterDevice(null));
    EXPECT_TRUE(test::isFifo(fifo.path()));
    EXPECT_TRUE(QFileInfo(in("link.txt")).isSymLink());
    // The old content "old" is gone entirely, leaving only the PSTH text.
    EXPECT_EQ(readAll(in("target.txt")), psth);
}

TEST_F(BatchProgram, AnExistingFileInAFolderClosedToNewFilesIsWrittenInPlace)
{
    const QString closed = in("closed");
    ASSERT_TRUE(QDir().mkpath(closed));
    // Existing content of 50000 bytes is longer than the PSTH text of about 20 kB. Equality
    // afterwards therefore shows the file was truncated, not merely overwritten from the start.
    writeText(closed + q("/psth.txt"), QByteArray(50000, 'x'));
    ASSERT_TRUE(QFile::setPermissions(closed, QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ReadOther | QFileDevice::ExeOther));
    // permissionsBind makes the folder's missing write permission apply to the child even when the
    // tests run as root.
    const ProgramRun existing = run({q("--psth"), closed + q("/psth.txt")}, {{}, {}, true});
    const ProgramRun fresh = run({q("--psth"), closed + q("/new.txt")}, {{}, {}, true});
    // Write permission is restored before the checks so the temporary folder can be removed when
    // the fixture ends.
    QFile::setPermissions(closed, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner);

    EXPECT_EQ(existing.exitCode, 0) << existing.err.toStdString();
    EXPECT_EQ(readAll(closed + q("/psth.txt")),
              psthDataFileText(computedHere(DefaultParameters)->PSTHValues));
    // A new file cannot be created in the closed folder, so that run exits 1, while the existing
    // file is rewritten in place.
    EXPECT_EQ(fresh.exitCode, 1);
    EXPECT_TRUE(fresh.err.contains("the folder is not writable")) << fresh.err.toStdString();
    // Neither new.txt nor any temporary file was left in the closed folder.
    EXPECT_EQ(entries(closed), QStringList{q("psth.txt")});
}

TEST_F(BatchProgram, AWriteErrorGivesItsReasonAndAFailingExit)
{
    const QString full = test::deviceNode(in(), 7);
    ASSERT_FALSE(full.isEmpty());
    struct Case {
        QStringList arguments;
        QString standardOutputFile;
        QByteArray error;
    };
    // A failed write to a named file names it in quotes; a failed write to standard output says so
    // instead. Both add the system's reason.
    const QByteArray fullTarget = "Cannot write \"" + full.toUtf8() + "\": No space left on device";
    const QByteArray fullOutput = "Cannot write to standard output: No space left on device";
    const Case cases[] = {
        {{q("--psth"), full}, {}, fullTarget},
        {{q("--experiment"), full}, {}, fullTarget},
        {{q("--psth"), q("-")}, full, fullOutput},
        {{q("--experiment"), q("-")}, full, fullOutput},
        {{q("--summary")}, full, fullOutput},
        {{q("--help")}, full, fullOutput},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        // For the last four cases the child's standard output goes to the device, so even
        // --summary and --help fail when their text cannot be written.
        const ProgramRun result = run(c.arguments, {c.standardOutputFile, {}, false});
        ASSERT_FALSE(result.crashed);
        EXPECT_EQ(result.exitCode, 1);
        // The whole of standard error is one line, prefixed with the program's name.
        EXPECT_EQ(result.err, "tessaly-batch: " + c.error + "\n");
    }
    // The device is still a character device, so the failed writes did not replace it with a file.
    EXPECT_TRUE(test::isCharacterDevice(full));
}

TEST_F(BatchProgram, ListsTheExamplesOneALineNameTitleAndDescription)
{
    const ProgramRun result = run({q("--list-examples")});
    ASSERT_FALSE(result.crashed);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, QByteArray());
    const QStringList lines = QString::fromUtf8(result.out).split(u'\n');
    // One line per example plus the empty piece after the final line end.
    ASSERT_EQ(lines.size(), qsizetype(examples().size()) + 1);
    EXPECT_EQ(lines.back(), QString());
    for (size_t i = 0; i < examples().size(); ++i) {
        const Example& example = examples()[i];
        // Each line holds exactly three tab-separated fields, in the order of examples().
        EXPECT_EQ(lines[qsizetype(i)].split(u'\t'),
                  (QStringList{example.name, example.title, example.description}));
    }
}

// An example gives what its file gives; --set applies after it.
TEST_F(BatchProgram, ExampleStartsFromItsParameters)
{
    const ProgramRun result = run({q("--example"), q("on-transient"), q("--set"),
                                   q("SpontaneousActivity=0"), q("--psth"), q("psth.txt"),
                                   q("--summary")});
    ASSERT_FALSE(result.crashed);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();

    // The expected parameters come from the example's own file, read in this process. Its time
    // scale of 0.05 is checked, then the --set value is applied on top.
    Parameters expected = readExample(*findExample(q("on-transient"))).value().parameters;
    EXPECT_EQ(expected.TimeScale, 0.05);
    expected.SpontaneousActivity = 0;
    const auto model = computedHere(expected);
    EXPECT_EQ(result.out, summaryOf(*model));
    EXPECT_EQ(readAll(out("psth.txt")), psthDataFileText(model->PSTHValues));
}

// The dynamic loader's own record of the libraries a run loads.
QByteArray librariesLoadedBy(const ProgramRun& run, const QString& logPrefix)
{
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QByteArray log;
    const QFileInfo prefix(logPrefix);
    for (const QString& name : QDir(prefix.path()).entryList({prefix.fileName() + q("*")}))
        log += readAll(QDir(prefix.path()).filePath(name));
    return log;
}

TEST_F(BatchProgram, RunsThatWriteNumbersLoadNoGraphicsLibraryAndNoFonts)
{
    const QStringList runs[] = {
        {q("--summary")},
        {q("--psth"), q("p.txt")},
        {q("--experiment"), q("e.txt")},
        {q("--example"), q("off-centre"), q("--summary")},
        {q("--sweep"), q("TimeScale=0.3:0.4:0.1"), q("--experiment-metrics"), q("--table"), q("t.csv")},
        {q("--spikes"), q("s.csv"), q("--wav"), q("s.wav")},
    };
    int number = 0;
    for (const QStringList& arguments : runs) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        // Each run has its own prefix, ld0, ld1 and so on, in the input folder, so logs do not mix
        // and never count among the outputs in out().
        const QString logPrefix = in(QStringLiteral("ld%1").arg(number++).toUtf8().constData());
        // LD_DEBUG=libs makes the dynamic loader record each library it looks for and loads.
        const ProgramRun result = run(arguments, {{}, {q("LD_DEBUG=libs"), q("LD_DEBUG_OUTPUT=") + logPrefix}});
        const QByteArray log = librariesLoadedBy(result, logPrefix);
        // Qt Core must appear, so an empty log, as when the loader ignores LD_DEBUG, fails the
        // test rather than letting the checks below pass.
        ASSERT_TRUE(log.contains("libQt6Core")) << "no record of the loaded libraries";
        EXPECT_FALSE(log.contains("libQt6Gui"));
        EXPECT_FALSE(log.contains("libfontconfig"));
    }
    // The record does show them when images are drawn.
    const QString logPrefix = in("ldimages");
    const ProgramRun images =
        run({q("--images"), q("plots")}, {{}, {q("LD_DEBUG=libs"), q("LD_DEBUG_OUTPUT=") + logPrefix}});
    const QByteArray log = librariesLoadedBy(images, logPrefix);
    // The same check with images drawn: the graphics and font libraries do appear, which shows the
    // log would reveal them.
    EXPECT_TRUE(log.contains("libQt6Gui"));
    EXPECT_TRUE(log.contains("libfontconfig"));
}

TEST_F(BatchProgram, SweepTableGoesToStandardOutputWithoutProgressWhenNotATerminal)
{
    // From 12 to 13 in steps of 0.5 gives three sets: 12, 12.5 and 13.
    const QStringList sweep{q("--sweep"), q("Parameter2=12:13:0.5"), q("--table"), q("-")};
    const ProgramRun one = run(QStringList(sweep) << q("--jobs") << q("1"));
    ASSERT_FALSE(one.crashed);
    ASSERT_EQ(one.exitCode, 0) << one.err.toStdString();
    EXPECT_EQ(one.err, QByteArray());  // standard error is a pipe here: no progress line
    const QList<QByteArray> lines = one.out.split('\n');
    ASSERT_EQ(lines.size(), 5);  // header, three sets, the empty rest after the last line end
    EXPECT_TRUE(lines[0].startsWith("index,Parameter2,RadiusOfReceptiveField,"));
    EXPECT_TRUE(lines[2].startsWith("1,12.5,"));
    EXPECT_EQ(entries(out()), QStringList());

    const ProgramRun two = run(QStringList(sweep) << q("--jobs") << q("2"));
    // With two jobs the table is identical byte for byte, so the row order does not depend on how
    // the sets are shared out.
    EXPECT_EQ(two.out, one.out);
}

TEST_F(BatchProgram, HelpExplainsTheOptions)
{
    const ProgramRun result = run({q("--help")});
    ASSERT_FALSE(result.crashed);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, QByteArray());
    // Each option must appear with its argument name exactly as written in the help text.
    for (const char* option : {"--set KEY=VALUE", "--psth FILE", "--experiment FILE", "--images DIR",
                               "--summary", "--version", "--example NAME", "--list-examples",
                               "Example"})
        EXPECT_TRUE(result.out.contains(option)) << option;
}

TEST_F(BatchProgram, VersionIsTheProjectVersion)
{
    const ProgramRun result = run({q("--version")});
    ASSERT_FALSE(result.crashed);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, QByteArray());
    // The version comes from TESSALY_PROJECT_VERSION, joined to the literal at compile time.
    EXPECT_EQ(result.out, QByteArray("tessaly-batch (Tessaly) " TESSALY_PROJECT_VERSION "\n"));
    EXPECT_EQ(entries(out()), QStringList());
}

// name becomes the test name suffix and is what PrintTo shows. error is a part of the message that
// standard error must contain.
struct BadRun {
    const char* name;
    QStringList arguments;  // "{in}" and "{out}" stand for the input and output folders
    const char* error;
};

// Found by argument-dependent lookup, so Google Test prints a case by its name instead of its
// bytes.
void PrintTo(const BadRun& run, std::ostream* out) { *out << run.name; }

// Turns string literals into a QStringList, so each case's arguments can be written as one brace
// list.
QStringList argumentList(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* argument : list)
        result.append(q(argument));
    return result;
}

class BatchProgramError : public BatchProgram, public ::testing::WithParamInterface<BadRun> {};

TEST_P(BatchProgramError, FailsWithOneLineAndLeavesNoOutput)
{
    // A valid parameter file is written before every case, so cases that name it, such as
    // NothingToDo or ExampleAndParameterFile, fail for the reason they test, not because of the
    // file.
    writeText(in("file.txt"), "[PSTH]\nTimeScale=0.3\n");
    QStringList arguments;
    // The argument is taken by value, so replace changes only the copy and not the shared
    // parameter.
    for (QString argument : GetParam().arguments)
        arguments.append(argument.replace(q("{in}"), in()).replace(q("{out}"), out()));

    const ProgramRun result = run(arguments);
    ASSERT_FALSE(result.crashed);
    EXPECT_NE(result.exitCode, 0);
    // Exactly one line end and a trailing '\n': the error is a single line.
    EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
    EXPECT_TRUE(result.err.endsWith('\n'));
    EXPECT_TRUE(result.err.contains(GetParam().error)) << result.err.toStdString();
    EXPECT_EQ(result.out, QByteArray());
    // The out folder stays empty even when an earlier output was valid, as in
    // LaterOutputIntoMissingFolder. Every output is checked before anything is written.
    EXPECT_EQ(entries(out()), QStringList()) << entries(out()).join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    BatchProgram, BatchProgramError,
    ::testing::Values(
        BadRun{"UnknownOption", argumentList({"--frobnicate", "--psth", "{out}/psth.txt"}),
               "unknown option \"--frobnicate\""},
        BadRun{"UnknownKey", argumentList({"--set", "Bogus=1", "--psth", "{out}/psth.txt"}),
               "Unknown parameter \"Bogus\""},
        BadRun{"NotANumber", argumentList({"--set", "TimeScale=abc", "--psth", "{out}/psth.txt"}),
               "\"abc\" is an invalid float"},
        BadRun{"SetWithoutEquals", argumentList({"--set", "TimeScale", "--psth", "{out}/psth.txt"}),
               "--set needs KEY=VALUE"},
        BadRun{"MissingArgument", argumentList({"--summary", "--psth"}), "--psth needs FILE"},
        BadRun{"NothingToDo", argumentList({"{in}/file.txt"}), "nothing to do"},
        BadRun{"MissingParameterFile",
               argumentList({"{in}/missing.txt", "--psth", "{out}/psth.txt"}), "missing.txt"},
        BadRun{"FolderAsParameterFile", argumentList({"{in}", "--psth", "{out}/psth.txt"}),
               "Cannot read"},
        BadRun{"OutputIntoMissingFolder", argumentList({"--psth", "{out}/none/psth.txt"}),
               "the folder does not exist"},
        BadRun{"LaterOutputIntoMissingFolder",
               argumentList({"--psth", "{out}/psth.txt", "--experiment", "{out}/none/e.txt"}),
               "the folder does not exist"},
        BadRun{"OutputOntoAFolder", argumentList({"--psth", "{out}", "--summary"}), "it is a folder"},
        BadRun{"TwoOutputsOnStandardOutput", argumentList({"--psth", "-", "--experiment", "-"}),
               "only one of --psth -, --experiment -, --spikes -, --wav -, --table - and --summary"},
        BadRun{"DataAndSummaryOnStandardOutput", argumentList({"--summary", "--experiment", "-"}),
               "can write to standard output"},
        BadRun{"SoundAndSpikesOnStandardOutput", argumentList({"--wav", "-", "--spikes", "-"}),
               "can write to standard output"},
        BadRun{"UnknownExample", argumentList({"--example", "nope", "--psth", "{out}/psth.txt"}),
               "unknown example \"nope\"; the examples are: default, "},
        BadRun{"ExampleAndParameterFile",
               argumentList({"{in}/file.txt", "--example", "default", "--psth", "{out}/psth.txt"}),
               "--example takes the place of a parameter file"},
        BadRun{"ImagesIntoAFile", argumentList({"--images", "{in}/file.txt", "--psth", "{out}/p.txt"}),
               "not a folder"},
        BadRun{"SweepStepAway",
               argumentList({"--sweep", "TimeScale=0.5:0.1:0.1", "--table", "{out}/t.csv"}),
               "never reaches 0.1 from 0.5"},
        BadRun{"SpikesIntoMissingFolder",
               argumentList({"--psth", "{out}/p.txt", "--spikes", "{out}/none/s.csv"}),
               "the folder does not exist"},
        BadRun{"SeedNotANumber", argumentList({"--seed", "x", "--wav", "{out}/s.wav"}),
               "--seed needs a whole number"},
        BadRun{"TrialsOutOfRange", argumentList({"--trials", "100001", "--wav", "{out}/s.wav"}),
               "--trials needs a whole number from 1 to 100000"},
        BadRun{"NoTimeInAUnit", argumentList({"--ms-per-unit", "0", "--wav", "{out}/s.wav"}),
               "--ms-per-unit needs a number above 0, got \"0\""},
        // A slow dendrite and long bins: 1024 bins of 10 ms, 18.1 minutes for 100 trials.
        BadRun{"SoundTooLong",
               argumentList({"--set", "Parameter1=0.01", "--set", "Parameter2=10000", "--set",
                             "TimeScale=10", "--trials", "100", "--ms-per-unit", "1",
                             "--psth", "{out}/p.txt", "--wav", "{out}/s.wav"}),
               "The sound of 100 trials would last 18.1 minutes"},
        BadRun{"TableIntoMissingFolder",
               argumentList({"--sweep", "TimeScale=0.1:0.5:0.1", "--table", "{out}/none/t.csv"}),
               "the folder does not exist"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessaly
