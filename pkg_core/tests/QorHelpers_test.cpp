/*
 * Tests the small helpers for text, numbers, percent encoding and file paths, mostly through
 * tables of input and expected result. They concentrate on the edges: missing separators, indices
 * out of range, unknown units, control characters and NaN. The file tests work on real links, a
 * FIFO and a device in a temporary folder, since what is opened there depends on the kind of file
 * behind the name.
 */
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
#include <sys/stat.h>

namespace qor {

TEST(QorStringExtension, trimmingAndBlankness)
{
    EXPECT_EQ(trimAll(QStringLiteral("  a   b  ")), QStringLiteral("a b"));
    // Only runs of blanks shrink to one; tabs, the leading blank and the line feed stay, unlike
    // with trimAll.
    EXPECT_EQ(trimMid(QStringLiteral(" a\t\t b  \n")), QStringLiteral(" a\t\t b \n"));
    for (const char* blank : {"", "   ", "\t", " \n "})
        EXPECT_TRUE(isBlank(QString::fromLatin1(blank))) << blank;
    EXPECT_FALSE(isBlank(QStringLiteral(" x ")));
}

TEST(QorStringExtension, separatorsRangesAndSlices)
{
    EXPECT_EQ(afterFirst(QStringLiteral("a=b=c"), QStringLiteral("=")), QStringLiteral("b=c"));
    EXPECT_EQ(beforeFirst(QStringLiteral("a=b=c"), QStringLiteral("=")), QStringLiteral("a"));
    // Without the separator both functions return the whole text, so a caller cannot tell from the
    // result that it was missing.
    EXPECT_EQ(beforeFirst(QStringLiteral("abc"), QStringLiteral("x")), QStringLiteral("abc"));
    EXPECT_EQ(afterFirst(QStringLiteral("abc"), QStringLiteral("x")), QStringLiteral("abc"));
    EXPECT_EQ(removeTrailing(QStringLiteral("12."), QStringLiteral(".")), QStringLiteral("12"));
    EXPECT_EQ(removeTrailing(QStringLiteral("12"), QStringLiteral(".")), QStringLiteral("12"));
    EXPECT_EQ(getRange(QStringLiteral("nl_NL"), 3), QStringLiteral("NL"));
    // An end beyond the text is cut back to its length, 5 here.
    EXPECT_EQ(getRange(QStringLiteral("nl_NL"), 1, 99), QStringLiteral("l_NL"));

    struct Case
    {
        QString s;
        int start;
        std::optional<int> end;
        QString expected;
    };
    // A negative index counts from the end: in "nl_NL" -2 means 5 - 2 = 3, which gives "NL". One
    // still negative after that becomes 0, as with -10 in "abc". A start at or after the end gives
    // an empty text, as in the last row, where -1 and -2 become 2 and 1.
    const std::vector<Case> cases = {
        {QStringLiteral("nl_NL"), 0, 2, QStringLiteral("nl")},
        {QStringLiteral("nl_NL"), -2, std::nullopt, QStringLiteral("NL")},
        {QStringLiteral("abc"), 2, 1, QStringLiteral("")},
        {QStringLiteral("abc"), -10, 2, QStringLiteral("ab")},
        {QStringLiteral("abc"), 1, -1, QStringLiteral("b")},
        {QStringLiteral("abc"), 0, 10, QStringLiteral("abc")},
        {QStringLiteral("abc"), 3, {}, QStringLiteral("")},
        {QStringLiteral(""), 0, {}, QStringLiteral("")},
        {QStringLiteral("abc"), -1, -2, QStringLiteral("")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stringSlice(c.s, c.start, c.end), c.expected) << c.s.toStdString() << " " << c.start;
}

TEST(QorStringExtension, toDoubleAndBytes)
{
    // Text that is not a plain number may still be a size with a unit, so "1 KB" gives 1000. What
    // cannot be read at all gives 0.
    const std::vector<std::pair<QString, double>> doubles = {
        {QStringLiteral("455"), 455.0}, {QStringLiteral(""), 0.0},      {QStringLiteral("-1.5e2"), -150.0},
        {QStringLiteral(" 12 "), 12.0}, {QStringLiteral("0x10"), 16.0}, {QStringLiteral("1 KB"), 1000.0},
        {QStringLiteral("abc"), 0.0},
    };
    for (const auto& [text, expected] : doubles)
        EXPECT_DOUBLE_EQ(toDouble(text), expected) << text.toStdString();
    // The second argument replaces 0 as the result for empty text.
    EXPECT_DOUBLE_EQ(toDouble(QStringLiteral(""), 665), 665.0);

    // A unit is required, so "42" gives nothing. Units with an "i" count in steps of 1024, the
    // others in steps of 1000: 1.5 KiB is 1536 and 1.5 KB is 1500. One YiB is 2 to the power 80,
    // too large for 64 bits, and gives nothing instead of a wrapped number.
    const std::vector<std::pair<QString, std::optional<std::int64_t>>> sizes = {
        {QStringLiteral("1.5 KB"), 1500},
        {QStringLiteral("1.5 KiB"), 1536},
        {QStringLiteral("2 MB"), 2000000},
        {QStringLiteral("10 bytes"), 10},
        {QStringLiteral("42"), {}},
        {QStringLiteral("no number"), {}},
        {QStringLiteral("3 GiB"), 3221225472LL},
        {QStringLiteral("-2 K"), -2000},
        {QStringLiteral("1 Q"), {}},
        {QStringLiteral("1 YiB"), std::nullopt},
    };
    for (const auto& [text, expected] : sizes)
        EXPECT_EQ(tryParseBytes(text), expected) << text.toStdString();
}

TEST(QorStringExtension, twoDigits)
{
    EXPECT_EQ(twoDigits(0), QStringLiteral("00"));
    EXPECT_EQ(twoDigits(7), QStringLiteral("07"));
    EXPECT_EQ(twoDigits(42), QStringLiteral("42"));
    // The width is a minimum: longer numbers are not cut, and a minus sign counts as one of the
    // two characters.
    EXPECT_EQ(twoDigits(123), QStringLiteral("123"));
    EXPECT_EQ(twoDigits(-5), QStringLiteral("-5"));
}

TEST(QorStringExtension, controlCharactersFromOutside)
{
    // Mixes an escape sequence, a bell, a line break, a control character above 0x7F and a delete
    // with an ordinary accented letter, which has to survive.
    const QString hostile = QStringLiteral("Ann\x1B]0;owned\x07\r\nB\u0085\x7F \u00E9");
    EXPECT_EQ(escapedControls(hostile), QStringLiteral("Ann\\x1B]0;owned\\x07\\x0D\\x0AB\\x85\\x7F \u00E9"));
    // A backslash already in the text is not escaped, so the output cannot be turned back into the
    // input with certainty.
    EXPECT_EQ(escapedControls(QStringLiteral("\\x1B stays")), QStringLiteral("\\x1B stays"));

    // plainLine drops the control characters instead of spelling them out.
    EXPECT_EQ(plainLine(hostile, 100), QStringLiteral("Ann]0;ownedB \u00E9"));
    // The ellipsis counts towards the limit: three letters and the sign make 4.
    EXPECT_EQ(plainLine(QStringLiteral("abcdef"), 4), QStringLiteral("abc\u2026"));
    EXPECT_EQ(plainLine(QStringLiteral("abcd"), 4), QStringLiteral("abcd"));
    // A character outside the basic plane is never cut in half.
    EXPECT_EQ(plainLine(QStringLiteral("ab\U0001F600cd"), 4), QStringLiteral("ab\u2026"));
}

// The three encodings differ on purpose: each one is pinned to what its reader expects.
TEST(QorPercentEncoding, keptCharactersAndBlanks)
{
    const QString text = QStringLiteral("a b/c?d=e&f+g!*'()~-._\u00e9");
    // The accented letter is encoded as its two UTF-8 bytes, C3 and A9.
    EXPECT_EQ(percentEncoded(text), QStringLiteral("a%20b%2Fc%3Fd%3De%26f%2Bg%21%2A%27%28%29~-._%C3%A9"));
    EXPECT_EQ(percentEncoded(text, kUriComponentKept),
              QStringLiteral("a%20b%2Fc%3Fd%3De%26f%2Bg!*'()~-._%C3%A9"));
    // A blank becomes "+", so a real plus sign has to become %2B to stay distinguishable.
    EXPECT_EQ(formEncoded(text), QStringLiteral("a+b%2Fc%3Fd%3De%26f%2Bg%21%2A%27%28%29~-._%C3%A9"));
}

TEST(QorDoubleExtension, toInt8AndNotEquals)
{
    // The value is scaled by 255, rounded and reduced to its low eight bits, not clamped: 0.5
    // gives 127.5 and so 128, 2.0 gives 510 - 256 = 254, and -1/255 gives -1, which wraps to 255.
    const std::vector<std::pair<double, int>> bytes = {
        {1.0, 255}, {0.5, 128}, {0.0, 0}, {2.0, 254}, {-1.0 / 255, 255}};
    for (const auto& [x, expected] : bytes)
        EXPECT_EQ(toInt8(x), expected) << x;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Two NaN values count as equal here, whereas the plain != operator would call them different.
    EXPECT_FALSE(notEquals(nan, nan));
    EXPECT_FALSE(notEquals(1.5, 1.5));
    EXPECT_TRUE(notEquals(nan, 1.0));
    EXPECT_TRUE(notEquals(1.0, 2.0));
}

TEST(QorFileExtension, paths)
{
    // The parent's trailing slash must not produce a double one in the joined path.
    EXPECT_EQ(withParent(QDir(QStringLiteral("worklogs")), QDir(QStringLiteral("/Users/x/"))).path(),
              QStringLiteral("/Users/x/worklogs"));
    EXPECT_EQ(withParent(QFileInfo(QStringLiteral("state.txt")), QDir(QStringLiteral("/Users/x/worklogs")))
                  .filePath(),
              QStringLiteral("/Users/x/worklogs/state.txt"));
}

TEST(QorFileExtension, opensRegularFilesAndLinksToThemOnly)
{
    QTemporaryDir folder;
    const auto path = [&folder](const char* name) { return folder.filePath(QString::fromUtf8(name)); };
    QFile regular(path("regular"));
    ASSERT_TRUE(regular.open(QIODevice::WriteOnly));
    regular.write("kept");
    // Closing writes out the buffer, so the readers below find the content.
    regular.close();
    ASSERT_TRUE(QFile::link(path("regular"), path("link")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    // The link itself is harmless to look at; the refusal must come from the device it points to.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("device")));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder")));

    for (const char* name : {"regular", "link"}) {
        SCOPED_TRACE(name);
        QFile file(path(name));
        // No value means success; a failure returns one.
        EXPECT_EQ(openRegularFile(file), std::nullopt);
        EXPECT_EQ(file.readAll(), "kept");
    }
    // A FIFO fails at once rather than waiting for a writer, for reading and appending alike.
    for (const char* name : {"fifo", "device", "folder"}) {
        SCOPED_TRACE(name);
        for (const QIODevice::OpenMode mode :
             {QIODevice::OpenMode(QIODevice::ReadOnly), QIODevice::ReadWrite | QIODevice::Append}) {
            QFile file(path(name));
            EXPECT_NE(openRegularFile(file, mode), std::nullopt);
            EXPECT_FALSE(file.isOpen());
        }
    }
    QFile missing(path("missing"));
    // The default mode only reads, so a missing file is an error and must not be created, whereas
    // the append mode further down creates it.
    EXPECT_NE(openRegularFile(missing), std::nullopt);
    EXPECT_FALSE(QFile::exists(path("missing")));

    QFile appended(path("link"));
    EXPECT_EQ(openRegularFile(appended, QIODevice::ReadWrite | QIODevice::Append), std::nullopt);
    appended.write("!");
    // Writes out the buffered character before the same file is read again under its real name.
    appended.close();
    QFile created(path("created"));
    EXPECT_EQ(openRegularFile(created, QIODevice::ReadWrite | QIODevice::Append), std::nullopt);
    ASSERT_TRUE(regular.open(QIODevice::ReadOnly));
    EXPECT_EQ(regular.readAll(), "kept!") << "appended to through the link, not truncated";
    EXPECT_TRUE(QFile::exists(path("created")));
}

TEST(NotImplementedException, textForm)
{
    const NotImplementedException e(QStringLiteral("DeleteCharacterIntent"));
    EXPECT_EQ(e.message(), QStringLiteral("DeleteCharacterIntent"));
    EXPECT_EQ(e.toString(), QStringLiteral("NotImplementedException: message=DeleteCharacterIntent"));
    // Compares the characters; the two pointers differ.
    EXPECT_STREQ(e.what(), "NotImplementedException: message=DeleteCharacterIntent");
}

} // namespace qor
