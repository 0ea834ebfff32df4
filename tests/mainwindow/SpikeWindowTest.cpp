// The spike trains on the PSTH page: the raster over the window's copy of the PSTH plot, and
// the clicks handed to the audio output (a recording one here, which can also play the part of
// a machine without sound).
#include "WindowTestSupport.h"

#include "OutputImage.h"
#include "SoundOutput.h"
#include "SpikeCountText.h"
#include "SpikeRaster.h"
#include "SpikeSound.h"
#include "SpikeTrains.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace tessaly::test {
namespace {

using namespace Qt::StringLiterals;

// Keeps the samples it is given instead of playing them; without a device it refuses as the
// real output does.
class RecordingSoundOutput : public SoundOutput {
public:
    // Counts every attempt, including refused ones. Without a device it fails with the same
    // message the window reports to the user.
    Result<void> start(std::vector<std::int16_t> samples) override
    {
        ++starts;
        if (!hasDevice)
            return Failure{noAudioOutputMessage()};
        // Kept so the tests can compare them with samples computed independently.
        played = std::move(samples);
        playing = true;
        return {};
    }
    // Stopping ends the sound the way a natural end does. The window therefore resets its button
    // through the same finished signal.
    void stop() override
    {
        ++stops;
        playToEnd();
    }
    // The sound has run out.
    void playToEnd()
    {
        // Signals only while playing, so a second stop or end emits nothing.
        if (!playing)
            return;
        playing = false;
        Q_EMIT finished();
    }

    // Must be set before the window is opened, as the no-audio test does.
    bool hasDevice = true;
    bool playing = false;
    // Kept apart from stops, so a test can check that a click to stop did not start anything.
    int starts = 0;
    int stops = 0;
    std::vector<std::int16_t> played;
};

class SpikeWindowTest : public WindowTest {
protected:
    // The window keeps the fixture's recording output, which outlives it. The raster is drawn only
    // on the PSTH page, so the window is opened there.
    std::unique_ptr<MainWindow> openOnPsthPage()
    {
        MainWindowOptions options;
        options.soundOutput = &sound;
        auto window = openWindowWith(options);
        window->pageControl()->setCurrentWidget(window->page(Page::PSTH));
        return window;
    }

    template <typename T>
    static T& control(const MainWindow& window, const QString& name)
    {
        // Throws on a missing name, so a renamed control fails the test with its name.
        T* found = window.findChild<T*>(name);
        if (!found)
            throw std::runtime_error("no control " + name.toStdString());
        return *found;
    }
    static QCheckBox& rasterBox(const MainWindow& w) { return control<QCheckBox>(w, u"ShowSpikeRasterCheckBox"_s); }
    static QSpinBox& trialsBox(const MainWindow& w) { return control<QSpinBox>(w, u"SpikeTrialsSpinBox"_s); }
    static QSpinBox& seedBox(const MainWindow& w) { return control<QSpinBox>(w, u"SpikeSeedSpinBox"_s); }
    static QPushButton& playButton(const MainWindow& w) { return control<QPushButton>(w, u"PlaySpikesButton"_s); }
    // Milliseconds per model time unit. It sets the time base used for both the raster and the
    // sound.
    static QDoubleSpinBox& clockBox(const MainWindow& w)
    {
        return control<QDoubleSpinBox>(w, u"SpikeMsPerUnitSpinBox"_s);
    }
    static QString countText(const MainWindow& w) { return control<QLabel>(w, u"SpikeCountLabel"_s).text(); }

    // The PSTH plot of these parameters with the trials' raster over it.
    static QImage expectedRaster(const Parameters& parameters, int trials, std::uint64_t seed,
                                 double msPerUnit = DefaultMsPerUnit)
    {
        // The model is recomputed apart from the window. Equal pictures therefore mean the window
        // used exactly these trials, seed and time base, that is TimeScale multiplied by ms per
        // unit.
        const auto model = computedFrom(parameters);
        return psthPlotWithRaster(model->PSTHBitmap, drawSpikeTrains(*model, trials, seed, msPerUnit),
                                  parameters.TimeScale * msPerUnit);
    }

