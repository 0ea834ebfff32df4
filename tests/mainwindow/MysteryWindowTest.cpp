// The mapping exercise in the window: the hidden neuron's values never reach an edit, a file
// or the settings; the pictures of its field are grey; the stimulus tools and the PSTH work on
// it; Reveal gives everything back.
#include "FileDialogs.h"
#include "MysteryGuess.h"
#include "MysteryNeuron.h"
#include "OutputImage.h"
#include "TrackBar.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QClipboard>
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QUndoStack>

#include <set>

namespace tessaly::test {
namespace {

using namespace Qt::StringLiterals;

// The editors of the neuron's own parameters, which the mystery hides; the stimulus editors are
// left out of this list.
const QString NeuronEdits[] = {u"RadiusOfReceptiveFieldEdit"_s, u"ExponentialDecayEdit"_s,
                               u"DistanceToSomaEdit"_s, u"SpeedEdit"_s, u"PeriodEdit"_s};
// A fixed seed, so each run draws the same hidden neuron.
constexpr std::uint64_t Seed = 4711;

// A save dialog that always answers with one file; no open dialog is expected.
class OneFileDialogs : public FileDialogs {
public:
    // Every save request is answered with this one path.
    explicit OneFileDialogs(QString path) : path_(std::move(path)) {}
    // Answers nothing, as if the open dialog had been cancelled.
    std::optional<QString> askOpen(const QString&) override { return std::nullopt; }
    std::optional<ChosenFile> askSave(const QString&) override
    {
        // Counts the save requests so a test can check that no dialog was shown.
        ++asked;
        // The path ends in .txt, yet the tests look for saved.png, .svg and .pdf, so the window
        // picks the file's ending from the filter index.
        return ChosenFile{path_, filterIndex};
    }
    // Agrees to overwrite, so repeated saves to the same name proceed.
    bool askReplace(const QString&) override { return true; }
    int asked = 0;
    // Tests change this between saves to pick the file type.
    int filterIndex = 1;  // PNG

private:
    QString path_;
};

class MysteryWindowTest : public WindowTest {
protected:
    // Opens a window that uses the scripted dialogs in place of real ones.
    std::unique_ptr<MainWindow> openWithDialogs()
    {
        MainWindowOptions options;
        options.fileDialogs = &dialogs;
        return openWindowWith(options);
    }

    // Each pixel's colour, counted: a grey picture has grey pixels only.
    static bool onlyGreys(const QImage& picture)
    {
        // Returns false at the first pixel whose red, green and blue differ; an empty image counts
        // as grey.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb c = picture.pixel(x, y);
                if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c))
                    return false;
            }
        return true;
    }

    // Built from the test fixture's temporary folder; the file itself is only created if a save
    // goes through.
    OneFileDialogs dialogs{folder.filePath(u"saved.txt"_s)};
};

// drawMysteryNeuron depends only on its seed, so two draws that are applied to fresh Parameters
// agree field by field.
TEST(MysterySeed, TheSameSeedGivesTheSameNeuronTwice)
{
    Parameters first;
    Parameters second;
    applyMysteryNeuron(drawMysteryNeuron(Seed), first);
    applyMysteryNeuron(drawMysteryNeuron(Seed), second);
    EXPECT_EQ(first.DistanceToSoma, second.DistanceToSoma);
    EXPECT_EQ(first.ExponentialDecay, second.ExponentialDecay);
    EXPECT_EQ(first.Parameter1, second.Parameter1);
    EXPECT_EQ(first.Parameter2, second.Parameter2);
}

// The window takes its hidden neuron from the seed alone, so two windows with one seed give equal
// parameters and equal PSTHs.
TEST_F(MysteryWindowTest, TwoWindowsGivenOneSeedHideTheSameNeuron)
{
    auto first = openWithDialogs();
    first->startMystery(Seed);
    auto second = openWithDialogs();
    second->startMystery(Seed);
    const Parameters& a = first->model().parameters;
    const Parameters& b = second->model().parameters;
    EXPECT_EQ(a.DistanceToSoma, b.DistanceToSoma);
    EXPECT_EQ(a.Parameter1, b.Parameter1);
    EXPECT_EQ(first->model().PSTHValues, second->model().PSTHValues);
    // And it is the neuron of the seed, not the window's own.
    const MysteryNeuron neuron = drawMysteryNeuron(Seed);
    // The window's parameters equal the drawn neuron's values, not values derived from its own
    // earlier neuron.
    EXPECT_EQ(a.DistanceToSoma, neuron.DistanceToSoma);
    EXPECT_EQ(a.Parameter2, neuron.Parameter2);
}

