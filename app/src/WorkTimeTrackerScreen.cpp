/*
 * Shows and drives the work timer: clock card, statistics, buttons, status line and notices, and a
 * drawer for choosing employee and operation. The tracker holds the state; buttons, selects and
 * dialogs call its methods, and the views listen to its values and refresh themselves. The first
 * Show event makes the tracker and then the visible part; the drawer, the hours model and the
 * desktop presence follow after the first paint. Each ending (close, quit, exit, destruction)
 * pauses a running timer, and the views are deleted before the tracker they read.
 */
#include "qor/app/WorkTimeTrackerScreen.h"

#include "qor/app/DesktopPresence.h"
#include "qor/app/DesktopText.h"
#include "qor/app/MyHoursPage.h"
#include "qor/app/QorAppBinding.h"
#include "qor/app/ScreenCard.h"
#include "qor/app/ScreenPalette.h"
#include "qor/app/WorkHoursModel.h"
#include "qor/app/WorkTimeQuestionText.h"
#include "qor/core/QorDebugPrint.h"
#include "qor/core/QorFileError.h"
#include "qor/core/QorNextSignal.h"
#include "qor/core/QorPaths.h"
#include "qor/core/QorStringExtension.h"
#include "qor/core/QorUnawaited.h"
#include "qor/state/QorBareLayout.h"
#include "qor/state/QorProvider.h"
#include "qor/state/QorValuesNotifier.h"
#include "qor/ui_kit/controls/QorAlertDialog.h"
#include "qor/ui_kit/controls/QorButton.h"
#include "qor/ui_kit/controls/QorDisabled.h"
#include "qor/ui_kit/controls/QorIcon.h"
#include "qor/ui_kit/controls/QorIconThemeProperties.h"
#include "qor/ui_kit/controls/QorKitButton.h"
#include "qor/ui_kit/controls/QorLinearProgressIndicator.h"
#include "qor/ui_kit/controls/QorSelect.h"
#include "qor/ui_kit/controls/QorText.h"
#include "qor/ui_kit/localization/QorLocalizations.h"
#include "qor/ui_kit/scroll/QorScrollBarStyle.h"
#include "qor/ui_kit/shell/QorAppBar.h"
#include "qor/ui_kit/shell/QorScaffold.h"
#include "qor/ui_kit/theme/QorContextExtension.h"
#include "qor/ui_kit/theme/QorFonts.h"
#include "qor/ui_kit/theme/QorIconTheme.h"
#include "qor/ui_kit/theme/QorKitTheme.h"
#include "qor/ui_kit/version/QorBuildVersionText.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <qcoro/qcorotimer.h>
#include <stdexcept>

namespace qor {

namespace {

using std::chrono::duration_cast;
using std::chrono::hours;
using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

using Employee = EmployeesGetEmployeesListResponseEmployee;
using Operation = EmployeesGetEmployeeInfoResponseOperation;

const QColor kWhite = QColor::fromRgba(0xFFFFFFFF);
constexpr int kGap = 10;
// Around the body's column and beside the notices.
constexpr int kInset = 20;
constexpr int kStatisticSpacing = 3; // 2.5 rounded to whole pixels
constexpr int kCardInset = 12;
// A screen reader hears a ticking clock change at most this often; it can read it at any time.
constexpr std::chrono::milliseconds kClockAnnouncement = std::chrono::minutes(1);

QString joinTime(qint64 hours, qint64 minutes, qint64 seconds)
{
    return twoDigits(hours) + QLatin1Char(':') + twoDigits(minutes) + QLatin1Char(':') + twoDigits(seconds);
}

// Whole hours, then minutes and seconds within the hour, each cut toward zero.
QString clockText(microseconds duration)
{
    // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 3725 % 60 = 5 seconds. Hours are not
    // reduced, so 25 hours stay 25. A negative duration would give negative parts, so signed
    // values go through _formatDurationAbs() first.
    return joinTime(duration_cast<hours>(duration).count(), duration_cast<minutes>(duration).count() % 60,
                    duration_cast<seconds>(duration).count() % 60);
}

// The path as the user knows it, the home folder as "~".
QString shownPath(const QString& path)
{
    // The slash belongs to the test: with the home folder /home/u, /home/u/log.txt becomes
    // ~/log.txt, while /home/u2/log.txt stays whole. The bare home folder without a slash is left
    // as it is too.
    const QString& home = QorPaths::home();
    return path.startsWith(home + u'/') ? QStringLiteral("~") + path.mid(home.size()) : path;
}

// Folds the styles from left to right, each merged into the result of those before it, so the
// order of the list matters. Callers begin with a typography entry and put their own colours and
// sizes after it.
QorTextStyle merged(std::initializer_list<QorTextStyle> styles)
{
    QorTextStyle result;
    for (const QorTextStyle& style : styles)
        result = result.merge(style);
    return result;
}

// The screen whose running timer an exit() from inside the event loop still pauses.
QPointer<WorkTimeTrackerScreen>& screenAtExit()
{
    // A static inside a function is made at the first call, so the caller decides its place in the
    // order of destruction at exit; _initState() relies on that. The pointer clears itself when
    // the screen is destroyed.
    static QPointer<WorkTimeTrackerScreen> screen;
    return screen;
}

// The red card of the overtime warning and the notices, and the row that holds its items.
std::pair<ScreenCard*, QHBoxLayout*> redCard(const QString& name)
{
    // The card has no parent yet: whoever calls this must put it into a layout, which then makes
    // it part of the screen. The row is returned beside it so that the caller can add the items.
    const ScreenPalette& red = ScreenPalette::red;
    auto* card = new ScreenCard(red.shade(50), red.shade(200), kCardInset);
    card->setObjectName(name);
    // Spoken as it appears.
    card->setReadAs(QAccessible::AlertMessage);
    return {card, bareRow(card, kGap)};
}

// An icon of the catalogue at an explicit size.
QWidget* sizedIcon(QorIcons icon, QColor color, double size)
{
    // The icon gets only its symbol and colour directly; the size reaches it through an icon theme
    // provided just above it. The theme's first field stays unset.
    return new QorProvider<QorIconTheme>(
        [size](QWidget*) {
            return QorIconTheme{std::nullopt, size};
        },
        {}, new QorIcon(icon, std::move(color)));
}

// takeAt(0) hands the item over and moves the rest up, so the loop ends at null when the layout is
// empty. A stretch has no widget, and only its item is deleted. Widgets are deleted at once, not
// in a later turn, so a caller that kept pointers to them must replace those before using them
// again.
void clearLayout(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget())
            delete widget;
        delete item;
    }
}

// One card of the statistics row: icon, label and value in shades of one palette.
class StatisticCard : public ScreenCard
{
public:
    // Starts without colours, icon or texts. Nothing can be shown until the first present(), which
    // takes the rebuilding path because _palette is still null.
    StatisticCard(const QorTypography& typography, const QString& name)
        : ScreenCard(QColor(), QColor(), kCardInset), _typography(typography)
    {
        setObjectName(name);
        auto* layout = bareColumn(this, kStatisticSpacing);
        layout->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    }

    void present(const ScreenPalette& palette, QorIcons icon, const QString& label, const QString& value)
    {
        // Palettes are compared by address, which works because callers pass the shared static
        // ones. While palette and icon stay the same, only the texts change, so a tick keeps the
        // widgets. Going from remaining time to overtime changes both and rebuilds the card.
        if (_palette == &palette && _icon == icon) {
            _label->setText(label);
            _value->setText(value);
            return;
        }
        _palette = &palette;
        _icon = icon;
        const QColor fill = palette.shade(50);
        setColors(fill, palette.shade(200));
        auto* layout = static_cast<QVBoxLayout*>(this->layout());
        // This deletes the old _label and _value; both are set to new texts below before anything
        // reads them again.
        clearLayout(layout);
        layout->addWidget(sizedIcon(icon, palette.shade(700), QorIconThemeProperties::large), 0,
                          Qt::AlignHCenter);
        _label = new QorText(
            label,
            merged({_typography.base, _typography.large, _typography.bold, {.color = palette.shade(900)}}));
        _label->setObjectName(objectName() + QStringLiteral(".label"));
        layout->addWidget(_label, 0, Qt::AlignHCenter);
        _value = new QorText(
            value,
            merged({_typography.mono, _typography.bold, _typography.xLarge, {.color = palette.shade(900)}}),
            false);
        _value->setObjectName(objectName() + QStringLiteral(".value"));
        _value->setBackdrop(fill);
        _value->setAnnouncedAtMostEvery(kClockAnnouncement);
        layout->addWidget(_value, 0, Qt::AlignHCenter);
    }

private:
    // Kept as a copy, because every rebuild styles new texts with it long after the constructor
    // has returned.
    QorTypography _typography;
    // The look now on the card, which present() compares with the one asked for. It points at a
    // palette the card does not own.
    const ScreenPalette* _palette = nullptr;
    std::optional<QorIcons> _icon;
    // Both texts are children of the card and are replaced with each rebuild; they are null before
    // the first present().
    QorText* _label = nullptr;
    QorText* _value = nullptr;
};

