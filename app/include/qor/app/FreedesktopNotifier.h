#pragma once

#include "qor/app/DesktopNotifier.h"

#include <QDBusConnection>
#include <QObject>
#include <chrono>

namespace qor {

// Sends notifications to the freedesktop notification service on a D-Bus connection, by default
// the session bus. Without the bus or the service it prints one line and carries on.
class FreedesktopNotifier : public QObject, public DesktopNotifier
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kReplyTimeout{10000};

    explicit FreedesktopNotifier(QDBusConnection connection = QDBusConnection::sessionBus(),
                                 QObject* parent = nullptr);

    void notify(const QString& summary, const QString& body) override;
    void ask(const QString& summary, const QString& body, std::vector<Answer> answers) override;
    void withdrawQuestion() override;

private slots:
    void _onActionInvoked(uint id, const QString& action);
    void _onNotificationClosed(uint id, uint reason);

private:
    // Sends a notification; `shown` gets its id once the service has taken it.
    void _send(const QString& summary, const QString& body, const QStringList& actions, int expireTimeout,
               std::function<void(uint)> shown);

    QDBusConnection _connection;
    // The question on the desktop: its id (0 until the service answers) and its answers. A
    // question that is withdrawn before its id came is closed when it comes.
    uint _questionId = 0;
    std::vector<Answer> _answers;
    // Counts the questions asked, so that the id of a withdrawn one is told apart.
    quint64 _questionsAsked = 0;
};

} // namespace qor
