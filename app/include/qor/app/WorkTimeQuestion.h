#pragma once

#include "qor/core/QorTime.h"

#include <chrono>

namespace qor {

// What the work timer asks when it cannot know whether time counted as work: after the computer
// slept while the timer ran, or when the timer has run for very long. Until it is answered, the
// time counts.
struct WorkTimeQuestion
{
    enum class Kind
    {
        // The computer slept from `since` to `until`.
        slept,
        // The timer has run since `since`.
        longRun,
    };

    Kind kind = Kind::slept;
    QorInstant since{};
    QorInstant until{};
    // Where the answer "pause" ends the running stretch: how long after its start, and when that is.
    std::chrono::microseconds stretchAtPause{};
    QorInstant pauseAt{};

    bool operator==(const WorkTimeQuestion&) const = default;
};

} // namespace qor
