/*
 * Checks the small text file that keeps the timer's state between runs. Values are formatted as
 * one "key:value" line per field and parsed back into a Values object in place. Parsing forgives
 * most bad input but throws on an unknown state code. The file tests then write, read and remove a
 * real file in a temporary folder, and make each of these fail in turn.
 */
#include "qor/app/WorkStateFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qor;
using namespace std::chrono_literals;
using Values = WorkStateFile::Values;

namespace {

QorInstant millis(qint64 count)
{
    return QorInstant(std::chrono::milliseconds(count));
}

// The expected values hold for failing cases too: they are what parseInto has stored by the time
// it throws.
struct ParseCase
{
    const char* name;
    QString text;
    Values expected;
    bool fails = false;
};

// Compares field by field, so a failure names the one that differs.
void expectSame(const Values& actual, const Values& expected)
{
    EXPECT_EQ(actual.state, expected.state);
    EXPECT_EQ(actual.elapsedTimeSeconds, expected.elapsedTimeSeconds);
    EXPECT_EQ(actual.accumulatedTime, expected.accumulatedTime);
    EXPECT_EQ(actual.startTime, expected.startTime);
    EXPECT_EQ(actual.sessionStartTime, expected.sessionStartTime);
    EXPECT_EQ(actual.sessionDate, expected.sessionDate);
}

} // namespace

TEST(WorkStateFile, FormatsLinesInOrderLeavingOutAbsentOnes)
{
    // The initializers go by position, in the same order as the lines written. The extra 999
    // microseconds must vanish, since startTime is stored in whole milliseconds.
    Values running{WorkState::running,
                   8115s,
                   8115s,
                   millis(1771315205123) + 999us,
                   QStringLiteral("2026-02-17 08:00:05"),
                   QStringLiteral("2026-02-17")};
    EXPECT_EQ(WorkStateFile::format(running),
              "state:1\nelapsedTimeSeconds:8115\naccumulatedTime:8115\n"
              "startTime:1771315205123\nsessionStartTime:2026-02-17 08:00:05\n"
              "sessionDate:2026-02-17\n");
    // Before 1970 the milliseconds are rounded down, not toward zero.
    Values early{WorkState::paused, 3s, 3s, QorInstant(-1500us), std::nullopt, std::nullopt};
    // -1500 microseconds is -1.5 ms, which rounds down to -2. The two session fields are absent
    // and so get no line.
    EXPECT_EQ(WorkStateFile::format(early),
              "state:2\nelapsedTimeSeconds:3\naccumulatedTime:3\nstartTime:-2\n");
}