// While a mystery runs, every neuron editor shows "?", is disabled, and has a concealed, disabled
// bar.
TEST_F(MysteryWindowTest, NeuronEditorsShowAQuestionMarkAndTakeNoInput)
{
    auto window = openWithDialogs();
    window->startMystery(Seed);
    ASSERT_TRUE(window->mysteryActive());
    for (const QString& name : NeuronEdits) {
        EXPECT_EQ(editOf(*window, name).text(), u"?"_s) << name.toStdString();
        EXPECT_FALSE(editOf(*window, name).isEnabled()) << name.toStdString();
        EXPECT_FALSE(trackBarOf(*window, name)->isEnabled()) << name.toStdString();
        EXPECT_TRUE(trackBarOf(*window, name)->concealed()) << name.toStdString();
    }
    // Nothing else that would replace the hidden neuron is at hand.
    EXPECT_FALSE(window->findChild<QPushButton*>(u"ResetNeuronButton"_s)->isEnabled());
    EXPECT_FALSE(window->findChild<QAction*>(u"menuLoadNeuronParameters"_s)->isEnabled());
    EXPECT_FALSE(window->findChild<QAction*>(u"MenuExamples"_s)->isEnabled());
    EXPECT_TRUE(window->findChild<QAction*>(u"MenuRevealMysteryNeuron"_s)->isEnabled());
    EXPECT_TRUE(window->findChild<QPushButton*>(u"GuessMysteryNeuronButton"_s)->isVisible());

    // The stimulus tools work on the hidden neuron, and its editors stay as they are.
    typeAndReturn(*window, u"RadiusOfStimulusEdit"_s, u"12"_s);
    // After the stimulus radius changes and the PSTH is reset, the PSTH matches one computed anew
    // from the model's hidden parameters.
    window->findChild<QPushButton*>(u"ResetPSTHButton"_s)->click();
    EXPECT_EQ(window->model().PSTHValues, computedFrom(window->model().parameters)->PSTHValues);
    for (const QString& name : NeuronEdits)
        EXPECT_EQ(editOf(*window, name).text(), u"?"_s) << name.toStdString();
    // No message was reported during any of these steps.
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join(u'\n').toStdString();
}

// The window shows grey versions of the field and stimulus pictures, while the model keeps the
// coloured field.
TEST_F(MysteryWindowTest, ThePicturesOfTheHiddenFieldAreGrey)
{
    auto window = openWithDialogs();
    window->startMystery(Seed);
    QTabWidget* pages = window->pageControl();

    pages->setCurrentWidget(window->page(Page::ReceptiveField));
    const QImage field = window->outputImage()->picture();
    EXPECT_TRUE(onlyGreys(field));
    // The model's own bitmap has coloured pixels, so the grey comes from the view alone.
    EXPECT_FALSE(onlyGreys(window->model().ReceptiveFieldBitmap));  // the model has its field

    pages->setCurrentWidget(window->page(Page::Stimulus));
    const QImage stimulus = window->outputImage()->picture();
    EXPECT_TRUE(onlyGreys(stimulus));
    std::set<QRgb> colours;
    for (int y = 0; y < stimulus.height(); y += 5)
        for (int x = 0; x < stimulus.width(); x += 5)
            colours.insert(stimulus.pixel(x, y));
    // Sampling every fifth pixel finds exactly two greys, which means the field's structure does
    // not show through.
    EXPECT_EQ(colours.size(), 2u) << "a grey field and the lightened spot";

    // What leaves the window is what it shows.
    window->findChild<QAction*>(u"MenuCopyNeuronFieldImage"_s)->trigger();
    // Copying goes through the same greying as the screen.
    EXPECT_TRUE(onlyGreys(QGuiApplication::clipboard()->image()));
    window->findChild<QAction*>(u"MenuCopyStimulusImage"_s)->trigger();
    // The clipboard's image is converted to the shown picture's format before being compared with
    // it.
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(stimulus.format()), stimulus);
}

