#include "QorTestPrinters.h"
#include "qor/core/NotImplementedException.h"
#include "qor/core/QorDoubleExtension.h"
#include "qor/core/QorFileExtension.h"
#include "qor/core/QorIntExtension.h"
#include "qor/core/QorPercentEncoding.h"
#include "qor/core/QorStringExtension.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace qor {

TEST(QorStringExtension, trimmingAndBlankness)
{
    EXPECT_EQ(trimAll("  a   b  "), "a b");
    EXPECT_EQ(trimMid(" a\t\t b  \n"), " a\t\t b \n");
    for (const char* blank : {"", "   ", "\t", " \n "})
        EXPECT_TRUE(isBlank(blank)) << blank;
    EXPECT_TRUE(isNotBlank(" x "));
    EXPECT_TRUE(equals("Abc", "Abc"));
    EXPECT_FALSE(equals("Abc", "abc"));
}

TEST(QorStringExtension, separatorsRangesAndSlices)
{
    EXPECT_EQ(afterFirst("a=b=c", "="), "b=c");
    EXPECT_EQ(beforeFirst("a=b=c", "="), "a");
    EXPECT_EQ(beforeFirst("abc", "x"), "abc");
    EXPECT_EQ(afterFirst("abc", "x"), "abc");
    EXPECT_EQ(removeTrailing("12.", "."), "12");
    EXPECT_EQ(removeTrailing("12", "."), "12");
    EXPECT_EQ(getRange("nl_NL", 3), "NL");
    EXPECT_EQ(getRange("nl_NL", 1, 99), "l_NL");

    struct Case
    {
        QString s;
        int start;
        std::optional<int> end;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"nl_NL", 0, 2, "nl"}, {"nl_NL", -2, std::nullopt, "NL"},
        {"abc", 2, 1, ""},     {"abc", -10, 2, "ab"},
        {"abc", 1, -1, "b"},   {"abc", 0, 10, "abc"},
        {"abc", 3, {}, ""},    {"", 0, {}, ""},
        {"abc", -1, -2, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stringSlice(c.s, c.start, c.end), c.expected) << c.s.toStdString() << " " << c.start;
        EXPECT_EQ(slice(c.s, c.start, c.end), c.expected);
    }
}

TEST(QorStringExtension, toDoubleAndBytes)
{
    const std::vector<std::pair<QString, double>> doubles = {
        {"455", 455.0}, {"", 0.0},        {"-1.5e2", -150.0}, {" 12 ", 12.0},
        {"0x10", 16.0}, {"1 KB", 1000.0}, {"abc", 0.0},
    };
    for (const auto& [text, expected] : doubles)
        EXPECT_DOUBLE_EQ(toDouble(text), expected) << text.toStdString();
    EXPECT_DOUBLE_EQ(toDouble("", 665), 665.0);

    const std::vector<std::pair<QString, std::optional<std::int64_t>>> sizes = {
        {"1.5 KB", 1500}, {"1.5 KiB", 1536},       {"2 MB", 2000000},       {"10 bytes", 10},
        {"42", {}},       {"no number", {}},       {"3 GiB", 3221225472LL}, {"-2 K", -2000},
        {"1 Q", {}},      {"1 YiB", std::nullopt},
    };
    for (const auto& [text, expected] : sizes)
        EXPECT_EQ(tryParseBytes(text), expected) << text.toStdString();
}

TEST(QorStringExtension, twoDigits)
{
    EXPECT_EQ(twoDigits(0), "00");
    EXPECT_EQ(twoDigits(7), "07");
    EXPECT_EQ(twoDigits(42), "42");
    EXPECT_EQ(twoDigits(123), "123");
}

// The three encodings differ on purpose: each one is pinned to what its reader expects.
TEST(QorPercentEncoding, keptCharactersAndBlanks)
{
    const QString text = QStringLiteral("a b/c?d=e&f+g!*'()~-._\u00e9");
    EXPECT_EQ(percentEncoded(text), "a%20b%2Fc%3Fd%3De%26f%2Bg%21%2A%27%28%29~-._%C3%A9");
    EXPECT_EQ(percentEncoded(text, kUriComponentKept), "a%20b%2Fc%3Fd%3De%26f%2Bg!*'()~-._%C3%A9");
    EXPECT_EQ(formEncoded(text), "a+b%2Fc%3Fd%3De%26f%2Bg%21%2A%27%28%29~-._%C3%A9");
}

TEST(QorDoubleExtension, toInt8AndNotEquals)
{
    const std::vector<std::pair<double, int>> bytes = {
        {1.0, 255}, {0.5, 128}, {0.0, 0}, {2.0, 254}, {-1.0 / 255, 255}};
    for (const auto& [x, expected] : bytes)
        EXPECT_EQ(toInt8(x), expected) << x;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(notEquals(nan, nan));
    EXPECT_FALSE(notEquals(1.5, 1.5));
    EXPECT_TRUE(notEquals(nan, 1.0));
    EXPECT_TRUE(notEquals(1.0, 2.0));
}

TEST(QorFileExtension, pathsAndDeletion)
{
    EXPECT_EQ(withParent(QDir("worklogs"), QDir("/Users/x/")).path(), "/Users/x/worklogs");
    EXPECT_EQ(withParent(QFileInfo("state.txt"), QDir("/Users/x/worklogs")).filePath(),
              "/Users/x/worklogs/state.txt");
    EXPECT_EQ(getPathSeparator(QFileInfo("C:\\Users\\x")), "\\");
    EXPECT_EQ(getPathSeparator(QFileInfo("/Users/x")), "/");

    QTemporaryDir folder;
    const QFileInfo file(folder.filePath("state.txt"));
    EXPECT_FALSE(deleteSyncIfExists(file));
    QFile(file.filePath()).open(QIODevice::WriteOnly);
    EXPECT_TRUE(deleteSyncIfExists(file));
    EXPECT_FALSE(QFile::exists(file.filePath()));
    EXPECT_FALSE(deleteSyncIfExists(QFileInfo(folder.path())));
}

TEST(NotImplementedException, textForm)
{
    const NotImplementedException e("DeleteCharacterIntent");
    EXPECT_EQ(e.message(), "DeleteCharacterIntent");
    EXPECT_EQ(e.toString(), "NotImplementedException: message=DeleteCharacterIntent");
    EXPECT_STREQ(e.what(), "NotImplementedException: message=DeleteCharacterIntent");
}

} // namespace qor
