#include "qor/app/FreedesktopNotifier.h"

#include "qor/app/QorAppBinding.h"
#include "qor/core/QorDebugPrint.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace qor {

namespace {

void notSent(const QString& reason)
{
    debugPrint(QStringLiteral("Desktop notification not sent: ") + reason);
}

} // namespace

FreedesktopNotifier::FreedesktopNotifier(QDBusConnection connection, QObject* parent)
    : QObject(parent), _connection(std::move(connection))
{}

void FreedesktopNotifier::notify(const QString& summary, const QString& body)
{
    if (!_connection.isConnected()) {
        notSent(QStringLiteral("no session bus"));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout (-1: the
    // service's default).
    call << QorAppBinding::kTitle << 0u << QString() << summary << body << QStringList() << QVariantMap()
         << -1;
    // Asynchronous, so a slow or absent service never holds up the timer.
    auto* watcher = new QDBusPendingCallWatcher(
        _connection.asyncCall(call, static_cast<int>(kReplyTimeout.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [](QDBusPendingCallWatcher* finished) {
        if (finished->isError())
            notSent(finished->error().message());
        finished->deleteLater();
    });
}

} // namespace qor