// A saved picture of the hidden field is the grey one the window shows; a vector drawing, which
// would carry the field's edge, is refused.
TEST_F(MysteryWindowTest, SavedFieldAndStimulusPicturesGiveNothingAway)
{
    // Each picture is saved first as PNG, which must give a grey file, then with filters 4 and 5,
    // the SVG and PDF, which must each be refused with one message.
    auto window = openWithDialogs();
    window->startMystery(Seed);
    for (const char* command : {"MenuSaveNeuronReceptiveFieldImage", "MenuSaveStimulusImage"}) {
        SCOPED_TRACE(command);
        QAction* save = window->findChild<QAction*>(QString::fromLatin1(command));
        const QString png = folder.filePath(u"saved.png"_s);
        // Removing any earlier file makes the exists check prove that this save wrote it.
        QFile::remove(png);
        dialogs.filterIndex = 1;
        save->trigger();
        ASSERT_TRUE(QFile::exists(png));
        EXPECT_TRUE(onlyGreys(QImage(png)));

        for (const int vector : {4, 5}) {
            // Clearing the messages keeps the count at one for each refused format.
            reporter.messages.clear();
            dialogs.filterIndex = vector;
            save->trigger();
            EXPECT_FALSE(QFile::exists(folder.filePath(vector == 4 ? u"saved.svg"_s : u"saved.pdf"_s)));
            ASSERT_EQ(reporter.messages.size(), 1);
            // The refusal message mentions the mystery, matched case-insensitively.
            EXPECT_TRUE(reporter.messages.front().contains(u"mystery"_s, Qt::CaseInsensitive));
        }
    }
    // A plot's vector file records the exercise's seed in place of the hidden neuron's values.
    dialogs.filterIndex = 4;
    // The PSTH plot may still go out as SVG, carrying MysterySeed and the stimulus settings but
    // none of the five hidden neuron keys.
    window->findChild<QAction*>(u"MenuSavePSTHimage"_s)->trigger();
    QFile svg(folder.filePath(u"saved.svg"_s));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray bytes = svg.readAll();
    EXPECT_TRUE(bytes.contains("\nMysterySeed=" + QByteArray::number(Seed) + '\n'));
    EXPECT_TRUE(bytes.contains("\nRadiusOfStimulus="));
    for (const char* hidden : {"\nDistanceToSoma=", "\nParameter1=", "\nParameter2=", "\nExponentialDecay=",
                               "\nRadiusOfReceptiveField="})
        EXPECT_FALSE(bytes.contains(hidden)) << hidden;
}

// Saving neuron parameters during a mystery is refused before any dialog opens, and closing the
// window writes the user's own neuron to the settings, not the hidden one.
TEST_F(MysteryWindowTest, SavingWritesNoParametersAndTheSettingsKeepTheOwnNeuron)
{
    auto window = openWithDialogs();
    // 23 makes the user's own neuron differ from the default before the mystery starts.
    typeAndReturn(*window, u"DistanceToSomaEdit"_s, u"23"_s);
    const Parameters own = window->model().parameters;
    window->startMystery(Seed);
    const QString saved = folder.filePath(u"saved.txt"_s);

    window->findChild<QAction*>(u"menuSaveNeuronParameters"_s)->trigger();
    EXPECT_FALSE(QFile::exists(saved));
    // The dialog count of 0 shows that the refusal came before any file was asked for.
    EXPECT_EQ(dialogs.asked, 0);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_TRUE(reporter.messages.front().contains(u"mystery"_s, Qt::CaseInsensitive));

    // close() writes the settings; this is checked by reading the INI back.
    ASSERT_TRUE(window->close());
    QSettings settings(settingsPath(), QSettings::IniFormat);
    EXPECT_EQ(settings.value(u"ReceptiveField/DistanceToSoma"_s).toDouble(), own.DistanceToSoma);
    EXPECT_EQ(settings.value(u"ReceptiveField/Parameter1"_s).toDouble(), own.Parameter1);
    EXPECT_EQ(settings.value(u"ReceptiveField/Parameter2"_s).toDouble(), own.Parameter2);
    EXPECT_EQ(settings.value(u"ReceptiveField/ExponentialDecay"_s).toDouble(), own.ExponentialDecay);
    EXPECT_EQ(settings.value(u"ReceptiveField/RadiusOfReceptiveField"_s).toDouble(),
              own.RadiusOfReceptiveField);
}

