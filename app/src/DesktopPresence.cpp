/*
 * Connects the work timer to the tray and to desktop notifications. A listener on the tracker's
 * question sends it out with two answers that call back into the tracker, and withdraws it once
 * the value is absent. The tray takes its texts again when the locale changes, while a question
 * gets its texts at the moment it is asked.
 */
#include "qor/app/DesktopPresence.h"

#include "qor/app/DesktopText.h"
#include "qor/app/WorkTimeQuestionText.h"
#include "qor/app/WorkTimeTracker.h"
#include "qor/core/QorUnawaited.h"
#include "qor/ui_kit/localization/QorLocalizations.h"
#include "qor/ui_kit/shell/QorApp.h"
#include "qor/ui_kit/shell/QorWindowManager.h"

#include <QPointer>

namespace qor {

namespace {

// Starts at position itself and climbs through the parents to the nearest T; null when there is
// none or position is null.
template <class T> T* above(QWidget* position)
{
    for (QWidget* widget = position; widget; widget = widget->parentWidget()) {
        if (auto* found = qobject_cast<T*>(widget))
            return found;
    }
    return nullptr;
}

// Showing the window and the about page reach the window and the frame around `screen`.
std::function<void()> showAbout(QWidget* screen)
{
    // The QPointer turns null once the screen is destroyed, so a later call finds no QorApp and
    // returns.
    return [position = QPointer<QWidget>(screen)] {
        QorApp* app = above<QorApp>(position);
        if (!app)
            return;
        startUnawaited(QorWindowManager::instance().show());
        app->showAbout();
    };
}

} // namespace

DesktopPresence::DesktopPresence(WorkTimeTracker& tracker, QWidget* screen, QorClock clock,
                                 std::function<void()> start, std::function<void()> pause,
                                 std::function<void()> resume)
    : _notice(tracker, _notifier, std::move(clock)),
      _tray(tracker, WorkTimerTray::Actions{
                         .start = std::move(start),
                         .pause = std::move(pause),
                         .resume = std::move(resume),
                         .showWindow = [] { startUnawaited(QorWindowManager::instance().show()); },
                         .about = showAbout(screen),
                     })
{
    // A question about time reaches a user who is away from the window too, and can be answered
    // there.
    tracker.question.addListener(&_notice, [this, &tracker] {
        const auto& question = tracker.question.value();
        if (!question) {
            _notifier.withdrawQuestion();
            return;
        }
        const WorkTimeQuestionText asked = WorkTimeQuestionText::of(*question);
        // Both answers hold the tracker by reference, so it must outlive any question that can
        // still be answered.
        _notifier.ask(DesktopText::checkYourTime(), asked.question,
                      {{asked.keep, [&tracker] { tracker.keepCounting(); }},
                       {asked.pause, [&tracker] { startUnawaited(tracker.pauseAtQuestion()); }}});
    });
    // The search runs once, so the screen must already sit below its QorLocalizations here.
    if (auto* localizations = above<QorLocalizations>(screen))
        QObject::connect(localizations, &QorLocalizations::localeChanged, &_tray,
                         [this] { _tray.retranslate(); });
}

} // namespace qor
