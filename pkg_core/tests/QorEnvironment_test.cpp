/*
 * Pins down where settings come from: a dart_qor.env file in the current folder or the nearest one
 * above, then the user's configuration folder, then the system's, and the process environment
 * under rules that differ per function. Each test writes files into the fixture's temporary tree,
 * sets variables and asks stringFromEnvironment, settingsFromOneSource or usageReportWanted. The
 * current folder, the environment and the system root belong to the whole process, so SetUp
 * redirects them before each test and TearDown undoes this. Later tests check which files are
 * refused because of their permissions or owner.
 */
#include "QorTestPrinters.h"
#include "qor/core/QorEnvironment.h"
#include "qor/core/QorEnvironmentFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qor {

namespace {

// The address expected whenever neither a file nor an applicable variable gives PUBLISH_TO.
const QString kFallback = QStringLiteral("https://pub.qor.example");

// A temporary folder tree a/b/c that is the current folder while the fixture lives.
class EnvironmentFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(_root.isValid());
        _deepest = _root.path() + QStringLiteral("/a/b/c");
        QDir().mkpath(_deepest);
        _savedCurrent = QDir::currentPath();
        QDir::setCurrent(_deepest);
        // A value left in the shell that starts the tests would otherwise decide some of the
        // results.
        qunsetenv("PUBLISH_TO");
        _savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        // Together with the system root below, this keeps configuration files installed on the
        // machine out of the lookup.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(_root.path() + kUserConfig));
        QorEnvironmentFile::setSystemRoot(_root.path() + kSystemConfig);
    }
    void TearDown() override
    {
        // Leaves the temporary tree before the fixture's destructor deletes it.
        QDir::setCurrent(_savedCurrent);
        qunsetenv("PUBLISH_TO");
        qunsetenv("QOR_TEST_HOST");
        qunsetenv("QOR_TEST_TOKEN");
        qunsetenv("QOR_USAGE_REPORT");
        qputenv("XDG_CONFIG_HOME", _savedConfigHome);
        QorEnvironmentFile::setSystemRoot(QStringLiteral("/etc"));
    }

    // Writes folder/dart_qor.env below the root, readable by all and writable by the owner.
    QString write(const QString& folder, const QByteArray& contents)
    {
        // An empty folder means the root of the tree, three levels above the current folder.
        QDir().mkpath(_root.path() + folder);
        QFile file(_root.path() + folder + QStringLiteral("/dart_qor.env"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
        // Set explicitly because the umask might leave the file writable by the group, and such a
        // file is refused.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        // The text may still be buffered here; the QFile destructor closes the file, so the
        // content is on disk when the caller gets the path.
        return file.fileName();
    }

    // The two configuration roots are what SetUp hands out; the two folders further down lie below
    // them and are where the program's file is searched.
    static inline const QString kUserConfig = QStringLiteral("/config");
    static inline const QString kSystemConfig = QStringLiteral("/etc");
    static inline const QString kUserFile = QStringLiteral("/config/qor-work-time-tracker");
    static inline const QString kSystemFile = QStringLiteral("/etc/qor-work-time-tracker");

    QTemporaryDir _root;
    QString _deepest;
    QString _savedCurrent;
    QByteArray _savedConfigHome;
};

} // namespace

TEST_F(EnvironmentFileTest, withoutAFileTheFallbackEvenWhenTheEnvironmentHasIt)
{
    // With no file at all, stringFromEnvironment does not use this variable. It does once a file
    // exists that lacks the name, as nearestFileAboveWinsOverTheEnvironment shows.
    qputenv("PUBLISH_TO", "https://from.environment");
    EXPECT_EQ(stringFromEnvironment(QStringLiteral("dart_qor.env")), kFallback);
    qputenv("QOR_TEST_HOST", "host.env");
    // The prefix selects the variables. Unlike the lookup above, this one does take the
    // environment when there is no file.
    const QorSettingSet settings = settingsFromOneSource(QStringLiteral("QOR_TEST_"));
    EXPECT_EQ(settings.file, QStringLiteral(""));
    EXPECT_EQ(settings.values,
              (std::map<QString, QString>{{QStringLiteral("QOR_TEST_HOST"), QStringLiteral("host.env")}}));
}

