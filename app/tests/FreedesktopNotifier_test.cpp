/*
 * Tests FreedesktopNotifier over a real D-Bus daemon that each test starts for itself, with the
 * notification service played by an object in the test process. PrivateBus launches the daemon and
 * hands out named connections: one exports NotificationService, another goes to the notifier, so
 * calls and signals travel through the daemon. Results arrive asynchronously, so the tests wait
 * for a condition before checking what the service recorded. They cover delivery, a question
 * answered or withdrawn, and the line printed when nothing can be sent.
 */
#include "QorTestWaits.h"
#include "qor/app/FreedesktopNotifier.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using namespace qor;

namespace {

// A notification service of our own: records what it is told.
class NotificationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // One line per Notify call. Its size is also the id of the latest notification.
    QStringList received;
    // The actions of the last notification and the ids closed.
    QStringList actions;
    QList<uint> closed;
    // The icon and the "desktop-entry" hint of the last notification.
    QString icon;
    QString desktopEntry;

signals:
    // Emitted by the tests by hand; it reaches the bus only if the object is registered with
    // ExportAllSignals.
    void ActionInvoked(uint id, const QString& actionKey);

public slots:
    void CloseNotification(uint id) { closed << id; }

    // The parameter types form the D-Bus signature that callers must match, so unused ones have to
    // stay.
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int expireTimeout)
    {
        Q_UNUSED(replacesId);
        icon = appIcon;
        desktopEntry = hints.value(QStringLiteral("desktop-entry")).toString();
        this->actions = actions;
        // The three texts fill %1 to %3 in one call; the number needs a call of its own, which
        // fills %4.
        received << QStringLiteral("%1 | %2 | %3 | %4").arg(appName, summary, body).arg(expireTimeout);
        // Counted after the append, so ids start at 1; the protocol does not allow 0 as an id.
        return uint(received.size());
    }
};

// A session bus of the test's own on a private socket, so no notification reaches the desktop.
class PrivateBus
{
public:
    // Any failure returns with the address still empty, which the tests assert on before going
    // further.
    PrivateBus()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty() || !_folder.isValid())
            return;
        QFile config(_folder.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly))
            return;
        config.write(
            QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
                .arg(_folder.path())
                .toUtf8());
        // Closing flushes the text to disk before the daemon reads it.
        config.close();
        // Without forking, the daemon stays the child that the destructor can terminate. Its
        // address goes to standard output, where the next step waits for a complete line.
        _daemon.start(daemon, {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                               QStringLiteral("--config-file=") + config.fileName()});
        if (test::eventually([this] { return _daemon.canReadLine(); }))
            address = QString::fromUtf8(_daemon.readLine()).trimmed();
    }

    // The tests declare the bus first, so it is destroyed last, after the notifier and the service
    // connection have let go of their copies.
    ~PrivateBus()
    {
        for (const QString& name : _connections)
            QDBusConnection::disconnectFromBus(name);
        _daemon.terminate();
        _daemon.waitForFinished(5000);
    }

    // Names must differ within the process: Qt returns the existing connection for a name already
    // in use, and service and client would then share one.
    QDBusConnection connect(const QString& name)
    {
        _connections << name;
        return QDBusConnection::connectToBus(address, name);
    }

    QString address;

private:
    // A Unix socket path must fit in roughly a hundred bytes, so the folder sits directly under
    // /tmp. It is declared before the daemon and therefore removed after it.
    QTemporaryDir _folder{QStringLiteral("/tmp/qor-bus-XXXXXX")};
    QProcess _daemon;
    QStringList _connections;
};

// Sends one notification and gives what was printed until `done` held and the reply was handled
// (its watcher is gone).
template <class Done> std::string notifyAndWait(FreedesktopNotifier& notifier, Done done)
{
    // Capturing starts before the call, so output printed during notify itself is included.
    testing::internal::CaptureStdout();
    notifier.notify(QStringLiteral("Work day complete"), QStringLiteral("Time worked: 07:42."));
    const ::testing::AssertionResult finished =
        test::eventually([&] { return done() && !notifier.findChild<QDBusPendingCallWatcher*>(); });
    // Capturing ends before the expectation, otherwise a failure message would be swallowed with
    // the output.
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(finished) << printed;
    return printed;
}

