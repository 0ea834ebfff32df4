// The File and Edit menu commands as the user reaches them: the dialogs answer from a script,
// the files land in the test's own folder, and every message is recorded.
#include "WindowTestSupport.h"

#include "ScriptedFileDialogs.h"

#include "ExportText.h"
#include "FileDialogs.h"
#include "ImageExport.h"
#include "NumberText.h"
#include "OutputImage.h"
#include "SaveCommand.h"
#include "SpikeRaster.h"
#include "SpikeSound.h"
#include "SpikeTrains.h"
#include "WaveFile.h"
#include "TrackBar.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace tessaly::test {
namespace {

using namespace Qt::StringLiterals;

// The full image save filter: PNG, JPG, BMP, SVG and PDF, in that order, with indices counted from
// 1.
const QString ImageFilter = imageSaveFilter();
const QString TextFilter = u"TXT file (*.txt)|*.txt|"_s;

// Busy means the window's own cursor was explicitly set to the wait cursor, or any override cursor
// is active on the application, whatever its shape.
bool showsBusyCursor(const QWidget& window)
{
    return (window.testAttribute(Qt::WA_SetCursor) && window.cursor().shape() == Qt::WaitCursor)
        || QGuiApplication::overrideCursor() != nullptr;
}

// Records the messages and whether the window still showed the busy cursor while each was
// reported.
class CursorAwareReporter : public Reporter {
public:
    // Latches busyWhileReporting once any message arrives while the window looks busy, so a single
    // busy report anywhere in a test is enough to catch it.
    void report(const QString& message) override
    {
        messages.append(message);
        busyWhileReporting = busyWhileReporting || (window && showsBusyCursor(*window));
    }
    QStringList messages;
    // Null until the fixture opens a window. Without a window no busy state is recorded.
    const QWidget* window = nullptr;
    bool busyWhileReporting = false;
};

// Builds windows wired to scripted dialogs and to the cursor-aware reporter, so that every file
// command runs without a real dialog and every message is kept.
class FileCommandTest : public WindowTest {
protected:
    std::unique_ptr<MainWindow> open(const QString& settingsFilePath = {})
    {
        MainWindowOptions options;
        // An empty path means the test's own settings file in the test folder. A non-empty path
        // lets a second window start from another settings file.
        options.settingsFilePath = settingsFilePath.isEmpty() ? settingsPath() : settingsFilePath;
        options.reporter = &messages;
        options.fileDialogs = &dialogs;
        auto window = std::make_unique<MainWindow>(options);
        // Lets the reporter inspect this window's cursor while each message is reported.
        messages.window = window.get();
        window->show();
        // The deferred startup is run before returning, so every test starts from the window as it
        // stands after startup.
        window->runDeferredStartup();
        return window;
    }

    static void trigger(MainWindow& window, const char* actionName)
    {
        auto* action = window.findChild<QAction*>(QString::fromLatin1(actionName));
        ASSERT_NE(action, nullptr) << actionName;
        // Triggering a disabled action would still run its slot, so the enabled state is asserted
        // first, as a user could reach only enabled items.
        ASSERT_TRUE(action->isEnabled()) << actionName;
        action->trigger();
    }

    // Scripts the next save dialog's answer: a file in the test folder and the 1-based index of
    // the chosen filter.
    void chooseSave(const QString& name, int filterIndex = 1)
    {
        dialogs.nextSave = ChosenFile{folder.filePath(name), filterIndex};
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    // A missing or unreadable file reads as empty, so a content check against a missing file fails
    // instead of throwing.
    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Every file of the folder but the settings file.
    QStringList writtenFiles() const
    {
        // Hidden files are listed too, so that nothing written slips past the checks. The settings
        // file is left out because the window itself writes it.
        QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        files.removeAll(u"tessaly.ini"_s);
        return files;
    }

    ScriptedFileDialogs dialogs;
    CursorAwareReporter messages;
};

// Loaded files and clipboard images can come back in another pixel format. Converting both sides
// compares pixels only.
QImage asRgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// Image export

TEST_F(FileCommandTest, EachPlotIsSavedInTheFormatOfTheChosenFilterUnderItsExtension)
{
    struct Case {
        const char* action;
        // A pointer to the Model bitmap that the command must export, read as
        // window->model().*bitmap.
        QImage Model::*bitmap;
        int filterIndex;
        QString chosenName;
        QString writtenName;
        QByteArray header;
    };
    // The chosen extension is replaced by the filter's own: "field.jpg" with filter 1 becomes
    // field.png, "field" with filter 2 gains .jpg, and "field.v2.png" with filter 3 becomes
    // field.v2.bmp, so only the last suffix changes.
    const Case cases[] = {
        {"MenuSaveNeuronReceptiveFieldImage", &Model::ReceptiveFieldBitmap, 1, u"field.jpg"_s,
         u"field.png"_s, "\x89PNG\r\n\x1a\n"},
        {"MenuSaveNeuronReceptiveFieldImage", &Model::ReceptiveFieldBitmap, 2, u"field"_s,
         u"field.jpg"_s, "\xFF\xD8\xFF"},
        {"MenuSaveNeuronReceptiveFieldImage", &Model::ReceptiveFieldBitmap, 3, u"field.v2.png"_s,
         u"field.v2.bmp"_s, "BM"},
        {"MenuSaveStimulusImage", &Model::StimulusBitmap, 1, u"stimulus.bmp"_s,
         u"stimulus.png"_s, "\x89PNG\r\n\x1a\n"},
        {"MenuSaveStimulusImage", &Model::StimulusBitmap, 2, u"stimulus.png"_s,
         u"stimulus.jpg"_s, "\xFF\xD8\xFF"},
        {"MenuSaveStimulusImage", &Model::StimulusBitmap, 3, u"stimulus"_s, u"stimulus.bmp"_s,
         "BM"},
        {"MenuSavePSTHimage", &Model::PSTHBitmap, 1, u"psth"_s, u"psth.png"_s,
         "\x89PNG\r\n\x1a\n"},
        {"MenuSavePSTHimage", &Model::PSTHBitmap, 2, u"psth.bmp"_s, u"psth.jpg"_s,
         "\xFF\xD8\xFF"},
        // Any index but those of PNG, JPEG, SVG and PDF writes BMP.
        {"MenuSavePSTHimage", &Model::PSTHBitmap, 6, u"psth.jpg"_s, u"psth.bmp"_s, "BM"},
    };
    // Every case uses the same window, so each one must clean up the file it wrote.
    auto window = open();
    // Three different pictures, so that a command exporting the wrong one shows.
    ASSERT_NE(window->model().ReceptiveFieldBitmap, window->model().StimulusBitmap);
    ASSERT_NE(window->model().StimulusBitmap, window->model().PSTHBitmap);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.writtenName.toStdString());
        chooseSave(c.chosenName, c.filterIndex);
        trigger(*window, c.action);
        // Every image save offers the same full image filter, whichever plot it exports.
        EXPECT_EQ(dialogs.saveFilters.constLast(), ImageFilter);

