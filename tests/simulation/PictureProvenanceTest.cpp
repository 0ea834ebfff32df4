// Where a vector picture came from, carried in the file: the SVG's metadata and the PDF's
// document information name the program, every parameter, and the protocol and seed where
// they apply; a mystery neuron's values stay hidden.

#include "CoreFixture.h"
#include "Experiment.h"
#include "ParameterTable.h"
#include "PictureExport.h"
#include "Provenance.h"
#include "Psth.h"
#include "SpikeTrains.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <ostream>

namespace tessaly {
namespace {

using namespace Qt::StringLiterals;

// The text of the SVG's metadata element; fails the test when the document is not well formed.
QString svgMetadata(const QByteArray& svg)
{
    // The reader runs to the end, so a later metadata element replaces an earlier one's text, and
    // a parse error anywhere is still reported below.
    QXmlStreamReader reader(svg);
    QString text;
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"metadata"_s)
            text = reader.readElementText();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return text;
}

// A literal string entry of the PDF's last document information, unescaped.
QString pdfEntry(const QByteArray& pdf, const QByteArray& key)
{
    // The entry must start a line and be followed by a space and an opening parenthesis. Searching
    // from the end finds the entry of the last-appended information dictionary, which is the one a
    // PDF reader uses after an incremental update.
    qsizetype at = pdf.lastIndexOf("\n/" + key + " (");
    if (at < 0)
        return {};
    QByteArray value;
    // The match begins at the newline, so key.size() + 4 bytes (newline, slash, key, space,
    // parenthesis) reach the first value byte; for "Title" found at offset 100 the value starts at
    // 109. An escaped ')' is copied and does not end the value, and only \n is turned into a
    // control character.
    for (at += key.size() + 4; at < pdf.size() && pdf[at] != ')'; ++at) {
        if (pdf[at] == '\\') {
            ++at;
            value += pdf[at] == 'n' ? '\n' : pdf[at];
        } else {
            value += pdf[at];
        }
    }
    return QString::fromLatin1(value);
}

// The number after the last occurrence of the word, as a trailer holds it.
qsizetype lastNumberAfter(const QByteArray& pdf, const char* word)
{
    // Only the last match is kept, so in an updated file the final startxref and the appended
    // trailer's /Prev win. With no match the capture is empty and converts to 0.
    const QRegularExpression pattern(QString::fromLatin1(word) + u"\\s+(\\d+)"_s);
    QRegularExpressionMatch last;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(QString::fromLatin1(pdf)))
        last = match;
    return last.captured(1).toLongLong();
}

// Sets two parameters away from their defaults, then computes the PSTH and runs the radius
// experiment, so every page has a drawn curve before a picture of it is exported.
class VectorProvenance : public CoreTest, public testing::WithParamInterface<Page> {
protected:
    void SetUp() override
    {
        parameters().TimeScale = 0.5;
        parameters().Parameter2 = 14;
        computePSTH(*model, view);
        HeadlessRadiusBar bar(*model);
        runVariableRadiusExperiment(*model, view, bar);
    }
};

TEST_P(VectorProvenance, SvgMetadataAndPdfInformationNameTheProgramAndEveryParameter)
{
    const Page page = GetParam();
    const QString expected = pictureProvenance(*model, page, {}, {});
    const QStringList lines = expected.split(u'\n', Qt::SkipEmptyParts);
    // The first provenance line names the program and its version, and the PDF's title and creator
    // must equal it.
    EXPECT_EQ(lines.value(0), u"Tessaly "_s + programVersion());
    EXPECT_FALSE(programVersion().isEmpty());
    for (const ParameterRow& row : parameterTable()) {
        const QString key = QString::fromLatin1(row.key.data(), qsizetype(row.key.size()));
        // Each key of the parameter table must appear as exactly one key= line, so no parameter is
        // left out or written twice.
        EXPECT_EQ(lines.filter(QRegularExpression(u"^"_s + key + u"="_s)).size(), 1) << row.key;
    }
    EXPECT_TRUE(lines.contains(u"TimeScale=0.5"_s));
    EXPECT_TRUE(lines.contains(u"Parameter2=14"_s));

    EXPECT_EQ(svgMetadata(pictureSvg(*model, page)), expected);

    const QByteArray pdf = picturePdf(*model, page);
    EXPECT_EQ(pdfEntry(pdf, "Subject"), expected);
    // Keywords hold the same non-empty lines joined by "; " instead of newlines.
    EXPECT_EQ(pdfEntry(pdf, "Keywords"), lines.join(u"; "_s));
    EXPECT_EQ(pdfEntry(pdf, "Title"), lines.value(0));
    EXPECT_EQ(pdfEntry(pdf, "Creator"), lines.value(0));
    // The update a reader follows: its cross-reference table where startxref points, its entry
    // where the new information object starts, and the writer's table before it as /Prev.
    const qsizetype xref = lastNumberAfter(pdf, "startxref");
    // startxref must lead to a section with a single entry for object 1, the rewritten information
    // dictionary. "xref\n1 1\n" is 9 bytes, so that entry's ten-digit offset begins at xref + 9.
    ASSERT_TRUE(pdf.mid(xref).startsWith("xref\n1 1\n"));
    const qsizetype object = pdf.mid(xref + 9, 10).toLongLong();
    EXPECT_TRUE(pdf.mid(object).startsWith("1 0 obj\n<<\n/Title ("));
    const qsizetype previous = lastNumberAfter(pdf, "/Prev");
    // /Prev must lead back to the writer's full table, whose subsection starts at object 0.
    EXPECT_TRUE(pdf.mid(previous).startsWith("xref\n0 ")) << previous;
    EXPECT_TRUE(pdf.contains("/Producer"));  // the writer's own entries stay
}

