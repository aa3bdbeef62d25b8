#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// Every test binary, whoever starts it, runs in a fresh home of its own: nothing reads or writes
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
    return RUN_ALL_TESTS();
}