        const QString written = path(c.writtenName);
        EXPECT_TRUE(contentOf(written).startsWith(c.header));
        // When the extension was changed, nothing may be written under the name that was typed.
        if (c.chosenName != c.writtenName) {
            EXPECT_FALSE(QFileInfo::exists(path(c.chosenName)));
        }
        const QImage loaded(written);
        // Every plot, and so every exported file, is 500 by 500 pixels.
        EXPECT_EQ(loaded.size(), QSize(500, 500));
        // PNG and BMP are lossless: the file holds the model's picture exactly.
        if (c.filterIndex != 2) {
            // Filter 2 is JPEG, which loses detail, so only the lossless formats are compared
            // pixel for pixel.
            EXPECT_EQ(asRgb(loaded), asRgb(window->model().*c.bitmap));
        }
        // Removed so that each case starts from an empty folder and the final check sees no
        // leftover files.
        QFile::remove(written);
    }
    EXPECT_TRUE(writtenFiles().isEmpty()) << writtenFiles().join(u' ').toStdString();
    EXPECT_TRUE(messages.messages.isEmpty()) << messages.messages.join(u'\n').toStdString();
    // The command has ended, so the busy cursor must be gone.
    EXPECT_FALSE(showsBusyCursor(*window));
}

TEST_F(FileCommandTest, EverySaveCommandAsksBeforeReplacingTheFileItWrites)
{
    struct Case {
        const char* action;
        int filterIndex;
        QString writtenName;   // the chosen "out.dat" with the extension of the file type
        QByteArray writtenMark;  // what the new content holds
    };
    // Every command that writes a file is covered: three images, PSTH data, sound and parameters.
    // The mark is a piece that only freshly written content holds.
    const Case cases[] = {
        {"MenuSaveNeuronReceptiveFieldImage", 1, u"out.png"_s, "\x89PNG"},
        {"MenuSaveStimulusImage", 2, u"out.jpg"_s, "\xFF\xD8\xFF"},
        {"MenuSavePSTHimage", 3, u"out.bmp"_s, "BM"},
        {"MenuSavePSTHdata", 1, u"out.txt"_s, "\r\n1023, "},
        {"MenuSaveSpikesAsSound", 1, u"out.wav"_s, "RIFF"},
        {"menuSaveNeuronParameters", 1, u"out.txt"_s, "[ReceptiveField]\n"},
    };
    // The old content that both the chosen and the written name hold before each command.
    const QByteArray old = "an older file\n";
    auto window = open();
    for (const Case& c : cases) {
        // Each command is run twice: once answering No to the replace question and once answering
        // Yes.
        for (const bool replace : {false, true}) {
            SCOPED_TRACE(std::string(c.action) + (replace ? ", Yes" : ", No"));
            // The chosen name exists too, but is not the file written: nobody asks about it.
            for (const QString& name : {u"out.dat"_s, c.writtenName}) {
                QFile file(path(name));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(old);
            }
            // Cleared so that this run's questions alone are compared.
            dialogs.replaceQuestions.clear();
            dialogs.replaceAnswer = replace;
            chooseSave(u"out.dat"_s, c.filterIndex);
            trigger(*window, c.action);

            // Exactly one question is asked, and it names the file with its final extension, not
            // out.dat.
            EXPECT_EQ(dialogs.replaceQuestions, QStringList{path(c.writtenName)});
            const QByteArray content = contentOf(path(c.writtenName));
            if (replace) {
                EXPECT_TRUE(content.contains(c.writtenMark)) << content.left(40).toStdString();
            } else {
                EXPECT_EQ(content, old);
            }
            // out.dat is never touched, whichever answer was given.
            EXPECT_EQ(contentOf(path(u"out.dat"_s)), old);
            QStringList expectedFiles{u"out.dat"_s, c.writtenName};
            expectedFiles.sort();
            EXPECT_EQ(writtenFiles(), expectedFiles);
            EXPECT_TRUE(messages.messages.isEmpty()) << messages.messages.join(u'\n').toStdString();
            EXPECT_FALSE(showsBusyCursor(*window));
            QFile::remove(path(c.writtenName));
        }
        // A name that is free is written without a question.
        dialogs.replaceQuestions.clear();
        // No answer is scripted: the written name does not exist, so no question may be asked.
        dialogs.replaceAnswer.reset();
        chooseSave(u"fresh.dat"_s, c.filterIndex);
        trigger(*window, c.action);
        EXPECT_TRUE(dialogs.replaceQuestions.isEmpty());
        // The written name is "fresh" plus the extension part of writtenName. For example,
        // "out.wav".mid(3) is ".wav", which gives fresh.wav.
        EXPECT_TRUE(QFileInfo::exists(path(u"fresh"_s + c.writtenName.mid(3))));
        for (const QString& name : writtenFiles())
            QFile::remove(path(name));
    }
    // Across every command, no replace question was ever shown under the busy cursor.
    EXPECT_FALSE(dialogs.busyWhileAsking);
}

// PSTH data

