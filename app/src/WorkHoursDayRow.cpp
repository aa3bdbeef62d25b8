/*
 * Shows one day of work hours as a row of figures (day, span, time worked, difference to the work
 * day) above a warning line. The constructor builds the labels empty and hides the warning; show()
 * then fills them from a day's summary and can be called again to reuse the row for another day.
 * It also keeps whether that day is today, which paintEvent() reads to draw the highlight behind
 * the labels.
 */
#include "qor/app/WorkHoursDayRow.h"

#include "qor/app/HoursMinutes.h"
#include "qor/app/ScreenPalette.h"
#include "qor/app/WorkHoursText.h"
#include "qor/state/QorBareLayout.h"
#include "qor/state/QorProvider.h"
#include "qor/ui_kit/controls/QorIcon.h"
#include "qor/ui_kit/controls/QorIconThemeProperties.h"
#include "qor/ui_kit/controls/QorText.h"
#include "qor/ui_kit/theme/QorIconTheme.h"
#include "qor/ui_kit/theme/QorTypography.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

namespace qor {

namespace {

QorTextStyle with(QorTextStyle style, const QorTextStyle& over)
{
    return style.merge(over);
}

} // namespace

WorkHoursDayRow::WorkHoursDayRow(const QorTypography& typography, const QString& name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);
    auto* lines = bareColumn(this, 2);
    lines->setContentsMargins(8, 6, 8, 6);
    auto* figures = bareRow(nullptr, 8);
    _day = QorText::nowrap(QString(), typography.semiBold);
    _day->setFixedWidth(kDayWidth);
    _day->setObjectName(name + QStringLiteral(".day"));
    _span = QorText::nowrap(QString(), typography.mono);
    _span->setObjectName(name + QStringLiteral(".span"));
    _worked = QorText::nowrap(QString(), with(typography.mono, typography.semiBold));
    _worked->setFixedWidth(kWorkedWidth);
    _worked->setObjectName(name + QStringLiteral(".worked"));
    _difference = QorText::nowrap(QString(), typography.mono);
    _difference->setFixedWidth(kDifferenceWidth);
    _difference->setObjectName(name + QStringLiteral(".difference"));
    figures->addWidget(_day);
    // Only the span stretches: it takes up the spare width, so the fixed-width figures after it
    // line up from row to row.
    figures->addWidget(_span, 1);
    figures->addWidget(_worked, 0, Qt::AlignRight);
    figures->addWidget(_difference, 0, Qt::AlignRight);
    lines->addLayout(figures);

    _warning = new QWidget;
    _warning->setObjectName(name + QStringLiteral(".warning"));
    auto* warning = bareRow(_warning, 6);
    // Indented by the day column and the gap of 8 after it, so the warning starts below the span.
    warning->setContentsMargins(kDayWidth + 8, 0, 0, 0);
    const QColor warningColor = ScreenPalette::orange.shade(700);
    warning->addWidget(new QorProvider<QorIconTheme>(
        [](QWidget*) {
            return QorIconTheme{std::nullopt, QorIconThemeProperties::small};
        },
        {}, new QorIcon(QorIcons::warning, warningColor)));
    _warningText = new QorText(QString(), with(typography.small, {.color = warningColor}));
    _warningText->setObjectName(name + QStringLiteral(".warning.text"));
    warning->addWidget(_warningText, 1);
    lines->addWidget(_warning);
    _warning->hide();
}

void WorkHoursDayRow::show(const WorkHoursSummary::Day& day, bool today)
{
    const QLocale locale;
    _day->setText(locale.toString(day.date, QStringLiteral("ddd d MMM")));
    const QString stop = WorkHoursText::lastStop(day);
    _span->setText(day.hasWork()
                       ? WorkHoursText::time(day.firstStart, day.date) + QStringLiteral(" – ") + stop
                       : QString());
    _worked->setText(day.hasWork() ? hoursMinutes(day.worked) : QStringLiteral("–"));
    _worked->setDimmed(!day.hasWork());
    _difference->setText(day.hasWork() ? signedHoursMinutes(day.difference()) : QString());
    // A difference of zero is green: only a day short of the work day turns orange. A day without
    // work has a zero difference too, but its text is empty, so the colour does not show.
    const ScreenPalette& sign =
        day.difference() < day.difference().zero() ? ScreenPalette::orange : ScreenPalette::green;
    _difference->setColor(sign.shade(700));
    _warningText->setText(day.unusableLines ? WorkHoursText::unusableLines(day.unusableLines) : QString());
    _warning->setVisible(day.unusableLines > 0);
    // Stores the new value and compares the old one in a single step; the background needs a
    // repaint only when the highlight comes or goes.
    if (std::exchange(_today, today) != today)
        update();
}

void WorkHoursDayRow::paintEvent(QPaintEvent*)
{
    if (!_today)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without this the default pen would draw an outline around the highlight.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ScreenPalette::blue.shade(50));
    painter.drawRoundedRect(QRectF(rect()), 6, 6);
}

} // namespace qor