    RecordingSoundOutput sound;
};

TEST_F(SpikeWindowTest, RasterBoxDrawsTheTrialsOverTheShownPlotAlone)
{
    auto window = openOnPsthPage();
    // The plain PSTH plot of the default neuron, used as the reference for "no raster".
    const QImage plain = computedFrom(DefaultParameters)->PSTHBitmap;
    ASSERT_EQ(window->outputImage()->picture(), plain);
    EXPECT_EQ(trialsBox(*window).value(), 20);
    EXPECT_EQ(seedBox(*window).value(), 1);

    // A real click on the box, not setChecked, so the check goes through the user's path.
    QTest::mouseClick(&rasterBox(*window), Qt::LeftButton);
    ASSERT_TRUE(rasterBox(*window).isChecked());
    const QImage shown = window->outputImage()->picture();
    EXPECT_EQ(shown, expectedRaster(DefaultParameters, 20, DefaultSpikeSeed));
    // The raster must really change the picture; otherwise the equality above would prove nothing.
    EXPECT_NE(shown, plain);
    EXPECT_EQ(window->model().PSTHBitmap, plain) << "the model's plot never carries the raster";

    // Fewer trials, another seed: other rows.
    trialsBox(*window).setValue(5);
    // A change in the trial count redraws the raster at once, with no other action.
    EXPECT_EQ(window->outputImage()->picture(), expectedRaster(DefaultParameters, 5, DefaultSpikeSeed));
    seedBox(*window).setValue(9);
    EXPECT_EQ(window->outputImage()->picture(), expectedRaster(DefaultParameters, 5, 9));

    QTest::mouseClick(&rasterBox(*window), Qt::LeftButton);
    // Unchecking gives back the plain plot exactly.
    EXPECT_EQ(window->outputImage()->picture(), plain);
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join(u'\n').toStdString();
}

TEST_F(SpikeWindowTest, RasterFollowsThePsth)
{
    auto window = openOnPsthPage();
    // setChecked still emits the box's toggled signal, so the raster is turned on as if clicked.
    rasterBox(*window).setChecked(true);
    typeAndReturn(*window, u"SpontaneousActivityEdit"_s, u"60"_s);
    Parameters changed = DefaultParameters;
    changed.SpontaneousActivity = 60;
    // The raster follows the PSTH recomputed for the new spontaneous activity.
    EXPECT_EQ(window->outputImage()->picture(), expectedRaster(changed, 20, DefaultSpikeSeed));

    // Other pages show their own plots; back on the PSTH page the raster is there again.
    window->pageControl()->setCurrentWidget(window->page(Page::Stimulus));
    // Other pages show the model's own bitmap, with no raster over it.
    EXPECT_EQ(window->outputImage()->picture(), window->model().StimulusBitmap);
    window->pageControl()->setCurrentWidget(window->page(Page::PSTH));
    EXPECT_EQ(window->outputImage()->picture(), expectedRaster(changed, 20, DefaultSpikeSeed));
}

TEST_F(SpikeWindowTest, PlayHandsTheTrialsClicksToTheOutputAndStopEndsThem)
{
    auto window = openOnPsthPage();
    trialsBox(*window).setValue(3);
    seedBox(*window).setValue(4);
    QPushButton& play = playButton(*window);
    EXPECT_EQ(play.text(), u"Play spikes"_s);

    QTest::mouseClick(&play, Qt::LeftButton);
    ASSERT_EQ(sound.starts, 1);
    // The samples handed over are exactly those computed for 3 trials, seed 4 and the default
    // clock.
    EXPECT_EQ(sound.played, spikeSoundSamples(*computedFrom(DefaultParameters), 3, 4, DefaultMsPerUnit));
    EXPECT_EQ(play.text(), u"Stop"_s);

    QTest::mouseClick(&play, Qt::LeftButton);
    // The second click stops the sound and starts nothing new.
    EXPECT_EQ(sound.stops, 1);
    EXPECT_EQ(sound.starts, 1);
    EXPECT_EQ(play.text(), u"Play spikes"_s);

    // Played to its end, the button is ready again by itself.
    QTest::mouseClick(&play, Qt::LeftButton);
    EXPECT_EQ(play.text(), u"Stop"_s);
    // The finished signal alone resets the button; there is no click here.
    sound.playToEnd();
    EXPECT_EQ(play.text(), u"Play spikes"_s);
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join(u'\n').toStdString();
}

TEST_F(SpikeWindowTest, WithoutAudioOutputPlayingSaysSoAndChangesNothing)
{
    // Set before the window opens, so the very first start is refused.
    sound.hasDevice = false;
    auto window = openOnPsthPage();
    rasterBox(*window).setChecked(true);
    const QImage shown = window->outputImage()->picture();
    QTest::mouseClick(&playButton(*window), Qt::LeftButton);
    // The refusal is reported once, with the output's own message.
    ASSERT_EQ(reporter.messages, QStringList{noAudioOutputMessage()});
    EXPECT_TRUE(noAudioOutputMessage().contains(u"Save spikes as sound"_s));
    EXPECT_EQ(playButton(*window).text(), u"Play spikes"_s);
    // The failed play leaves both the button and the picture as they were.
    EXPECT_EQ(window->outputImage()->picture(), shown);
}

TEST_F(SpikeWindowTest, TheClockStretchesTheTrialsAndTheSound)
{
    auto window = openOnPsthPage();
    EXPECT_EQ(clockBox(*window).value(), DefaultMsPerUnit);
    rasterBox(*window).setChecked(true);
    EXPECT_EQ(window->outputImage()->picture(), expectedRaster(DefaultParameters, 20, DefaultSpikeSeed));

    // The clock change redraws the raster right away with the new time base.
    clockBox(*window).setValue(1.0);
    EXPECT_EQ(window->outputImage()->picture(),
              expectedRaster(DefaultParameters, 20, DefaultSpikeSeed, 1.0));
    QTest::mouseClick(&playButton(*window), Qt::LeftButton);
    // The sound is stretched by the same clock as the raster.
    EXPECT_EQ(sound.played, spikeSoundSamples(*computedFrom(DefaultParameters), 20, DefaultSpikeSeed, 1.0));
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join(u'\n').toStdString();
}

// The label counts the trials' spikes in the lab window, with the raster on or off.
TEST_F(SpikeWindowTest, CountLabelGivesTheMeanSpikesPerTrialInTheLabWindow)
{
    auto window = openOnPsthPage();
    // Computes the expected label from its own model and the same trains, trials, seed and clock
    // as the window.
    auto expected = [](int trials, std::uint64_t seed, double msPerUnit) {
        const auto model = computedFrom(DefaultParameters);
        const std::vector<SpikeTrain> trains = drawSpikeTrains(*model, trials, seed, msPerUnit);
        // The default neuron's sustained phase: its last signal arrives at 9.77 (bin 33 at
        // TimeScale 0.3), the switch-off is bin 195.
        return spikeCountText(spikeCountInBins(trains, 33, 195, DefaultParameters.TimeScale * msPerUnit),
                              33, 195);
    };
    EXPECT_EQ(countText(*window), expected(20, DefaultSpikeSeed, DefaultMsPerUnit));
    EXPECT_TRUE(countText(*window).startsWith(u"Spikes per trial in bins 33\u2013195: "_s));
    // The label follows the trial count without the raster being on.
    trialsBox(*window).setValue(50);
    EXPECT_EQ(countText(*window), expected(50, DefaultSpikeSeed, DefaultMsPerUnit));
    rasterBox(*window).setChecked(true);
    seedBox(*window).setValue(3);
    clockBox(*window).setValue(2.5);
    // Seed and clock changes move the count too.
    EXPECT_EQ(countText(*window), expected(50, 3, 2.5));
    trialsBox(*window).setValue(1);
    // A single trial gives a mean but no SEM.
    EXPECT_TRUE(countText(*window).endsWith(u"(one trial, no SEM)"_s));
}

// The controls reach the settings file only once changed, in their own section, and come back
// from it at the next start.
TEST_F(SpikeWindowTest, ControlsAreKeptOnlyOnceChanged)
{
    // Opening and closing with no change gives the baseline settings text.
    openOnPsthPage()->close();
    const QByteArray untouched = settingsText();
    EXPECT_FALSE(untouched.contains("[Spikes]"));

    {
        auto window = openOnPsthPage();
        // Only the trial count and the clock are changed.
        trialsBox(*window).setValue(35);
        clockBox(*window).setValue(2.5);
        window->close();
    }
    // Once any spike control has changed, the section is appended holding all four values,
    // including the raster box and seed that were left alone.
    EXPECT_EQ(settingsText(), untouched + "\n[Spikes]\nShowSpikeRaster=0\nSpikeTrials=35\n"
                                          "SpikeSeed=1\nMillisecondsPerTimeUnit=2.5\n");

    auto window = openOnPsthPage();
    EXPECT_EQ(trialsBox(*window).value(), 35);
    EXPECT_EQ(clockBox(*window).value(), 2.5);
    // The unchanged controls also come back with their defaults.
    EXPECT_FALSE(rasterBox(*window).isChecked());
    EXPECT_EQ(seedBox(*window).value(), 1);
}

}  // namespace
}  // namespace tessaly::test
