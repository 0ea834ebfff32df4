// The guide as the window will show it: well-formed markup that Qt's rich text reads, every
// link and every control's topic leading to an anchor, every figure present in the resources.

#include "Examples.h"
#include "Guide.h"
#include "GuideMarkup.h"
#include "ToolTipTexts.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

using test::GuideMarkup;
using test::readMarkup;
using test::resourceText;

using namespace Qt::StringLiterals;

std::string text(const QString& s) { return s.toStdString(); }

QString guideHtml()
{
    return resourceText(guideResourcePath());
}

class Guide : public testing::Test {
protected:
    void SetUp() override
    {
        html = guideHtml();
        ASSERT_FALSE(html.isEmpty());
        markup = readMarkup(html);
        ASSERT_TRUE(markup.error.isEmpty()) << text(markup.error);
    }
    QString html;
    GuideMarkup markup;
};

TEST_F(Guide, IsWellFormedAndReadByQtsRichText)
{
    QTextDocument document;
    document.setHtml(html);
    EXPECT_EQ(document.metaInformation(QTextDocument::DocumentTitle), u"Tessaly Guide"_s);
    EXPECT_GT(document.characterCount(), 10000);
    EXPECT_EQ(guideUrl(u"stimulus"_s), QUrl(u"qrc:/guide/guide.html#stimulus"_s));
    EXPECT_EQ(guideUrl({}), QUrl(u"qrc:/guide/guide.html"_s));
}

TEST_F(Guide, EveryLinkAndEveryControlsTopicLeadsToOneAnchor)
{
    const QSet<QString> anchors(markup.anchors.begin(), markup.anchors.end());
    EXPECT_EQ(anchors.size(), markup.anchors.size()) << "an anchor named twice";
    for (const QString& link : markup.internalLinks)
        EXPECT_TRUE(anchors.contains(link)) << text(link);
    for (const QString& control : controlsWithHelp())
        EXPECT_TRUE(anchors.contains(controlHelp(control)->guideAnchor))
            << text(control) << " -> " << text(controlHelp(control)->guideAnchor);
    // A topic for each group of controls.
    for (const char* topic : {"distance-to-soma", "attenuation", "parameter-1", "parameter-2",
                              "field-radius", "stimulus", "psth-controls", "experiment", "files"})
        EXPECT_TRUE(anchors.contains(QLatin1String(topic))) << topic;
}

// Every figure the guide shows is one of Tessaly's 500 x 500 plots in the resources, and every
// figure in the resources is shown.
TEST_F(Guide, FiguresAreTheBundledPlots)
{
    ASSERT_FALSE(markup.figures.isEmpty());
    QSet<QString> shown;
    for (const QString& figure : markup.figures) {
        const QImage image(u":/guide/"_s + figure);
        EXPECT_EQ(image.size(), QSize(500, 500)) << text(figure);
        shown.insert(QFileInfo(figure).fileName());
    }
    const QStringList bundled = QDir(u":/guide/images"_s).entryList(QDir::Files);
    EXPECT_EQ(QSet<QString>(bundled.begin(), bundled.end()), shown);
}

TEST_F(Guide, ListsEveryExampleByNameAndTitle)
{
    for (const Example& example : examples()) {
        EXPECT_TRUE(html.contains(u"<td>"_s + example.name + u"</td>"_s)) << text(example.name);
        EXPECT_TRUE(html.contains(u"<td>"_s + example.title + u"</td>"_s)) << text(example.title);
    }
}

// Six to ten exercises, then at least three that use the spikes' noise; each a question.
TEST_F(Guide, EndsWithExercisesThatAskQuestions)
{
    const qsizetype start = html.indexOf(u"<a name=\"exercises\">"_s);
    const qsizetype noiseStart = html.indexOf(u"<a name=\"noise-exercises\">"_s);
    ASSERT_GE(start, 0);
    ASSERT_GT(noiseStart, start);
    const QString exercises = html.mid(start, noiseStart - start);
    const QString noiseExercises = html.mid(noiseStart);
    const qsizetype count = exercises.count(u"<li>"_s);
    EXPECT_GE(count, 6);
    EXPECT_LE(count, 10);
    EXPECT_GE(noiseExercises.count(u"<li>"_s), 3);
    for (const QString& section : {exercises, noiseExercises}) {
        const QStringList items = section.split(u"<li>"_s).mid(1);
        for (const QString& item : items)
            EXPECT_TRUE(item.contains(u'?')) << text(item.left(60));
    }
    for (const char* control : {"raster", "Play spikes", "mean spike count"})
        EXPECT_TRUE(noiseExercises.contains(QLatin1String(control))) << control;
}

// The text of the guide between two anchors.
QString section(const QString& html, const char* from, const char* to)
{
    const qsizetype start = html.indexOf(u"<a name=\""_s + QLatin1String(from) + u"\">"_s);
    const qsizetype end = html.indexOf(u"<a name=\""_s + QLatin1String(to) + u"\">"_s);
    return start >= 0 && end > start ? html.mid(start, end - start) : QString();
}

