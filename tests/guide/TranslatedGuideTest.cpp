// The guide's pages in every language they are translated into: each read as the English one
// is, with exactly its anchors, figures and links (to the same language's pages) and with its
// numbers, which the tests compute against the English page. A stand-in translation made from
// the English page shows what the comparison catches.
#include "Guide.h"
#include "GuideMarkup.h"
#include "WindowLanguages.h"

#include <QMap>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tessaly {
namespace {

using namespace Qt::StringLiterals;
using test::GuideMarkup;
using test::readMarkup;
using test::resourceText;

const char* const Pages[] = {"guide", "lecturer-notes", "worksheet"};

QString fileName(const QString& page, const QString& language)
{
    return language.isEmpty() ? page + u".html"_s : page + u'.' + language + u".html"_s;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Every number in the page's text as a reader sees it: "106", "0.05", "3" of "F3".
QStringList numbersIn(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    static const QRegularExpression number(u"\\d+(\\.\\d+)?"_s);
    QStringList numbers;
    for (const QRegularExpressionMatch& match : number.globalMatch(document.toPlainText()))
        numbers.append(match.captured());
    return sorted(numbers);
}

// The entries of one list that the other lacks, each as often as it is missing.
QStringList missingFrom(QStringList list, const QStringList& from)
{
    QStringList missing;
    for (const QString& entry : from)
        if (!list.removeOne(entry))
            missing.append(entry);
    return missing;
}

// A link of the translated page, as the English page writes it: "guide.de.html#model" ->
// "guide.html#model"; a link to another language's page, or to none of the three, stays as it
// is and so matches no English link.
QString englishLink(const QString& link, const QString& language)
{
    QUrl url(link);
    for (const char* page : Pages)
        if (url.path() == fileName(QLatin1String(page), language))
            url.setPath(fileName(QLatin1String(page), {}));
    return url.toString();
}

// What differs between a translated page and the English one, a line for each fault; empty
// when the translation is faithful. pageText gives a page beside it by its file name.
QStringList translationFaults(const QString& english, const QString& translated,
                              const QString& language,
                              const std::function<QString(const QString&)>& pageText)
{
    QStringList faults;
    const GuideMarkup own = readMarkup(translated);
    if (!own.error.isEmpty())
        return {u"not well-formed: "_s + own.error};
    const GuideMarkup original = readMarkup(english);

    QTextDocument document;
    document.setHtml(translated);
    QTextDocument englishDocument;
    englishDocument.setHtml(english);
    if (document.characterCount() < englishDocument.characterCount() / 2)
        faults.append(u"Qt's rich text reads less than half as much text as in English"_s);
    if (document.metaInformation(QTextDocument::DocumentTitle).isEmpty())
        faults.append(u"no title"_s);

    if (sorted(own.anchors) != sorted(original.anchors))
        faults.append(u"anchors differ: missing %1, added %2"_s.arg(
            missingFrom(own.anchors, original.anchors).join(u' '),
            missingFrom(original.anchors, own.anchors).join(u' ')));
    if (sorted(own.figures) != sorted(original.figures))
        faults.append(u"figures differ"_s);
    for (const QString& link : own.internalLinks)
        if (!own.anchors.contains(link))
            faults.append(u"link to a missing anchor #"_s + link);

    QStringList asEnglish;
    for (const QString& link : own.pageLinks) {
        asEnglish.append(englishLink(link, language));
        const QUrl url(link);
        const QString target = pageText(url.path());
        if (englishLink(link, language) == link)
            faults.append(u"link to a page not in this language "_s + link);
        else if (target.isEmpty())
            faults.append(u"link to a missing page "_s + link);
        else if (url.hasFragment() && !readMarkup(target).anchors.contains(url.fragment()))
            faults.append(u"link to a missing anchor "_s + link);
    }
    if (sorted(asEnglish) != sorted(original.pageLinks))
        faults.append(u"links to the other pages differ from the English page's: "_s
                      + own.pageLinks.join(u' '));

    const QStringList numbers = numbersIn(translated);
    const QStringList englishNumbers = numbersIn(english);
    if (numbers != englishNumbers)
        faults.append(u"numbers differ: missing %1, added %2"_s.arg(
            missingFrom(numbers, englishNumbers).join(u' '),
            missingFrom(englishNumbers, numbers).join(u' ')));
    return faults;
}

QString embeddedPage(const QString& name)
{
    return resourceText(u":/guide/"_s + name);
}

// Each translated page embedded in the program, against its English page. Languages whose
// pages are not there yet are left out; the window shows them the English page.
TEST(TranslatedGuide, EveryEmbeddedPageHasTheEnglishPagesAnchorsFiguresLinksAndNumbers)
{
    for (const WindowLanguage& language : windowLanguages()) {
        const QString code = QString::fromLatin1(language.code);
        for (const char* page : Pages) {
            const QString translated = embeddedPage(fileName(QLatin1String(page), code));
            if (code == QLatin1String(EnglishLanguage) || translated.isEmpty())
                continue;
            SCOPED_TRACE(fileName(QLatin1String(page), code).toStdString());
            const QString english = embeddedPage(fileName(QLatin1String(page), {}));
            for (const QString& fault : translationFaults(english, translated, code, embeddedPage))
                ADD_FAILURE() << fault.toStdString();
        }
    }
}

// A translated page is shown where there is one; otherwise, and without a language, the
// English page. "xx" is a stand-in guide page that only this test program embeds.
TEST(TranslatedGuide, TheWindowShowsTheLanguagesPageWhereThereIsOne)
{
    EXPECT_EQ(guideUrl(u"stimulus"_s, u"xx"_s), QUrl(u"qrc:/guide/guide.xx.html#stimulus"_s));
    EXPECT_EQ(guideResourcePath(u"xx"_s), u":/guide/guide.xx.html"_s);
    EXPECT_EQ(lecturerNotesUrl(u"xx"_s), QUrl(u"qrc:/guide/lecturer-notes.html"_s));
    EXPECT_EQ(worksheetResourcePath(u"xx"_s), u":/guide/worksheet.html"_s);
    EXPECT_EQ(guideUrl(u"stimulus"_s, u"yy"_s), QUrl(u"qrc:/guide/guide.html#stimulus"_s));
    EXPECT_EQ(guideUrl({}, {}), QUrl(u"qrc:/guide/guide.html"_s));
}

// Stand-in translations of the English pages into "xx", each with one fault a translator
// could make, and the fault the comparison names for it.
TEST(TranslatedGuide, TheComparisonCatchesAChangedNumberAnchorFigureOrLink)
{
    const QString guide = embeddedPage(u"guide.html"_s);
    const QString notes = embeddedPage(u"lecturer-notes.html"_s);
    // The "xx" pages link to each other as a translation's do.
    auto asXx = [](QString html) {
        for (const char* page : Pages)
            html.replace(u"href=\""_s + QLatin1String(page) + u".html"_s,
                         u"href=\""_s + QLatin1String(page) + u".xx.html"_s);
        return html;
    };
    const QMap<QString, QString> faithful{{u"guide.xx.html"_s, asXx(guide)},
                                          {u"lecturer-notes.xx.html"_s, asXx(notes)},
                                          {u"worksheet.xx.html"_s,
                                           asXx(embeddedPage(u"worksheet.html"_s))}};
    auto xxPage = [&faithful](const QString& name) { return faithful.value(name); };
    ASSERT_TRUE(guide.contains(u"106"_s));
    ASSERT_TRUE(guide.contains(u"<a name=\"stimulus\"></a>"_s));
    ASSERT_TRUE(guide.contains(u"images/default-psth.png"_s));
    ASSERT_TRUE(notes.contains(u"<a href=\"guide.html#model\">model page</a>"_s));

    struct Case {
        const char* name;
        QString english;
        QString translated;
        QString fault;  // the start of a fault named; empty: none
    };
    const QString xxGuide = faithful[u"guide.xx.html"_s];
    const QString xxNotes = faithful[u"lecturer-notes.xx.html"_s];
    const Case cases[] = {
        {"faithful guide", guide, xxGuide, {}},
        {"faithful notes", notes, xxNotes, {}},
        {"a number changed", guide, QString(xxGuide).replace(u"106"_s, u"107"_s),
         u"numbers differ: missing 106"_s},
        {"a decimal comma", guide, QString(xxGuide).replace(u"0.05"_s, u"0,05"_s),
         u"numbers differ: missing 0.05"_s},
        {"an anchor lost", guide,
         QString(xxGuide).replace(u"<a name=\"stimulus\"></a>"_s, QString()),
         u"anchors differ: missing stimulus"_s},
        {"a figure swapped", guide,
         QString(xxGuide).replace(u"images/default-psth.png"_s, u"images/default-field.png"_s),
         u"figures differ"_s},
        {"a link to the English page", notes,
         QString(xxNotes).replace(u"guide.xx.html#model"_s, u"guide.html#model"_s),
         u"link to a page not in this language guide.html#model"_s},
        {"a link left out", notes,
         QString(xxNotes).replace(u"<a href=\"guide.xx.html#model\">model page</a>"_s,
                                  u"model page"_s),
         u"links to the other pages differ"_s},
        {"a link to a missing anchor", notes,
         QString(xxNotes).replace(u"guide.xx.html#model"_s, u"guide.xx.html#modell"_s),
         u"link to a missing anchor guide.xx.html#modell"_s},
        {"not well-formed", guide, QString(xxGuide).replace(u"</body>"_s, u"</bdy>"_s),
         u"not well-formed"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList faults = translationFaults(c.english, c.translated, u"xx"_s, xxPage);
        if (c.fault.isEmpty()) {
            EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
            continue;
        }
        EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
                                [&c](const QString& fault) { return fault.startsWith(c.fault); }))
            << faults.join(u'\n').toStdString();
    }
}

}  // namespace
}  // namespace tessaly
