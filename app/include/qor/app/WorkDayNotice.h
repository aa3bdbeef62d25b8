#pragma once

#include "qor/core/QorTime.h"
#include "qor/core_ui/QorKeyValueStore.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

namespace qor {

class DesktopNotifier;
class WorkTimeTracker;

// Tells the desktop once per work day that the work day is done: when the running timer reaches
// overtime. The day is remembered in the preferences, so a restart, a pause or a second work
// period on the same day stays quiet.
class WorkDayNotice : public QObject
{
    Q_OBJECT

public:
    // The session date of the last notification.
    static inline const QString kNotifiedKey = QStringLiteral("workday.notified");

    // `clock` dates a work period that has no session date.
    WorkDayNotice(WorkTimeTracker& tracker, DesktopNotifier& notifier, QorClock clock,
                  QorKeyValueStore store = {}, QObject* parent = nullptr);

private:
    QCoro::Task<> ON_WorkDayDone();

    WorkTimeTracker& _tracker;
    DesktopNotifier& _notifier;
    QorClock _clock;
    QorKeyValueStore _store;
    // Covers the moment before the store has the date.
    std::optional<QString> _notifiedDate;
};

} // namespace qor
