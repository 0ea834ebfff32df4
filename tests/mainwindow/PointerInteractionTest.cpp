// Moving and resizing the stimulus with the pointer on the output image: zones, rim cursors,
// hover-armed modes, drag previews and releases, driven through the real widget.
#include "WindowTestSupport.h"

#include "OutputImage.h"
#include "PointerZone.h"
#include "TrackBar.h"
#include "ValueTable.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace tessaly::test {
namespace {

using namespace Qt::StringLiterals;

// --- The pure pieces -----------------------------------------------------------------------

struct RimCursorCase {
    double degrees;  // direction from the stimulus centre to the pointer, counter-clockwise
                     // from the right, as seen on the screen
    Qt::CursorShape expected;
};

TEST(RimCursor, FollowsTheDirectionOfThePointerFromTheCentre)
{
    const RimCursorCase cases[] = {
        {90, Qt::SizeVerCursor},    {270, Qt::SizeVerCursor},  // straight above, below
        {0, Qt::SizeHorCursor},     {180, Qt::SizeHorCursor},  // level
        {45, Qt::SizeBDiagCursor},  {225, Qt::SizeBDiagCursor},  // up-right, down-left
        {135, Qt::SizeFDiagCursor}, {315, Qt::SizeFDiagCursor},  // up-left, down-right
        // Each arrow covers 60 degrees across its axis, the diagonals 30 degrees each.
        {29, Qt::SizeHorCursor},    {31, Qt::SizeBDiagCursor},
        {59, Qt::SizeBDiagCursor},  {61, Qt::SizeVerCursor},
        {119, Qt::SizeVerCursor},   {121, Qt::SizeFDiagCursor},
        {149, Qt::SizeFDiagCursor}, {151, Qt::SizeHorCursor},
        {209, Qt::SizeHorCursor},   {211, Qt::SizeBDiagCursor},
        {299, Qt::SizeVerCursor},   {301, Qt::SizeFDiagCursor},
        {329, Qt::SizeFDiagCursor},
        {331, Qt::SizeHorCursor},
    };
    for (const RimCursorCase& c : cases) {
        const double radians = c.degrees * std::numbers::pi / 180.0;
        // Pointer at whole pixels 1000 away; dx, dy are centre minus pointer, dy counted in
        // image rows, which grow downwards.
        const double dx = -std::round(1000.0 * std::cos(radians));
        const double dy = std::round(1000.0 * std::sin(radians));
        EXPECT_EQ(rimCursor(dx, dy), c.expected) << c.degrees << " degrees";
    }
    // Offsets too large for an int, as an offset typed with Return can give.
    EXPECT_EQ(rimCursor(-1e12, 1e12), Qt::SizeBDiagCursor);
}

TEST(PointerZone, InnerDiscRimAndOutsideWithInclusiveBounds)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double distance, radius;
        PointerZone expected;
    } cases[] = {
        {0, 36, PointerZone::InnerDisc},  {26, 36, PointerZone::InnerDisc},
        {26.01, 36, PointerZone::Rim},    {36, 36, PointerZone::Rim},
        {36.01, 36, PointerZone::Outside},
        // A radius of 10 leaves only the centre to move by; below it nothing.
        {0, 10, PointerZone::InnerDisc},  {1, 10, PointerZone::Rim},
        {0, 9.5, PointerZone::Rim},       {0, 0, PointerZone::Rim},
        {1, 0, PointerZone::Outside},     {nan, 36, PointerZone::Outside},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pointerZone(c.distance, c.radius), c.expected)
            << c.distance << " from the centre, radius " << c.radius;
}

// --- The window ------------------------------------------------------------------------------

// At the defaults the stimulus has radius 36 and its centre at (250, 220): the inner disc
// reaches 26 pixels from it, the rim 36.
constexpr int CentreX = 250;
constexpr int CentreY = 220;

class PointerTest : public WindowTest {
protected:
    void SetUp() override
    {
        window = openWindow();
        image = window->outputImage();
        showPage(Page::Stimulus);
    }

    void showPage(Page page) { window->pageControl()->setCurrentWidget(window->page(page)); }
    void resetStimulus() { window->findChild<QPushButton*>(u"ResetStimulusButton"_s)->click(); }

