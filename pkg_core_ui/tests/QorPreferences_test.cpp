/*
 * Runs the preferences, the cookies and the store beneath them against a real file in a temporary
 * folder. The fixture points XDG_CONFIG_HOME there, and since the default path is worked out when
 * a handle is made, the code under test needs no other setting. The tests then check the file
 * itself as well as the values read back. They cover the stored types, reading a value as another
 * type, and files that cannot be used. Log lines are caught by a root listener, and the store's
 * own notices from standard error.
 */
#include "QorTestPrinters.h"
#include "qor/core/QorLogger.h"
#include "qor/core/QorWaitFor.h"
#include "qor/core_ui/ApplicationImpl.h"
#include "qor/core_ui/QorPreferenceTypeError.h"
#include "qor/core_ui/QorPreferences.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace qor {

namespace {

// Each test gets its own configuration folder.
class PreferencesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        _savedConfig = qgetenv("XDG_CONFIG_HOME");
        // Must come before the first store handle of the test, because a handle keeps the path it
        // was made with.
        qputenv("XDG_CONFIG_HOME", _config.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", _savedConfig); }

    QString filePath() const
    {
        // Has to name the same place as QorKeyValueStore::defaultFilePath.
        return _config.path() + QStringLiteral("/qor-work-time-tracker/preferences.json");
    }

    QJsonObject storedObject() const
    {
        QFile file(filePath());
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns one.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    void writeFile(const QByteArray& contents) const
    {
        // The store has not written anything yet in most callers, so its folder may not exist.
        QDir().mkpath(QFileInfo(filePath()).absolutePath());
        QFile file(filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    // The folder and all it holds are deleted along with the fixture object.
    QTemporaryDir _config;
    QByteArray _savedConfig;
};

} // namespace

TEST_F(PreferencesTest, typedValuesInOneJsonObjectUnderTheirOwnKeys)
{
    // There is no file at this point, which reads the same as a file without the key.
    EXPECT_EQ(waitForResult(QorPreferences::getInt(QStringLiteral("employeeId"))), std::nullopt);
    EXPECT_EQ(waitForResult(QorPreferences::getBool(QStringLiteral("fixed.drawer.only.icons"))),
              std::nullopt);

    // Zero is a value like any other and must read back as 0, not as absent.
    waitForResult(QorPreferences::set(QStringLiteral("employeeId"), 0));
    // 5000000000 does not fit in 32 bits, so it shows that the full 64-bit value is kept.
    waitForResult(QorPreferences::set(QStringLiteral("operationId"), qint64(5000000000)));
    waitForResult(QorPreferences::set(QStringLiteral("fixed.drawer.only.icons"), true));
    // Cookies share the file with the typed preferences, so window.width turns up in the same
    // object below, as text.
    ApplicationImpl application;
    waitForResult(application.setCookie(QStringLiteral("window.width"), QStringLiteral("455")));

    EXPECT_EQ(waitForResult(QorPreferences::getInt(QStringLiteral("employeeId"))), 0);
    EXPECT_EQ(waitForResult(QorPreferences::getInt(QStringLiteral("operationId"))), 5000000000);
    EXPECT_EQ(waitForResult(QorPreferences::getBool(QStringLiteral("fixed.drawer.only.icons"))), true);
    EXPECT_EQ(storedObject(), QJsonObject({{QStringLiteral("employeeId"), 0},
                                           {QStringLiteral("operationId"), qint64(5000000000)},
                                           {QStringLiteral("fixed.drawer.only.icons"), true},
                                           {QStringLiteral("window.width"), QStringLiteral("455")}}));
    // Readable by its owner only, a choice of ours: the file says who works on what.
    EXPECT_EQ(QFile::permissions(filePath()), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadUser | QFileDevice::WriteUser);
}

TEST_F(PreferencesTest, cookiesSurviveARestartAndAbsentReadsEmpty)
{
    // The store gives no value here; getCookie turns that into an empty text.
    EXPECT_EQ(waitForResult(ApplicationImpl().getCookie(QStringLiteral("window.width"))), QStringLiteral(""));
    {
        // The block stands for one run of the program: its handle is gone before the second one is
        // made, and the value has to come from the file.
        ApplicationImpl first;
        waitForResult(first.setCookie(QStringLiteral("userlocale"), QStringLiteral("nl_NL")));
        waitForResult(first.setCookie(QStringLiteral("userlocale"), QStringLiteral("en_US")));
    }
    ApplicationImpl second;
    EXPECT_EQ(waitForResult(second.getCookie(QStringLiteral("userlocale"))), QStringLiteral("en_US"));
}

TEST_F(PreferencesTest, unsupportedValueIsDroppedWithInvalidType)
{
    std::vector<QorLogRecord> records;
    auto previous = setRootLogListener([&](const QorLogRecord& record) { records.push_back(record); });
    // A text of digits is refused too, as the type decides and not the contents.
    waitForResult(QorPreferences::set(QStringLiteral("employeeId"), QStringLiteral("12")));
    waitForResult(QorPreferences::set(QStringLiteral("employeeId"), 1.5));
    // The listener writes into records by reference, so it is taken out before the vector goes
    // away; a failing ASSERT below returns early.
    setRootLogListener(std::move(previous));

    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].message, QStringLiteral("Invalid Type"));
    EXPECT_EQ(records[0].level, QorLogLevel::SEVERE);
    EXPECT_EQ(records[0].loggerName, QStringLiteral("QorPreferences"));
    // A refused value does not even create the file.
    EXPECT_FALSE(QFile::exists(filePath()));
}

TEST_F(PreferencesTest, readingAnotherTypeNamesKeyAndBothTypes)
{
    // The cookie puts text under a key that is read as an integer below.
    waitForResult(ApplicationImpl().setCookie(QStringLiteral("employeeId"), QStringLiteral("12")));
    waitForResult(QorPreferences::set(QStringLiteral("fixed.drawer.only.icons"), false));
    try {
        waitForResult(QorPreferences::getInt(QStringLiteral("employeeId")));
        // Reached when getInt returns normally, which would mean the type was not checked.
        FAIL() << "no failure";
    } catch (const QorPreferenceTypeError& e) {
        EXPECT_STREQ(e.what(), "The preference \"employeeId\" is stored as text but was read as integer.");
    }
    EXPECT_THROW(waitForResult(ApplicationImpl().getCookie(QStringLiteral("fixed.drawer.only.icons"))),
                 QorPreferenceTypeError);
    EXPECT_THROW(waitForResult(QorPreferences::getBool(QStringLiteral("employeeId"))),
                 QorPreferenceTypeError);
}

TEST_F(PreferencesTest, aCallerMayTakeAValueOfAnotherTypeAsNotSet)
{
    // Four values of a type their reader does not ask for and one that fits. 1.5 is neither text
    // nor integer, and "yes" is text, not a boolean.
    writeFile(R"({"window.dx": 12, "window.width": 1.5, "employeeId": "12", "fixed.drawer.only.icons": "yes",
                  "operationId": 5})");
    std::vector<QorLogRecord> records;
    auto previous = setRootLogListener([&](const QorLogRecord& record) { records.push_back(record); });
    ApplicationImpl application;
    EXPECT_EQ(waitForResult(absentIfWrongType(application.getCookie(QStringLiteral("window.dx")))),
              QString());
    EXPECT_EQ(waitForResult(absentIfWrongType(application.getCookie(QStringLiteral("window.width")))),
              QString());
    EXPECT_EQ(waitForResult(absentIfWrongType(QorPreferences::getInt(QStringLiteral("employeeId")))),
              std::nullopt);
    EXPECT_EQ(
        waitForResult(absentIfWrongType(QorPreferences::getBool(QStringLiteral("fixed.drawer.only.icons")))),
        std::nullopt);
    // A value of the right type passes through absentIfWrongType unchanged and adds no log line.
    EXPECT_EQ(waitForResult(absentIfWrongType(QorPreferences::getInt(QStringLiteral("operationId")))), 5);
    // The second read of window.dx gives the same empty answer, but its message is already known,
    // so the count below stays at four. That memory lasts for the whole process: a test that
    // passed over one of these values earlier would make its line missing here.
    EXPECT_EQ(waitForResult(absentIfWrongType(application.getCookie(QStringLiteral("window.dx")))),
              QString());
    setRootLogListener(std::move(previous));

