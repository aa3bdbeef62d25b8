/*
 * Sends notifications over D-Bus without waiting and leads a pressed button back to its callback.
 * One question is current at a time: its answers are stored before the call goes out, and its id
 * follows with the reply. A counter tells whether a late reply still belongs to the current
 * question.
 */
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

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// The key goes out beside its label and is compared when the press comes back; index 0 gives
// "answer-0".
QString actionKey(std::size_t index)
{
    return QStringLiteral("answer-%1").arg(index);
}

} // namespace

FreedesktopNotifier::FreedesktopNotifier(QDBusConnection connection, QObject* parent)
    : QObject(parent), _connection(std::move(connection))
{
    if (!_connection.isConnected())
        return;
    _connection.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                        SLOT(_onActionInvoked(uint, QString)));
    _connection.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                        SLOT(_onNotificationClosed(uint, uint)));
}

void FreedesktopNotifier::notify(const QString& summary, const QString& body)
{
    // -1: the service's default time on the screen.
    _send(summary, body, {}, -1, {});
}

void FreedesktopNotifier::ask(const QString& summary, const QString& body, std::vector<Answer> answers)
{
    withdrawQuestion();
    QStringList actions;
    // The list alternates key and label, so two answers make four entries: "answer-0", its label,
    // "answer-1", its label.
    for (std::size_t index = 0; index < answers.size(); ++index)
        actions << actionKey(index) << answers[index].label;
    _answers = std::move(answers);
    // Captured by value to recognise a late reply: if question 2 replaces question 1 before its id
    // arrives, 1 no longer equals 2 and that notification is closed at once.
    const quint64 asked = ++_questionsAsked;
    // 0: it stays until it is answered.
    _send(summary, body, actions, 0, [this, asked](uint id) {
        // The counter alone misses a question withdrawn without a successor; its empty answers
        // reveal that case.
        if (asked == _questionsAsked && !_answers.empty())
            _questionId = id;
        else
            _connection.asyncCall(QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                                 QStringLiteral("CloseNotification"))
                                  << id);
    });
}

void FreedesktopNotifier::withdrawQuestion()
{
    // Cleared before the id is checked, so a question still waiting for its id counts as withdrawn
    // too.
    _answers.clear();
    if (_questionId == 0)
        return;
    _connection.asyncCall(
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"))
        << std::exchange(_questionId, 0u));
}

void FreedesktopNotifier::_onActionInvoked(uint id, const QString& action)
{
    // An id of 0 means no question is on the screen; other ids belong to other notifications.
    if (id == 0 || id != _questionId)
        return;
    for (std::size_t index = 0; index < _answers.size(); ++index) {
        if (action == actionKey(index)) {
            // Copied out because clearing the answers destroys the stored function. The question
            // is forgotten before the call, since the callback may itself ask or withdraw one.
            const std::function<void()> chosen = _answers[index].chosen;
            _questionId = 0;
            _answers.clear();
            chosen();
            return;
        }
    }
}

void FreedesktopNotifier::_onNotificationClosed(uint id, uint reason)
{
    Q_UNUSED(reason);
    // Dismissed on the desktop: the question stays in the window.
    if (id != 0 && id == _questionId)
        _questionId = 0;
}

void FreedesktopNotifier::_send(const QString& summary, const QString& body, const QStringList& actions,
                                int expireTimeout, std::function<void(uint)> shown)
{
    if (!_connection.isConnected()) {
        notSent(QStringLiteral("no session bus"));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QorAppBinding::kDesktopId}};
    call << QorAppBinding::kTitle << 0u << QorAppBinding::kDesktopId << summary << body << actions << hints
         << expireTimeout;
    // Asynchronous, so a slow or absent service never holds up the timer.
    auto* watcher = new QDBusPendingCallWatcher(
        _connection.asyncCall(call, static_cast<int>(kReplyTimeout.count())), this);
    // The watcher is a child of the notifier, which is also the connection's context, so the
    // captured callback cannot run after the notifier is gone.
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [shown = std::move(shown)](QDBusPendingCallWatcher* finished) {
                const QDBusPendingReply<uint> reply = *finished;
                // A failed or timed-out call is only logged; shown is not run, so a question then
                // keeps the id 0.
                if (reply.isError())
                    notSent(reply.error().message());
                else if (shown)
                    shown(reply.value());
                finished->deleteLater();
            });
}

} // namespace qor
