#pragma once

#include "qor/app/WorkState.h"

#include <QColor>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;

namespace qor {

class WorkHoursModel;
class WorkTimeTracker;

// The work timer in the desktop's system tray: an icon in the colour of the timer's state, a
// tooltip with the time worked and left, and a menu with the timer's transitions. Without a tray
// there is no icon; the menu and the tooltip text are kept all the same.
class WorkTimerTray : public QObject
{
    Q_OBJECT

public:
    struct Actions
    {
        std::function<void()> start;
        std::function<void()> pause;
        std::function<void()> resume;
        std::function<void()> showWindow;
        std::function<void()> about;
    };
    WorkTimerTray(WorkTimeTracker& tracker, Actions actions,
                  bool trayAvailable = QSystemTrayIcon::isSystemTrayAvailable(), QObject* parent = nullptr);
    ~WorkTimerTray() override;

    // Null where the desktop has no tray.
    QSystemTrayIcon* trayIcon() const { return _trayIcon.get(); }
    QMenu* menu() const { return _menu.get(); }
    const QString& toolTip() const { return _toolTip; }

    // Takes the texts again, after the locale changed.
    void retranslate();
    // Adds the week's total from hours to the tooltip.
    void showWeekOf(WorkHoursModel* hours);

    // The screen's colours: the Start button's green, the Pause orange, grey while idle.
    static QColor stateColor(WorkState state);
    // A disc in the state's colour with clock hands, or pause bars while paused, so the state
    // reads without the colour too.
    static QIcon stateIcon(WorkState state);

private:
    QAction* _addAction(const QString& name, const std::function<void()>& action);
    void ON_StateChanged();
    void ON_Activated(QSystemTrayIcon::ActivationReason reason);
    // Minutes only, so the text changes at most once a minute while the timer runs.
    void _updateToolTip();

    WorkTimeTracker& _tracker;
    QPointer<WorkHoursModel> _hours;
    Actions _actions;
    std::unique_ptr<QMenu> _menu;
    QAction* _start;
    QAction* _pause;
    QAction* _resume;
    QAction* _showWindow;
    QAction* _about;
    std::unique_ptr<QSystemTrayIcon> _trayIcon;
    QString _toolTip;
    // What the tooltip was made from; most ticks change none of it.
    struct ToolTipFacts
    {
        WorkState state;
        std::chrono::minutes worked;
        bool overtime;
        std::optional<std::chrono::minutes> week;
        bool operator==(const ToolTipFacts&) const = default;
    };
    std::optional<ToolTipFacts> _toolTipFacts;
};

} // namespace qor