// A select over one of the connector's lists whose chosen value is the record with the selected id.
template <class T>
QorSelectBase* recordSelect(const QString& name,
                            QorValueNotifier<std::shared_ptr<const std::vector<T>>>& list,
                            QorValueNotifier<qint64>& selectedId, std::optional<qint64> T::*identity,
                            std::optional<QString> T::*text, std::function<void(std::optional<T>)> onChange)
{
    // A record without a text is still listed, as "--", so it can be seen and chosen.
    const auto textOf = [text](const T& record) { return (record.*text).value_or(QStringLiteral("--")); };
    // The list is a shared pointer that may be null before anything is loaded; the select then
    // gets no items. The notifiers are captured by reference, so they must outlive the select. The
    // screen's destructor sees to that by deleting the views before the tracker.
    const auto items = [&list] { return list.value() ? *list.value() : std::vector<T>{}; };
    const auto chosen = [&list, &selectedId, identity]() -> std::optional<T> {
        if (!list.value())
            return std::nullopt;
        const auto found = std::find_if(list.value()->begin(), list.value()->end(), [&](const T& record) {
            // An empty optional never equals a number, so a record without an id is not found,
            // whatever the selected id is.
            return record.*identity == selectedId.value();
        });
        return found == list.value()->end() ? std::nullopt : std::optional<T>(*found);
    };
    auto* select = new QorSelect<T>(
        std::nullopt, items(), false,
        [textOf](QWidget*, const T& value) { return new QorText(textOf(value)); },
        [textOf](const T& item) { return new QorSelectItemButton<T>(item, new QorText(textOf(item))); },
        [onChange](const std::optional<T>& value) { onChange(value); });
    select->setObjectName(name);
    select->setMinimumWidth(220);
    // Looks the record up again each time instead of keeping it, so a selected id that is not in
    // the list shows as no choice. The description lets a screen reader read the chosen record
    // with the field.
    const auto show = [select, chosen, textOf] {
        const std::optional<T> value = chosen();
        select->setValue(value);
        select->field()->setAccessibleDescription(value ? textOf(*value) : QString());
    };
    show();
    // Items first, then the value: an id that was selected before its list arrived can be found
    // only in the new items. Until then the select shows its placeholder state without losing the
    // id.
    list.addListener(select, [select, items, show] {
        select->setItems(items());
        show();
    });
    selectedId.addListener(select, show);
    return select;
}

// The palette is a reference to one of the static palettes, so a look can be returned by value and
// costs no copy of the colours.
struct StatusLook
{
    const ScreenPalette& palette;
    QorIcons icon;
    QString text;
};

StatusLook statusLook(WorkState state)
{
    switch (state) {
    case WorkState::running:
        return {ScreenPalette::green, QorIcons::playCircle, DesktopText::working()};
    case WorkState::paused:
        return {ScreenPalette::orange, QorIcons::pauseCircle, DesktopText::paused()};
    case WorkState::idle:
        // Idle leaves the switch for the return at the end, which also gives a result for a value
        // outside the enum.
        break;
    }
    return {ScreenPalette::gray, QorIcons::info, DesktopText::readyToStart()};
}

template <class T>
QString textOfSelected(const std::shared_ptr<const std::vector<T>>& list, qint64 selectedId,
                       std::optional<qint64> T::*identity, std::optional<QString> T::*text)
{
    // Ids below 1 mean that nothing is chosen: the select handlers pass 0 for that. Every miss
    // gives an empty string, not the "--" of the selects, because _statusText() drops empty parts.
    if (selectedId < 1 || !list)
        return {};
    const auto found = std::find_if(list->begin(), list->end(),
                                    [&](const T& record) { return record.*identity == selectedId; });
    return found == list->end() ? QString() : (*found.*text).value_or(QString());
}

} // namespace

// The everyday form: a real tracker and the system clock. The other constructor takes both from
// its caller, so the screen can run with a different tracker or a controlled time.
WorkTimeTrackerScreen::WorkTimeTrackerScreen(QWidget* parent)
    : WorkTimeTrackerScreen([] { return std::make_unique<WorkTimeTracker>(); }, systemClock(), parent)
{}

// Only stores the factory and the clock and adds an empty layout. _tracker stays null until the
// first Show event, so code that may run before it, such as prepareToClose() and the destructor,
// has to test for null.
WorkTimeTrackerScreen::WorkTimeTrackerScreen(TrackerFactory createTracker, QorClock clock, QWidget* parent)
    : QWidget(parent), _createTracker(std::move(createTracker)), _clock(std::move(clock))
{
    setObjectName(QStringLiteral("WorkTimeTrackerScreen"));
    bareColumn(this);
}

WorkTimeTrackerScreen::~WorkTimeTrackerScreen()
{
    // The views and the tray go first: they observe the timer.
    _presence.reset();
    // Without this, the children would be deleted by the base class's destructor, after the
    // members are gone, while their listeners still refer to the tracker.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    // The notifier listens to values inside the tracker, so it is disposed of first. It is null,
    // like the tracker, when the screen was never shown.
    if (_trackerValuesNotifier)
        _trackerValuesNotifier->dispose();
    if (!_tracker)
        return;
    // Every close pauses in prepareToClose; an ending that went past it (a quit from elsewhere)
    // still ends the stretch here: the log, the state file and the waiting pause booking (sent at
    // the next start) then agree, where the worksheet would otherwise stay open until then.
    _pauseRunningTimer();
    _tracker->dispose();
}

// Several endings can follow one another and each may call this. The test for the running state
// keeps a timer that is already paused from being paused again.
void WorkTimeTrackerScreen::_pauseRunningTimer()
{
    // The log line and the state file are written before pause() first waits, and the booking
    // is in the journal: what follows may never run.
    if (_tracker && _tracker->state.value() == WorkState::running)
        startUnawaited(_tracker->pause());
}

// Pauses the timer and gives its booking a limited time to arrive before the window closes. It
// checks every 20 ms and ends when no booking waits, when a booking has failed, or when
// kCloseBookingWait has passed, so an unreachable server cannot hold the window open for good.
QCoro::Task<> WorkTimeTrackerScreen::prepareToClose()
{
    if (!_tracker)
        co_return;
    // The screen may be destroyed during a sleep. The loop therefore tests this pointer before it
    // calls settled(), which reads members through the captured this.
    QPointer<WorkTimeTrackerScreen> self(this);
    _pauseRunningTimer();
    // A booking that failed waits for the next start; one that is on its way may still arrive.
    const auto settled = [this] {
        return _tracker->waitingBookings() == 0 || _tracker->bookingFailure.value();
    };
    // Measured on the steady clock, so setting the system time meanwhile neither shortens nor
    // lengthens the wait.
    const auto deadline = std::chrono::steady_clock::now() + kCloseBookingWait;
    while (self && !settled() && std::chrono::steady_clock::now() < deadline)
        co_await QCoro::sleepFor(std::chrono::milliseconds(20));
}

namespace {

// Names the notice for screen readers, who hear it when it changes.
void announce(QWidget* notice, const QString& text)
{
    // Setting the name tells them: one event for each change.
    if (notice->accessibleName() != text)
        notice->setAccessibleName(text);
}

// Posted below the repaint's priority, so it runs once the first frame is on the screen.
const QEvent::Type kAfterFirstFrame = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

bool WorkTimeTrackerScreen::event(QEvent* event)
{
    // The missing tracker marks the first Show; when the window is hidden and shown again, nothing
    // is built twice. _initState() has to come first, since the builders read the tracker and the
    // _withoutMultipress flag.
    if (event->type() == QEvent::Show && !_tracker) {
        _initState();
        _build();
    } else if (event->type() == kAfterFirstFrame) {
        // The event is the screen's own and means nothing to QWidget, so it ends here.
        _buildAfterFirstFrame();
        return true;
    }
    return QWidget::event(event);
}

bool WorkTimeTrackerScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched == _scaffold) {
        // Removed at the first paint, so later paints post nothing. The paint itself goes on, as
        // the base class's result is returned below and the event is not swallowed. Building here
        // directly would delay the very frame it waits for.
        _scaffold->removeEventFilter(this);
        QCoreApplication::postEvent(this, new QEvent(kAfterFirstFrame), Qt::LowEventPriority);
    }
    return QWidget::eventFilter(watched, event);
}

