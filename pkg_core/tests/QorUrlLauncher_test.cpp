/*
 * Checks that opening a link passes the URL to xdg-open while the deployment settings stay out of
 * the environment it inherits. The first test calls the filter on a made-up environment; the
 * second runs a real child process and reads the file it leaves behind.
 */
#include "QorTestPrinters.h"
#include "qor/core/QorUrlLauncher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace qor;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(QorUrlLauncher, theBrowserGetsTheEnvironmentWithoutTheDeploymentSettings)
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), QStringLiteral("/home/ann"));
    environment.insert(QStringLiteral("MULTIPRESS_PASSWORD"), QStringLiteral("hunter2"));
    environment.insert(QStringLiteral("MULTIPRESS_LIVE_TOKEN"), QStringLiteral("abc"));
    environment.insert(QStringLiteral("PUBLISH_TO"), QStringLiteral("http://example.invalid"));
    // PUBLISH_TO is matched as a whole name and MULTIPRESS_ at the start of a name, so this one
    // and MY_MULTIPRESS_NOTE stay.
    environment.insert(QStringLiteral("PUBLISH_TO_X"), QStringLiteral("kept: not the setting"));
    environment.insert(QStringLiteral("MY_MULTIPRESS_NOTE"), QStringLiteral("kept"));
    EXPECT_EQ(QorUrlLauncher::withoutDeploymentSettings(environment).keys(),
              (QStringList{QStringLiteral("HOME"), QStringLiteral("MY_MULTIPRESS_NOTE"),
                           QStringLiteral("PUBLISH_TO_X")}));
}

// Through a stand-in xdg-open on the search path that writes down what it was given.
TEST(QorUrlLauncher, opensTheUrlThroughXdgOpenWithoutTheSecrets)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString seen = folder.filePath(QStringLiteral("seen"));
    QFile script(folder.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Writes to a .part file and renames it, so that seen appears with its full contents. The
    // tools have absolute paths because the search path will hold nothing but this folder.
    script.write(
        QStringLiteral("#!/bin/sh\n{ echo \"$1\"; /usr/bin/env; } > '%1.part' && /bin/mv '%1.part' '%1'\n")
            .arg(seen)
            .toUtf8());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", folder.path().toUtf8());
    qputenv("MULTIPRESS_PASSWORD", "hunter2");
    qputenv("PUBLISH_TO", "http://publish.invalid");

    const bool started = QorUrlLauncher::open(QUrl(QStringLiteral("https://example.org/package?v=1")));
    // Restored before the next assertion, since a failed ASSERT leaves the test at once.
    qputenv("PATH", path);
    qunsetenv("MULTIPRESS_PASSWORD");
    qunsetenv("PUBLISH_TO");

    ASSERT_TRUE(started);
    // The child writes in its own time, so wait for its file.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(seen); }, 10000));
    QFile written(seen);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const std::string text = written.readAll().toStdString();
    EXPECT_THAT(text, HasSubstr("https://example.org/package?v=1\n"));
    // Shows that the environment was filtered rather than emptied.
    EXPECT_THAT(text, HasSubstr("HOME="));
    EXPECT_THAT(text, Not(HasSubstr("hunter2")));
    EXPECT_THAT(text, Not(HasSubstr("publish.invalid")));
}
