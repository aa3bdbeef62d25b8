#pragma once

#include "qor/app/WorkTimeQuestion.h"

#include <QString>

namespace qor {

// A question about time as the user reads it: the question and its two answers.
struct WorkTimeQuestionText
{
    QString question;
    // The answer that counts the time, and the one that pauses.
    QString keep;
    QString pause;

    static WorkTimeQuestionText of(const WorkTimeQuestion& question);
};

// A moment as the time of day in hours and minutes, "17:02".
QString timeOfDay(QorInstant instant);

} // namespace qor