    // The pointer passes over the image with no button held. It goes through the platform's
    // cursor, so that it is the image's mouse tracking that delivers the move; the platform
    // sends nothing when the pointer is there already.
    void hover(int x, int y)
    {
        const bool alreadyThere = QCursor::pos() == image->mapToGlobal(QPoint(x, y));
        QSignalSpy moved(image, &OutputImage::pointerMoved);
        QTest::mouseMove(image, QPoint(x, y));
        if (alreadyThere && moved.isEmpty())
            sendMove(x, y, Qt::NoButton);
        else
            EXPECT_EQ(moved.count(), 1) << "no move arrived at " << x << ", " << y;
    }
    // The pointer moves with the left button held, after a press on the image. Sent directly:
    // the platform's cursor does not carry a held button on the offscreen platform.
    void drag(int x, int y) { sendMove(x, y, Qt::LeftButton); }
    void sendMove(int x, int y, Qt::MouseButtons buttons)
    {
        QMouseEvent event(QEvent::MouseMove, QPointF(x, y), image->mapToGlobal(QPointF(x, y)),
                          Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(image, &event);
    }
    void press(int x, int y) { QTest::mousePress(image, Qt::LeftButton, {}, QPoint(x, y)); }
    void release(int x, int y) { QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(x, y)); }
    void click(int x, int y)
    {
        press(x, y);
        release(x, y);
    }

    Qt::CursorShape cursor() const { return image->cursor().shape(); }
    bool stimulated(int x, int y) const
    {
        return window->model().StimulusMap[Model::pixelIndex(x, y)] == 1.0;
    }

    // Parameter, bar and edit of a stimulus geometry editor all show this whole value.
    void expectEditor(const QString& editName, double value)
    {
        EXPECT_EQ(editorOf(*window, editName)->value(), value) << editName.toStdString();
        EXPECT_EQ(trackBarOf(*window, editName)->position(), static_cast<int>(value))
            << editName.toStdString();
        EXPECT_EQ(editOf(*window, editName).text(), QString::number(value))
            << editName.toStdString();
    }
    void expectStimulus(double xOffset, double yOffset, double radius)
    {
        expectEditor(u"StimulusXOffsetEdit"_s, xOffset);
        expectEditor(u"StimulusYOffsetEdit"_s, yOffset);
        expectEditor(u"RadiusOfStimulusEdit"_s, radius);
    }

    std::unique_ptr<MainWindow> window;
    OutputImage* image = nullptr;
};

struct ReleaseCase {
    const char* name;
    std::vector<QPoint> hovers;  // the way of the pointer before the press, no button held
    QPoint click;                // press and release here
    double xOffset, yOffset, radius;  // the stimulus afterwards
};

TEST_F(PointerTest, AClickAppliesTheModeArmedByHoveringAndRebuildsTheStimulus)
{
    const ReleaseCase cases[] = {
        {"inner disc: the centre goes to the click point", {{260, 230}}, {260, 230}, 10, 20, 36},
        // sqrt(20^2 + 22^2) = 29.7
        {"rim: the radius becomes the whole distance", {{270, 242}}, {270, 242}, 0, 30, 29},
        {"armed over the disc, clicked far outside: moves there", {{250, 220}, {400, 100}},
         {400, 100}, 150, 150, 36},
        {"the last zone hovered wins", {{270, 242}, {255, 225}}, {255, 225}, 5, 25, 36},
        {"released outside the image: limited to the bars' ranges", {{250, 220}}, {-40, 620},
         -250, -250, 36},
    };
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetStimulus();
        Model& model = window->model();
        model.StimulusStale = true;
        for (const QPoint& point : c.hovers)
            hover(point.x(), point.y());
        click(c.click.x(), c.click.y());

        expectStimulus(c.xOffset, c.yOffset, c.radius);
        EXPECT_FALSE(model.StimulusStale);  // rebuilt
        const int cx = 250 + static_cast<int>(c.xOffset);
        const int cy = 250 - static_cast<int>(c.yOffset);
        if (cx >= 0 && cy >= 0 && cx < 500 && cy < 500) {
            EXPECT_TRUE(stimulated(cx, cy));
        }
        EXPECT_EQ(image->picture(), model.StimulusBitmap);  // no preview left over
        EXPECT_EQ(cursor(), Qt::ArrowCursor);
    }
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join(u'|').toStdString();
}

TEST_F(PointerTest, ADragKeepsTheModeItStartedWith)
{
    // From the rim across the inner disc: still a resize, to the distance of the last move.
    hover(280, 220);
    press(280, 220);
    drag(278, 221);  // rim: the resize preview holds the mode from here on
    drag(262, 225);  // 13 from the centre, inner disc
    drag(255, 222);  // sqrt(29)
    EXPECT_EQ(cursor(), Qt::SizeAllCursor);  // the cursor shows the zone, the mode stays
    release(255, 222);
    expectStimulus(0, 30, 5);

    // From the inner disc across the rim and beyond: still a move.
    resetStimulus();
    hover(CentreX, CentreY);
    press(CentreX, CentreY);
    drag(CentreX + 2, CentreY);   // inner disc: the move preview holds the mode from here on
    drag(CentreX + 30, CentreY);  // rim
    EXPECT_EQ(cursor(), Qt::SizeHorCursor);
    drag(CentreX + 34, CentreY + 2);  // rim
    EXPECT_TRUE(window->stimulusPointer().moveMode());
    drag(300, 300);  // outside
    release(300, 300);
    expectStimulus(50, -50, 36);
    EXPECT_TRUE(stimulated(300, 300));
}

