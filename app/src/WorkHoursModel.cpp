#include "qor/app/WorkHoursModel.h"

#include "qor/app/WorkTimeTracker.h"

#include <QThread>
#include <memory>

namespace qor {

namespace {

using std::chrono::duration_cast;
using std::chrono::seconds;

static_assert(WorkHoursSummary::kWorkDay == WorkTimeTracker::kWorkDay,
              "the page measures the timer's work day");

} // namespace

WorkHoursModel::WorkHoursModel(WorkTimeTracker& tracker, QorClock clock, std::function<QString()> logFolder)
    : _tracker(tracker), _clock(std::move(clock)), _logFolder(std::move(logFolder))
{
    // Every transition adds a line to the logs, after it tells its new state: read once it has.
    _tracker.state.addListener(
        this, [this] { QMetaObject::invokeMethod(this, &WorkHoursModel::reload, Qt::QueuedConnection); });
    _tracker.elapsedTime.addListener(this, [this] {
        if (_loaded && _followTimer())
            notifyListeners();
    });
    reload();
}

WorkHoursModel::~WorkHoursModel()
{
    // A reading still under way ends with its files; nothing is left to take its result.
    if (_reading) {
        _reading->wait();
        delete _reading;
    }
}

QDate WorkHoursModel::today() const
{
    return toLocalDateTime(_clock()).date();
}

void WorkHoursModel::reload()
{
    if (_reading) {
        _readAgain = true;
        return;
    }
    auto result = std::make_shared<WorkHoursSummary>();
    _reading = QThread::create([result, folder = _logFolder()] { *result = WorkHoursSummary::read(folder); });
    connect(_reading, &QThread::finished, this, [this, result] {
        _reading->deleteLater();
        _reading = nullptr;
        _take(std::move(*result));
        if (std::exchange(_readAgain, false))
            reload();
    });
    _reading->start();
}

void WorkHoursModel::_take(WorkHoursSummary summary)
{
    _summary = std::move(summary);
    _loaded = true;
    _followTimer();
    notifyListeners();
}

bool WorkHoursModel::_followTimer()
{
    const WorkState state = _tracker.state.value();
    const auto stretch =
        state == WorkState::running
            ? duration_cast<seconds>(_tracker.elapsedTime.value() - _tracker.accumulatedTime())
            : seconds::zero();
    _summary.setTimer(state, stretch);
    // The balance moves with every minute the timer adds to its day.
    const std::chrono::minutes balance = _summary.balance();
    return std::exchange(_shownBalance, balance) != balance;
}

} // namespace qor
