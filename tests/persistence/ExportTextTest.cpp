#include "ExportText.h"

#include <gtest/gtest.h>

#include <limits>

namespace tessaly {
namespace {

using namespace Qt::StringLiterals;

const std::vector<double> Values{0.0, 30.0, 0.05, -2.5e-7, 12345.678};

TEST(ExportText, PsthDataFileLines)
{
    const QByteArray expected = "0, 0\r\n1, 30\r\n2, 0.05\r\n3, -2.5E-7\r\n4, 12345.678\r\n";
    EXPECT_EQ(psthDataFileText(Values), expected);
    EXPECT_EQ(experimentDataFileText(Values), expected);
    EXPECT_EQ(psthDataFileText({}), QByteArray());
}

TEST(ExportText, PsthDataFileHasOneLinePerBin)
{
    const QByteArray text = psthDataFileText(std::vector<double>(1024, 1.5));
    EXPECT_EQ(text.count("\r\n"), 1024);
    EXPECT_TRUE(text.startsWith("0, 1.5\r\n"));
    EXPECT_TRUE(text.endsWith("\r\n1023, 1.5\r\n"));
}

TEST(ExportText, ClipboardTextEndsWithThreeNuls)
{
    const QString text = psthClipboardText(Values);
    EXPECT_EQ(text, u"0\t 0\r\n1\t 30\r\n2\t 0.05\r\n3\t -2.5E-7\r\n4\t 12345.678\r\n"_s
                        + QString(3, QChar(u'\0')));
    EXPECT_EQ(psthClipboardText({}), QString(3, QChar(u'\0')));
}

}  // namespace
}  // namespace tessaly
