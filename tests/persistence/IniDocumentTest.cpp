/*
 * Checks that IniDocument keeps a file's text line for line while reading and editing it. fromText
 * splits bytes into lines, value and contains look a key up inside one section ignoring case,
 * setValue rewrites a line in place or inserts a new one, and toText joins the lines back into
 * bytes. Lines the document does not understand, such as comments, blank lines, lines without "=",
 * unknown sections and binary bytes, are carried through unchanged.
 */
#include "IniDocument.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

using namespace Qt::StringLiterals;

// The sample holds both comment styles, spaces around "=", a line with no "=", a section no test
// asks about, and a value that itself contains "=". It ends with a newline, which the round trip
// below relies on.
const QByteArray MixedText =
    "; written by hand\n"
    "[Stimulus]\n"
    "RadiusOfStimulus=40\n"
    "Colour = blue \n"
    "an odd line without equals sign\n"
    "\n"
    "# notes for the next section\n"
    "[Unknown]\n"
    "Anything=goes=here\n"
    "\n"
    "[PSTH]\n"
    "TimeScale=0.3\n";

TEST(IniDocument, RoundTripKeepsEveryLine)
{
    // The output must match byte for byte, trailing space after "blue" included. Empty input must
    // give an empty array, not a lone newline.
    EXPECT_EQ(IniDocument::fromText(MixedText).toText(), MixedText);
    EXPECT_EQ(IniDocument::fromText("").toText(), QByteArray());
}

TEST(IniDocument, ReadsTrimmedValuesWithoutRegardToCase)
{
    const IniDocument document = IniDocument::fromText(MixedText);
    // Section and key match whatever their case, and the spaces on both sides of the value are
    // trimmed away.
    EXPECT_EQ(document.value(u"stimulus"_s, u"COLOUR"_s), u"blue"_s);
    // Only the first "=" splits key from value, so "goes=here" is all value.
    EXPECT_EQ(document.value(u"Unknown"_s, u"Anything"_s), u"goes=here"_s);
    EXPECT_TRUE(document.contains(u"psth"_s, u"timescale"_s));
    // Lookups stay within the named section: RadiusOfStimulus exists, but only under [Stimulus].
    EXPECT_FALSE(document.contains(u"PSTH"_s, u"RadiusOfStimulus"_s));  // other section
    // A line without "=" is not a key, not even under its own full text.
    EXPECT_FALSE(document.contains(u"Stimulus"_s, u"an odd line without equals sign"_s));
}

TEST(IniDocument, EditsTouchOnlyTheirOwnLines)
{
    IniDocument document = IniDocument::fromText(MixedText);
    // The key is matched ignoring case, but the line keeps the file's spelling and only its value
    // changes.
    document.setValue(u"stimulus"_s, u"radiusofstimulus"_s, u"12.5"_s);  // file's spelling kept
    // Setting the value the file already holds leaves the line as written, spaces included.
    document.setValue(u"Stimulus"_s, u"Colour"_s, u"blue"_s);  // same value: line untouched
    // A new key in an existing section goes after the section's last non-blank line. That puts it
    // ahead of the blank line and comment that precede [Unknown].
    document.setValue(u"Stimulus"_s, u"InvertedStimulus"_s, u"1"_s);
    // A section the file lacks is appended at the end, after one blank line.
    document.setValue(u"CircularStimulusExperiment"_s, u"end"_s, u"30"_s);
    EXPECT_EQ(document.toText(),
              "; written by hand\n"
              "[Stimulus]\n"
              "RadiusOfStimulus=12.5\n"
              "Colour = blue \n"
              "an odd line without equals sign\n"
              "InvertedStimulus=1\n"
              "\n"
              "# notes for the next section\n"
              "[Unknown]\n"
              "Anything=goes=here\n"
              "\n"
              "[PSTH]\n"
              "TimeScale=0.3\n"
              "\n"
              "[CircularStimulusExperiment]\n"
              "end=30\n");
}

TEST(IniDocument, BuildsTheUsualLayoutFromNothing)
{
    // Starting empty, the first section gets no blank line before it, and each later section gets
    // one. A key for a section that already exists joins that section instead of opening a second
    // one.
    IniDocument document;
    document.setValue(u"TessalyDemo"_s, u"ActivePage"_s, u"1"_s);
    document.setValue(u"ReceptiveField"_s, u"RadiusOfReceptiveField"_s, u"106"_s);
    document.setValue(u"ReceptiveField"_s, u"DistanceToSoma"_s, u"18"_s);
    document.setValue(u"TessalyDemo"_s, u"Second"_s, u"2"_s);
    EXPECT_EQ(document.toText(),
              "[TessalyDemo]\nActivePage=1\nSecond=2\n\n"
              "[ReceptiveField]\nRadiusOfReceptiveField=106\nDistanceToSoma=18\n");
}

TEST(IniDocument, ForeignLineEndsAndByteOrderMarkAreRead)
{
    // The input has a UTF-8 byte order mark, CR LF line ends and no final newline.
    const IniDocument document =
        IniDocument::fromText("\xEF\xBB\xBF[PSTH]\r\nTimeScale=0.5\r\nSpontaneousActivity=20");
    // The "\r" of the CR LF is not part of the value.
    EXPECT_EQ(document.value(u"PSTH"_s, u"TimeScale"_s), u"0.5"_s);
    EXPECT_EQ(document.value(u"PSTH"_s, u"SpontaneousActivity"_s), u"20"_s);
    // The byte order mark is kept, but lines are written back with plain "\n".
    EXPECT_TRUE(document.toText().startsWith("\xEF\xBB\xBF[PSTH]\n"));
}

TEST(IniDocument, BinaryDataHasNoKeysAndSurvives)
{
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage += char((i * 7919 + i / 13) % 256);
    // The explicit length of 35 keeps the NUL byte inside the "InvertedStimulus=1" line, followed
    // by "junk". The garbage bytes come after it.
    const QByteArray withNul = QByteArray("[Stimulus]\nInvertedStimulus=1\0junk\n", 35) + garbage;
    for (const QByteArray& bytes : {garbage, withNul}) {
        IniDocument document = IniDocument::fromText(bytes);
        // Neither buffer may yield the key, so a line carrying a NUL does not count as an entry.
        EXPECT_FALSE(document.contains(u"Stimulus"_s, u"InvertedStimulus"_s));
        document.setValue(u"PSTH"_s, u"TimeScale"_s, u"0.3"_s);
        const QByteArray text = document.toText();
        // Even after binary bytes, the new section follows one blank line, and parsing the written
        // text again finds the value.
        EXPECT_TRUE(text.endsWith("\n\n[PSTH]\nTimeScale=0.3\n"));
        EXPECT_EQ(IniDocument::fromText(text).value(u"PSTH"_s, u"TimeScale"_s), u"0.3"_s);
    }
}

}  // namespace
}  // namespace tessaly