    // One line for each value passed over, naming it, however often it is read.
    ASSERT_EQ(records.size(), 4u);
    const char* keys[] = {"\"window.dx\"", "\"window.width\"", "\"employeeId\"",
                          "\"fixed.drawer.only.icons\""};
    for (size_t i = 0; i < records.size(); ++i)
        EXPECT_TRUE(records[i].message.contains(QLatin1String(keys[i]))) << records[i].message.toStdString();
    // Treating a value as not set happens on reading; the stored 12 is not removed or changed.
    EXPECT_EQ(storedObject().value(QStringLiteral("window.dx")).toInt(), 12) << "the file stays as it is";

    // Any other failure of the store is still one.
    const auto unavailable = []() -> QCoro::Task<std::optional<qint64>> {
        throw std::runtime_error("store unavailable");
        // Never reached, but without it the lambda would not be a coroutine and would throw when
        // called, before absentIfWrongType could see the failure.
        co_return std::nullopt;
    };
    // absentIfWrongType catches QorPreferenceTypeError alone, so its base class std::runtime_error
    // gets through.
    EXPECT_THROW(waitForResult(absentIfWrongType(unavailable())), std::runtime_error);
}

TEST_F(PreferencesTest, badFileIsKeptAsideAndTheStoreStartsEmpty)
{
    const QDir folder = QFileInfo(filePath()).absoluteDir();
    // An object cut off before its closing brace, bytes that are no JSON, and valid JSON that is
    // an array: the first two fail in the parser, the last in the is_object check.
    for (const QByteArray& bad :
         {QByteArray("{\"employeeId\": 1"), QByteArray("\x01garbage"), QByteArray("[1, 2]")}) {
        writeFile(bad);
        testing::internal::CaptureStderr();
        EXPECT_EQ(waitForResult(QorPreferences::getInt(QStringLiteral("employeeId"))), std::nullopt);
        const std::string printed = testing::internal::GetCapturedStderr();
        // One line of output for each bad file, since the file is gone from its place after the
        // first read.
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
        EXPECT_NE(printed.find("not a JSON object"), std::string::npos) << printed;
        // The file was renamed, not copied, which also clears the place for the next round of the
        // loop.
        EXPECT_FALSE(QFile::exists(filePath()));
    }
    // Every bad file is kept, none overwritten.
    QSet<QByteArray> kept;
    // The three rounds usually fall within one second, so their time stamps are equal and the
    // numbered suffix has to keep the names apart.
    for (const QString& name :
         folder.entryList({QStringLiteral("preferences.json.corrupt-*")}, QDir::Files)) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        kept << file.readAll();
    }
    // Compared as a set, because the order of the directory listing says nothing about the order
    // of the rounds.
    EXPECT_EQ(kept, (QSet<QByteArray>{"{\"employeeId\": 1", "\x01garbage", "[1, 2]"}));
    // After the bad files the store takes new values at its usual place.
    waitForResult(QorPreferences::set(QStringLiteral("employeeId"), 7));
    EXPECT_EQ(waitForResult(QorPreferences::getInt(QStringLiteral("employeeId"))), 7);
}

