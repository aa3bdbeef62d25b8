#pragma once

#include <QString>
#include <deque>
#include <functional>

namespace qor {

// The log lines that could not be written yet (a full disk, a folder without permission), in
// order. Each keeps its own text and time; they go to their logs before any later line, as soon
// as writing works again.
class WorkLogBacklog
{
public:
    // Gives the log a line goes to, when it is written; throws when there is none (no folder).
    using LogPath = std::function<QString()>;

    // Appends line to its log after the lines still waiting. Throws when a waiting line or this
    // one cannot be written: this one then waits as well.
    void append(LogPath log, const QString& line);
    // Writes the waiting lines in order; throws at the first that still cannot be written.
    void flush();
    bool empty() const { return _waiting.empty(); }

private:
    struct Line
    {
        LogPath log;
        QString text;
    };

    std::deque<Line> _waiting;
};

} // namespace qor
