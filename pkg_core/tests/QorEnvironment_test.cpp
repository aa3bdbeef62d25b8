#include "QorTestPrinters.h"
#include "qor/core/QorEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qor {

namespace {

const QString kFallback = QStringLiteral("https://pub.qor.example");

// A temporary folder tree a/b/c that is the current folder while the fixture lives.
class EnvironmentFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(_root.isValid());
        _deepest = _root.path() + "/a/b/c";
        QDir().mkpath(_deepest);
        _savedCurrent = QDir::currentPath();
        QDir::setCurrent(_deepest);
        qunsetenv("PUBLISH_TO");
    }
    void TearDown() override
    {
        QDir::setCurrent(_savedCurrent);
        qunsetenv("PUBLISH_TO");
        qunsetenv("QOR_TEST_HOST");
    }

    void write(const QString& folder, const QByteArray& contents)
    {
        QFile file(_root.path() + folder + "/dart_qor.env");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    QTemporaryDir _root;
    QString _deepest;
    QString _savedCurrent;
};

} // namespace

TEST_F(EnvironmentFileTest, withoutAFileTheFallbackEvenWhenTheEnvironmentHasIt)
{
    qputenv("PUBLISH_TO", "https://from.environment");
    EXPECT_EQ(stringFromEnvironment("dart_qor.env"), kFallback);
    EXPECT_EQ(settingFromEnvironment("PUBLISH_TO"), "https://from.environment");
    EXPECT_EQ(settingFromEnvironment("QOR_NOT_SET_ANYWHERE"), std::nullopt);
}

TEST_F(EnvironmentFileTest, fileFormsAndLineRules)
{
    qputenv("QOR_TEST_HOST", "host.env");
    struct Case
    {
        const char* name;
        QByteArray contents;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"json object", R"(  {  "PUBLISH_TO": "https://json.example", "X": 1 }  )", "https://json.example"},
        {"json member not text", R"({"PUBLISH_TO": 42})", "42"},
        {"json without the member, no lines", R"({"OTHER": "x"})", kFallback},
        {"export and double quotes", "export PUBLISH_TO=\"https://quoted.example\"\n",
         "https://quoted.example"},
        {"single quotes keep references", "PUBLISH_TO='https://$QOR_TEST_HOST'", "https://$QOR_TEST_HOST"},
        {"empty value", "PUBLISH_TO=\n", kFallback},
        {"comment only", "# PUBLISH_TO=https://commented.example\n", kFallback},
        {"empty file", "", kFallback},
        {"trailing comment", "PUBLISH_TO=https://a.example # the server\n", "https://a.example"},
        {"hash at the very end stays", "PUBLISH_TO=https://a.example#", "https://a.example#"},
        {"quoted line keeps its hash", "PUBLISH_TO=\"https://a.example/#top\"", "https://a.example/#top"},
        {"later line wins", "PUBLISH_TO=https://first\r\nPUBLISH_TO=https://second\r\n", "https://second"},
        {"reference to the environment", "PUBLISH_TO=https://${QOR_TEST_HOST}:8080", "https://host.env:8080"},
        {"reference to an earlier line", "HOST=h.example\nPUBLISH_TO=https://$HOST/x", "https://h.example/x"},
        {"escaped reference", "HOST=h\nPUBLISH_TO=a\\$HOST", "ah"},
        {"unknown reference", "PUBLISH_TO=https://$QOR_NOT_SET_ANYWHERE/x", "https:///x"},
        {"quote left open", "PUBLISH_TO=\"https://open.example\n", "\"https://open.example"},
        {"empty name and no equals", "=x\njust words\n  \nPUBLISH_TO = spaced \n", "spaced"},
    };
    for (const Case& c : cases) {
        write("", c.contents);
        EXPECT_EQ(stringFromEnvironment("dart_qor.env"), c.expected) << c.name;
    }
}

TEST_F(EnvironmentFileTest, nearestFileAboveWinsOverTheEnvironment)
{
    qputenv("PUBLISH_TO", "https://from.environment");
    write("", "PUBLISH_TO=https://root.example");
    write("/a/b", "OTHER=1");
    // The nearest file has no PUBLISH_TO: the environment's value, not the farther file's.
    EXPECT_EQ(stringFromEnvironment("dart_qor.env"), "https://from.environment");
    write("/a/b", "PUBLISH_TO=https://b.example\nMULTIPRESS_PORT=8082");
    EXPECT_EQ(stringFromEnvironment("dart_qor.env"), "https://b.example");
    EXPECT_EQ(settingFromEnvironment("MULTIPRESS_PORT"), "8082");
    EXPECT_EQ(settingFromEnvironment("PUBLISH_TO"), "https://b.example");
}

TEST_F(EnvironmentFileTest, badJsonAndHugeFiles)
{
    write("", "{ \"PUBLISH_TO\": ");
    EXPECT_EQ(stringFromEnvironment("dart_qor.env"), kFallback) << "not of the JSON form: read as lines";
    write("", "{ \"MULTIPRESS_PASSWORD\": secret }");
    try {
        stringFromEnvironment("dart_qor.env");
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("Invalid JSON in environment file"), std::string::npos) << text;
        EXPECT_EQ(text.find("secret"), std::string::npos) << text;
    }

    QByteArray huge;
    for (int i = 0; i < 100000; ++i)
        huge += "NAME_" + QByteArray::number(i) + "=${QOR_NOT_SET_ANYWHERE}x # line\n";
    huge += "PUBLISH_TO=https://huge.example\n";
    write("", huge);
    EXPECT_EQ(stringFromEnvironment("dart_qor.env"), "https://huge.example");
}

} // namespace qor
