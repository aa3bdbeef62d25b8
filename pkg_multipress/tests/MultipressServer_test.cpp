/*
 * Checks how connection settings become a server entry and what is reported when they do not.
 * Settings come from environment variables or from a file in the current folder, and fromSettings
 * either returns a server or throws one exception that names the problems. Environment and current
 * folder belong to the whole process, so the tests set them up and reset them around each reading.
 * The table behind multipressServer is filled once, which makes the order of steps in its test
 * essential.
 */
#include "QorTestPrinters.h"
#include "qor/core/QorHttpClient.h"
#include "qor/multipress/MultipressClient.h"
#include "qor/multipress/MultipressServer.h"
#include "qor/multipress/MultipressServers.h"
#include "qor/multipress/MultipressSettingsException.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

using namespace qor;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

// 64 lower-case hexadecimal digits, the form the token check accepts; the cases below spoil it by
// upper case or by cutting it to 63.
const QString kToken = QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");

// Sets the connector settings in the process environment for one test.
class Settings
{
public:
    // Clears each known name before setting the given ones, so values from the developer's shell
    // or an earlier test cannot fill a gap that a test relies on.
    explicit Settings(std::map<QByteArray, QByteArray> values) : _values(std::move(values))
    {
        for (const auto& name : kNames)
            qunsetenv(name);
        for (const auto& [name, value] : _values)
            qputenv(name, value);
    }
    // Clears the names and does not bring back what they held before. The object has to stay alive
    // for as long as the settings are to be read.
    ~Settings()
    {
        for (const auto& name : kNames)
            qunsetenv(name);
    }

private:
    // Only names listed here are cleared, so a setting newly used by these tests has to be added
    // or it will leak into later ones.
    static constexpr const char* kNames[] = {
        "MULTIPRESS_LIVE_HOST",  "MULTIPRESS_TEST_HOST",  "MULTIPRESS_USER", "MULTIPRESS_PASSWORD",
        "MULTIPRESS_LIVE_TOKEN", "MULTIPRESS_TEST_TOKEN", "MULTIPRESS_PORT", "MULTIPRESS_SCHEME"};
    std::map<QByteArray, QByteArray> _values;
};

// Holds what a live connection needs. Port and scheme are left out so that their defaults apply,
// and there is no test host or test token.
std::map<QByteArray, QByteArray> complete()
{
    return {{"MULTIPRESS_LIVE_HOST", "mp.example"},
            {"MULTIPRESS_USER", "user"},
            {"MULTIPRESS_PASSWORD", "pa:ss@word"},
            {"MULTIPRESS_LIVE_TOKEN", kToken.toUtf8()}};
}

} // namespace

TEST(MultipressServerTest, configKeysPrintWithTheirTypeName)
{
    EXPECT_EQ(toString(ConfigKey::live), QStringLiteral("ConfigKey.live"));
    EXPECT_EQ(toString(ConfigKey::test), QStringLiteral("ConfigKey.test"));
}

TEST(MultipressServerTest, aCompleteEntryUsesTheDefaultsAndEncodesTheUserInformation)
{
    Settings settings(complete());
    const auto server = MultipressServer::fromSettings(ConfigKey::live);
    EXPECT_EQ(server.port, 8081);
    EXPECT_EQ(server.scheme, QStringLiteral("http"));
    EXPECT_EQ(server.host, QStringLiteral("mp.example"));
    EXPECT_EQ(server.token, kToken);
    // The @ in the password has to become %40, since a bare one would be taken as the end of the
    // user information; the colon may stay.
    EXPECT_EQ(server.baseUrl(), QStringLiteral("http://user:pa:ss%40word@mp.example:8081"));
}

