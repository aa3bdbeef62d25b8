#pragma once

namespace qor {

// The numbers are the codes written to the state file.
enum class WorkState
{
    idle = 0,
    running = 1,
    paused = 2,
};

} // namespace qor