TEST_F(EnvironmentFileTest, fileFormsAndLineRules)
{
    // Needed by the rows that refer to QOR_TEST_HOST; the single-quoted row shows that the
    // reference stays unexpanded there.
    qputenv("QOR_TEST_HOST", "host.env");
    struct Case
    {
        const char* name;
        QByteArray contents;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"json object", R"(  {  "PUBLISH_TO": "https://json.example", "X": 1 }  )",
         QStringLiteral("https://json.example")},
        {"json member not text", R"({"PUBLISH_TO": 42})", QStringLiteral("42")},
        {"json without the member, no lines", R"({"OTHER": "x"})", kFallback},
        {"export and double quotes", "export PUBLISH_TO=\"https://quoted.example\"\n",
         QStringLiteral("https://quoted.example")},
        {"single quotes keep references", "PUBLISH_TO='https://$QOR_TEST_HOST'",
         QStringLiteral("https://$QOR_TEST_HOST")},
        {"empty value", "PUBLISH_TO=\n", kFallback},
        {"comment only", "# PUBLISH_TO=https://commented.example\n", kFallback},
        {"empty file", "", kFallback},
        {"trailing comment", "PUBLISH_TO=https://a.example # the server\n",
         QStringLiteral("https://a.example")},
        {"hash at the very end stays", "PUBLISH_TO=https://a.example#", QStringLiteral("https://a.example#")},
        {"quoted line keeps its hash", "PUBLISH_TO=\"https://a.example/#top\"",
         QStringLiteral("https://a.example/#top")},
        {"later line wins", "PUBLISH_TO=https://first\r\nPUBLISH_TO=https://second\r\n",
         QStringLiteral("https://second")},
        {"a lone carriage return ends a line", "HOST=h.example\rPUBLISH_TO=https://$HOST\r\n",
         QStringLiteral("https://h.example")},
        {"carriage returns before a line feed", "PUBLISH_TO=https://a.example\r\r\nPUBLISH_TO\r=x",
         QStringLiteral("https://a.example")},
        {"reference to the environment", "PUBLISH_TO=https://${QOR_TEST_HOST}:8080",
         QStringLiteral("https://host.env:8080")},
        {"reference to an earlier line", "HOST=h.example\nPUBLISH_TO=https://$HOST/x",
         QStringLiteral("https://h.example/x")},
        {"escaped reference", "HOST=h\nPUBLISH_TO=a\\$HOST", QStringLiteral("ah")},
        {"unknown reference", "PUBLISH_TO=https://$QOR_NOT_SET_ANYWHERE/x", QStringLiteral("https:///x")},
        {"quote left open", "PUBLISH_TO=\"https://open.example\n", QStringLiteral("\"https://open.example")},
        {"empty name and no equals", "=x\njust words\n  \nPUBLISH_TO = spaced \n", QStringLiteral("spaced")},
    };
    for (const Case& c : cases) {
        // Each row overwrites the same file, so no content carries over. It lies at the root, so
        // each lookup also has to climb from a/b/c.
        write(QStringLiteral(""), c.contents);
        EXPECT_EQ(stringFromEnvironment(QStringLiteral("dart_qor.env")), c.expected) << c.name;
    }
}

TEST_F(EnvironmentFileTest, nearestFileAboveWinsOverTheEnvironment)
{
    qputenv("PUBLISH_TO", "https://from.environment");
    write(QStringLiteral(""), "PUBLISH_TO=https://root.example");
    // Nearer to a/b/c than the root's file, and it replaces that file as a whole: the two are not
    // merged name by name.
    write(QStringLiteral("/a/b"), "OTHER=1");
    // The nearest file has no PUBLISH_TO: the environment's value, not the farther file's.
    EXPECT_EQ(stringFromEnvironment(QStringLiteral("dart_qor.env")),
              QStringLiteral("https://from.environment"));
    write(QStringLiteral("/a/b"), "PUBLISH_TO=https://b.example\nMULTIPRESS_PORT=8082");
    EXPECT_EQ(stringFromEnvironment(QStringLiteral("dart_qor.env")), QStringLiteral("https://b.example"));
    // Both functions find the same nearest file, here with one name for each of them.
    EXPECT_EQ(settingsFromOneSource(QStringLiteral("MULTIPRESS_")).value(QStringLiteral("MULTIPRESS_PORT")),
              QStringLiteral("8082"));
}