// A lecturer marks a class from tessaly-batch --mystery-answers: Reveal shows the same values
// for the same seed, the parameters in their editors and the centre's colour in the field.
TEST_F(MysteryWindowTest, RevealShowsTheValuesOfTheAnswerSheet)
{
    // Seed 2 and the fixed seed give two neurons, each checked against the answer line of its own
    // seed.
    for (std::uint64_t seed : {std::uint64_t{2}, Seed}) {
        auto window = openWithDialogs();
        window->startMystery(seed);
        window->revealMystery();
        const QStringList answer =
            QString::fromStdString(mysteryAnswerLine(drawMysteryNeuron(seed))).chopped(1).split(u'\t');
        ASSERT_EQ(answer.size(), 7);
        EXPECT_EQ(answer[0].toULongLong(), seed);
        const QString edits[] = {u"DistanceToSomaEdit"_s, u"ExponentialDecayEdit"_s, u"SpeedEdit"_s,
                                 u"PeriodEdit"_s, u"RadiusOfReceptiveFieldEdit"_s};
        // Columns 1 to 5 follow the order of the edits array; the 1e-9 tolerance absorbs the
        // decimal text.
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(editOf(*window, edits[i]).text().toDouble(), answer[i + 1].toDouble(), 1e-9)
                << edits[i].toStdString();
        const QColor centre = window->model().ReceptiveFieldBitmap.pixelColor(250, 250);
        // The centre pixel (250, 250) counts as ON when its green is larger than its red.
        EXPECT_EQ(answer[6], centre.green() > centre.red() ? u"ON"_s : u"OFF"_s) << seed;
    }
}

TEST_F(MysteryWindowTest, GuessIsJudgedAndRevealRestoresEditorsAndField)
{
    auto window = openWithDialogs();
    window->startMystery(Seed);
    const MysteryNeuron neuron = drawMysteryNeuron(Seed);
    // The guess is wrong on both counts, 10 too large in radius and with the opposite centre type.
    const MysteryGuess guess{neuron.radius + 10.0, !neuron.onCentre};
    window->guessMystery(guess);
    ASSERT_EQ(reporter.messages.size(), 1);
    // The one message is the text that judgeGuess gives for the same guess and the true values.
    EXPECT_EQ(reporter.messages.front(),
              QString::fromStdString(judgeGuess(guess, neuron.radius, neuron.onCentre).text));

    window->revealMystery();
    EXPECT_FALSE(window->mysteryActive());
    // After reveal the editors show the hidden values, where Parameter1 is the speed and
    // Parameter2 the period.
    EXPECT_EQ(editOf(*window, u"DistanceToSomaEdit"_s).text().toDouble(), neuron.DistanceToSoma);
    EXPECT_EQ(editOf(*window, u"SpeedEdit"_s).text().toDouble(), neuron.Parameter1);
    EXPECT_EQ(editOf(*window, u"PeriodEdit"_s).text().toDouble(), neuron.Parameter2);
    EXPECT_EQ(editOf(*window, u"ExponentialDecayEdit"_s).text().toDouble(), neuron.ExponentialDecay);
    EXPECT_NEAR(editOf(*window, u"RadiusOfReceptiveFieldEdit"_s).text().toDouble(), neuron.radius,
                1e-9);
    for (const QString& name : NeuronEdits) {
        EXPECT_FALSE(trackBarOf(*window, name)->concealed());
        // Every bar is uncovered again and every neuron edit is enabled except the field radius,
        // which stays disabled.
        EXPECT_EQ(editOf(*window, name).isEnabled(), name != u"RadiusOfReceptiveFieldEdit"_s);
    }
    // The bar holds the distance truncated to an int.
    EXPECT_EQ(trackBarOf(*window, u"DistanceToSomaEdit"_s)->position(),
              static_cast<int>(neuron.DistanceToSoma));
    EXPECT_TRUE(window->findChild<QPushButton*>(u"ResetNeuronButton"_s)->isEnabled());
    EXPECT_FALSE(window->findChild<QPushButton*>(u"GuessMysteryNeuronButton"_s)->isVisible());

    // The field is shown, with the guess drawn over it: not grey, and not the bare field.
    EXPECT_EQ(window->pageControl()->currentWidget(), window->page(Page::ReceptiveField));
    const QImage shown = window->outputImage()->picture();
    EXPECT_FALSE(onlyGreys(shown));
    // The picture differs from the bare bitmap because the guess is drawn over it.
    EXPECT_NE(shown, window->model().ReceptiveFieldBitmap);
}

