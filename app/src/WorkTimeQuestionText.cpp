#include "qor/app/WorkTimeQuestionText.h"

#include "qor/app/DesktopText.h"

namespace qor {

QString timeOfDay(QorInstant instant)
{
    return toLocalDateTime(instant).toString(QStringLiteral("HH:mm"));
}

WorkTimeQuestionText WorkTimeQuestionText::of(const WorkTimeQuestion& question, const DesktopText& texts)
{
    const QString pause = texts.pauseAt(timeOfDay(question.pauseAt));
    if (question.kind == WorkTimeQuestion::Kind::slept)
        return {texts.sleptWhileRunning(timeOfDay(question.since), timeOfDay(question.until)),
                texts.countAsWork(), pause};
    return {texts.ranSince(timeOfDay(question.since)), texts.keepRunning(), pause};
}

} // namespace qor