TEST_F(FileCommandTest, StimulusAndPsthExportsBringAStalePlotUpToDateFirst)
{
    // Each case checks that an export taken while a plot is stale first rebuilds that plot, and
    // exports exactly what a fresh computation of the same parameters gives.
    enum class Output { File, Clipboard };
    struct Case {
        const char* action;
        Output output;
        QImage Model::*bitmap;  // null: the PSTH values
    };
    const Case cases[] = {
        {"MenuSavePSTHdata", Output::File, nullptr},
        {"MenuCopyPSTHData", Output::Clipboard, nullptr},
        {"MenuSavePSTHimage", Output::File, &Model::PSTHBitmap},
        {"MenuCopyPSTHImage", Output::Clipboard, &Model::PSTHBitmap},
        {"MenuSaveStimulusImage", Output::File, &Model::StimulusBitmap},
        {"MenuCopyStimulusImage", Output::Clipboard, &Model::StimulusBitmap},
    };
    auto window = open();
    const Model& model = window->model();
    // Raised before each case, 7 and up, so every case makes a real parameter change that leaves
    // both plots stale.
    int period = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // A new neuron on the receptive field page blanks the PSTH and leaves the stimulus and
        // the PSTH to be rebuilt.
        typeAndReturn(*window, u"PeriodEdit"_s, QString::number(++period));
        ASSERT_TRUE(model.StimulusStale);
        ASSERT_TRUE(model.PSTHStale);
        // A copy of the picture before the export, to show afterwards that the command did not
        // redraw the view.
        const QImage shown = window->outputImage()->picture();
        // An independent computation of the current parameters gives the values and bitmaps the
        // export must match.
        const std::unique_ptr<Model> expected = computedFrom(model.parameters);
        // Cleared so that a previous case's clipboard content cannot pass the check.
        QGuiApplication::clipboard()->clear();
        // Filter 1 gives export.txt for PSTH data and export.png for images.
        chooseSave(u"export"_s, 1);

        trigger(*window, c.action);
        // Null bitmap with file output means the PSTH data file. Null bitmap with clipboard output
        // means the PSTH clipboard text. Every other case is an image, read from export.png or
        // from the clipboard.
        if (!c.bitmap && c.output == Output::File) {
            EXPECT_EQ(contentOf(path(u"export.txt"_s)), psthDataFileText(expected->PSTHValues));
        } else if (!c.bitmap) {
            EXPECT_EQ(QGuiApplication::clipboard()->text(), psthClipboardText(expected->PSTHValues));
        } else {
            const QImage exported = c.output == Output::File ? QImage(path(u"export.png"_s))
                                                             : QGuiApplication::clipboard()->image();
            EXPECT_EQ(asRgb(exported), asRgb((*expected).*c.bitmap));
        }
        // The rebuild clears the stale flag of the plot that was exported: StimulusStale for the
        // stimulus cases and PSTHStale for all the others.
        EXPECT_FALSE(c.bitmap == &Model::StimulusBitmap ? model.StimulusStale : model.PSTHStale);
        // The page and what the output image shows stay as they were.
        EXPECT_EQ(window->pageControl()->currentWidget(), window->page(Page::ReceptiveField));
        // The rebuild happens out of view: the page and the picture shown are unchanged.
        EXPECT_EQ(window->outputImage()->picture(), shown);
        EXPECT_TRUE(messages.messages.isEmpty()) << messages.messages.join(u'\n').toStdString();
        for (const QString& name : writtenFiles())
            QFile::remove(path(name));
    }
}

TEST_F(FileCommandTest, APsthThatCannotBeBroughtUpToDateIsNotExported)
{
    auto window = open();
    typeAndReturn(*window, u"PeriodEdit"_s, u"7"_s);
    // As it stands while the user is still typing: the rebuild reads the neuron's edits.
    editOf(*window, u"PeriodEdit"_s).setText(QString());
    // Something to keep on the clipboard, so the test can show that the failing copy commands left
    // it alone.
    QGuiApplication::clipboard()->setText(u"kept"_s);
    for (const char* action : {"MenuSavePSTHdata", "MenuCopyPSTHData", "MenuSavePSTHimage",
                               "MenuCopyPSTHImage", "MenuSaveStimulusImage"}) {
        SCOPED_TRACE(action);
        messages.messages.clear();
        chooseSave(u"export"_s, 1);
        trigger(*window, action);
        // Each command reports exactly one message, naming the empty text as an invalid float.
        EXPECT_EQ(messages.messages, QStringList{u"\"\" is an invalid float"_s});
    }
    // No save dialog was ever opened, so the failure is found before the user is asked for a file.
    EXPECT_TRUE(dialogs.saveFilters.isEmpty());
    EXPECT_TRUE(writtenFiles().isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"kept"_s);
    // A failed rebuild leaves the PSTH stale.
    EXPECT_TRUE(window->model().PSTHStale);
}

TEST_F(FileCommandTest, PsthDataOfAComputedPsthHasOneCrlfLinePerBin)
{
    auto window = open();
    chooseSave(u"psth"_s);
    trigger(*window, "MenuSavePSTHdata");
    const QByteArray text = contentOf(path(u"psth.txt"_s));
    // The data file text is the same text that psthDataFileText builds from the model's values.
    EXPECT_EQ(text, psthDataFileText(window->model().PSTHValues));
    EXPECT_EQ(text.count("\r\n"), 1024);
    // The count of line feeds equals the count of CRLF pairs, so every line ends with CRLF and
    // none with a bare line feed.
    EXPECT_EQ(text.count('\n'), 1024);
    const QList<QByteArray> lines = text.split('\n');
    // 1024 lines plus the empty piece after the final line feed.
    ASSERT_EQ(lines.size(), 1025);
    EXPECT_TRUE(lines.constFirst().startsWith("0, "));
    EXPECT_TRUE(lines[1023].startsWith("1023, ")) << lines[1023].toStdString();
    // Split at '\n', each line keeps the '\r' of its CRLF.
    EXPECT_TRUE(lines[1023].endsWith('\r'));
    EXPECT_TRUE(lines.constLast().isEmpty());
    // Not all zeros: the computed response itself was written.
    EXPECT_NE(text, psthDataFileText(std::vector<double>(1024, 0.0)));
}

// Clipboard

TEST_F(FileCommandTest, CopyPsthDataPutsTabSeparatedLinesAndThreeNulsOnTheClipboard)
{
    auto window = open();
    // The PSTH is computed at startup, so the copy needs no rebuild first.
    trigger(*window, "MenuCopyPSTHData");
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_EQ(text, psthClipboardText(window->model().PSTHValues));
    // The text ends with the final line's CRLF followed by three NUL characters, and these are the
    // only NULs in it.
    ASSERT_TRUE(text.endsWith(u"\r\n"_s + QString(3, QChar(u'\0'))));
    EXPECT_EQ(text.count(u"\r\n"_s), 1024);
    EXPECT_EQ(text.count(QChar(u'\0')), 3);
    // Each line is the bin number, a tab, and a space before the value.
    EXPECT_TRUE(text.startsWith(u"0\t "_s));
    EXPECT_TRUE(text.contains(u"\r\n1023\t "_s));
}

TEST_F(FileCommandTest, CopyImageCommandsPutTheirPlotOnTheClipboard)
{
    const std::pair<const char*, QImage Model::*> cases[] = {
        {"MenuCopyNeuronFieldImage", &Model::ReceptiveFieldBitmap},
        {"MenuCopyStimulusImage", &Model::StimulusBitmap},
        {"MenuCopyPSTHImage", &Model::PSTHBitmap},
    };
    auto window = open();
    for (const auto& [action, bitmap] : cases) {
        SCOPED_TRACE(action);
        // Cleared so that an image left by the previous case cannot pass.
        QGuiApplication::clipboard()->clear();
        trigger(*window, action);
        const QImage copied = QGuiApplication::clipboard()->image();
        // The copied image is the full 500 by 500 plot, equal in pixels to the model's bitmap.
        EXPECT_EQ(copied.size(), QSize(500, 500));
        EXPECT_EQ(asRgb(copied), asRgb(window->model().*bitmap));
    }
}