void WorkTimeTrackerScreen::_buildAfterFirstFrame()
{
    // Three ways lead here: the event posted at the first paint, the one-second timer set in
    // _build(), and _openMyHours(). Whichever comes first does the work, and the others return.
    if (_builtAfterFirstFrame)
        return;
    // Set before the work starts, so a call that arrives while it is going on returns at once.
    _builtAfterFirstFrame = true;
    // Now, rather than when a text first asks for one of them.
    QorFonts::ensureLoaded();
    // The log folder is passed as a function, so the model can ask the tracker for the folder of
    // the moment instead of keeping the one from now.
    _hours = std::make_unique<WorkHoursModel>(*_tracker, _clock, [this] { return _tracker->logFolder(); });
    // The desktop actions get the same handlers as the buttons on the screen, so both change the
    // one tracker, and the views follow it however the change began.
    _presence = std::make_unique<DesktopPresence>(
        *_tracker, this, _clock, [this] { startUnawaited(ON_Start()); },
        [this] { startUnawaited(ON_Pause()); }, [this] { startUnawaited(ON_Resume()); });
    _presence->tray().showWeekOf(_hours.get());
    _scaffold->setDrawer(_buildDrawer());
    // Hidden until the work day is done, so the first frame does without it.
    if (!findChild<QWidget*>(QStringLiteral("overtimeWarning")))
        static_cast<QBoxLayout*>(_content->layout())->insertWidget(2, _buildOvertimeWarning());
}

void WorkTimeTrackerScreen::_initState()
{
    _tracker = _createTracker();
    try {
        _tracker->initialize();
    } catch (const std::exception& error) {
        // Without a connector the timer still works; the set-up failure is told once.
        std::fprintf(stderr, "Connector set-up failed: %s\n", error.what());
        std::fflush(stderr);
        // Read once by the builders of the selection hint and the booking notice, which is why it
        // must be settled before _build() runs.
        _withoutMultipress = true;
    }
    // Qt ends the process with exit() when the X server goes away, past every close path. Set up
    // after the timer, so that what it made on its first use (its folders) outlives the pause, and
    // after the pointer to the screen, so that the pointer is still there when the handler runs.
    screenAtExit() = this;
    // The static registers the handler once per process, however many screens are made. atexit()
    // takes a plain function, so the lambda can capture nothing and finds the screen through
    // screenAtExit(), which gives null once the screen is gone.
    static const bool pausesAtExit = std::atexit([] {
                                         if (WorkTimeTrackerScreen* screen = screenAtExit())
                                             screen->_pauseRunningTimer();
                                     }) == 0;
    Q_UNUSED(pausesAtExit);
    // A quit that did not come through the window's close (the session manager's) ends the
    // stretch as well; the event loop is over by then, so there is no waiting for its booking.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { _pauseRunningTimer(); });
    // Joins five values into one source, so that the status line and the selection hint need a
    // single listener each. The elapsed time is left out: those two would otherwise refresh with
    // every tick.
    _trackerValuesNotifier = std::make_unique<QorValuesNotifier>(std::vector<QorListenable*>{
        &_tracker->state, &_tracker->selectedEmployeeId, &_tracker->selectedOperationId, &_tracker->employees,
        &_tracker->operations});
}

void WorkTimeTrackerScreen::_build()
{
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("body.column"));
    auto* items = bareColumn(content, kGap);
    items->addWidget(_buildTimerCard());
    items->addWidget(_buildStatisticsRow());
    // With overtime already reached, the warning belongs in the first frame. Otherwise
    // _buildAfterFirstFrame() inserts it later at index 2, which is this same place: the timer
    // card is 0 and the statistics are 1. A widget added above this line would shift that index.
    if (_tracker->overtimeReached.value())
        items->addWidget(_buildOvertimeWarning());
    items->addWidget(_buildControlButtons());
    items->addWidget(_buildStatusIndicator());
    items->addWidget(_buildSelectionHint(content));

    // From the top, not centred: what appears below the status line moves none of the buttons
    // above it under the pointer.
    auto* inset = new QWidget;
    auto* column = bareColumn(inset);
    column->setContentsMargins(kInset, kInset, kInset, kInset);
    column->addWidget(content);
    // The stretch takes the height left over, so the content keeps its natural height at the top.
    column->addStretch();

    auto* body = new QScrollArea;
    body->setObjectName(QStringLiteral("body"));
    // Scrolled by the wheel and by the focus moving through it; no stop of its own for Tab.
    body->setFocusPolicy(Qt::NoFocus);
    body->setFrameShape(QFrame::NoFrame);
    body->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Makes the inner widget follow the width of the view. With the horizontal bar switched off,
    // content that did not follow could not be reached.
    body->setWidgetResizable(true);
    // Its size hint measures a line of its font: the kit's face spares loading a system font
    // that nothing on the screen draws with.
    QFont font = body->font();
    font.setFamilies({QorFonts::sansFamily()});
    body->setFont(font);
    body->viewport()->setAutoFillBackground(false);
    inset->setAutoFillBackground(false);
    body->setWidget(inset);
    QorScrollBarStyle::apply(body->verticalScrollBar(), colorScheme(this));
    // The scroll bar takes its width from the right inset while it shows, so that nothing in the
    // column moves sideways when it comes or goes.
    connect(body->verticalScrollBar(), &QScrollBar::rangeChanged, column, [column](int, int maximum) {
        // The maximum is 0 when everything fits, and the right margin is then the full 20 pixels.
        // Otherwise it is 20 less the width of the bar, so margin and bar together still take 20.
        column->setContentsMargins(kInset, kInset, maximum > 0 ? kInset - QorScrollBarStyle::kWidth : kInset,
                                   kInset);
    });

    // Below the scrolling column, always in view: a notice that appears there shortens the column
    // and moves nothing in it, and is seen whatever the column holds (overtime, a longer language).
    auto* notices = new QWidget;
    notices->setObjectName(QStringLiteral("body.notices"));
    auto* noticeItems = bareColumn(notices, kGap);
    noticeItems->setContentsMargins(kInset, 0, kInset, 5);
    noticeItems->addWidget(_buildTimeNotice());
    noticeItems->addWidget(_buildBookingNotice());
    noticeItems->addWidget(_buildFileNotice());
    auto* page = new QWidget;
    auto* pageItems = bareColumn(page);
    // The stretch factor gives the scrolling part all the spare height; the notices take only what
    // the visible ones need.
    pageItems->addWidget(body, 1);
    pageItems->addWidget(notices);

    auto* footer = new QWidget;
    footer->setObjectName(QStringLiteral("footer"));
    auto* footerRow = bareRow(footer);
    footerRow->setContentsMargins(20, 5, 20, 5);
    footerRow->addStretch();
    footerRow->addWidget(new QorBuildVersionText);

    auto* appBar = new QorAppBar(QorText::nowrap(QorAppBinding::kTitle), {_buildDrawerMenuButton()});
    auto* scaffold = new QorScaffold(page, {appBar}, {footer}, nullptr, Qt::AlignTop | Qt::AlignHCenter,
                                     QorScaffold::kDefaultDuration);
    scaffold->setObjectName(QStringLiteral("screenScaffold"));
    _scaffold = scaffold;
    _content = content;
    // Watches for the first paint of the scaffold; eventFilter() takes the filter off again as
    // soon as it has seen one.
    scaffold->installEventFilter(this);
    // A window that is not painted (on another workspace, say) still gets its tray icon, which
    // brings it back.
    QTimer::singleShot(seconds(1), this, [this] { _buildAfterFirstFrame(); });
    // From here on the new widgets are descendants of the screen. The searches by name below
    // depend on it, so they cannot move above this line.
    layout()->addWidget(scaffold);
    // The keyboard follows the eye: the app bar's menu first, then the timer's buttons.
    QWidget* previous = findChild<QorButton*>(QStringLiteral("drawerMenuButton.button"))->kitButton();
    for (const char* name : {"button.start", "button.pause", "button.resume", "button.reset"}) {
        // The names must match those given in _buildControlButtons(), and the one above the loop
        // that in _buildDrawerMenuButton(). findChild() returns null for an unknown name and the
        // result is used at once, so rename them together.
        QWidget* next = findChild<QorButton*>(QLatin1String(name))->kitButton();
        // Each call places one widget after another, so the chain has to be laid in order, every
        // button behind the one set before it. The inner kit button is used because it is the one
        // that takes the focus.
        setTabOrder(previous, next);
        previous = next;
    }
    // Works from the first frame on, even before the drawer and the hours model exist:
    // _openMyHours() builds them when they are missing.
    auto* myHours = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this);
    connect(myHours, &QShortcut::activated, this, [this] { _openMyHours(); });
    // Built while the screen is being shown, so it is shown by hand.
    scaffold->show();
}

