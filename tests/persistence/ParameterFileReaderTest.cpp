#include "Examples.h"
#include "ParameterFile.h"
#include "ParameterFileReader.h"
#include "ParameterTable.h"
#include "TestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace tessaly {
namespace {

using namespace tessaly::testing;

// The Qt-free reader (the Python module's) and the program's own loader read the same bytes
// into the same parameters, bit for bit.
void expectSameReading(const QByteArray& bytes)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("neuron.txt"));
    writeBytes(path, bytes);
    const Result<ParameterFileRead> loaded = readParameterFile(path);
    ASSERT_TRUE(loaded);
    const ParameterFileContent read = readParameterFileText(std::string_view(bytes.constData(), size_t(bytes.size())));
    EXPECT_TRUE(sameParameters(read.parameters, loaded->parameters)) << bytes.toStdString();
    EXPECT_EQ(read.holdsParameterKeys, loaded->holdsParameterKeys) << bytes.toStdString();
}

TEST(ParameterFileReader, ReadsEveryBundledExampleAsTheLoaderDoes)
{
    for (const Example& example : examples()) {
        QFile file(example.resourcePath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        expectSameReading(file.readAll());
    }
}

TEST(ParameterFileReader, FollowsTheLoadersRulesOnUnusualFiles)
{
    const char* const files[] = {
        // Byte order mark, CR LF, keys and sections in other cases, spaces around everything.
        "\xEF\xBB\xBF[receptivefield]\r\n  distancetosoma =  25.5 \r\nPARAMETER1=7\r\n",
        // The first entry of a key wins; a later section of the same name is read too.
        "[ReceptiveField]\nDistanceToSoma=3\nDistanceToSoma=4\n[PSTH]\nTimeScale=0.1\n"
        "[ReceptiveField]\nParameter2=9\n",
        // Comments, a line without "=", an unclosed section, entries before any section.
        "TimeScale=5\n; DistanceToSoma=1\n# x\n[Stimulus\nRadiusOfStimulus=7\nnonsense\n[PSTH]\n"
        "TimeScale=2\n",
        // Unreadable values keep the defaults; integers read with leading spaces and a sign.
        "[ReceptiveField]\nDistanceToSoma=abc\nExponentialDecay=.\n[Stimulus]\nStimulusType=+2\n"
        "InvertedStimulus=1.0\nRadiusOfStimulus=1e2\n",
        // A binary line is skipped; a key with an empty value; no keys at all.
        "[PSTH]\nTimeScale=0.7\0\nSpontaneousActivity=\n",
        "[Nothing]\nhere=1\n",
        "",
    };
    for (const char* text : files)
        expectSameReading(QByteArray(text, qsizetype(std::char_traits<char>::length(text))));
    constexpr char withNull[] = "[PSTH]\nTimeScale=0.7\0\nSpontaneousActivity=12\n";
    expectSameReading(QByteArray(withNull, sizeof withNull - 1));
}

}  // namespace
}  // namespace tessaly