// Starting a mystery clears the undo stack, so neither an undo nor a redo from before can bring
// the old neuron back.
TEST_F(MysteryWindowTest, UndoAndRedoNeverReachTheNeuronFromBeforeTheMystery)
{
    auto window = openWithDialogs();
    QAction* undoItem = window->findChild<QAction*>(u"MenuUndo"_s);
    QAction* redoItem = window->findChild<QAction*>(u"MenuRedo"_s);
    // Steps of the own neuron both ways: one to undo, one to redo.
    typeAndReturn(*window, u"DistanceToSomaEdit"_s, u"23"_s);
    // The second step is undone at once, which leaves one step to undo and one to redo.
    typeAndReturn(*window, u"PeriodEdit"_s, u"5"_s);
    undoItem->trigger();
    ASSERT_TRUE(undoItem->isEnabled());
    ASSERT_TRUE(redoItem->isEnabled());

    window->startMystery(Seed);
    const MysteryNeuron neuron = drawMysteryNeuron(Seed);
    auto neuronStaysHidden = [&](const char* when) {
        const Parameters& p = window->model().parameters;
        EXPECT_EQ(p.DistanceToSoma, neuron.DistanceToSoma) << when;
        EXPECT_EQ(p.Parameter1, neuron.Parameter1) << when;
        EXPECT_EQ(p.Parameter2, neuron.Parameter2) << when;
        EXPECT_EQ(p.ExponentialDecay, neuron.ExponentialDecay) << when;
        for (const QString& name : NeuronEdits)
            EXPECT_EQ(editOf(*window, name).text(), u"?"_s) << when << " " << name.toStdString();
    };
    // Both items are disabled and the stack is empty after startMystery; triggering them then
    // changes nothing.
    EXPECT_FALSE(undoItem->isEnabled());
    EXPECT_FALSE(redoItem->isEnabled());
    EXPECT_EQ(window->undoStack().count(), 0);
    undoItem->trigger();
    redoItem->trigger();
    neuronStaysHidden("after undo and redo of steps from before");

    // A step taken on the hidden neuron goes back and forth without showing it.
    const double radiusBefore = window->model().parameters.RadiusOfStimulus;
    typeAndReturn(*window, u"RadiusOfStimulusEdit"_s, u"12"_s);
    // A stimulus change during the mystery is recorded as one step.
    ASSERT_EQ(window->undoStack().count(), 1);
    for (int round = 0; round < 2; ++round) {
        // The field page is made current each round to check that undo and redo keep the field
        // picture grey.
        window->pageControl()->setCurrentWidget(window->page(Page::ReceptiveField));
        undoItem->trigger();
        EXPECT_EQ(window->model().parameters.RadiusOfStimulus, radiusBefore);
        neuronStaysHidden("after undo");
        EXPECT_TRUE(onlyGreys(window->outputImage()->picture()));
        redoItem->trigger();
        EXPECT_EQ(window->model().parameters.RadiusOfStimulus, 12.0);
        neuronStaysHidden("after redo");
        EXPECT_TRUE(onlyGreys(window->outputImage()->picture()));
    }

    // Reveal is no step and keeps the steps of the exercise: undoing one now shows the same,
    // revealed neuron.
    window->revealMystery();
    EXPECT_EQ(window->undoStack().count(), 1);
    undoItem->trigger();
    EXPECT_EQ(window->model().parameters.RadiusOfStimulus, radiusBefore);
    EXPECT_EQ(editOf(*window, u"DistanceToSomaEdit"_s).text().toDouble(), neuron.DistanceToSoma);
    EXPECT_EQ(editOf(*window, u"PeriodEdit"_s).text().toDouble(), neuron.Parameter2);
    // With the only step undone, nothing is left to undo.
    EXPECT_FALSE(undoItem->isEnabled());
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join(u'\n').toStdString();
}

// Without a mystery the field page shows the model's bitmap itself, and the mystery's widgets and
// Guess menu item are hidden or disabled.
TEST_F(MysteryWindowTest, WithoutAMysteryTheWindowShowsAndSavesAsBefore)
{
    auto window = openWithDialogs();
    window->pageControl()->setCurrentWidget(window->page(Page::ReceptiveField));
    EXPECT_EQ(window->outputImage()->picture(), window->model().ReceptiveFieldBitmap);
    for (const char* name : {"GuessMysteryNeuronButton", "RevealMysteryNeuronButton",
                             "MysteryNeuronLabel"})
        EXPECT_FALSE(window->findChild<QWidget*>(QString::fromLatin1(name))->isVisible()) << name;
    EXPECT_FALSE(window->findChild<QAction*>(u"MenuGuessMysteryNeuron"_s)->isEnabled());
}

}  // namespace
}  // namespace tessaly::test
