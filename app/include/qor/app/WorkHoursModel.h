#pragma once

#include "qor/app/WorkHoursSummary.h"
#include "qor/core/QorTime.h"
#include "qor/state/QorNotifier.h"

#include <QPointer>
#include <QString>
#include <chrono>
#include <functional>

class QThread;

namespace qor {

class WorkTimeTracker;

// The hours worked as the daily logs and the running timer give them, for the "My hours" page and
// the tray. The logs are read on a worker thread, at first and after every transition of the timer,
// so years of them never hold up the window; the running stretch comes from the timer itself.
// Listeners hear of a new reading and of each minute the timer adds.
class WorkHoursModel : public QorNotifier
{
    Q_OBJECT

public:
    // logFolder gives the folder of the daily logs; clock tells which day is today.
    WorkHoursModel(WorkTimeTracker& tracker, QorClock clock, std::function<QString()> logFolder);
    ~WorkHoursModel() override;

    // Empty until the first reading is done.
    const WorkHoursSummary& summary() const { return _summary; }
    bool loaded() const { return _loaded; }
    QDate today() const;

    // Reads the logs again; a request while reading reads once more afterwards.
    void reload();

private:
    void _take(WorkHoursSummary summary);
    // Gives the summary the timer's state and running stretch; true when a shown figure changed.
    bool _followTimer();

    WorkTimeTracker& _tracker;
    QorClock _clock;
    std::function<QString()> _logFolder;
    WorkHoursSummary _summary;
    bool _loaded = false;
    QPointer<QThread> _reading;
    bool _readAgain = false;
    std::chrono::minutes _shownBalance{0};
};

} // namespace qor