TEST_F(PreferencesTest, aFifoOrAnOversizedFileIsKeptAsideInsteadOfRead)
{
    const QDir folder = QFileInfo(filePath()).absoluteDir();
    // One byte over the limit. A file of spaces would fail to parse as well, so the words "larger
    // than" below prove that the size check came first.
    writeFile(QByteArray(1024 * 1024 + 1, ' '));
    testing::internal::CaptureStderr();
    EXPECT_EQ(waitForResult(QorPreferences::getInt(QStringLiteral("employeeId"))), std::nullopt);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("larger than"), std::string::npos);
    // The place must be free again, or the mkfifo that follows would fail because the name exists.
    EXPECT_FALSE(QFile::exists(filePath()));

    // Without a writer, opening a FIFO to read would wait for good.
    ASSERT_EQ(::mkfifo(QFile::encodeName(filePath()).constData(), 0600), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(waitForResult(QorPreferences::getInt(QStringLiteral("employeeId"))), std::nullopt);
    // The text comes from openRegularFile, whose reason moveAside puts into its own message.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not a regular file"), std::string::npos);
    EXPECT_FALSE(QFileInfo::exists(filePath()));
    // QDir::System is needed for the listing to include the FIFO; the other entry is the oversized
    // file.
    EXPECT_EQ(
        folder.entryList({QStringLiteral("preferences.json.corrupt-*")}, QDir::AllEntries | QDir::System)
            .size(),
        2);

    // Setting a value makes a regular file where the FIFO was, and reading it back no longer meets
    // an obstacle.
    waitForResult(QorPreferences::set(QStringLiteral("employeeId"), 7));
    EXPECT_EQ(waitForResult(QorPreferences::getInt(QStringLiteral("employeeId"))), 7);
}

} // namespace qor