TEST(FreedesktopNotifier, ReachesTheNotificationServiceOnTheBus)
{
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start (scripts/install-deps installs it)";
    QDBusConnection serviceSide = bus.connect(QStringLiteral("qor-test-service"));
    ASSERT_TRUE(serviceSide.isConnected()) << serviceSide.lastError().message().toStdString();
    NotificationService service;
    // The object is exported before the service name is claimed, so whoever sees the name can
    // already call it.
    ASSERT_TRUE(serviceSide.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                           QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(serviceSide.registerService(QStringLiteral("org.freedesktop.Notifications")));

    FreedesktopNotifier notifier(bus.connect(QStringLiteral("qor-test-client")));
    const std::string printed = notifyAndWait(notifier, [&] { return !service.received.isEmpty(); });
    // The trailing -1 leaves the display time to the service; the question in the next test
    // expects 0, which means it does not expire.
    EXPECT_EQ(service.received,
              QStringList{
                  QStringLiteral("Qor - work time tracker | Work day complete | Time worked: 07:42. | -1")});
    // The service shows the entry's icon and groups the notifications under it.
    EXPECT_EQ(service.icon, QStringLiteral("example.qor.WorkTimeTracker"));
    EXPECT_EQ(service.desktopEntry, QStringLiteral("example.qor.WorkTimeTracker"));
    EXPECT_EQ(printed, "") << "a delivered notification prints nothing";
}

TEST(FreedesktopNotifier, AQuestionIsAnsweredOnTheDesktopOrWithdrawn)
{
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start (scripts/install-deps installs it)";
    QDBusConnection serviceSide = bus.connect(QStringLiteral("qor-test-service"));
    NotificationService service;
    ASSERT_TRUE(
        serviceSide.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                   QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    ASSERT_TRUE(serviceSide.registerService(QStringLiteral("org.freedesktop.Notifications")));
    FreedesktopNotifier notifier(bus.connect(QStringLiteral("qor-test-client")));

    QStringList chosen;
    // Returns once the reply has been handled, because the reply carries the id that later signals
    // and the withdrawal refer to.
    const auto ask = [&] {
        notifier.ask(QStringLiteral("Check your time"), QStringLiteral("The timer has run since 08:00."),
                     {{QStringLiteral("Keep running"), [&] { chosen << QStringLiteral("keep"); }},
                      {QStringLiteral("Pause at 15:42"), [&] { chosen << QStringLiteral("pause"); }}});
        return test::eventually([&] { return !notifier.findChild<QDBusPendingCallWatcher*>(); });
    };
    ASSERT_TRUE(ask());
    EXPECT_EQ(
        service.received.last(),
        QStringLiteral("Qor - work time tracker | Check your time | The timer has run since 08:00. | 0"));
    // Keys and labels alternate, and the number in a key is the answer's position counted from 0.
    EXPECT_EQ(service.actions, QStringList({QStringLiteral("answer-0"), QStringLiteral("Keep running"),
                                            QStringLiteral("answer-1"), QStringLiteral("Pause at 15:42")}));
    // Another notification's action is not this question's answer.
    emit service.ActionInvoked(99, QStringLiteral("answer-0"));
    // One notification has been received, so the id is 1, and answer-1 picks the second callback.
    // The signal with id 99 was sent earlier on the same connection, so a wrongly accepted "keep"
    // would show up in the list below.
    emit service.ActionInvoked(uint(service.received.size()), QStringLiteral("answer-1"));
    ASSERT_TRUE(test::eventually([&] { return !chosen.isEmpty(); }));
    EXPECT_EQ(chosen, QStringList{QStringLiteral("pause")});

    // Answered in the window: the question leaves the desktop.
    ASSERT_TRUE(ask());
    // This second question has id 2, which is the id the service must be told to close.
    notifier.withdrawQuestion();
    ASSERT_TRUE(test::eventually([&] { return !service.closed.isEmpty(); }));
    EXPECT_EQ(service.closed, QList<uint>{uint(service.received.size())});
    emit service.ActionInvoked(uint(service.received.size()), QStringLiteral("answer-0"));
    // Nothing is expected to happen, so there is no condition to wait for; the pause gives the
    // late answer time to arrive and be ignored.
    QTest::qWait(50);
    EXPECT_EQ(chosen, QStringList{QStringLiteral("pause")});
}

TEST(FreedesktopNotifier, WithoutTheServiceOrTheBusPrintsOneLine)
{
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start (scripts/install-deps installs it)";
    // The bus runs but nobody owns the notification name, so the call comes back as an error. The
    // condition passed below is always true, leaving the wait to the reply alone.
    FreedesktopNotifier withoutService(bus.connect(QStringLiteral("qor-test-client")));
    const std::string printed = notifyAndWait(withoutService, [] { return true; });
    // Searching backwards from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(printed.rfind("Desktop notification not sent: ", 0), 0u) << printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;

    testing::internal::CaptureStdout();
    // No connection was ever opened under this name, so the object is disconnected. The output is
    // read straight after notify, which must therefore print before it returns.
    FreedesktopNotifier withoutBus{QDBusConnection(QStringLiteral("qor-no-bus"))};
    withoutBus.notify(QStringLiteral("Work day complete"), QStringLiteral("Time worked: 07:42."));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Desktop notification not sent: no session bus\n");
}

} // namespace

#include "FreedesktopNotifier_test.moc"