TEST_F(FileCommandTest, PsthImageExportsShowTheRasterWhileTheWindowShowsIt)
{
    auto window = open();
    window->pageControl()->setCurrentWidget(window->page(Page::PSTH));
    // The plain PSTH bitmap, taken before the raster is shown, to compare against once the raster
    // is hidden again.
    const QImage plain = window->model().PSTHBitmap;
    auto* rasterBox = window->findChild<QCheckBox*>(u"ShowSpikeRasterCheckBox"_s);
    ASSERT_NE(rasterBox, nullptr);
    rasterBox->setChecked(true);
    // The raster picture is built independently from the default parameters, trials, seed and
    // milliseconds per unit, which the window uses as well.
    const auto model = computedFrom(DefaultParameters);
    const QImage withRaster = psthPlotWithRaster(
        model->PSTHBitmap, drawSpikeTrains(*model, DefaultTrials, DefaultSpikeSeed, DefaultMsPerUnit),
        DefaultParameters.TimeScale * DefaultMsPerUnit);
    // The window shows the plot with the raster, so this is what the exports must match.
    ASSERT_EQ(window->outputImage()->picture(), withRaster);

    chooseSave(u"raster.png"_s);
    trigger(*window, "MenuSavePSTHimage");
    EXPECT_EQ(asRgb(QImage(path(u"raster.png"_s))), asRgb(withRaster));
    trigger(*window, "MenuCopyPSTHImage");
    EXPECT_EQ(asRgb(QGuiApplication::clipboard()->image()), asRgb(withRaster));

    // With the raster hidden, both exports fall back to the plain bitmap.
    rasterBox->setChecked(false);
    chooseSave(u"plain.png"_s);
    trigger(*window, "MenuSavePSTHimage");
    EXPECT_EQ(asRgb(QImage(path(u"plain.png"_s))), asRgb(plain));
    trigger(*window, "MenuCopyPSTHImage");
    EXPECT_EQ(asRgb(QGuiApplication::clipboard()->image()), asRgb(plain));
    EXPECT_TRUE(messages.messages.isEmpty()) << messages.messages.join(u'\n').toStdString();
}

// Sound

TEST_F(FileCommandTest, SaveSpikesAsSoundWritesTheTrialsClicksAsAWaveFile)
{
    auto window = open();
    // From any page: the PSTH is brought up to date first.
    window->pageControl()->setCurrentWidget(window->page(Page::ReceptiveField));
    // No extension is typed, and the only filter, WAV, supplies .wav.
    chooseSave(u"clicks"_s);
    trigger(*window, "MenuSaveSpikesAsSound");
    EXPECT_EQ(dialogs.saveFilters.constLast(), u"WAV sound (*.wav)|*.wav|"_s);
    // The expected sound is built from the default model with the same trials, seed and
    // milliseconds per unit, then compared with the file byte for byte.
    const auto model = computedFrom(DefaultParameters);
    EXPECT_EQ(contentOf(path(u"clicks.wav"_s)),
              waveFileBytes(spikeSoundSamples(*model, DefaultTrials, DefaultSpikeSeed, DefaultMsPerUnit),
                            SoundSampleRate));
    EXPECT_TRUE(messages.messages.isEmpty()) << messages.messages.join(u'\n').toStdString();
}

// Cancelled dialogs and failures

TEST_F(FileCommandTest, ACancelledDialogChangesNothing)
{
    auto window = open();
    typeAndReturn(*window, u"PeriodEdit"_s, u"7"_s);
    const Parameters before = window->model().parameters;
    const QImage shown = window->outputImage()->picture();
    // With no scripted answer, every save and open dialog returns as cancelled.
    dialogs.nextSave.reset();
    dialogs.nextOpen.reset();
    for (const char* action : {"menuSaveNeuronParameters", "MenuSaveNeuronReceptiveFieldImage",
                               "MenuSaveStimulusImage", "MenuSavePSTHimage", "MenuSavePSTHdata",
                               "menuLoadNeuronParameters"})
        trigger(*window, action);
    // Each save command offered its own filter before the cancel: text for parameters and PSTH
    // data, and images for the three plots.
    EXPECT_EQ(dialogs.saveFilters,
              (QStringList{TextFilter, ImageFilter, ImageFilter, ImageFilter, TextFilter}));
    EXPECT_EQ(dialogs.openFilters, QStringList{TextFilter});
    EXPECT_TRUE(writtenFiles().isEmpty());
    EXPECT_TRUE(messages.messages.isEmpty());
    // The cancelled load left the typed period and the page alone.
    EXPECT_EQ(window->model().parameters.Parameter2, before.Parameter2);
    EXPECT_EQ(window->model().parameters.ActivePage, before.ActivePage);
    EXPECT_EQ(window->outputImage()->picture(), shown);
    // The title shows no load in progress.
    EXPECT_EQ(window->windowTitle(), u"Tessaly"_s);
    EXPECT_FALSE(showsBusyCursor(*window));
}

TEST_F(FileCommandTest, AFileThatCannotBeWrittenGivesOneMessageNamingItAndTheWindowGoesOn)
{
    // The folder is a plain file, so nothing can be created in it, not even by root.
    {
        // Creates a plain file where the exports expect a folder.
        QFile blocker(path(u"not-a-folder"_s));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    struct Case {
        const char* action;
        int filterIndex;
        QString writtenName;
    };
    const Case cases[] = {
        {"MenuSaveNeuronReceptiveFieldImage", 1, u"not-a-folder/out.png"_s},
        {"MenuSaveStimulusImage", 2, u"not-a-folder/out.jpg"_s},
        {"MenuSavePSTHimage", 3, u"not-a-folder/out.bmp"_s},
        {"MenuSavePSTHdata", 1, u"not-a-folder/out.txt"_s},
        {"menuSaveNeuronParameters", 1, u"not-a-folder/out.txt"_s},
    };
    auto window = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        messages.messages.clear();
        // out.dat is chosen, and each command writes the same base name with its own extension
        // inside the blocked folder.
        chooseSave(u"not-a-folder/out.dat"_s, c.filterIndex);
        trigger(*window, c.action);
        // Exactly one message for each failed write.
        ASSERT_EQ(messages.messages.size(), 1);
        // The message names the file with native separators and with the extension that was
        // actually written.
        EXPECT_TRUE(messages.messages.constFirst().contains(
            QDir::toNativeSeparators(path(c.writtenName))))
            << messages.messages.constFirst().toStdString();
        EXPECT_FALSE(showsBusyCursor(*window));
    }
    // Across every failure, the busy cursor was gone before each message was reported.
    EXPECT_FALSE(messages.busyWhileReporting);
    // Only the blocking file exists. None of the failed writes left anything behind.
    EXPECT_EQ(writtenFiles(), QStringList{u"not-a-folder"_s});

    // Still working: the next command with a good name succeeds.
    messages.messages.clear();
    // The window still works after the failures: the next save with a good name succeeds and
    // reports nothing.
    chooseSave(u"after.png"_s, 1);
    trigger(*window, "MenuSavePSTHimage");
    EXPECT_TRUE(QFileInfo::exists(path(u"after.png"_s)));
    EXPECT_TRUE(messages.messages.isEmpty());
}

