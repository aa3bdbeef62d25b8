/*
 * Runs the booking journal against real files in temporary folders. Bookings built by a small
 * helper are written as a list and read back, so order and microsecond times can be compared. The
 * other two tests put something unreadable at the journal's path and follow it: the first read
 * throws and moves it aside under a new name, after which the path is free again. Each case gets
 * its own folder, so the count of files set aside belongs to that case alone.
 */
#include "QorTestPrinters.h"
#include "qor/multipress/MultipressBookingJournal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace qor;
using ::testing::HasSubstr;
using Json = nlohmann::ordered_json;

namespace {

// Employee 7 and operation number 5 are fixed, so bookings differ just in transition and time. The
// full operation is attached when opens() holds for the transition; otherwise that member stays
// empty.
MultipressBooking booking(MultipressBooking::Transition transition, qint64 microseconds)
{
    MultipressBooking made{transition, QorInstant(std::chrono::microseconds(microseconds)), 7, 5, {}, {}};
    if (made.opens())
        made.operation = EmployeesGetEmployeeInfoResponseOperation::fromJson(
            Json::parse(R"({"operation_number":5,"operation":"Scan","type":1,"standard":true})"));
    return made;
}

// ASSERT_TRUE returns from this helper alone, which is why it returns void; the calling test goes
// on. The content is flushed when the QFile closes at the end of the scope.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

TEST(MultipressBookingJournalTest, bookingsComeBackInOrderWithTheirExactTimesAndAnEmptyJournalIsRemoved)
{
    QTemporaryDir folder;
    // The worklogs subfolder does not exist yet, so the first write has to create it.
    const MultipressBookingJournal journal(folder.filePath(QStringLiteral("worklogs/bookings.json")));
    EXPECT_TRUE(journal.read().empty()) << "no journal yet";

    // Both times would change if cut to milliseconds: the first is 2026-02-17 09:15:20.123456 UTC
    // and would lose its 456 microseconds, the second lies 5 microseconds before the epoch.
    const std::vector<MultipressBooking> waiting{
        booking(MultipressBooking::Transition::resume, 1771319720123456),
        booking(MultipressBooking::Transition::reset, -5)};
    journal.write(waiting);
    EXPECT_EQ(journal.read(), waiting);
    // The mask covers reading and writing by group and others; one such bit left on makes the
    // result below non-zero.
    const auto others =
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    EXPECT_FALSE(QFile::permissions(journal.path()) & others) << "the user's alone";

    journal.write({});
    EXPECT_FALSE(QFile::exists(journal.path()));
    // Writing an empty list again, with the file already gone, must count as success.
    EXPECT_NO_THROW(journal.write({}));
}

TEST(MultipressBookingJournalTest, aJournalThatCannotBeReadIsMovedAsideAndReportedOnce)
{
    // One well-formed entry that two cases damage: the first leaves off the closing brackets of
    // the list, the other turns the number 1 into the text "1".
    const QByteArray valid =
        R"({"transition":"pause","time_us":1,"employee_number":7,"operation_number":5,"operation":null})";
    struct Case
    {
        const char* name;
        QByteArray content;
        const char* reason;
    };
    // The last case is 2,097,152 blanks. Its expected reason is the size and not a parse error, so
    // the limit has to be checked before the content is parsed.
    const Case cases[] = {
        {"cut short", R"({"bookings":[)" + valid, "parse error"},
        {"not our shape", "[1,2]", "it holds no list of bookings"},
        {"unknown transition", R"({"bookings":[{"transition":"lunch","time_us":1}]})", "no known transition"},
        {"time as text",
         R"({"bookings":[)" + QByteArray(valid).replace("\"time_us\":1", "\"time_us\":\"1\"") + "]}",
         "\"time_us\" of a booking is not an integer"},
        {"far too large", QByteArray(2 * 1024 * 1024, ' '), "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const MultipressBookingJournal journal(folder.filePath(QStringLiteral("bookings.json")));
        writeFile(journal.path(), c.content);

        // Reading must throw a runtime_error that gives both the cause and the name under which
        // the file was kept; another exception type would escape the catch and fail the test.
        try {
            journal.read();
            ADD_FAILURE() << "the journal was read";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.reason));
            EXPECT_THAT(error.what(),
                        HasSubstr("kept as " +
                                  folder.filePath(QStringLiteral("bookings.json.corrupt-")).toStdString()));
        }
        // The text after "corrupt-" is left open, so the file is found by pattern.
        const QStringList aside =
            QDir(folder.path()).entryList({QStringLiteral("bookings.json.corrupt-*")}, QDir::Files);
        ASSERT_EQ(aside.size(), 1);
        QFile kept(folder.filePath(aside.first()));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // The copy set aside must match byte for byte, so nothing of a damaged journal is lost.
        EXPECT_EQ(kept.readAll(), c.content);
        EXPECT_TRUE(journal.read().empty()) << "moved aside, so read only once";
    }
}

// For each case the order matters: writing is refused while the object blocks the path, reading
// moves it away, and then the same journal works normally.
TEST(MultipressBookingJournalTest, aJournalThatCannotBeOpenedIsKeptAsideAndNeverWrittenOver)
{
    // Root reads a file of mode 000 too, so other things that cannot be opened stand in for it.
    struct Case
    {
        const char* name;
        // Creates the obstacle at the given path and returns whether that worked.
        std::function<bool(const QString&)> plant;
        // The filter under which QDir lists this kind of entry; a socket shows up just with
        // QDir::System.
        QDir::Filters kind;
    };
    const Case cases[] = {
        {"a socket",
         [](const QString& path) {
             // Mode 0600 lets the owner read and write, so opening fails because of the node's
             // kind and not its permissions.
             return ::mknod(QFile::encodeName(path).constData(), S_IFSOCK | 0600, 0) == 0;
         },
         QDir::System},
        {"a folder", [](const QString& path) { return QDir().mkdir(path); }, QDir::Dirs},
    };
    const std::vector<MultipressBooking> waiting{booking(MultipressBooking::Transition::pause, 1)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const MultipressBookingJournal journal(folder.filePath(QStringLiteral("bookings.json")));
        ASSERT_TRUE(c.plant(journal.path()));
        // Lists the folder anew at each call, since it is asked both before and after the final
        // write.
        const auto aside = [&folder, &c] {
            return QDir(folder.path())
                .entryList({QStringLiteral("bookings.json.corrupt-*")}, c.kind | QDir::NoDotAndDotDot);
        };

        // Left in place (as when it cannot be moved aside), it is neither replaced nor removed.
        EXPECT_THROW(journal.write(waiting), std::runtime_error);
        // An empty list normally removes the journal, so this path is checked separately from a
        // write with bookings.
        EXPECT_THROW(journal.write({}), std::runtime_error);
        EXPECT_TRUE(QFileInfo(journal.path()).exists() && !QFileInfo(journal.path()).isFile());

        try {
            journal.read();
            ADD_FAILURE() << "the journal was read";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(),
                        HasSubstr("kept as " +
                                  folder.filePath(QStringLiteral("bookings.json.corrupt-")).toStdString()));
        }
        // Reading, unlike writing, has moved the obstacle aside, which leaves the path free for
        // the write below.
        EXPECT_EQ(aside().size(), 1);
        EXPECT_FALSE(QFileInfo::exists(journal.path()));

        journal.write(waiting);
        EXPECT_EQ(journal.read(), waiting);
        EXPECT_EQ(aside().size(), 1) << "the one kept aside stays";
    }
}