INSTANTIATE_TEST_SUITE_P(Pages, VectorProvenance,
                         testing::Values(Page::ReceptiveField, Page::Stimulus, Page::PSTH, Page::Experiment),
                         [](const testing::TestParamInfo<Page>& info) { return std::to_string(int(info.param)); });

// present lists lines that must appear verbatim; absent lists keys for which no key= line may
// appear at all.
struct ProvenanceCase {
    const char* name;
    Page page;
    bool withRaster;
    PictureSource source;
    const char* protocol;  // of the experiment plot's lab curve; "" for none
    QStringList present;
    QStringList absent;
};

void PrintTo(const ProvenanceCase& c, std::ostream* out) { *out << c.name; }

class PictureProvenance : public CoreTest, public testing::WithParamInterface<ProvenanceCase> {};

TEST_P(PictureProvenance, NamesWhatAppliesToThePicture)
{
    const ProvenanceCase& c = GetParam();
    computePSTH(*model, view);
    HeadlessRadiusBar bar(*model);
    runVariableRadiusExperiment(*model, view, bar);
    // A non-empty protocol attaches a lab curve to the experiment curve the plot was drawn from.
    // An empty one leaves the experiment without a lab curve.
    if (*c.protocol) {
        LabCurve lab;
        lab.protocol = c.protocol;
        model->drawnFrom.experiment->lab = lab;
    }
    const std::vector<SpikeTrain> raster =
        c.withRaster ? drawSpikeTrains(*model, 5, 7, DefaultMsPerUnit) : std::vector<SpikeTrain>{};
    const QStringList lines = pictureProvenance(*model, c.page, raster, c.source).split(u'\n');
    for (const QString& line : c.present)
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();
    for (const QString& key : c.absent)
        EXPECT_TRUE(lines.filter(QRegularExpression(u"^"_s + key + u"="_s)).isEmpty()) << key.toStdString();
}

// Keys a mystery picture must not reveal. The MysteryKeepsTheNeuronHidden case shows that the
// stimulus radius and time scale are still written.
const QStringList NeuronKeys{u"RadiusOfReceptiveField"_s, u"DistanceToSoma"_s, u"ExponentialDecay"_s,
                             u"Parameter1"_s, u"Parameter2"_s, u"turn_off_signal_PSTH_response"_s};

// In these cases a source of {7, 42} yields both Seed=7 and MysterySeed=42, and {{}, 42} yields
// only the mystery seed. TheRasterBelongsToThePsth shows that a raster gives no seed on the
// receptive-field page.
INSTANTIATE_TEST_SUITE_P(
    Cases, PictureProvenance,
    testing::Values(
        ProvenanceCase{"RasterGivesItsSeed", Page::PSTH, true, {7, {}}, "", {u"Seed=7"_s}, {u"Protocol"_s, u"MysterySeed"_s}},
        ProvenanceCase{"NoRasterNoSeed", Page::PSTH, false, {7, {}}, "", {u"DistanceToSoma=18"_s}, {u"Seed"_s}},
        ProvenanceCase{"TheRasterBelongsToThePsth", Page::ReceptiveField, true, {7, {}}, "", {}, {u"Seed"_s}},
        ProvenanceCase{"LabCurveGivesItsProtocol", Page::Experiment, false, {}, "annulus trials=5 seed=3 msPerUnit=1",
                       {u"Protocol=annulus trials=5 seed=3 msPerUnit=1"_s}, {u"Seed"_s}},
        ProvenanceCase{"ExperimentWithoutLabHasNoProtocol", Page::Experiment, false, {}, "", {}, {u"Protocol"_s}},
        ProvenanceCase{"MysteryKeepsTheNeuronHidden", Page::PSTH, true, {7, 42}, "",
                       {u"MysterySeed=42"_s, u"RadiusOfStimulus=36"_s, u"TimeScale=0.3"_s, u"Seed=7"_s}, NeuronKeys},
        ProvenanceCase{"MysteryFieldPicture", Page::ReceptiveField, false, {{}, 42}, "", {u"MysterySeed=42"_s}, NeuronKeys}),
    [](const testing::TestParamInfo<ProvenanceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessaly
