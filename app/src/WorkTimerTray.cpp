/*
 * Keeps a tray icon, its context menu and its tooltip in step with a work timer. The constructor
 * builds the menu, makes an icon if a tray is available, fills in texts and state once, then
 * listens to the tracker, so later changes arrive through ON_StateChanged and _updateToolTip.
 * Clicks go the other way, out through the callbacks in Actions, and nothing here changes the
 * tracker directly. Menu and tooltip text are kept current even without an icon.
 */
#include "qor/app/WorkTimerTray.h"

#include "qor/app/DesktopText.h"
#include "qor/app/HoursMinutes.h"
#include "qor/app/QorAppBinding.h"
#include "qor/app/ScreenPalette.h"
#include "qor/app/WorkHoursModel.h"
#include "qor/app/WorkTimeTracker.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

namespace qor {

namespace {

using std::chrono::duration_cast;
using std::chrono::microseconds;
using std::chrono::minutes;

// Works on a grid of 16 units scaled to the wanted size. At 32 pixels a unit is 2, so the disc
// runs from 1 to 31 and the margin leaves room for its smoothed edge.
QPixmap drawStateIcon(WorkState state, int size)
{
    QPixmap pixmap(size, size);
    // A new pixmap starts with undefined content, so the corners outside the disc must be cleared.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = size / 16.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(WorkTimerTray::stateColor(state));
    painter.drawEllipse(QRectF(0.5 * unit, 0.5 * unit, 15 * unit, 15 * unit));

    const QPointF centre(8 * unit, 8 * unit);
    // The bars cover units 5 to 7 and 9 to 11, even about the centre at 8. Running and idle share
    // the clock hands and differ by colour alone.
    if (state == WorkState::paused) {
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(5 * unit, 4.5 * unit, 2 * unit, 7 * unit));
        painter.drawRect(QRectF(9 * unit, 4.5 * unit, 2 * unit, 7 * unit));
    } else {
        painter.setPen(QPen(Qt::white, 1.6 * unit, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre, centre + QPointF(0, -4.5 * unit));
        painter.drawLine(centre, centre + QPointF(3.5 * unit, 0));
    }
    return pixmap;
}

} // namespace

WorkTimerTray::WorkTimerTray(WorkTimeTracker& tracker, Actions actions, bool trayAvailable, QObject* parent)
    : QObject(parent), _tracker(tracker), _actions(std::move(actions)), _menu(std::make_unique<QMenu>())
{
    _menu->setObjectName(QStringLiteral("tray.menu"));
    _start = _addAction(QStringLiteral("tray.start"), _actions.start);
    _pause = _addAction(QStringLiteral("tray.pause"), _actions.pause);
    _resume = _addAction(QStringLiteral("tray.resume"), _actions.resume);
    _menu->addSeparator();
    _showWindow = _addAction(QStringLiteral("tray.showWindow"), _actions.showWindow);
    _about = _addAction(QStringLiteral("tray.about"), _actions.about);

    if (trayAvailable) {
        _trayIcon = std::make_unique<QSystemTrayIcon>();
        _trayIcon->setContextMenu(_menu.get());
        connect(_trayIcon.get(), &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) { ON_Activated(reason); });
    }
    // Both run before the icon is shown, so it appears with its picture and tooltip already set.
    retranslate();
    ON_StateChanged();
    _tracker.state.addListener(this, [this] { ON_StateChanged(); });
    _tracker.elapsedTime.addListener(this, [this] { _updateToolTip(); });
    _tracker.remainingTime.addListener(this, [this] { _updateToolTip(); });
    if (_trayIcon)
        _trayIcon->show();
}

WorkTimerTray::~WorkTimerTray()
{
    // The icon leaves the tray before its menu goes.
    _trayIcon.reset();
}

void WorkTimerTray::retranslate()
{
    _start->setText(DesktopText::start());
    _pause->setText(DesktopText::pause());
    _resume->setText(DesktopText::resume());
    _showWindow->setText(DesktopText::showWindow());
    _about->setText(DesktopText::about());
    // Forgetting the facts forces a rebuild; with unchanged facts _updateToolTip would return
    // early and keep the text in the old language.
    _toolTipFacts.reset();
    _updateToolTip();
}

// Null is accepted and drops the week line from the tooltip.
void WorkTimerTray::showWeekOf(WorkHoursModel* hours)
{
    _hours = hours;
    if (_hours)
        _hours->addListener(this, [this] { _updateToolTip(); });
    _updateToolTip();
}

QColor WorkTimerTray::stateColor(WorkState state)
{
    switch (state) {
    case WorkState::running:
        return ScreenPalette::green.color();
    case WorkState::paused:
        return ScreenPalette::orange.color();
    case WorkState::idle:
        break;
    }
    return ScreenPalette::gray.color();
}

QIcon WorkTimerTray::stateIcon(WorkState state)
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(drawStateIcon(state, size));
    return icon;
}

QAction* WorkTimerTray::_addAction(const QString& name, const std::function<void()>& action)
{
    QAction* added = _menu->addAction(QString());
    added->setObjectName(name);
    // The callback is captured by value because the lambda outlives this call. An empty one makes
    // the entry do nothing.
    connect(added, &QAction::triggered, this, [action] {
        if (action)
            action();
    });
    return added;
}

void WorkTimerTray::ON_StateChanged()
{
    const WorkState state = _tracker.state.value();
    _start->setEnabled(canStart(state));
    _pause->setEnabled(canPause(state));
    _resume->setEnabled(canResume(state));
    if (_trayIcon)
        _trayIcon->setIcon(stateIcon(state));
    _updateToolTip();
}

void WorkTimerTray::ON_Activated(QSystemTrayIcon::ActivationReason reason)
{
    // The context menu opens by itself; a click brings the window forward.
    if ((reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) && _actions.showWindow)
        _actions.showWindow();
}

// Runs on every tracker notification but rewrites the text only when a shown fact changes. Elapsed
// times of 7:42:10 and 7:42:50 both cut down to 462 minutes, so the second leaves the tooltip
// alone.
void WorkTimerTray::_updateToolTip()
{
    // Both from the whole minutes worked, so they change together; the sign from the timer.
    const ToolTipFacts facts{_tracker.state.value(), duration_cast<minutes>(_tracker.elapsedTime.value()),
                             _tracker.remainingTime.value() < microseconds::zero(),
                             _hours && _hours->loaded()
                                 ? std::optional(_hours->summary().week(_hours->today()).total)
                                 : std::nullopt};
    if (facts == _toolTipFacts)
        return;
    _toolTipFacts = facts;
    const QString status = facts.state == WorkState::running  ? DesktopText::working()
                           : facts.state == WorkState::paused ? DesktopText::paused()
                                                              : DesktopText::readyToStart();
    // For a day of 480 minutes, 462 worked leaves 18. The overtime flag comes from the exact
    // remaining time, so seconds past the end already select the overtime text, with zero minutes.
    const QString left = facts.overtime
                             ? DesktopText::overtime(hoursMinutes(facts.worked - WorkTimeTracker::kWorkDay))
                             : DesktopText::remaining(hoursMinutes(WorkTimeTracker::kWorkDay - facts.worked));
    QStringList lines{QorAppBinding::kTitle, status, DesktopText::worked(hoursMinutes(facts.worked)), left};
    // Absent while there is no model or its hours are not loaded, which leaves four lines.
    if (facts.week)
        lines << QCoreApplication::translate("WorkTimerTray", "This week: %1 of %2")
                     .arg(hoursMinutes(*facts.week), hoursMinutes(WorkHoursSummary::kWorkWeek));
    _toolTip = lines.join(QLatin1Char('\n'));
    if (_trayIcon)
        _trayIcon->setToolTip(_toolTip);
}

} // namespace qor