TEST_F(PointerTest, TheCursorShowsTheZoneAndTheRimArrowTheDirection)
{
    const struct {
        QPoint point;
        Qt::CursorShape expected;
    } cases[] = {
        {{CentreX, CentreY - 30}, Qt::SizeVerCursor},        // above
        {{CentreX, CentreY + 30}, Qt::SizeVerCursor},        // below
        {{CentreX + 30, CentreY}, Qt::SizeHorCursor},        // right
        {{CentreX - 30, CentreY}, Qt::SizeHorCursor},        // left
        {{CentreX + 21, CentreY - 21}, Qt::SizeBDiagCursor},  // up-right
        {{CentreX - 21, CentreY + 21}, Qt::SizeBDiagCursor},  // down-left
        {{CentreX - 21, CentreY - 21}, Qt::SizeFDiagCursor},  // up-left
        {{CentreX + 21, CentreY + 21}, Qt::SizeFDiagCursor},  // down-right
        {{CentreX + 5, CentreY - 5}, Qt::SizeAllCursor},      // inner disc
        {{CentreX + 26, CentreY}, Qt::SizeAllCursor},         // inner bound
        {{CentreX + 36, CentreY}, Qt::SizeHorCursor},         // outer bound of the rim
        {{CentreX + 37, CentreY}, Qt::ArrowCursor},           // outside: the default
        {{450, 450}, Qt::ArrowCursor},
    };
    for (const auto& c : cases) {
        hover(c.point.x(), c.point.y());
        EXPECT_EQ(cursor(), c.expected) << c.point.x() << ", " << c.point.y();
    }
    EXPECT_EQ(window->stimulusPointer().pointerDistance(), std::hypot(200.0, 230.0));
}

TEST_F(PointerTest, ASmallStimulusCanOnlyBeResized)
{
    const struct {
        int radius;
        QPoint point;
        Qt::CursorShape cursor;
        double xOffset, radiusAfter;
    } cases[] = {
        {8, {CentreX, CentreY}, Qt::SizeVerCursor, 0, 0},     // the centre is rim
        {10, {CentreX + 1, CentreY}, Qt::SizeHorCursor, 0, 1},
        {10, {CentreX, CentreY}, Qt::SizeAllCursor, 0, 10},   // but for the centre pixel at 10
        {11, {CentreX + 1, CentreY}, Qt::SizeAllCursor, 1, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius);
        resetStimulus();
        trackBarOf(*window, u"RadiusOfStimulusEdit"_s)->setPosition(c.radius);
        hover(c.point.x(), c.point.y());
        EXPECT_EQ(cursor(), c.cursor);
        click(c.point.x(), c.point.y());
        expectStimulus(c.xOffset, 30, c.radiusAfter);
    }
}

TEST_F(PointerTest, PreviewsDrawAWhiteDiscOnACopyOfTheField)
{
    const Model& model = window->model();
    const QImage field = model.ReceptiveFieldBitmap;
    const QImage stimulus = model.StimulusBitmap;
    const QColor white(Qt::white);
    auto shown = [this](int x, int y) { return image->picture().pixelColor(x, y); };
    auto fieldAt = [&](int x, int y) { return field.pixelColor(x, y); };

    // Hovering alone draws nothing.
    hover(CentreX, CentreY);
    EXPECT_EQ(image->picture(), stimulus);

    // Move: a disc of the stimulus radius around the pointer, over the plain field.
    press(CentreX, CentreY);
    drag(300, 300);
    ASSERT_NE(fieldAt(300, 300), white);
    EXPECT_EQ(shown(300, 300), white);
    EXPECT_EQ(shown(300 + 34, 300), white);
    EXPECT_EQ(shown(300 + 38, 300), fieldAt(300 + 38, 300));
    EXPECT_EQ(shown(CentreX, CentreY - 30), fieldAt(CentreX, CentreY - 30));  // no stimulus
    release(300, 300);

    // Resize: a disc through the pointer around the stimulus centre, now (300, 300).
    hover(300 + 30, 300);
    press(300 + 30, 300);
    drag(300 + 60, 300 - 20);  // 63.2 from the centre
    ASSERT_NE(fieldAt(300 - 62, 300), white);
    EXPECT_EQ(shown(300 - 62, 300), white);
    EXPECT_EQ(shown(300, 300 + 62), white);
    EXPECT_EQ(shown(300 - 66, 300), fieldAt(300 - 66, 300));
    EXPECT_EQ(model.ReceptiveFieldBitmap, field);  // drawn on the image's own copy
    release(300 + 60, 300 - 20);
    expectStimulus(50, -50, 63);
    EXPECT_EQ(model.ReceptiveFieldBitmap, field);
}