// The model's page leads to where the model differs from a real cell, and the batch tool's
// measures are given with their formulas and sources, column by column.
TEST_F(Guide, SaysWhereTheModelIsNotARealCellAndDefinesTheMeasures)
{
    EXPECT_TRUE(section(html, "model", "colours").contains(u"href=\"#real-cell\""_s));
    const QString realCell = section(html, "real-cell", "files");
    for (const char* source : {"Rodieck 1965", "Croner &amp; Kaplan 1995", "Kara et al. 2000",
                               "Solomon", "Alitto"})
        EXPECT_TRUE(realCell.contains(QLatin1String(source)) || html.contains(QLatin1String(source)))
            << source;
    const QString metrics = section(html, "metrics", "mystery");
    for (const char* column :
         {"Polarity", "OptimalRadius", "OptimalRate", "LargestRadiusRate", "SuppressionIndex",
          "OptimalRateRaw", "LargestRadiusRateRaw", "OptimalRateAboveSpontaneous",
          "LargestRadiusRateAboveSpontaneous", "SuppressionIndexEvoked", "window_ends_early",
          "empty_reason", "--lab-window", "--metrics-window", "Sceniak", "Cavanaugh"})
        EXPECT_TRUE(metrics.contains(QLatin1String(column))) << column;
    // The words the literature means otherwise are not used for the model's antagonism.
    EXPECT_FALSE(html.contains(u"surround suppression</b>"_s));
    EXPECT_FALSE(html.contains(u"to 0 to see"_s));
    EXPECT_FALSE(html.contains(u"time unit is one millisecond"_s));
}

TEST(ControlHelpTexts, AreAtMostTwoSentencesForEveryNamedControlOnce)
{
    const std::vector<QString> controls = controlsWithHelp();
    const QSet<QString> unique(controls.begin(), controls.end());
    EXPECT_EQ(unique.size(), qsizetype(controls.size())) << "a control named twice";
    const QRegularExpression sentenceEnd(u"[.!?](\\s|$)"_s);
    for (const QString& control : controls) {
        const std::optional<ControlHelp> help = controlHelp(control);
        ASSERT_TRUE(help) << text(control);
        EXPECT_TRUE(help->toolTip.endsWith(u'.')) << text(control);
        EXPECT_LE(help->toolTip.count(sentenceEnd), 2) << text(help->toolTip);
        EXPECT_FALSE(help->guideAnchor.isEmpty()) << text(control);
        // Sentences that were not true of the model.
        for (const char* untrue : {"surround suppression", "on a lit background", "as 1 ms",
                                   "inhibition shows as negative", "Faster signals arrive sooner"})
            EXPECT_FALSE(help->toolTip.contains(QLatin1String(untrue), Qt::CaseInsensitive))
                << text(control) << ": " << untrue;
    }
    EXPECT_FALSE(controlHelp(u"NoSuchControl"_s));
    EXPECT_EQ(controlHelp(u"PeriodTrackBar"_s)->guideAnchor, u"parameter-2"_s);
    EXPECT_EQ(controlHelp(u"PeriodEdit_Label"_s)->toolTip, controlHelp(u"PeriodEdit"_s)->toolTip);
}

// The lecturer notes and the worksheet: pages beside the guide, each link among the three leading
// to an anchor, an objective and an answer for every exercise, the worksheet short enough to
// print for a class.
class LecturerPages : public Guide {};

QStringList anchorsOf(const QString& path)
{
    return readMarkup(resourceText(path)).anchors;
}

TEST_F(LecturerPages, AreWellFormedAndLinkOnlyToAnchorsThatExist)
{
    const QMap<QString, QString> pages{{u"guide.html"_s, guideResourcePath()},
                                       {u"lecturer-notes.html"_s, lecturerNotesResourcePath()},
                                       {u"worksheet.html"_s, worksheetResourcePath()}};
    for (const QString& path : pages) {
        const QString page = resourceText(path);
        ASSERT_FALSE(page.isEmpty()) << text(path);
        const GuideMarkup own = readMarkup(page);
        ASSERT_TRUE(own.error.isEmpty()) << text(path) << ": " << text(own.error);
        for (const QString& link : own.internalLinks)
            EXPECT_TRUE(own.anchors.contains(link)) << text(path) << " #" << text(link);
        for (const QString& link : own.pageLinks) {
            const QUrl url(link);
            ASSERT_TRUE(pages.contains(url.path())) << text(path) << " -> " << text(link);
            if (url.hasFragment()) {
                EXPECT_TRUE(anchorsOf(pages[url.path()]).contains(url.fragment()))
                    << text(path) << " -> " << text(link);
            }
        }
    }
    EXPECT_EQ(lecturerNotesUrl(), QUrl(u"qrc:/guide/lecturer-notes.html"_s));
    EXPECT_TRUE(html.contains(u"Lecturer notes"_s));
}

TEST_F(LecturerPages, HoldAnObjectiveAndAnAnswerForEveryExercise)
{
    const qsizetype exercises =
        html.mid(html.indexOf(u"<a name=\"exercises\">"_s)).count(u"<li>"_s);
    const QString notes = resourceText(lecturerNotesResourcePath());
    EXPECT_EQ(section(notes, "objectives", "answers").count(u"<li>"_s), exercises);
    EXPECT_EQ(section(notes, "answers", "caveats").count(u"<li>"_s), exercises);
    EXPECT_TRUE(notes.contains(u"--mystery-answers"_s));
}

// Printed at A4, as a lecturer prints it for a class: two or three pages.
TEST_F(LecturerPages, WorksheetPrintsOnTwoOrThreeA4Pages)
{
    QTextDocument document;
    document.setHtml(resourceText(worksheetResourcePath()));
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        document.print(&writer);
    }
    const QString content = QString::fromLatin1(pdf.data());
    const qsizetype pages = content.count(QRegularExpression(u"/Type\\s*/Page[^s]"_s));
    EXPECT_GE(pages, 2);
    EXPECT_LE(pages, 3);
}

}  // namespace
}  // namespace tessaly