// Parameter files

TEST_F(FileCommandTest, ASavedGratingLoadsBackAsItWasSavedInTheNextRun)
{
    QByteArray savedText;
    Parameters saved;
    {
        auto window = open();
        // The grating stimulus, inverted, rotated by 30 degrees, and every other changed value, so
        // the load in the second window can be told apart from its defaults.
        window->findChild<QRadioButton*>(u"GratingStimulusRadioButton"_s)->click();
        window->findChild<QCheckBox*>(u"InvertedStimulusCheckBox"_s)->click();
        typeAndReturn(*window, u"RotationOfStimulusEdit"_s, u"30"_s);
        typeAndReturn(*window, u"RadiusOfStimulusEdit"_s, u"50"_s);
        typeAndReturn(*window, u"StimulusXOffsetEdit"_s, u"12"_s);
        // No minus sign gets through the edit's key filter: the bar goes below zero.
        trackBarOf(*window, u"StimulusYOffsetEdit"_s)->setPosition(-40);
        // The period edit writes Parameter2, which is checked below as Parameter2=7.
        typeAndReturn(*window, u"PeriodEdit"_s, u"7"_s);
        typeAndReturn(*window, u"ExponentialDecayEdit"_s, u"0.075"_s);
        typeAndReturn(*window, u"SpontaneousActivityEdit"_s, u"20"_s);
        typeAndReturn(*window, u"TimeScaleEdit"_s, u"0.5"_s);
        ASSERT_TRUE(messages.messages.isEmpty()) << messages.messages.join(u'\n').toStdString();
        saved = window->model().parameters;
        ASSERT_EQ(saved.StimulusType, GratingStimulus);
        ASSERT_EQ(saved.StimulusRotationAngle, 30.0);

        // "set.ini" with the text filter is written as set.txt, the only file listed afterwards.
        chooseSave(u"set.ini"_s);
        trigger(*window, "menuSaveNeuronParameters");
        EXPECT_EQ(dialogs.saveFilters.constLast(), TextFilter);
        EXPECT_EQ(writtenFiles(), QStringList{u"set.txt"_s});
        savedText = contentOf(path(u"set.txt"_s));
    }
    EXPECT_TRUE(savedText.startsWith("[ReceptiveField]\n")) << savedText.toStdString();
    // The stimulus type is written in both forms, as the two radio flags and as StimulusType=2,
    // and the rotation is written under both keys.
    for (const char* line : {"Parameter2=7\n", "CircularStimulus=0\n", "GratingStimulus=1\n",
                             "RotationOfStimulus=30\n", "InvertedStimulus=1\n",
                             "StimulusXOffset=12\n", "ExponentialDecay=0.075\n", "StimulusYOffset=-40\n", "StimulusType=2\n",
                             "StimulusRotationAngle=30\n", "TimeScale=0.5\n"})
        EXPECT_TRUE(savedText.contains(line)) << line;
    // The sections come in a fixed order, with [Stimulus] before [PSTH].
    EXPECT_LT(savedText.indexOf("[Stimulus]"), savedText.indexOf("[PSTH]"));

    // The next run starts from its own defaults and loads the file.
    const QString otherSettings = path(u"other.ini"_s);
    // A second settings file, so that the new window starts from the program's defaults and not
    // from the first window's saved settings.
    auto window = open(otherSettings);
    ASSERT_EQ(window->model().parameters.StimulusType, CircularStimulus);
    dialogs.nextOpen = path(u"set.txt"_s);
    // Records each title change, to show the load sets the loading title and then puts the plain
    // title back.
    QSignalSpy titles(window.get(), &QWidget::windowTitleChanged);
    trigger(*window, "menuLoadNeuronParameters");
    EXPECT_TRUE(messages.messages.isEmpty()) << messages.messages.join(u'\n').toStdString();
    // Exactly two changes: "Loading... Tessaly" while loading, then "Tessaly" again.
    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(titles[0][0].toString(), u"Loading... Tessaly"_s);
    EXPECT_EQ(titles[1][0].toString(), u"Tessaly"_s);

    const Parameters& p = window->model().parameters;
    EXPECT_EQ(p.StimulusType, GratingStimulus);
    EXPECT_EQ(p.StimulusRotationAngle, 30.0);
    EXPECT_EQ(p.InvertedStimulus, 1);
    EXPECT_EQ(p.RadiusOfStimulus, saved.RadiusOfStimulus);
    EXPECT_EQ(p.StimulusXOffset, 12.0);
    EXPECT_EQ(p.StimulusYOffset, -40.0);
    EXPECT_EQ(p.Parameter2, 7.0);
    EXPECT_EQ(p.ExponentialDecay, 0.075);
    EXPECT_EQ(p.SpontaneousActivity, 20.0);
    EXPECT_EQ(p.TimeScale, 0.5);
    EXPECT_EQ(p.RadiusOfReceptiveField, saved.RadiusOfReceptiveField);
    // The window shows it, as the first run did.
    EXPECT_TRUE(window->findChild<QRadioButton*>(u"GratingStimulusRadioButton"_s)->isChecked());
    // The controls show the loaded values, including the negative Y offset in its edit.
    EXPECT_TRUE(window->findChild<QCheckBox*>(u"InvertedStimulusCheckBox"_s)->isChecked());
    EXPECT_EQ(editOf(*window, u"RotationOfStimulusEdit"_s).text(), u"30"_s);
    EXPECT_EQ(editOf(*window, u"StimulusYOffsetEdit"_s).text(), u"-40"_s);
    EXPECT_EQ(editOf(*window, u"PeriodEdit"_s).text(), u"7"_s);
    // The load rebuilds the PSTH, so it is not left stale.
    EXPECT_FALSE(window->model().PSTHStale);
    // A parameter file holds no page: the receptive field page is selected.
    EXPECT_EQ(p.ActivePage, 1);
    EXPECT_EQ(window->pageControl()->currentWidget(), window->page(Page::ReceptiveField));
}

TEST_F(FileCommandTest, SavingOntoAnExistingFileUpdatesItInPlace)
{
    {
        QFile existing(path(u"params.txt"_s));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        // A file with a section and a key that the program does not use, and with the stimulus
        // radius in the middle of its section.
        existing.write("[Notes]\nowner=lab 3\n\n[Stimulus]\nColour=blue\nRadiusOfStimulus=1\n");
    }
    auto window = open();
    // The typed "36.50" is stored as the number, and is written back as 36.5.
    typeAndReturn(*window, u"RadiusOfStimulusEdit"_s, u"36.50"_s);
    chooseSave(u"params"_s);
    // The file exists, so its replacement is asked about and accepted.
    dialogs.replaceAnswer = true;
    trigger(*window, "menuSaveNeuronParameters");
    EXPECT_EQ(dialogs.replaceQuestions, QStringList{path(u"params.txt"_s)});
    const QByteArray text = contentOf(path(u"params.txt"_s));
    // The unknown section, its key and the untouched key keep their place and text. Only the
    // radius value changes, where it stands.
    EXPECT_TRUE(text.startsWith("[Notes]\nowner=lab 3\n\n[Stimulus]\nColour=blue\nRadiusOfStimulus=36.5\n"))
        << text.toStdString();
    // The key is updated in place, not added a second time.
    EXPECT_EQ(text.count("RadiusOfStimulus="), 1);
    // Sections that the file lacked are added.
    EXPECT_TRUE(text.contains("[ReceptiveField]\n"));
    EXPECT_EQ(writtenFiles(), QStringList{u"params.txt"_s});
}