TEST_F(PointerTest, AReleaseThatAppliesNothingChangesNothing)
{
    struct Case {
        const char* name;
        QWidget* page;
        QPoint armedAt;  // hovered on the stimulus page before the page is shown
    };
    // Off the stimulus at (450, 450); over its inner disc at the centre, which arms a move.
    const Case cases[] = {
        {"stimulus page, no mode armed", window->page(Page::Stimulus), {450, 450}},
        {"receptive field page", window->page(Page::ReceptiveField), {CentreX, CentreY}},
        {"PSTH page", window->page(Page::PSTH), {CentreX, CentreY}},
        {"experiment page", window->page(Page::Experiment), {CentreX, CentreY}},
        {"About page", window->aboutPage(), {CentreX, CentreY}},
    };
    Model& model = window->model();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every plot up to date, so that any rebuild would show in the flags or the grid.
        showPage(Page::PSTH);
        showPage(Page::Stimulus);
        hover(c.armedAt.x(), c.armedAt.y());
        window->pageControl()->setCurrentWidget(c.page);
        ASSERT_FALSE(model.StimulusStale);
        ASSERT_FALSE(model.PSTHStale);
        const std::vector<double> psth = model.PSTHValues;
        const QImage shown = image->picture();

        // A stray click and drag away from the stimulus.
        hover(450, 450);
        press(450, 450);
        drag(460, 440);
        EXPECT_EQ(image->picture(), shown);  // no preview
        release(460, 440);

        expectStimulus(0, 30, 36);
        EXPECT_FALSE(model.StimulusStale);
        EXPECT_FALSE(model.PSTHStale);
        EXPECT_EQ(model.PSTHValues, psth);
        EXPECT_FALSE(window->psthTable()->cellText(1, 1).isEmpty());
        EXPECT_EQ(image->picture(), shown);
        EXPECT_EQ(cursor(), Qt::ArrowCursor);
        EXPECT_FALSE(window->stimulusPointer().moveMode());
    }
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join(u'|').toStdString();

    // Back on the stimulus page nothing is left armed.
    showPage(Page::Stimulus);
    click(400, 400);
    expectStimulus(0, 30, 36);
}

TEST_F(PointerTest, ABadNeuronTextReachesTheErrorReportOnRelease)
{
    editOf(*window, u"PeriodEdit"_s).setText(QString());
    window->model().ReceptiveFieldStale = true;
    hover(CentreX, CentreY);
    click(260, 230);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(reporter.messages.front(), u"\"\" is an invalid float"_s);
    expectEditor(u"StimulusXOffsetEdit"_s, 10);  // the bars moved before the build
    EXPECT_EQ(cursor(), Qt::ArrowCursor);
}

TEST_F(PointerTest, DuringAnExperimentRunThePointerDoesNothing)
{
    // In the pause after radius 40 of the sweep, which centres the stimulus at (250, 250), on
    // the stimulus page: hover its inner disc, drag, release.
    bool running = false;
    bool armed = true;
    Qt::CursorShape shapeOverDisc = Qt::SizeAllCursor;
    auto pointerWork = [&] {
        running = window->experimentRunning();
        hover(250, 250);
        shapeOverDisc = cursor();
        press(250, 250);
        drag(300, 300);
        armed = window->stimulusPointer().moveMode() || window->stimulusPointer().moving();
        release(300, 300);
    };
    TrackBar* size = trackBarOf(*window, u"RadiusOfStimulusEdit"_s);
    bool queued = false;
    const QMetaObject::Connection atRadius40 =
        QObject::connect(size, &TrackBar::positionChanged, window.get(), [&](int position) {
            if (position == 40 && !queued) {
                queued = true;
                QTimer::singleShot(0, window.get(), pointerWork);
            }
        });
    window->findChild<QPushButton*>(u"CircularStimulusOfVariableRadiusExperimentButton"_s)->click();
    QObject::disconnect(atRadius40);

    ASSERT_TRUE(running);
    EXPECT_FALSE(armed);
    EXPECT_NE(shapeOverDisc, Qt::SizeAllCursor);
    EXPECT_FALSE(window->experimentRunning());
    // The pointer moved no bar.
    EXPECT_EQ(trackBarOf(*window, u"StimulusXOffsetEdit"_s)->position(), 0);
    EXPECT_EQ(trackBarOf(*window, u"StimulusYOffsetEdit"_s)->position(), 30);
    // Afterwards the pointer works again.
    resetStimulus();
    hover(CentreX, CentreY);
    click(260, 230);
    expectStimulus(10, 20, 36);
}

}  // namespace
}  // namespace tessaly::test