TEST(WorkStateFile, ParsesLinesLeniently)
{
    // An unreadable number does not leave an earlier one in place: after "elapsedTimeSeconds:5"
    // the line "elapsedTimeSeconds:x" puts the field back to its default, while an unreadable
    // accumulatedTime becomes zero. The bounds leave room in 64 bits, as 10^12 seconds and 10^15
    // ms are both 10^18 microseconds, below the limit of about 9.2 * 10^18. The binary case passes
    // an explicit length because its text holds zero bytes, the first of them at the very start.
    const std::vector<ParseCase> cases = {
        {"full file",
         QString::fromUtf8(WorkStateFile::format(Values{WorkState::running, 10s, 10s, millis(1234),
                                                        QStringLiteral("2026-02-17 08:00:05"),
                                                        QStringLiteral("2026-02-17")})),
         Values{WorkState::running, 10s, 10s, millis(1234), QStringLiteral("2026-02-17 08:00:05"),
                QStringLiteral("2026-02-17")}},
        {"colons stay in values", QStringLiteral("sessionStartTime:2026-02-17 08:00:05\nsessionDate:a:b:"),
         Values{.sessionStartTime = QStringLiteral("2026-02-17 08:00:05"),
                .sessionDate = QStringLiteral("a:b:")}},
        {"empty, colonless and unknown lines skipped", QStringLiteral("\n\nnonsense\nfoo:bar\nstate:2\n\n"),
         Values{.state = WorkState::paused}},
        {"carriage returns and blanks around numbers",
         QStringLiteral("state: 1\r\nelapsedTimeSeconds:600\r\n"),
         Values{.state = WorkState::running, .elapsedTimeSeconds = 600s}},
        {"state that is not a number is idle", QStringLiteral("state:x"), Values{.state = WorkState::idle}},
        {"numbers that do not parse",
         QStringLiteral("elapsedTimeSeconds:12a\naccumulatedTime:\nstartTime:soon"),
         Values{.accumulatedTime = 0s}},
        // Our own bound (beyond 10^12 s, 10^15 ms), so the microsecond sums cannot overflow.
        {"counts too large to hold",
         QStringLiteral("elapsedTimeSeconds:99999999999999\naccumulatedTime:99999999999999999999\n"
                        "startTime:9223372036854775807"),
         Values{.accumulatedTime = 0s}},
        {"later lines win", QStringLiteral("state:1\nstate:2\nelapsedTimeSeconds:5\nelapsedTimeSeconds:x"),
         Values{.state = WorkState::paused}},
        {"negative times do not parse; an instant before 1970 does",
         QStringLiteral("elapsedTimeSeconds:-20\naccumulatedTime:-1\nstartTime:-1000"),
         Values{.accumulatedTime = 0s, .startTime = millis(-1000)}},
        {"bad code stops at its line",
         QStringLiteral("elapsedTimeSeconds:7\nstate:1\nstate:7\nsessionDate:2026-02-17"),
         Values{.state = WorkState::running, .elapsedTimeSeconds = 7s}, true},
        {"binary noise", QString::fromUtf8(QByteArray("\x00\xff\xfe:\x01\nstate\x00:1\n\xc3", 13)), Values{}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh object for each case, because parseInto fills in what it is given and values
        // would carry over.
        Values values;
        // State code 7 throws, but the lines before it have already taken effect and the
        // sessionDate after it is never reached.
        if (c.fails)
            EXPECT_THROW(WorkStateFile::parseInto(c.text, values), std::runtime_error);
        else
            EXPECT_NO_THROW(WorkStateFile::parseInto(c.text, values));
        expectSame(values, c.expected);
    }
}

TEST(WorkStateFile, WritesReadsAndRemovesTheFile)
{
    QTemporaryDir home;
    const WorkStateFile file(home.filePath(QStringLiteral("state.txt")));
    EXPECT_FALSE(file.exists());
    // Removing a file that is not there is no error.
    EXPECT_NO_THROW(file.remove());

    const Values saved{
        WorkState::paused,           42s, 42s, millis(99), QStringLiteral("2026-01-05 23:59:59"),
        QStringLiteral("2026-01-05")};
    file.write(saved);
    file.write(saved); // replaces, never appends
    Values read;
    file.readInto(read);
    expectSame(read, saved);
    // Writing leaves no helper file beside the real one.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), QStringList{QStringLiteral("state.txt")});

    file.remove();
    EXPECT_FALSE(file.exists());
}

TEST(WorkStateFile, ReportsFilesItCannotUse)
{
    QTemporaryDir home;
    // The path names a folder, which can be neither read nor written as a file.
    const WorkStateFile folder(home.path());
    Values values;
    EXPECT_THROW(folder.readInto(values), std::runtime_error);
    EXPECT_THROW(folder.write(Values{}), std::runtime_error);

    // Over 16 MiB the file is refused rather than read, a limit of ours against running out of memory.
    const WorkStateFile huge(home.filePath(QStringLiteral("huge.txt")));
    QFile out(huge.path());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Resizing gives the file its length without writing 64 MiB of content.
    ASSERT_TRUE(out.resize(64 * 1024 * 1024));
    out.close();
    try {
        huge.readInto(values);
        // Reached only if nothing was thrown. A try block is used rather than EXPECT_THROW so that
        // the message can be checked too.
        FAIL() << "a huge file was read";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("too large"), std::string::npos) << e.what();
    }

    QDir(home.path()).mkdir(QStringLiteral("sub"));
    // A folder in the file's place makes remove fail, which must be reported, unlike a missing
    // file. QDir::mkdir makes one level at a time, hence the two calls.
    QDir(home.path()).mkdir(QStringLiteral("sub/state.txt"));
    EXPECT_THROW(WorkStateFile(home.filePath(QStringLiteral("sub/state.txt"))).remove(), std::runtime_error);
}