TEST(MultipressServerTest, missingOrMalformedSettingsAreNamedButNeverShown)
{
    struct Case
    {
        const char* name;
        QByteArray value; // empty: removed
        const char* text;
    };
    // Each row changes one setting of an otherwise complete set, so the expected text can be put
    // down to that change.
    const Case cases[] = {
        {"MULTIPRESS_LIVE_HOST", "", "MULTIPRESS_LIVE_HOST is missing"},
        {"MULTIPRESS_PASSWORD", "", "MULTIPRESS_PASSWORD is missing"},
        {"MULTIPRESS_LIVE_TOKEN", "", "MULTIPRESS_LIVE_TOKEN is missing"},
        {"MULTIPRESS_LIVE_TOKEN", kToken.toUpper().toUtf8(),
         "MULTIPRESS_LIVE_TOKEN is not 64 lower-case hexadecimal"},
        {"MULTIPRESS_LIVE_TOKEN", kToken.left(63).toUtf8(),
         "MULTIPRESS_LIVE_TOKEN is not 64 lower-case hexadecimal"},
        {"MULTIPRESS_LIVE_HOST", "evil.example/path?", "MULTIPRESS_LIVE_HOST is not a host name"},
        {"MULTIPRESS_PORT", "80a", "MULTIPRESS_PORT is not a port number"},
        {"MULTIPRESS_SCHEME", "file", "MULTIPRESS_SCHEME is neither http nor https"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts again from the complete set, so that changes do not add up over the cases.
        auto values = complete();
        if (c.value.isEmpty())
            values.erase(c.name);
        else
            values[c.name] = c.value;
        Settings settings(values);
        try {
            MultipressServer::fromSettings(ConfigKey::live);
            ADD_FAILURE() << "no failure";
        } catch (const MultipressSettingsException& error) {
            // The text must name settings and not the internal key, which would print as
            // "ConfigKey.live".
            EXPECT_THAT(error.what(), AllOf(StartsWith("No connection to MultiPress is set up: "),
                                            HasSubstr(c.text), Not(HasSubstr("ConfigKey"))));
            EXPECT_THAT(error.what(), Not(HasSubstr("pa:ss@word")));
            // Looking for the first 20 characters also catches a token that is printed in
            // shortened form.
            EXPECT_THAT(error.what(), Not(HasSubstr(kToken.left(20).toStdString())));
        }
    }
    // With nothing set, one message must list the missing names together instead of stopping at
    // the first. It also shows that the test key asks for the TEST names.
    Settings none({});
    try {
        MultipressServer::fromSettings(ConfigKey::test);
        ADD_FAILURE() << "no failure";
    } catch (const MultipressSettingsException& error) {
        EXPECT_THAT(error.what(), AllOf(HasSubstr("MULTIPRESS_TEST_HOST is missing"),
                                        HasSubstr("MULTIPRESS_USER is missing"),
                                        HasSubstr("MULTIPRESS_TEST_TOKEN is missing")));
    }
}

// A settings file is taken whole or not at all. With the environment complete, a file naming just
// a host must not be filled up from it, or the real password and token would go to that host.
TEST(MultipressServerTest, aPlantedFileGetsNeitherTheTokenNorAHearing)
{
    Settings environment(complete());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString savedCurrent = QDir::currentPath();
    // The file is looked for in the current folder, so that is switched for the length of the test
    // and put back at the end.
    QDir::setCurrent(folder.path());
    const QString path = folder.filePath(QStringLiteral("dart_qor.env"));
    // Being readable by others does not rule a file out; the second case adds write access for
    // others, and that does.
    const QFile::Permissions ownerWrites = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther;
    const QByteArray whole = "MULTIPRESS_LIVE_HOST=file.example\nMULTIPRESS_USER=u\nMULTIPRESS_PASSWORD=p\n"
                             "MULTIPRESS_LIVE_TOKEN=" +
                             kToken.toUtf8() + "\n";
    struct Case
    {
        const char* name;
        QByteArray contents;
        QFile::Permissions permissions;
        std::vector<std::string> problems; // empty: the file's server
    };
    const Case cases[] = {
        {"host only",
         "MULTIPRESS_LIVE_HOST=planted.example\n",
         ownerWrites,
         {"MULTIPRESS_USER is missing", "MULTIPRESS_PASSWORD is missing", "MULTIPRESS_LIVE_TOKEN is missing",
          "must name them all"}},
        {"writable by others", whole, ownerWrites | QFile::WriteOther, {"is not used"}},
        {"complete", whole, ownerWrites, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.contents);
        file.close();
        // Set explicitly on each round because rewriting an existing file keeps its old mode: the
        // complete case would otherwise still be writable by others.
        ASSERT_TRUE(file.setPermissions(c.permissions));
        try {
            const auto server = MultipressServer::fromSettings(ConfigKey::live);
            EXPECT_TRUE(c.problems.empty()) << "no failure";
            // The environment names mp.example, so this host proves that the file takes
            // precedence.
            EXPECT_EQ(server.host, QStringLiteral("file.example"));
            EXPECT_EQ(server.password, QStringLiteral("p"));
        } catch (const MultipressSettingsException& error) {
            EXPECT_FALSE(c.problems.empty()) << error.what();
            // The message names the file, so that a reader knows which source was refused.
            EXPECT_THAT(error.what(), HasSubstr(path.toStdString()));
            for (const auto& problem : c.problems)
                EXPECT_THAT(error.what(), HasSubstr(problem));
            // Hosts found in a refused file must not be repeated in the message.
            EXPECT_THAT(error.what(), AllOf(Not(HasSubstr("planted")), Not(HasSubstr("file.example"))));
        }
    }
    QDir::setCurrent(savedCurrent);
}

// The only test here that reads the process's table: it is read once per process.
TEST(MultipressServerTest, theTableAndItsProblemsComeFromOneReading)
{
    // The test entry is complete while the live one lacks its token, so a single reading yields
    // both a server and a problem.
    auto values = complete();
    values["MULTIPRESS_TEST_HOST"] = "test.example";
    values["MULTIPRESS_TEST_TOKEN"] = kToken.toUtf8();
    values.erase("MULTIPRESS_LIVE_TOKEN");
    {
        Settings settings(values);
        // This first access fills the table and has to happen while these settings are in place.
        EXPECT_EQ(multipressServer(ConfigKey::test).host, QStringLiteral("test.example"));
        // An incomplete entry is left out and does not keep the other one from being used.
        EXPECT_EQ(kMultipressServers().count(ConfigKey::live), 0u);
    }
    // Completed later: the process keeps what it read, and the reason with it.
    Settings settings(complete());
    try {
        // The environment is complete by now, yet the call must still fail with the reason stored
        // at the first reading.
        multipressServer(ConfigKey::live);
        ADD_FAILURE() << "no failure";
    } catch (const MultipressSettingsException& error) {
        EXPECT_THAT(error.what(), AllOf(StartsWith("No connection to MultiPress is set up: "),
                                        HasSubstr("MULTIPRESS_LIVE_TOKEN is missing")));
    }
}

TEST(MultipressServerTest, theClientHandsOutOneRestClient)
{
    // Declared before the client that gets its address, so it is destroyed after it.
    QorHttpClient http;
    MultipressClient multipress(&http, QStringLiteral("http://u:p@127.0.0.1:8081"));
    // Equal addresses show that repeated calls return the same object and do not build a new one
    // each time.
    EXPECT_EQ(&multipress.client(), &multipress.client());
}
