/*
 * Turns a question about counted time into its message and two answers, with moments as local
 * hours and minutes; the pause answer is built the same way for each kind of question.
 */
#include "qor/app/WorkTimeQuestionText.h"

#include "qor/app/DesktopText.h"

namespace qor {

QString timeOfDay(QorInstant instant)
{
    return toLocalDateTime(instant).toString(QStringLiteral("HH:mm"));
}

WorkTimeQuestionText WorkTimeQuestionText::of(const WorkTimeQuestion& question)
{
    const QString pause = DesktopText::pauseAt(timeOfDay(question.pauseAt));
    if (question.kind == WorkTimeQuestion::Kind::slept)
        return {DesktopText::sleptWhileRunning(timeOfDay(question.since), timeOfDay(question.until)),
                DesktopText::countAsWork(), pause};
    return {DesktopText::ranSince(timeOfDay(question.since)), DesktopText::keepRunning(), pause};
}

} // namespace qor
