#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

// Every test process, whoever starts it, runs in a fresh home of its own: nothing reads or writes
// the user's preferences or ~/worklogs, and no setting of the developer's reaches a test.
bool isolate(const QTemporaryDir& root)
{
    if (!root.isValid())
        return false;
    const QDir home(root.path());
    const auto set = [&home](const char* name, const QString& folder) {
        home.mkpath(folder);
        qputenv(name, QFile::encodeName(home.filePath(folder)));
    };
    set("HOME", QStringLiteral("."));
    set("XDG_CONFIG_HOME", QStringLiteral(".config"));
    set("XDG_DATA_HOME", QStringLiteral(".local/share"));
    set("XDG_STATE_HOME", QStringLiteral(".local/state"));
    set("XDG_CACHE_HOME", QStringLiteral(".cache"));
    set("XDG_RUNTIME_DIR", QStringLiteral(".runtime"));
    // Qt insists on a private runtime folder.
    QFile::setPermissions(home.filePath(QStringLiteral(".runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A session bus address where nothing listens: no notification reaches the desktop.
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            "unix:path=" + QFile::encodeName(home.filePath(QStringLiteral(".runtime/no-bus"))));

    for (const QString& name : QProcessEnvironment::systemEnvironment().keys())
        if (name.startsWith(QLatin1String("MULTIPRESS_")))
            qunsetenv(name.toLocal8Bit().constData());
    qunsetenv("PUBLISH_TO");

    // The environment file is looked for from the working folder up: this one comes first and
    // points the package server at a closed loopback port, so a footer never reaches a real one.
    QFile environment(home.filePath(QStringLiteral("dart_qor.env")));
    if (!environment.open(QIODevice::WriteOnly) || environment.write("PUBLISH_TO=http://127.0.0.1:9\n") < 0)
        return false;
    environment.close();
    // Only a file no one else can write is trusted.
    environment.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return QDir::setCurrent(home.path());
}

// A package's test sources share one executable, but CTest runs the tests of each source in a
// process of its own: --test_file=<name>_test.cpp keeps only the tests written in that file.
// Returns false, having said why, when the flag cannot be honoured.
bool selectTestFile(int argc, char** argv)
{
    constexpr std::string_view flag = "--test_file=";
    std::string_view file;
    for (int i = 1; i < argc; ++i)
        if (std::string_view argument = argv[i]; argument.starts_with(flag))
            file = argument.substr(flag.size());
    if (file.empty())
        return true;
    if (GTEST_FLAG_GET(filter) != "*") {
        std::fprintf(stderr, "--test_file and --gtest_filter do not combine\n");
        return false;
    }
    const std::string suffix = "/" + std::string(file);
    std::string filter;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const testing::TestInfo& test = *suite.GetTestInfo(j);
            if (const std::string_view source = test.file(); source == file || source.ends_with(suffix))
                filter.append(suite.name()).append(".").append(test.name()).append(":");
        }
    }
    if (filter.empty()) {
        std::fprintf(stderr, "No test of this executable is written in %.*s\n", int(file.size()),
                     file.data());
        return false;
    }
    GTEST_FLAG_SET(filter, filter);
    return true;
}

} // namespace

// Tests drive widgets and coroutines, both of which need an application object and its
// event loop on the test's thread.
int main(int argc, char** argv)
{
    const QTemporaryDir root(QDir::tempPath() + QStringLiteral("/qor-test-XXXXXX"));
    if (!isolate(root)) {
        std::fprintf(stderr, "Cannot prepare a temporary home for the tests\n");
        return 1;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (!selectTestFile(argc, argv))
        return 2;
    return RUN_ALL_TESTS();
}