QWidget* WorkTimeTrackerScreen::_buildTimerCard()
{
    const QorTypography typography = QorKitTheme::of(this).typography;
    const ScreenPalette& blue = ScreenPalette::blue;
    auto* card = new ScreenCard(blue.color(), blue.shade(600), 20);
    card->setObjectName(QStringLiteral("timerCard"));
    auto* items = bareColumn(card, 15);
    auto* caption = new QorText(
        QString(),
        merged({typography.h1, {.fontWeight = 400, .color = kWhite, .letterSpacing = 1.2, .height = 0.75}}));
    caption->setObjectName(QStringLiteral("timerCard.caption"));
    // The caption starts empty because _followTexts() fills it at once and again after each change
    // of language.
    _followTexts(caption, [caption] { caption->setText(tr("Current Work Time")); });
    items->addWidget(caption, 0, Qt::AlignHCenter);
    // Clock texts do not wrap, so a tick that keeps their width lays nothing out again.
    auto* elapsed = new QorText(
        QString(),
        merged({typography.mono, {.fontSize = 56, .color = kWhite, .letterSpacing = 4, .height = 0.95}}),
        false);
    elapsed->setObjectName(QStringLiteral("timerCard.elapsed"));
    elapsed->setBackdrop(card->fill());
    elapsed->setAnnouncedAtMostEvery(kClockAnnouncement);
    items->addWidget(elapsed, 0, Qt::AlignHCenter);
    auto* progress = new QorLinearProgressIndicator(0, kWhite);
    progress->setObjectName(QStringLiteral("timerCard.progress"));
    items->addWidget(progress);

    const auto refresh = [this, elapsed, progress] {
        const microseconds time = _tracker->elapsedTime.value();
        elapsed->setText(_formatDurationAbs(time));
        // Converted to double before dividing, since whole numbers would give 0 until the day is
        // full. Half of kWorkDay gives 0.5. Past the full day the clamp holds the bar at 1.0 and
        // the colour changes instead; at exactly kWorkDay it is still white.
        const double done = double(duration_cast<milliseconds>(time).count()) /
                            double(duration_cast<milliseconds>(WorkTimeTracker::kWorkDay).count());
        progress->setValue(std::clamp(done, 0.0, 1.0));
        progress->setColor(time <= WorkTimeTracker::kWorkDay ? kWhite : ScreenPalette::orange.shade(200));
    };
    // A listener hears only later changes, so the first values are put in by hand. Nothing here is
    // translated, so the language need not be followed.
    refresh();
    _tracker->elapsedTime.addListener(card, refresh);
    return card;
}

QWidget* WorkTimeTrackerScreen::_buildStatisticsRow()
{
    const QorTypography typography = QorKitTheme::of(this).typography;
    auto* statistics = new QWidget;
    statistics->setObjectName(QStringLiteral("statistics"));
    auto* cards = bareRow(statistics, kGap);

    auto* remaining = new StatisticCard(typography, QStringLiteral("statistics.remaining"));
    // Zero still counts as time remaining. At -90 seconds the card turns to overtime and the sign
    // is dropped: 90 seconds, shown as 1 minute 30. The heading and the colour carry the meaning
    // of the sign.
    const auto showRemaining = [this, remaining] {
        const microseconds time = _tracker->remainingTime.value();
        if (time >= microseconds::zero())
            remaining->present(ScreenPalette::green, QorIcons::clock, tr("Remaining"),
                               _formatDurationAbs(time));
        else
            remaining->present(ScreenPalette::orange, QorIcons::clockAlert, tr("Overtime"),
                               _formatDurationAbs(-time));
    };
    // Two triggers for one function: _followTexts() runs it now and after a change of language,
    // the listener when the time changes.
    _followTexts(remaining, showRemaining);
    _tracker->remainingTime.addListener(remaining, showRemaining);

    auto* workDay = new StatisticCard(typography, QStringLiteral("statistics.workDay"));
    // The work day is a constant, so only the language can change this card and no listener is
    // needed.
    _followTexts(workDay, [workDay] {
        workDay->present(ScreenPalette::blue, QorIcons::briefcase, tr("Work Day"),
                         _formatDurationHms(WorkTimeTracker::kWorkDay));
    });

    auto* estimatedStop = new StatisticCard(typography, QStringLiteral("statistics.estimatedStop"));
    const auto showEstimatedStop = [this, estimatedStop] {
        estimatedStop->present(ScreenPalette::purple, QorIcons::clock, tr("Est. stop"), _estimatedStop());
    };
    _followTexts(estimatedStop, showEstimatedStop);
    // The stop moves with the wall clock, so it has a tick of its own that ends with the card.
    auto* tick = new QTimer(estimatedStop);
    tick->setObjectName(QStringLiteral("statistics.estimatedStop.tick"));
    tick->setInterval(seconds(1));
    connect(tick, &QTimer::timeout, estimatedStop, showEstimatedStop);
    tick->start();

    // Equal stretch factors give the three cards the same width, whatever their texts are.
    for (QWidget* card : {static_cast<QWidget*>(remaining), static_cast<QWidget*>(workDay),
                          static_cast<QWidget*>(estimatedStop)})
        cards->addWidget(card, 1);
    return statistics;
}

QString WorkTimeTrackerScreen::_estimatedStop() const
{
    // Never below zero: once the day is done, the estimate is simply the present time.
    const microseconds left =
        std::max(WorkTimeTracker::kWorkDay - _tracker->elapsedTime.value(), microseconds::zero());
    // At 14:00:00 with 3 hours left this gives 17:00:00. Only the time of day is kept, so 23:00:00
    // with 2 hours left gives 01:00:00. While the timer is paused the time left stands still and
    // the result moves on with the clock.
    const QTime stop = toLocalDateTime(_clock() + left).time();
    return joinTime(stop.hour(), stop.minute(), stop.second());
}

// Made either by _build() or after the first frame, never by both: the later caller first looks
// for a widget of this name. The card then stays in the column and is only shown or hidden.
QWidget* WorkTimeTrackerScreen::_buildOvertimeWarning()
{
    const QorTypography typography = QorKitTheme::of(this).typography;
    const ScreenPalette& red = ScreenPalette::red;
    const auto [card, items] = redCard(QStringLiteral("overtimeWarning"));
    items->setAlignment(Qt::AlignVCenter);

    auto* iconBox = new ScreenCard(red.shade(100), red.shade(100), 6);
    bareColumn(iconBox)->addWidget(
        sizedIcon(QorIcons::alert, red.shade(700), QorIconThemeProperties::x3Large));
    items->addWidget(iconBox, 0, Qt::AlignVCenter);

    auto* texts = new QWidget;
    auto* lines = bareColumn(texts);
    lines->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QorTextStyle emphasis{.fontWeight = 700, .color = red.shade(900)};
    auto* heading = new QorText(QString(), merged({typography.h3, emphasis}));
    heading->setObjectName(QStringLiteral("overtimeWarning.heading"));
    lines->addWidget(heading);
    auto* overtimeLine = new QWidget;
    auto* overtimeRow = bareRow(overtimeLine);
    auto* label = new QorText(QString(), merged({typography.base, emphasis}));
    overtimeRow->addWidget(label);
    // Heading and label are set together under the card as context, so one connection serves both
    // and ends with the card.
    _followTexts(card, [heading, label] {
        heading->setText(tr("OVERTIME REACHED!"));
        label->setText(tr("Overtime: "));
    });
    auto* overtime = new QorText(
        QString(),
        merged({typography.mono, {.fontSize = typography.base.fontSize}, emphasis, {.letterSpacing = 2}}),
        false);
    overtime->setObjectName(QStringLiteral("overtimeWarning.value"));
    overtime->setAnnouncedAtMostEvery(kClockAnnouncement);
    overtimeRow->addWidget(overtime);
    overtimeRow->addStretch();
    lines->addWidget(overtimeLine);
    items->addWidget(texts, 1);

    // With 5 minutes remaining, the negated value is -5 minutes and the maximum makes it 0. With
    // -90 seconds remaining, it is 90 seconds of overtime. The hidden card thus holds zero rather
    // than a misleading time.
    const auto showOvertime = [this, overtime] {
        overtime->setText(
            _formatDurationAbs(std::max(-_tracker->remainingTime.value(), microseconds::zero())));
    };
    // Visibility follows the tracker's own flag, not the sign of the remaining time, so the
    // tracker alone decides when overtime is reached.
    const auto showWarning = [this, card] { card->setHidden(!_tracker->overtimeReached.value()); };
    showOvertime();
    showWarning();
    _tracker->remainingTime.addListener(card, showOvertime);
    _tracker->overtimeReached.addListener(card, showWarning);
    return card;
}

// Puts together the state, the employee and the operation. Empty parts are removed before joining,
// so with no employee chosen, state and operation are separated by one comma and no gap is left.
QString WorkTimeTrackerScreen::_statusText() const
{
    QStringList parts{statusLook(_tracker->state.value()).text,
                      textOfSelected(_tracker->employees.value(), _tracker->selectedEmployeeId.value(),
                                     &Employee::employeeNumber, &Employee::name),
                      textOfSelected(_tracker->operations.value(), _tracker->selectedOperationId.value(),
                                     &Operation::operationNumber, &Operation::operation)};
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

QWidget* WorkTimeTrackerScreen::_buildStatusIndicator()
{
    const QorTypography typography = QorKitTheme::of(this).typography;
    auto* card = new ScreenCard(QColor(), QColor(), kCardInset);
    card->setObjectName(QStringLiteral("statusIndicator"));
    card->setReadAs(QAccessible::StatusBar);
    auto* items = bareRow(card, kGap);
    // Rebuilds the row on each change, since icon and colour are given to the widgets when they
    // are made. The typography is captured by value because this runs long after the builder has
    // returned.
    const auto refresh = [this, card, items, typography] {
        const StatusLook look = statusLook(_tracker->state.value());
        const QColor color = look.palette.shade(600);
        QColor fill = color;
        fill.setAlphaF(0.015f);
        QColor edge = color;
        edge.setAlphaF(0.25f);
        card->setColors(fill, edge);
        // Removes the two stretches as well as the widgets, so both are added again below to keep
        // the content centred.
        clearLayout(items);
        items->addStretch();
        items->addWidget(sizedIcon(look.icon, color, QorIconThemeProperties::large), 0, Qt::AlignVCenter);
        const QString text = _statusText();
        auto* label = new QorText(text, merged({typography.base, typography.semiBold, {.color = color}}));
        label->setObjectName(QStringLiteral("statusIndicator.text"));
        items->addWidget(label, 0, Qt::AlignVCenter);
        items->addStretch();
        // Screen readers hear the status when it changes, never the ticking clock.
        announce(card, text);
    };
    _followTexts(card, refresh);
    // The lists are among the joined values, so a name appears here as soon as its list is loaded,
    // even when the id was selected long before.
    _trackerValuesNotifier->addListener(card, refresh);
    return card;
}

QWidget* WorkTimeTrackerScreen::_buildSelectionHint(QWidget* parent)
{
    const QorTypography typography = QorKitTheme::of(this).typography;
    auto* line = new QWidget(parent);
    line->setObjectName(QStringLiteral("selectionHint"));
    auto* row = bareRow(line, kGap);
    row->addStretch();
    auto* text =
        new QorText(QString(), merged({typography.small, {.color = ScreenPalette::gray.shade(500)}}));
    text->setObjectName(QStringLiteral("selectionHint.text"));
    row->addWidget(text, 0, Qt::AlignVCenter);
    auto* chooseLabel =
        new QorText(QString(), merged({typography.small, {.color = ScreenPalette::blue.shade(600)}}));
    // Opens the drawer from the hint itself, so the user need not look for the menu button.
    auto* choose = new QorButton(QorButtonMode::link, chooseLabel, [this] {
        if (_scaffold)
            _scaffold->openDrawer();
    });
    choose->setObjectName(QStringLiteral("selectionHint.choose"));
    row->addWidget(choose, 0, Qt::AlignVCenter);
    row->addStretch();
    const auto refresh = [this, line, text, choose, chooseLabel] {
        // Both ids are needed for a booking; one alone leaves the hint visible.
        const bool chosen =
            _tracker->selectedEmployeeId.value() > 0 && _tracker->selectedOperationId.value() > 0;
        const bool idle = _tracker->state.value() == WorkState::idle;
        // Without a connector a line of its own says so already.
        line->setHidden(chosen || _withoutMultipress);
        // The link is offered only while idle, because the selects in the drawer are locked during
        // a session. The text changes with it: a warning about what is to come while idle, a plain
        // statement once a session is on.
        choose->setHidden(!idle);
        text->setText(idle ? tr("Nothing will be booked in MultiPress without an employee and an operation")
                           : tr("Not booked: no employee/operation chosen"));
        chooseLabel->setText(tr("Choose"));
        _accessible(choose, chooseLabel->text());
    };
    _followTexts(line, refresh);
    _trackerValuesNotifier->addListener(line, refresh);
    return line;
}

QWidget* WorkTimeTrackerScreen::_buildBookingNotice()
{
    const QorTypography typography = QorKitTheme::of(this).typography;
    // Without a connector no booking can fail, so a quiet grey line takes the place of the alert
    // card, and no listener or button is made. The choice is made once, when the screen is built.
    if (_withoutMultipress) {
        auto* quiet =
            new QorText(QString(), merged({typography.small, {.color = ScreenPalette::gray.shade(500)}}));
        quiet->setObjectName(QStringLiteral("withoutMultipress"));
        auto* line = new QWidget;
        bareRow(line)->addWidget(quiet, 0, Qt::AlignHCenter);
        _followTexts(line, [quiet] { quiet->setText(tr("The timer runs without MultiPress")); });
        return line;
    }

    const ScreenPalette& red = ScreenPalette::red;
    const auto [card, items] = redCard(QStringLiteral("bookingNotice"));
    items->addWidget(sizedIcon(QorIcons::alert, red.shade(700), QorIconThemeProperties::large), 0,
                     Qt::AlignVCenter);
    auto* lines = new QWidget;
    auto* stack = bareColumn(lines, 2);
    auto* title =
        new QorText(QString(), merged({typography.base, typography.semiBold, {.color = red.shade(900)}}));
    title->setObjectName(QStringLiteral("bookingNotice.title"));
    stack->addWidget(title);
    auto* reason = new QorText(QString(), merged({typography.small, {.color = red.shade(800)}}));
    reason->setObjectName(QStringLiteral("bookingNotice.reason"));
    stack->addWidget(reason);
    items->addWidget(lines, 1, Qt::AlignVCenter);
    auto* retryLabel = new QorText(QString());
    // The handler passes the card along, so that _retryBookings() can have it read out again when
    // the retry ends in the same failure.
    auto* retry = new QorButton(
        QorButtonMode::filled, retryLabel, [this, card] { startUnawaited(_retryBookings(card)); }, false,
        nullptr, red.shade(600));
    retry->setObjectName(QStringLiteral("bookingNotice.retry"));
    // Any failure may stay however often it is retried: without a way past it, every later
    // booking would wait behind it for good.
    auto* skipLabel = new QorText(QString(), merged({typography.small, {.color = red.shade(800)}}));
    auto* skip = new QorButton(QorButtonMode::link, skipLabel, [this] { startUnawaited(_confirmSkip()); });
    skip->setObjectName(QStringLiteral("bookingNotice.skip"));
    items->addWidget(skip, 0, Qt::AlignVCenter);
    items->addWidget(retry, 0, Qt::AlignVCenter);

    // The button labels come before the test for a failure: a change of language has to reach them
    // while the card is hidden too.
    const auto refresh = [this, card, title, reason, retry, retryLabel, skip, skipLabel] {
        retryLabel->setText(tr("Retry"));
        _accessible(retry, retryLabel->text());
        skipLabel->setText(tr("Skip"));
        _accessible(skip, skipLabel->text());
        const auto& failure = _tracker->bookingFailure.value();
        card->setHidden(!failure);
        // Returns with the old texts still in the hidden card; they are replaced before it is
        // shown for the next failure.
        if (!failure)
            return;
        title->setText(_notBookedText(failure->transition));
        QString why = _bookingProblemText(*failure);
        // A single waiting booking is the failed one itself and needs no count. With three
        // waiting, the reason is followed by the dot and the number 3.
        if (failure->waiting > 1)
            why += QStringLiteral(" \u00B7 ") + tr("%1 bookings waiting").arg(int(failure->waiting));
        reason->setText(why);
        // Screen readers hear that a booking failed, as they hear the status line.
        announce(card, title->text() + QStringLiteral(": ") + why);
    };
    _followTexts(card, refresh);
    _tracker->bookingFailure.addListener(card, refresh);
    return card;
}

// One card serves two cases: a question about the counted time, with two answers, and a clock that
// is behind the saved work, with none. It is hidden when neither applies.
QWidget* WorkTimeTrackerScreen::_buildTimeNotice()
{
    const QorTypography typography = QorKitTheme::of(this).typography;
    const ScreenPalette& orange = ScreenPalette::orange;
    auto* card = new ScreenCard(orange.shade(50), orange.shade(200), kCardInset);
    card->setObjectName(QStringLiteral("timeNotice"));
    card->setReadAs(QAccessible::AlertMessage);
    auto* items = bareRow(card, kGap);
    items->addWidget(sizedIcon(QorIcons::clockAlert, orange.shade(700), QorIconThemeProperties::large), 0,
                     Qt::AlignTop);
    auto* column = new QWidget;
    auto* stack = bareColumn(column, kGap);
    auto* text = new QorText(QString(), merged({typography.small, {.color = orange.shade(900)}}));
    text->setObjectName(QStringLiteral("timeNotice.text"));
    stack->addWidget(text);
    auto* answers = new QWidget;
    auto* answerRow = bareRow(answers, kGap);
    answerRow->addStretch();
    auto* keepLabel = new QorText(QString(), merged({typography.small, {.color = orange.shade(800)}}));
    auto* keep = new QorButton(QorButtonMode::link, keepLabel, [this] { _tracker->keepCounting(); });
    keep->setObjectName(QStringLiteral("timeNotice.keep"));
    answerRow->addWidget(keep, 0, Qt::AlignVCenter);
    auto* pauseLabel = new QorText(QString());
    // Pausing from here uses pauseAtQuestion(), not the pause() of the control button, so the
    // tracker knows that the user is answering the question.
    auto* pause = new QorButton(
        QorButtonMode::filled, pauseLabel, [this] { startUnawaited(_tracker->pauseAtQuestion()); }, false,
        nullptr, orange.shade(600));
    pause->setObjectName(QStringLiteral("timeNotice.pause"));
    answerRow->addWidget(pause, 0, Qt::AlignVCenter);
    stack->addWidget(answers);
    items->addWidget(column, 1);

    const auto refresh = [this, card, text, answers, keep, keepLabel, pause, pauseLabel] {
        const auto& question = _tracker->question.value();
        const auto& behind = _tracker->clockBehindSavedWork.value();
        card->setHidden(!question && !behind);
        // The notice about the clock asks nothing, so the answers go. If both cases hold at once,
        // the question is shown and the clock notice waits until it is answered.
        answers->setHidden(!question);
        // Stays empty when neither case holds. The empty string then also clears the card's
        // accessible name, so the same text counts as a change, and is spoken, when it comes back.
        QString shown;
        if (question) {
            const WorkTimeQuestionText asked = WorkTimeQuestionText::of(*question);
            shown = asked.question;
            keepLabel->setText(asked.keep);
            _accessible(keep, asked.keep);
            pauseLabel->setText(asked.pause);
            _accessible(pause, asked.pause);
        } else if (behind) {
            shown = DesktopText::clockBehind(
                toLocalDateTime(*behind).toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        }
        text->setText(shown);
        announce(card, shown);
    };
    _followTexts(card, refresh);
    _tracker->question.addListener(card, refresh);
    _tracker->clockBehindSavedWork.addListener(card, refresh);
    return card;
}

// Runs show at once, then again whenever the language changes. The context bounds the connection:
// when that widget is destroyed, show is no longer called, so show may hold pointers to it and its
// children.
void WorkTimeTrackerScreen::_followTexts(QWidget* context, const std::function<void()>& show)
{
    show();
    // The search begins at the screen, not at the context, which often has no parent yet while it
    // is being built. Without a localization scope above the screen, the texts are set once and
    // not followed.
    for (QWidget* widget = this; widget; widget = widget->parentWidget()) {
        if (auto* scope = qobject_cast<QorLocalizations*>(widget)) {
            connect(scope, &QorLocalizations::localeChanged, context, show);
            return;
        }
    }
}

QString WorkTimeTrackerScreen::_notBookedText(MultipressBooking::Transition transition)
{
    // Each transition has a whole sentence as a literal of its own, because translation tools
    // collect the literals inside tr(). Start leaves the switch, so the last return also covers a
    // value outside the enum.
    switch (transition) {
    case MultipressBooking::Transition::pause:
        return tr("Pause not booked in MultiPress");
    case MultipressBooking::Transition::resume:
        return tr("Resume not booked in MultiPress");
    case MultipressBooking::Transition::reset:
        return tr("Reset not booked in MultiPress");
    case MultipressBooking::Transition::start:
        break;
    }
    return tr("Start not booked in MultiPress");
}

QString WorkTimeTrackerScreen::_bookingProblemText(const MultipressBookingFailure& failure)
{
    switch (failure.problem) {
    case MultipressBookingFailure::Problem::noAnswer:
        return tr("MultiPress did not answer in time");
    case MultipressBookingFailure::Problem::refused:
        // A missing status is shown as 0 rather than left out, so the placeholder in the sentence
        // is always filled.
        return tr("MultiPress refused it (status %1)").arg(failure.status.value_or(0));
    case MultipressBookingFailure::Problem::unreadable:
        return tr("MultiPress sent an unreadable reply");
    case MultipressBookingFailure::Problem::operationNotOffered:
        return tr("MultiPress does not list this operation for the employee");
    case MultipressBookingFailure::Problem::redirected:
        return tr("MultiPress answered with a redirect (status %1)").arg(failure.status.value_or(0));
    case MultipressBookingFailure::Problem::connectorError:
        return tr("MultiPress said: %1").arg(failure.connectorText.value_or(QString()));
    case MultipressBookingFailure::Problem::noConnection:
        // Leaves the switch for the return below, which also serves any value without a case.
        break;
    }
    return tr("No connection to MultiPress");
}

QWidget* WorkTimeTrackerScreen::_buildFileNotice()
{
    const QorTypography typography = QorKitTheme::of(this).typography;
    const ScreenPalette& red = ScreenPalette::red;
    const auto [card, items] = redCard(QStringLiteral("fileNotice"));
    items->addWidget(sizedIcon(QorIcons::alert, red.shade(700), QorIconThemeProperties::large), 0,
                     Qt::AlignVCenter);
    auto* line =
        new QorText(QString(), merged({typography.base, typography.semiBold, {.color = red.shade(900)}}));
    line->setObjectName(QStringLiteral("fileNotice.text"));
    items->addWidget(line, 1, Qt::AlignVCenter);
    auto* retryLabel = new QorText(QString());
    auto* retry = new QorButton(
        QorButtonMode::filled, retryLabel, [this] { _tracker->retryFileWrites(); }, false, nullptr,
        red.shade(600));
    retry->setObjectName(QStringLiteral("fileNotice.retry"));
    items->addWidget(retry, 0, Qt::AlignVCenter);

    const auto refresh = [this, card, line, retry, retryLabel] {
        retryLabel->setText(tr("Retry"));
        _accessible(retry, retryLabel->text());
        // The problems come from one object for the whole process, not from the tracker. Only the
        // first is shown; when it is solved, the next change brings up the one behind it, if there
        // is one.
        const std::optional<QorFileProblems::Problem> problem = QorFileProblems::instance().first();
        card->setHidden(!problem);
        if (!problem) {
            // Clearing the name matters: it is compared with the text below, and the same problem
            // coming back later is then reported again.
            card->setAccessibleName(QString());
            return;
        }
        const QString text = _fileProblemText(*problem);
        line->setText(text);
        // Said once per problem, on the console as on the screen, and to screen readers.
        if (card->accessibleName() != text) {
            debugPrint(text);
            announce(card, text);
        }
    };
    _followTexts(card, refresh);
    // The problems object outlives the screen; with the card as context, the connection ends when
    // the card is destroyed.
    connect(&QorFileProblems::instance(), &QorFileProblems::changed, card, refresh);
    return card;
}

QString WorkTimeTrackerScreen::_fileProblemText(const QorFileProblems::Problem& problem)
{
    // The starting text stands for every file that is neither the journal nor the preferences,
    // which takes in the log and the state file.
    QString what = DesktopText::timeNotSaved();
    if (problem.file == QorFileProblems::File::journal)
        what = DesktopText::bookingsNotSaved();
    else if (problem.file == QorFileProblems::File::preferences)
        what = DesktopText::settingsNotSaved();
    // Begins with the general reason and replaces it when the error number tells more. Each
    // variant names the path, so the user can see which file or disk to look at.
    QString why = DesktopText::notWritten(shownPath(problem.path));
    if (QorFileError::diskFull(problem.errorNumber))
        why = DesktopText::diskFull(shownPath(problem.path));
    else if (QorFileError::notPermitted(problem.errorNumber))
        why = DesktopText::noPermission(shownPath(problem.path));
    return what + QStringLiteral(": ") + why;
}

QWidget* WorkTimeTrackerScreen::_buildControlButtons()
{
    struct Control
    {
        const ScreenPalette& palette;
        QorIcons icon;
        const char* label; // translated when shown
        QString name;
        // One rule for both uses: the state a button is built in and every later update. The rule
        // for resuming also reads the tracker, so it depends on more than the state passed in.
        std::function<bool(WorkState)> enabledIn;
        std::function<void()> action;
    };
    // The order here is the layout: entries 0 and 1 share the first row, 2 and 3 the second. Reset
    // only opens its question; the other three act at once.
    const std::array<Control, 4> controls{{
        {ScreenPalette::green, QorIcons::play, QT_TR_NOOP("Start"), QStringLiteral("button.start"), &canStart,
         [this] { startUnawaited(ON_Start()); }},
        {ScreenPalette::orange, QorIcons::pause, QT_TR_NOOP("Pause"), QStringLiteral("button.pause"),
         &canPause, [this] { startUnawaited(ON_Pause()); }},
        // Not while the clock is behind the saved work: that work would go on at a wrong time.
        {ScreenPalette::blue, QorIcons::playCircle, QT_TR_NOOP("Resume"), QStringLiteral("button.resume"),
         [this](WorkState state) { return canResume(state) && !_tracker->clockBehindSavedWork.value(); },
         [this] { startUnawaited(ON_Resume()); }},
        {ScreenPalette::red, QorIcons::refresh, QT_TR_NOOP("Reset"), QStringLiteral("button.reset"),
         &canReset, [this] { startUnawaited(_showResetDialog()); }},
    }};

    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("controlButtons"));
    auto* rows = bareColumn(block, kGap);
    QHBoxLayout* buttons = nullptr;
    const WorkState state = _tracker->state.value();
    // Holds copies of the rules, because the controls array is gone when the function returns and
    // the listeners below still need them.
    std::vector<std::pair<QorButton*, std::function<bool(WorkState)>>> lit;
    for (std::size_t index = 0; index < controls.size(); ++index) {
        const Control& control = controls[index];
        // Each even index opens a new row, so buttons is set at index 0 before anything is added
        // to it.
        if (index % 2 == 0) {
            buttons = new QHBoxLayout;
            buttons->setSpacing(kGap);
            rows->addLayout(buttons);
        }
        QorButton* button = _buildActionButton(control.palette, control.enabledIn(state), control.icon,
                                               control.label, control.action);
        button->setObjectName(control.name);
        buttons->addWidget(button, 1);
        lit.emplace_back(button, control.enabledIn);
    }
    // Lit first, then darkened: a focused button that goes dark hands the keyboard focus on to
    // the next button, which must be lit by then.
    const auto light = [this, lit] {
        const WorkState now = _tracker->state.value();
        // With the focus on Start, starting the timer lights Pause in the first pass and darkens
        // Start in the second. In a single pass Start would go dark while Pause was still
        // disabled.
        for (bool enabling : {true, false}) {
            for (const auto& [button, enabledIn] : lit) {
                if (enabledIn(now) == enabling)
                    button->setDisabled(!enabling);
            }
        }
    };
    _tracker->state.addListener(block, light);
    // Resume depends on this value as well, and it can change while the state stays the same.
    _tracker->clockBehindSavedWork.addListener(block, light);
    return block;
}

// The label is kept as a pointer and translated again after each change of language, so it has to
// be a string literal or something else that lives as long as the button.
QorButton* WorkTimeTrackerScreen::_buildActionButton(const ScreenPalette& palette, bool enabled,
                                                     QorIcons icon, const char* label,
                                                     std::function<void()> action)
{
    auto* text = new QorText(QString());
    auto* button = new QorButton(QorButtonMode::filled, text, std::move(action), !enabled, new QorIcon(icon),
                                 palette.color());
    // The buttons of a row share its width equally.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The policy is set on the wrapper and on the kit button inside it, so that the visible button
    // grows along with its share of the row.
    button->kitButton()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _followTexts(button, [this, button, text, label] {
        text->setText(tr(label));
        _accessible(button, text->text());
    });
    return button;
}

// The name goes to the inner kit button, which takes the keyboard focus. The same button is
// returned, so the call can wrap an expression that makes one.
QorButton* WorkTimeTrackerScreen::_accessible(QorButton* button, const QString& name)
{
    // Qt tells every setting of a name as a change; a refresh that keeps it says nothing.
    if (button->kitButton()->accessibleName() != name)
        button->kitButton()->setAccessibleName(name);
    return button;
}

// This handler and the two after it are coroutines that only pass the call on. Buttons and desktop
// presence start them unawaited, so no caller waits for the booking behind them.
QCoro::Task<> WorkTimeTrackerScreen::ON_Start()
{
    co_await _tracker->start();
}

QCoro::Task<> WorkTimeTrackerScreen::ON_Pause()
{
    co_await _tracker->pause();
}

QCoro::Task<> WorkTimeTrackerScreen::ON_Resume()
{
    co_await _tracker->resume();
}

// Asks before resetting. The reset is started by the Yes button's callback; any other way of
// closing the dialog leaves the timer alone. The coroutine itself only waits for the dialog to
// finish.
QCoro::Task<> WorkTimeTrackerScreen::_showResetDialog()
{
    auto* title = new QWidget;
    auto* titleRow = bareRow(title, kGap);
    titleRow->addWidget(
        sizedIcon(QorIcons::warning, ScreenPalette::orange.shade(700), QorIconThemeProperties::x2Large), 0,
        Qt::AlignVCenter);
    // Used twice, as the visible title and as the name spoken for the dialog, so the two cannot
    // differ.
    const QString titleText = tr("Confirm Reset");
    titleRow->addWidget(new QorText(titleText), 0, Qt::AlignVCenter);
    titleRow->addStretch();
    // No promise of a log line that a failing log cannot keep.
    const bool logFails = QorFileProblems::instance().has(QorFileProblems::File::log) ||
                          QorFileProblems::instance().has(QorFileProblems::File::state);
    auto* content = new QorText(
        logFails ? tr("Are you sure you want to reset the work timer?\n\nThis will stop the current session. "
                      "The log file cannot be written now; the session is added to it as soon as it can be.")
                 : tr("Are you sure you want to reset the work timer?\n\nThis will stop the current session "
                      "and save it to the log file."),
        QorTextStyle{.fontSize = 14});

    QorAlertDialog* dialog = _openQuestion(QStringLiteral("resetDialog"), title, titleText, content, tr("No"),
                                           tr("Yes"), [this] { startUnawaited(_tracker->reset()); });
    // The dialog deletes itself when it closes, so nothing after this wait may touch it.
    co_await QorNextSignal(dialog, &QDialog::finished);
}

QCoro::Task<> WorkTimeTrackerScreen::_retryBookings(QWidget* notice)
{
    // The notice may be gone when the retry ends. It is a descendant of the screen, so while it is
    // alive the screen and its tracker are too; that is why it is tested below before _tracker is
    // read.
    QPointer<QWidget> shown(notice);
    // A copy, not a reference: the tracker's value can change during the wait, and the comparison
    // needs the failure as it was at the click.
    const std::optional<MultipressBookingFailure> before = _tracker->bookingFailure.value();
    co_await _tracker->retryBookings();
    // The same failure again changes neither the value nor the notice's name; the user who asked
    // is told all the same. Another failure has been told by the notice itself.
    if (shown && before && _tracker->bookingFailure.value() == before) {
        QAccessibleEvent retold(shown.data(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&retold);
    }
}

QCoro::Task<> WorkTimeTrackerScreen::_confirmSkip()
{
    // A reference into the tracker, so everything taken from it is turned into text before the
    // dialog opens and the coroutine waits.
    const auto& failure = _tracker->bookingFailure.value();
    if (!failure)
        co_return;
    const QString title = _notBookedText(failure->transition);
    // The booking's own time: the one given up may not be the last the user made.
    const QString when = failure->time
                             ? toLocalDateTime(*failure->time).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                             : QString();
    // The two answers are named after what they do. Keep stands in the place of no, which gets the
    // focus, so giving up a booking takes a deliberate choice.
    QorAlertDialog* dialog = _openQuestion(
        QStringLiteral("skipDialog"), new QorText(title), title,
        new QorText(tr("Give up the booking of %1? MultiPress will not get it; the bookings behind it go on.")
                        .arg(when),
                    QorTextStyle{.fontSize = 14}),
        tr("Keep"), tr("Skip"), [this] { startUnawaited(_tracker->skipFailedBooking()); });
    co_await QorNextSignal(dialog, &QDialog::finished);
}

// Opens a question with two answers and returns without waiting for one. onYes runs only from the
// yes button; callers that need the end of the dialog wait for its finished signal.
QorAlertDialog* WorkTimeTrackerScreen::_openQuestion(const QString& name, QWidget* title,
                                                     const QString& spokenTitle, QorText* content,
                                                     const QString& no, const QString& yes,
                                                     std::function<void()> onYes)
{
    const QorCustomerScheme& scheme = customerScheme(this);
    // The buttons are made before the dialog they close.
    auto dialogHolder = std::make_shared<QPointer<QorAlertDialog>>();
    // The lambda captures the holder while it is still empty; it is filled once the dialog exists.
    // The QPointer inside turns null when the dialog is deleted, so a late click does not reach
    // it.
    auto* noButton = _accessible(QorButton::filled(no, scheme.dangerColor(),
                                                   [dialogHolder] {
                                                       if (*dialogHolder)
                                                           (*dialogHolder)->reject();
                                                   }),
                                 no);
    noButton->setObjectName(name + QStringLiteral(".no"));
    auto* yesButton = _accessible(QorButton::filled(yes, scheme.confirmColor(),
                                                    [dialogHolder, onYes = std::move(onYes)] {
                                                        // The dialog is accepted first and the action
                                                        // started after it, so the question is already
                                                        // answered when the views begin to change.
                                                        if (*dialogHolder)
                                                            (*dialogHolder)->accept();
                                                        onYes();
                                                    }),
                                  yes);
    yesButton->setObjectName(name + QStringLiteral(".yes"));

    auto* dialog = new QorAlertDialog(title, content, {noButton, yesButton}, Qt::transparent, this);
    dialog->setObjectName(name);
    dialog->setAccessibleName(spokenTitle);
    // Read out with the dialog's name, as the question it asks.
    dialog->setAccessibleDescription(content->text());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    *dialogHolder = dialog;
    // open() shows the dialog modally without blocking, unlike exec(), so the clock behind it
    // keeps ticking.
    dialog->open();
    // The focus starts on the declining answer, so a stray press of a key does not confirm.
    noButton->kitButton()->setFocus(Qt::OtherFocusReason);
    return dialog;
}

QWidget* WorkTimeTrackerScreen::_buildDrawer()
{
    auto* drawer = new QWidget;
    drawer->setObjectName(QStringLiteral("selectionDrawer"));
    // Holds the two selects, each in a field with its caption, and below them the button for the
    // hours page. It is built after the first frame, since the drawer starts closed.
    auto* items = bareColumn(drawer, kGap);
    items->setContentsMargins(kGap, kGap, kGap, kGap);
    items->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // Choosing an employee starts a coroutine, because the operations have to be loaded after it.
    // Choosing an operation, further down, only has to be saved.
    QorSelectBase* employee = recordSelect<Employee>(
        QStringLiteral("select.employee"), _tracker->employees, _tracker->selectedEmployeeId,
        &Employee::employeeNumber, &Employee::name,
        [this](std::optional<Employee> chosen) { startUnawaited(ON_EmployeeSelected(chosen)); });
    items->addWidget(_buildDrawerField(employee, QT_TR_NOOP("Employee"), QT_TR_NOOP("Choose an employee")), 0,
                     Qt::AlignHCenter);
    QorSelectBase* operation = recordSelect<Operation>(
        QStringLiteral("select.operation"), _tracker->operations, _tracker->selectedOperationId,
        &Operation::operationNumber, &Operation::operation,
        [this](std::optional<Operation> chosen) { ON_OperationSelected(std::move(chosen)); });
    items->addWidget(_buildDrawerField(operation, QT_TR_NOOP("Operation"), QT_TR_NOOP("Choose an operation")),
                     0, Qt::AlignHCenter);
    // Choosing is for when no session is active, however the session began (the tray, the keyboard,
    // a screen reader): the selects lock and the drawer closes.
    const auto lock = [this, employee, operation] {
        // A paused session counts as active as well; only idle unlocks the selects.
        const bool active = _tracker->state.value() != WorkState::idle;
        employee->setDisabled(active);
        operation->setDisabled(active);
        if (active && _scaffold)
            _scaffold->closeDrawer();
    };
    // Called once by hand, since the state may be something other than idle by the time the drawer
    // is built.
    lock();
    _tracker->state.addListener(drawer, lock);
    auto* label = new QorText(QString());
    auto* myHours = new QorButton(
        QorButtonMode::filled, label, [this] { _openMyHours(); }, false, new QorIcon(QorIcons::clock));
    myHours->setObjectName(QStringLiteral("drawer.myHours"));
    _followTexts(myHours, [this, myHours, label] {
        label->setText(tr("My hours"));
        _accessible(myHours, label->text());
    });
    items->addWidget(myHours, 0, Qt::AlignHCenter);
    return drawer;
}

void WorkTimeTrackerScreen::_openMyHours()
{
    // The shortcut can arrive before the first frame has been painted, when _hours is still null.
    // This call makes sure that it exists; otherwise it returns at once.
    _buildAfterFirstFrame();
    _scaffold->closeDrawer();
    MyHoursPage::open(this, *_hours);
}

QWidget* WorkTimeTrackerScreen::_buildDrawerField(QorSelectBase* select, const char* label,
                                                  const char* placeholder)
{
    const QorTypography typography = QorKitTheme::of(this).typography;
    auto* field = new QWidget;
    // The names derive from the select: select.employee gives select.employee.field here and
    // select.employee.label for the caption. The select therefore needs its name before it is
    // passed in.
    field->setObjectName(select->objectName() + QStringLiteral(".field"));
    auto* column = bareColumn(field, 6);
    auto* caption = new QorText(QString(), merged({typography.small, typography.semiBold}));
    caption->setObjectName(select->objectName() + QStringLiteral(".label"));
    column->addWidget(caption);
    column->addWidget(select);
    // Label and placeholder are kept as pointers and translated anew after each change of
    // language, so both have to be string literals.
    _followTexts(field, [select, caption, label, placeholder] {
        caption->setText(tr(label));
        // A screen reader names the field as the label does and reads the chosen record with it.
        if (select->field()->accessibleName() != caption->text())
            select->field()->setAccessibleName(caption->text());
        select->setPlaceholder(tr(placeholder));
    });
    return field;
}

// The employee is taken by value, so the coroutine owns its copy across the waits. The order is
// choose, save, then load the operations.
QCoro::Task<> WorkTimeTrackerScreen::ON_EmployeeSelected(std::optional<Employee> employee)
{
    // The screen can be destroyed while the configuration is being saved. After that wait this
    // pointer is tested before _tracker is used again.
    QPointer<WorkTimeTrackerScreen> self(this);
    // No record, or a record without a number, is passed on as 0, which means no choice. When the
    // tracker returns false, nothing is saved and no operations are loaded.
    if (!_tracker->chooseEmployee(employee ? employee->employeeNumber.value_or(0) : 0))
        co_return;
    co_await _tracker->saveConfiguration();
    if (!self)
        co_return;
    co_await _tracker->loadOperations();
}

void WorkTimeTrackerScreen::ON_OperationSelected(std::optional<Operation> operation)
{
    // Follows the employee handler up to the saving, with 0 again for no choice. Nothing is left
    // to do after it, so the function need not be a coroutine.
    if (_tracker->chooseOperation(operation ? operation->operationNumber.value_or(0) : 0))
        startUnawaited(_tracker->saveConfiguration());
}

QWidget* WorkTimeTrackerScreen::_buildDrawerMenuButton()
{
    // The button opens the scaffold it sits in, which is found from the button itself.
    auto position = std::make_shared<QPointer<QWidget>>();
    auto* button = _accessible(QorButton::icon(QorIcons::menu,
                                               [position] {
                                                   if (*position)
                                                       QorScaffold::of(*position)->openDrawer();
                                               }),
                               tr("Menu"));
    *position = button;
    button->setObjectName(QStringLiteral("drawerMenuButton.button"));
    // The wrapper disables the menu outside idle, in step with the drawer, which closes and locks
    // its selects then. Wrapper and button have separate names; _build() looks up the inner one
    // for the tab order.
    auto* area = new QorDisabled(_tracker->state.value() != WorkState::idle, button);
    area->setObjectName(QStringLiteral("drawerMenuButton"));
    _tracker->state.addListener(
        area, [this, area] { area->setDisabled(_tracker->state.value() != WorkState::idle); });
    return area;
}

// Drops the sign before formatting: -90 seconds is formatted as 90 seconds, 1 minute and 30. A
// caller for whom the sign matters has to show it in another way, as the remaining-time card does
// with its heading.
QString WorkTimeTrackerScreen::_formatDurationAbs(microseconds duration)
{
    return clockText(duration < microseconds::zero() ? -duration : duration);
}

// Meant for durations that cannot be negative, such as the fixed work day. There is no handling of
// the sign, so a negative value would put a minus into the parts.
QString WorkTimeTrackerScreen::_formatDurationHms(microseconds duration)
{
    return clockText(duration);
}

} // namespace qor