TEST_F(EnvironmentFileTest, badJsonAndHugeFiles)
{
    // Without a closing brace the text does not count as JSON. As a line it has no equals sign, so
    // it sets nothing and raises no error.
    write(QStringLiteral(""), "{ \"PUBLISH_TO\": ");
    EXPECT_EQ(stringFromEnvironment(QStringLiteral("dart_qor.env")), kFallback)
        << "not of the JSON form: read as lines";
    // On purpose the failure names only the file and the position: the parser's own text would
    // quote the file, which can hold passwords and tokens.
    write(QStringLiteral(""), "{ \"MULTIPRESS_PASSWORD\": secret }");
    // This content has both braces, so it is parsed as JSON and fails at the unquoted word,
    // instead of falling back to lines.
    try {
        stringFromEnvironment(QStringLiteral("dart_qor.env"));
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("Invalid JSON in environment file"), std::string::npos) << text;
        EXPECT_EQ(text.find("secret"), std::string::npos) << text;
    }

    QByteArray huge;
    // Each line has a reference to resolve and a comment to strip, and the wanted name comes last,
    // so the whole file must be worked through. No time limit is checked: slow parsing shows only
    // as a long run.
    for (int i = 0; i < 100000; ++i)
        huge += "NAME_" + QByteArray::number(i) + "=${QOR_NOT_SET_ANYWHERE}x # line\n";
    huge += "PUBLISH_TO=https://huge.example\n";
    write(QStringLiteral(""), huge);
    EXPECT_EQ(stringFromEnvironment(QStringLiteral("dart_qor.env")), QStringLiteral("https://huge.example"));
}

TEST_F(EnvironmentFileTest, theWorkingFolderThenTheUserThenTheSystem)
{
    struct Case
    {
        const char* name;
        // Which of the three places holds a file in this case; "upward" is the folder a, above the
        // current one.
        bool upward, user, system;
        QString expected;
    };
    // The rows take away the strongest source one by one, so each expected address shows which
    // place comes next.
    const Case cases[] = {
        {"all three", true, true, true, QStringLiteral("https://upward.example")},
        {"user and system", false, true, true, QStringLiteral("https://user.example")},
        {"system only", false, false, true, QStringLiteral("https://system.example")},
        {"none", false, false, false, kFallback},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files of the previous case would otherwise remain: in "user and system" the one in /a
        // would still win.
        for (const QString& folder : {QStringLiteral("/a"), kUserFile, kSystemFile})
            QFile::remove(_root.path() + folder + QStringLiteral("/dart_qor.env"));
        if (c.upward)
            write(QStringLiteral("/a"), "PUBLISH_TO=https://upward.example");
        if (c.user)
            write(kUserFile, "PUBLISH_TO=https://user.example");
        if (c.system)
            write(kSystemFile, "PUBLISH_TO=https://system.example");
        EXPECT_EQ(stringFromEnvironment(QStringLiteral("dart_qor.env")), c.expected);
    }
}

