#pragma once

#include "qor/app/WorkHoursSummary.h"

#include <QWidget>

namespace qor {

class QorText;
class QorTypography;

// One day on the "My hours" page: the day, its first start to last stop, the time worked and the
// difference to the work day, and below them how many log lines could not be used, if any.
// Today's row is tinted.
class WorkHoursDayRow : public QWidget
{
    Q_OBJECT

public:
    // The widths of the columns after the day, shared with the page's column heads.
    static constexpr int kDayWidth = 92;
    static constexpr int kWorkedWidth = 58;
    static constexpr int kDifferenceWidth = 66;

    WorkHoursDayRow(const QorTypography& typography, const QString& name, QWidget* parent = nullptr);

    void show(const WorkHoursSummary::Day& day, bool today);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QorText* _day;
    QorText* _span;
    QorText* _worked;
    QorText* _difference;
    QWidget* _warning;
    QorText* _warningText;
    bool _today = false;
};

} // namespace qor
