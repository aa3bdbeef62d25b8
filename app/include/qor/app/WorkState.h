#pragma once

namespace qor {

// The numbers are the codes written to the state file.
enum class WorkState
{
    idle = 0,
    running = 1,
    paused = 2,
};

// The transitions the controls offer: exactly one of start, pause and resume at any time, and
// reset while a work period is open. The screen's buttons and the tray menu share them.
inline bool canStart(WorkState state)
{
    return state == WorkState::idle;
}
inline bool canPause(WorkState state)
{
    return state == WorkState::running;
}
inline bool canResume(WorkState state)
{
    return state == WorkState::paused;
}
inline bool canReset(WorkState state)
{
    return state != WorkState::idle;
}

} // namespace qor
