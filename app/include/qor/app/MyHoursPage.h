#pragma once

#include "qor/app/WorkHoursSummary.h"

#include <QDate>
#include <QString>
#include <QWidget>
#include <any>
#include <array>
#include <optional>
#include <vector>

namespace qor {

class QorButton;
class QorText;
class WorkHoursModel;
class WorkHoursDayRow;

// "My hours": one week of the daily logs at a time, Monday to Sunday, with each day's first start,
// last stop, time worked and difference to the work day, the week's total and balance, and the
// overtime balance over all weeks. Arrows (and the Left and Right keys) go to earlier weeks and
// back to the current one; the shown week or all weeks can be saved as CSV. Escape or Back closes it.
class MyHoursPage : public QWidget
{
    Q_OBJECT

public:
    static const QString kRoute;

    // argument holds the WorkHoursModel* to show.
    explicit MyHoursPage(const std::any& argument, QWidget* parent = nullptr);

    // Opens the page in the navigator above position, unless it is open already.
    static void open(QWidget* position, WorkHoursModel& model);

    // The Monday of the week shown.
    QDate shownWeek() const { return _monday; }
    // Moves by `weeks`, never past the current week nor before the first logged one.
    void moveWeeks(int weeks);
    // The days the CSV holds: the shown week, or every week from the first logged one to this one.
    std::vector<WorkHoursSummary::Day> exportedDays(bool allWeeks) const;
    // Writes them to path; says on the page what became of it. False when it failed.
    bool saveCsv(bool allWeeks, const QString& path);

private:
    QWidget* _buildWeekBar();
    QWidget* _buildDays();
    QWidget* _buildTotals();
    QWidget* _buildExport();
    void _refresh();
    void _askAndSave();
    QDate _firstWeek() const;
    QDate _currentWeek() const;

    WorkHoursModel& _model;
    QDate _monday;
    bool _allWeeks = false;
    QorButton* _earlier = nullptr;
    QorButton* _later = nullptr;
    QorText* _weekNumber = nullptr;
    QorText* _weekDates = nullptr;
    std::array<WorkHoursDayRow*, 7> _rows{};
    QorText* _total = nullptr;
    QorText* _weekBalance = nullptr;
    QorText* _balance = nullptr;
    QorText* _problems = nullptr;
    QorText* _saved = nullptr;
};

} // namespace qor
