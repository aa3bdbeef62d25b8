#include "qor/app/WorkDayNotice.h"

#include "qor/app/DesktopNotifier.h"
#include "qor/app/DesktopText.h"
#include "qor/app/HoursMinutes.h"
#include "qor/app/WorkTimeTracker.h"
#include "qor/core/QorDebugPrint.h"
#include "qor/core/QorUnawaited.h"

#include <QPointer>

namespace qor {

WorkDayNotice::WorkDayNotice(WorkTimeTracker& tracker, DesktopNotifier& notifier, QorClock clock,
                             QorKeyValueStore store, QObject* parent)
    : QObject(parent), _tracker(tracker), _notifier(notifier), _clock(std::move(clock)),
      _store(std::move(store))
{
    // A state file read in overtime also sets the flag, but paused: only a running timer crosses.
    _tracker.overtimeReached.addListener(this, [this] {
        if (_tracker.overtimeReached.value() && _tracker.state.value() == WorkState::running)
            startUnawaited(ON_WorkDayDone());
    });
}

QCoro::Task<> WorkDayNotice::ON_WorkDayDone()
{
    const QString date =
        _tracker.sessionDate().value_or(toLocalDateTime(_clock()).date().toString(Qt::ISODate));
    if (_notifiedDate == date)
        co_return;
    _notifiedDate = date;
    const QString summary = DesktopText::workDayComplete();
    const QString body = DesktopText::workDayCompleteBody(hoursMinutes(_tracker.elapsedTime.value()));

    QPointer<WorkDayNotice> self(this);
    // The frame keeps its own handle: the notice may be gone while the store works.
    const QorKeyValueStore store = _store;
    std::optional<QString> stored;
    try {
        stored = co_await store.getString(kNotifiedKey);
    } catch (const std::exception& error) {
        // Better a second notification than none.
        debugPrint(QStringLiteral("Work day notice: ") + QString::fromUtf8(error.what()));
    }
    if (!self || stored == date)
        co_return;
    _notifier.notify(summary, body);
    try {
        co_await store.setString(kNotifiedKey, date);
    } catch (const std::exception& error) {
        debugPrint(QStringLiteral("Work day notice: ") + QString::fromUtf8(error.what()));
    }
}

} // namespace qor