TEST_F(EnvironmentFileTest, connectorSettingsComeFromTheFileAloneOnceItNamesOne)
{
    // Both variables are set in every case, so a value that leaks in from the environment beside
    // the file's would show up in the result.
    qputenv("QOR_TEST_HOST", "host.env");
    qputenv("QOR_TEST_TOKEN", "token.env");
    struct Case
    {
        const char* name;
        QByteArray contents;
        // Whether the file, rather than the environment, is expected as the source of the whole
        // set.
        bool fromFile;
        std::map<QString, QString> expected;
    };
    // A single name with the prefix in the file is enough to shut out the environment. Otherwise
    // the first row would pair the file's host with the environment's token. In the second row the
    // empty value leaves no entry, yet the file still counts as the source, so the map is empty
    // rather than holding host.env. The last row names nothing with the prefix, and both variables
    // are taken.
    const Case cases[] = {
        {"host only: the environment's token is not taken",
         "QOR_TEST_HOST=planted.example\n",
         true,
         {{QStringLiteral("QOR_TEST_HOST"), QStringLiteral("planted.example")}}},
        {"an empty value still names it", "QOR_TEST_TOKEN=\n", true, {}},
        {"json member",
         R"({"QOR_TEST_HOST": "json.example"})",
         true,
         {{QStringLiteral("QOR_TEST_HOST"), QStringLiteral("json.example")}}},
        {"a reference to the environment is the file's choice",
         "QOR_TEST_TOKEN=$QOR_TEST_TOKEN\n",
         true,
         {{QStringLiteral("QOR_TEST_TOKEN"), QStringLiteral("token.env")}}},
        {"none named: all from the environment",
         "PUBLISH_TO=https://a.example\nQOR_OTHER=1\n",
         false,
         {{QStringLiteral("QOR_TEST_HOST"), QStringLiteral("host.env")},
          {QStringLiteral("QOR_TEST_TOKEN"), QStringLiteral("token.env")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(QStringLiteral(""), c.contents);
        const QorSettingSet settings = settingsFromOneSource(QStringLiteral("QOR_TEST_"));
        // An empty file name marks the environment as the source.
        EXPECT_EQ(settings.file, c.fromFile ? path : QString());
        EXPECT_EQ(settings.values, c.expected);
    }
}

TEST_F(EnvironmentFileTest, aFileOthersMayWriteIsRefusedByName)
{
    struct Case
    {
        const char* name;
        QFile::Permissions permissions;
        // Whether a file with these permissions is expected to be read rather than refused.
        bool trusted;
    };
    // The owner's write right stays in every case, so the next round can open and rewrite the same
    // file.
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    const Case cases[] = {
        {"owner only", ownerOnly, true},
        {"readable by all", ownerOnly | QFile::ReadGroup | QFile::ReadOther, true},
        {"writable by the group", ownerOnly | QFile::ReadGroup | QFile::WriteGroup, false},
        {"writable by others", ownerOnly | QFile::ReadOther | QFile::WriteOther, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(QStringLiteral("/a"), "PUBLISH_TO=https://secret-host.example\n");
        // Has to follow write, which sets permissions of its own.
        ASSERT_TRUE(QFile::setPermissions(path, c.permissions));
        if (c.trusted) {
            EXPECT_EQ(stringFromEnvironment(QStringLiteral("dart_qor.env")),
                      QStringLiteral("https://secret-host.example"));
            continue;
        }
        // Both ways of reading must refuse. The second asks for a prefix the file does not
        // contain, so the refusal may not depend on finding a wanted name.
        for (const auto& read :
             std::vector<std::function<void()>>{[] { stringFromEnvironment(QStringLiteral("dart_qor.env")); },
                                                [] { settingsFromOneSource(QStringLiteral("QOR_TEST_")); }}) {
            try {
                read();
                ADD_FAILURE() << "not refused";
            } catch (const std::runtime_error& error) {
                // The user needs the path to correct the permissions, but the message must not
                // repeat anything from the file's content.
                EXPECT_THAT(error.what(), testing::HasSubstr(path.toStdString()));
                EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("secret-host")));
            }
        }
    }
}

TEST_F(EnvironmentFileTest, aFileOrLinkOfAnotherUserIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    // It only has to differ from root, the user this test runs as.
    const uid_t stranger = 65534;
    const QString path = write(kUserFile, "PUBLISH_TO=https://stranger.example\n");
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), stranger, stranger), 0);
    // The permissions are those set by write, which other tests accept, so the refusal comes from
    // the owner alone.
    EXPECT_THROW(stringFromEnvironment(QStringLiteral("dart_qor.env")), std::runtime_error);

    // A link of another user pointing at a file of our own.
    const QString own = write(QStringLiteral("/own"), "PUBLISH_TO=https://own.example\n");
    const QString link = _root.path() + QStringLiteral("/a/dart_qor.env");
    ASSERT_TRUE(QFile::link(own, link));
    // The link is found on the way up and therefore before the user's file, which still belongs to
    // the stranger and would be refused.
    EXPECT_EQ(stringFromEnvironment(QStringLiteral("dart_qor.env")), QStringLiteral("https://own.example"));
    // lchown changes the link itself; chown would follow it and change the target instead.
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), stranger, stranger), 0);
    EXPECT_THROW(stringFromEnvironment(QStringLiteral("dart_qor.env")), std::runtime_error);
}

// The file, when there is one, speaks for the deployment; else the environment does.
TEST_F(EnvironmentFileTest, usageReportIsOnUnlessTurnedOff)
{
    // No file line means no file at all. Where the file names the setting it wins in both
    // directions: "1" in the file beats "0" outside, and "False" beats "1". In the last row the
    // file lacks the name, so the environment's "no" decides.
    const std::tuple<const char*, const char*, bool> cases[] = {
        // {file line, environment, wanted}
        {nullptr, nullptr, true},
        {nullptr, "0", false},
        {nullptr, "off", false},
        {nullptr, "1", true},
        {"QOR_USAGE_REPORT=0", nullptr, false},
        {"QOR_USAGE_REPORT=False", "1", false},
        {"QOR_USAGE_REPORT=1", "0", true},
        {"OTHER=1", "no", false},
    };
    for (const auto& [line, environment, wanted] : cases) {
        // A null pointer must not reach std::string, so a dash stands for an absent source in the
        // trace.
        SCOPED_TRACE(std::string(line ? line : "-") + " / " + (environment ? environment : "-"));
        // The file goes into the current folder itself, the first place searched, and is removed
        // so that rows without a line really have none.
        QFile::remove(_deepest + QStringLiteral("/dart_qor.env"));
        if (line)
            write(QStringLiteral("/a/b/c"), QByteArray(line) + "\n");
        if (environment)
            qputenv("QOR_USAGE_REPORT", environment);
        else
            qunsetenv("QOR_USAGE_REPORT");
        EXPECT_EQ(usageReportWanted(), wanted);
    }
}

} // namespace qor