TEST_F(FileCommandTest, ARotationTypedButNotAppliedIsSavedAndLoadsBack)
{
    {
        auto window = open();
        window->findChild<QRadioButton*>(u"GratingStimulusRadioButton"_s)->click();
        typeAndReturn(*window, u"RotationOfStimulusEdit"_s, u"30"_s);
        // Typed, not yet applied: the model still holds 30.
        editOf(*window, u"RotationOfStimulusEdit"_s).setText(u"75.0"_s);
        // The edit reads "75.0", but the model still has 30. The save must take the edit's text.
        ASSERT_EQ(window->model().parameters.StimulusRotationAngle, 30.0);
        chooseSave(u"rotated"_s);
        trigger(*window, "menuSaveNeuronParameters");
        ASSERT_TRUE(messages.messages.isEmpty()) << messages.messages.join(u'\n').toStdString();
    }
    const QByteArray text = contentOf(path(u"rotated.txt"_s));
    // "75.0" is written as 75, under both rotation keys.
    EXPECT_TRUE(text.contains("RotationOfStimulus=75\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("StimulusRotationAngle=75\n")) << text.toStdString();

    // A fresh window with its own settings file, so the load alone sets the rotation.
    auto window = open(path(u"other.ini"_s));
    dialogs.nextOpen = path(u"rotated.txt"_s);
    trigger(*window, "menuLoadNeuronParameters");
    EXPECT_EQ(window->model().parameters.StimulusType, GratingStimulus);
    EXPECT_EQ(window->model().parameters.StimulusRotationAngle, 75.0);
    // The loaded rotation fills the edit as "75".
    EXPECT_EQ(editOf(*window, u"RotationOfStimulusEdit"_s).text(), u"75"_s);
}

TEST_F(FileCommandTest, SaveWithAnEditThatHoldsNoNumberWritesNothing)
{
    struct Case {
        QString editName;
        QString text;
    };
    // Early and last in the order of the file.
    const Case cases[] = {{u"ExponentialDecayEdit"_s, u"0,05"_s},
                          {u"TimeScaleEdit"_s, u""_s}};
    // The existing file that must survive a failed save unchanged.
    const QByteArray existing = "[PSTH]\nTimeScale=0.9\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editName.toStdString());
        {
            QFile file(path(u"kept.txt"_s));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(existing);
        }
        messages.messages.clear();
        // A new window for each case, so the bad text of the previous case is not carried over.
        auto window = open();
        // As it stands while the user is still typing: the edits check their text on leaving.
        editOf(*window, c.editName).setText(c.text);
        // One save over the existing kept.txt and one to a new name. Each must fail before
        // writing.
        for (const QString& name : {u"kept"_s, u"fresh"_s}) {
            chooseSave(name);
            trigger(*window, "menuSaveNeuronParameters");
        }
        // One message for each save, each naming the bad text. "0,05" has a comma and the empty
        // text has no digits, and neither is read as a number.
        EXPECT_EQ(messages.messages,
                  QStringList(2, u"\"%1\" is an invalid float"_s.arg(c.text)));
        // Whether the bad value comes early or last in the file, kept.txt is left exactly as it
        // was.
        EXPECT_EQ(contentOf(path(u"kept.txt"_s)), existing);
        EXPECT_FALSE(QFileInfo::exists(path(u"fresh.txt"_s)));
    }
}

TEST_F(FileCommandTest, LoadingASettingsFileRestoresThePageAndTheAveragingRange)
{
    const QString settingsFile = path(u"lab.ini"_s);
    {
        QFile file(settingsFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A full settings file: the active page, the averaging range of the experiment and a
        // graphics engine key among the parameters.
        file.write("[TessalyDemo]\nActivePage=3\n\n"
                   "[ReceptiveField]\nRadiusOfReceptiveField=106\nDistanceToSoma=20\n\n"
                   "[Stimulus]\nRadiusOfStimulus=44\nStimulusType=2\nStimulusRotationAngle=15\n\n"
                   "[CircularStimulusExperiment]\nturn_off_signal_PSTH_response=195\n"
                   "begin_PSTH_circular_stimulus_of_variable_radius_experiment=5\n"
                   "end_PSTH_circular_stimulus_of_variable_radius_experiment=20\n\n"
                   "[LinuxGraphicsEngine]\nlinux_graphics_engine=2\n");
    }
    auto window = open();
    dialogs.nextOpen = settingsFile;
    // The settings file is loaded through the same parameter load command.
    trigger(*window, "menuLoadNeuronParameters");
    EXPECT_TRUE(messages.messages.isEmpty()) << messages.messages.join(u'\n').toStdString();

    const Parameters& p = window->model().parameters;
    // Unlike a parameter file, a settings file carries its page, and page 3 is the PSTH page.
    EXPECT_EQ(p.ActivePage, 3);
    EXPECT_EQ(window->pageControl()->currentWidget(), window->page(Page::PSTH));
    EXPECT_EQ(p.begin_PSTH_circular_stimulus_of_variable_radius_experiment, 5);
    EXPECT_EQ(p.end_PSTH_circular_stimulus_of_variable_radius_experiment, 20);
    // The range reaches both its edits and the end's track bar.
    EXPECT_EQ(editOf(*window, u"PSTHbeginLabeledEdit"_s).text(), u"5"_s);
    EXPECT_EQ(editOf(*window, u"PSTHendLabeledEdit"_s).text(), u"20"_s);
    EXPECT_EQ(trackBarOf(*window, u"PSTHendLabeledEdit"_s)->position(), 20);
    EXPECT_EQ(p.DistanceToSoma, 20.0);
    EXPECT_EQ(p.RadiusOfStimulus, 44.0);
    EXPECT_EQ(p.StimulusType, GratingStimulus);
    EXPECT_EQ(p.StimulusRotationAngle, 15.0);
    // The drawing method is the program's own setting, not part of a parameter set.
    EXPECT_EQ(window->model().GraphicsEngine, DefaultGraphicsEngine);
    EXPECT_EQ(window->windowTitle(), u"Tessaly"_s);
}

// 1 MiB: the largest file the window reads as a parameter file.
constexpr qsizetype SizeLimit = 1024 * 1024;

// A real parameter set followed by a comment, size bytes in all.
QByteArray paddedParameterFile(const QByteArray& keys, qsizetype size)
{
    // Appends ';' and then fills with '-' until the text is exactly size bytes. For example, 30
    // bytes of keys become 31 bytes of text, followed by size minus 31 dashes.
    QByteArray text = keys + ';';
    return text + QByteArray(size - text.size(), '-');
}

TEST_F(FileCommandTest, AFileWithOneParameterLoadsAndTheOthersTakeTheirDefaults)
{
    // Exactly at the size limit: still read.
    {
        QFile file(path(u"inverted.txt"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Exactly SizeLimit bytes, the largest size that is still read.
        file.write(paddedParameterFile("[Stimulus]\nInvertedStimulus=1\n", SizeLimit));
    }
    // The user's changes of stimulus type, period, time scale and page must all give way to the
    // defaults that the file does not set.
    auto window = open();
    window->findChild<QRadioButton*>(u"GratingStimulusRadioButton"_s)->click();
    typeAndReturn(*window, u"PeriodEdit"_s, u"7"_s);
    typeAndReturn(*window, u"TimeScaleEdit"_s, u"0.5"_s);
    window->pageControl()->setCurrentWidget(window->page(Page::Stimulus));

    // The file sets only InvertedStimulus. Every other parameter takes its default, not the value
    // the window had before.
    dialogs.nextOpen = path(u"inverted.txt"_s);
    trigger(*window, "menuLoadNeuronParameters");
    EXPECT_TRUE(messages.messages.isEmpty()) << messages.messages.join(u'\n').toStdString();

    const Parameters& p = window->model().parameters;
    EXPECT_EQ(p.InvertedStimulus, 1);
    EXPECT_EQ(p.Parameter2, DefaultParameters.Parameter2);
    EXPECT_EQ(p.TimeScale, DefaultParameters.TimeScale);
    EXPECT_EQ(p.StimulusType, CircularStimulus);
    EXPECT_EQ(p.ActivePage, 1);
    EXPECT_EQ(window->pageControl()->currentWidget(), window->page(Page::ReceptiveField));
    EXPECT_TRUE(window->findChild<QRadioButton*>(u"CircularStimulusRadioButton"_s)->isChecked());
    EXPECT_TRUE(window->findChild<QCheckBox*>(u"InvertedStimulusCheckBox"_s)->isChecked());
    // The edits show the defaults, 13 for the period and 0.3 for the time scale.
    EXPECT_EQ(editOf(*window, u"PeriodEdit"_s).text(), u"13"_s);
    EXPECT_EQ(editOf(*window, u"TimeScaleEdit"_s).text(), u"0.3"_s);
    EXPECT_EQ(window->windowTitle(), u"Tessaly"_s);
}

TEST_F(FileCommandTest, ALoadThatIsRefusedIsReportedAndChangesNothing)
{
    struct Case {
        QString name;
        std::optional<QByteArray> content;  // nothing: made otherwise, or missing
        QString message;                    // "%1": the path; empty: any message naming it
    };
    // The message for a file that is read but holds no parameters that the program knows.
    const QString noParameters = u"The file \"%1\" holds no Tessaly neuron parameters."_s;
    const QString tooLarge = u"The file \"%1\" is too large to be a Tessaly parameter file."_s;
    // Refusals: a missing file, a folder, text that is not in ini form, an empty file, a known key
    // in the wrong section (TimeScale under [Stimulus]) and a file one byte over the limit.
    const Case cases[] = {
        {u"missing.txt"_s, std::nullopt, {}},
        {u"a-folder.txt"_s, std::nullopt, {}},
        {u"notes.md"_s, "# Shopping\n- milk = 2\n[not a section\n", noParameters},
        {u"empty.txt"_s, "", noParameters},
        {u"elsewhere.txt"_s, "[Stimulus]\nTimeScale=0.5\n", noParameters},
        {u"large.txt"_s, paddedParameterFile("[PSTH]\nTimeScale=0.5\n", SizeLimit + 1), tooLarge},
    };
    // A folder named like a text file, so the dialog hands back a path that cannot be read as a
    // file.
    QDir(folder.path()).mkdir(u"a-folder.txt"_s);
    auto window = open();
    window->findChild<QRadioButton*>(u"GratingStimulusRadioButton"_s)->click();
    typeAndReturn(*window, u"PeriodEdit"_s, u"7"_s);
    window->pageControl()->setCurrentWidget(window->page(Page::Stimulus));
    const Parameters before = window->model().parameters;
    const QImage shown = window->outputImage()->picture();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The missing and folder cases write nothing, so the path names no readable file.
        if (c.content) {
            QFile file(path(c.name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*c.content);
        }
        messages.messages.clear();
        // A new spy for each case. A refused load must not even set the loading title.
        QSignalSpy titles(window.get(), &QWidget::windowTitleChanged);
        dialogs.nextOpen = path(c.name);
        trigger(*window, "menuLoadNeuronParameters");

        // Messages name paths with native separators.
        const QString shownPath = QDir::toNativeSeparators(path(c.name));
        ASSERT_EQ(messages.messages.size(), 1);
        // An empty expected message means any text that names the path will do.
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.messages.constFirst().contains(shownPath))
                << messages.messages.constFirst().toStdString();
        } else {
            EXPECT_EQ(messages.messages.constFirst(), c.message.arg(shownPath));
        }
        const Parameters& p = window->model().parameters;
        EXPECT_EQ(p.Parameter2, before.Parameter2);
        EXPECT_EQ(p.StimulusType, GratingStimulus);
        EXPECT_EQ(p.TimeScale, before.TimeScale);
        EXPECT_EQ(p.ActivePage, before.ActivePage);
        EXPECT_EQ(editOf(*window, u"PeriodEdit"_s).text(), u"7"_s);
        EXPECT_TRUE(window->findChild<QRadioButton*>(u"GratingStimulusRadioButton"_s)->isChecked());
        EXPECT_EQ(window->pageControl()->currentWidget(), window->page(Page::Stimulus));
        EXPECT_EQ(window->outputImage()->picture(), shown);
        // No title change: the load was refused before any loading began.
        EXPECT_EQ(titles.size(), 0);
        EXPECT_EQ(window->windowTitle(), u"Tessaly"_s);
    }
}

TEST_F(FileCommandTest, LoadDuringAnExperimentRunDoesNothing)
{
    {
        QFile other(path(u"other.txt"_s));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        // Parameter2=5 differs from the default, so a load that slipped through would show.
        other.write("[ReceptiveField]\nParameter2=5\n");
    }
    auto window = open();
    dialogs.nextOpen = path(u"other.txt"_s);
    // Shows that the queued call really ran during the run, and not before or after it.
    bool ranDuringRun = false;
    // Queued: it runs in the pause after the first radius. The menu item is disabled during a
    // run; the signal reaches the command all the same, as a shortcut's would.
    QTimer::singleShot(0, window.get(), [&] {
        // Emitting triggered directly reaches the load command although the menu item is disabled,
        // as a shortcut's signal would.
        ranDuringRun = window->experimentRunning();
        // If the call ran before the experiment started, ranDuringRun would be false and the test
        // would fail.
        Q_EMIT window->findChild<QAction*>(u"menuLoadNeuronParameters"_s)->triggered();
    });
    window->findChild<QPushButton*>(u"CircularStimulusOfVariableRadiusExperimentButton"_s)
        ->click();
    // Waits for the run to end, with a time limit.
    ASSERT_TRUE(waitFor([&] { return !window->experimentRunning(); }));
    EXPECT_TRUE(ranDuringRun);
    // No open dialog was shown, so the command refused before asking for a file.
    EXPECT_TRUE(dialogs.openFilters.isEmpty());
    EXPECT_EQ(window->model().parameters.Parameter2, DefaultParameters.Parameter2);
    EXPECT_TRUE(messages.messages.isEmpty()) << messages.messages.join(u'\n').toStdString();

    // Afterwards it loads as always.
    trigger(*window, "menuLoadNeuronParameters");
    // The scripted open answer is still pending from before, since the refused load never used it.
    EXPECT_EQ(window->model().parameters.Parameter2, 5.0);
}

// The one way every save command writes: question, busy cursor, message.

TEST(SaveCommand, TheWholeApplicationIsBusyWhileWritingAndNeverOverAQuestionOrAMessage)
{
    // saveFile is tested directly here, with no window: only the scripted dialogs and a writer
    // callback.
    QTemporaryDir folder;
    const QString existing = folder.filePath(u"existing.txt"_s);
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    struct Case {
        const char* name;
        QString fileName;
        std::optional<bool> answer;  // nothing: no question expected
        std::optional<QString> writeError;
        bool written;
    };
    // The writer writes nothing, so new.txt never exists and every case using it goes without a
    // question. existing.txt stays, so each case using it is asked about.
    const Case cases[] = {
        {"new file", folder.filePath(u"new.txt"_s), std::nullopt, std::nullopt, true},
        {"replaced", existing, true, std::nullopt, true},
        {"kept", existing, false, std::nullopt, false},
        {"failed", folder.filePath(u"new.txt"_s), std::nullopt, u"Cannot write"_s, true},
        {"replaced and failed", existing, true, u"Cannot write"_s, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedFileDialogs dialogs;
        // An empty answer means that any question would be unscripted. Only the cases using
        // existing.txt set one.
        dialogs.replaceAnswer = c.answer;
        bool written = false;
        bool busyWhileWriting = false;
        std::optional<QString> error;
        try {
            // saveFile asks first if the file exists, then runs the writer under the busy cursor.
            // A failing result comes back as a thrown HandlerError.
            saveFile(dialogs, c.fileName, [&] {
                written = true;
                const QCursor* cursor = QGuiApplication::overrideCursor();
                // The writer records whether the override cursor is the wait cursor while it runs.
                busyWhileWriting = cursor && cursor->shape() == Qt::WaitCursor;
                // A failing result carries the case's error text, which the catch below compares
                // as the message.
                return c.writeError ? Result<void>(Failure{*c.writeError}) : Result<void>();
            });
        } catch (const HandlerError& handlerError) {
            // What the reporter would show: the cursor is already back.
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
            // The message of the thrown error is exactly the failure's text.
            error = handlerError.message();
        }
        EXPECT_EQ(written, c.written);
        // Whenever the writer ran, it ran busy. In the kept case it never ran, so both values are
        // false.
        EXPECT_EQ(busyWhileWriting, c.written);
        EXPECT_EQ(error, c.writeError);
        // A question is asked only in the cases that scripted an answer, the ones using
        // existing.txt.
        EXPECT_EQ(dialogs.replaceQuestions.size(), c.answer ? 1 : 0);
        EXPECT_FALSE(dialogs.busyWhileAsking);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

// The dialogs' filters

TEST(FileDialogFilters, ClassicFiltersBecomeQtNameFilters)
{
    struct Case {
        QString filter;
        QStringList nameFilters;
    };
    // Each "description|patterns|" pair becomes "description (patterns)", with semicolons turned
    // into spaces. The trailing bar is optional, an empty description leaves just the parentheses,
    // and a pair with no pattern is dropped.
    const Case cases[] = {
        {ImageFilter,
         {u"PNG image (*.png)"_s, u"JPG image (*.jpg)"_s, u"BMP image (*.bmp)"_s,
          u"SVG image (*.svg)"_s, u"PDF document (*.pdf)"_s}},
        {u"TXT file (*.txt)|*.txt|"_s, {u"TXT file (*.txt)"_s}},
        // The patterns count, not the description's parentheses.
        {u"Pictures (bitmaps)|*.bmp;*.dib|"_s, {u"Pictures (bitmaps) (*.bmp *.dib)"_s}},
        {u"Text|*.txt"_s, {u"Text (*.txt)"_s}},
        {u"|*.txt|"_s, {u"(*.txt)"_s}},
        {u""_s, {}},
        {u"No pattern||"_s, {}},
    };
    // The filter text is streamed on failure, since some cases differ only in punctuation.
    for (const Case& c : cases)
        EXPECT_EQ(nameFiltersFor(c.filter), c.nameFilters) << c.filter.toStdString();
}

TEST(FileDialogFilters, ThePictureFormatTableGivesTheSaveDialogsFilter)
{
    // The image filter is built from the format table in the same order the save filter indices
    // use: PNG 1, JPG 2, BMP 3, SVG 4, PDF 5.
    EXPECT_EQ(imageSaveFilter(),
              u"PNG image (*.png)|*.png|JPG image (*.jpg)|*.jpg|BMP image (*.bmp)|*.bmp|"
              "SVG image (*.svg)|*.svg|PDF document (*.pdf)|*.pdf|"_s);
}

TEST(FileDialogFilters, TheSelectedFilterGivesItsIndexFromOne)
{
    // Indices are counted from 1, as in the classic filter strings.
    const QStringList filters = nameFiltersFor(ImageFilter);
    EXPECT_EQ(filterIndexOf(filters, u"PNG image (*.png)"_s), 1);
    EXPECT_EQ(filterIndexOf(filters, u"JPG image (*.jpg)"_s), 2);
    EXPECT_EQ(filterIndexOf(filters, u"BMP image (*.bmp)"_s), 3);
    // A filter that is not in the list falls back to index 1, and so does an empty list.
    EXPECT_EQ(filterIndexOf(filters, u"All files (*)"_s), 1);
    EXPECT_EQ(filterIndexOf({}, {}), 1);
}

}  // namespace
}  // namespace tessaly::test
