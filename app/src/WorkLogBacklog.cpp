/*
 * Queues log lines and writes them oldest first; a line whose write throws stays at the front for
 * the next append() or flush().
 */
#include "qor/app/WorkLogBacklog.h"

#include "qor/app/WorkLogFile.h"

namespace qor {

void WorkLogBacklog::append(LogPath log, const QString& line)
{
    _waiting.push_back({std::move(log), line});
    flush();
}

void WorkLogBacklog::flush()
{
    while (!_waiting.empty()) {
        const Line& next = _waiting.front();
        WorkLogFile(next.log()).append(next.text);
        _waiting.pop_front();
    }
}

} // namespace qor
