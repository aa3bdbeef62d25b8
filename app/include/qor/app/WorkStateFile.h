#pragma once

#include "qor/app/WorkState.h"
#include "qor/core/QorTime.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

namespace qor {

// The timer's state file: lines of key:value, read back leniently so that a damaged file
// never stops the timer.
class WorkStateFile
{
public:
    // What a file holds; an absent member is a line that is not written, or was not read.
    struct Values
    {
        std::optional<WorkState> state{};
        std::optional<std::chrono::seconds> elapsedTimeSeconds{};
        std::optional<std::chrono::seconds> accumulatedTime{};
        std::optional<QorInstant> startTime{};
        std::optional<QString> sessionStartTime{};
        std::optional<QString> sessionDate{};
        // When the timer was paused; a line of its own after the others, which older files lack.
        std::optional<QorInstant> pauseTime{};
    };

    explicit WorkStateFile(QString path);

    const QString& path() const { return _path; }
    bool exists() const;

    // Replaces the file as a whole, synced to disk, so a crash leaves the old or the new file and
    // a failed write (a full disk) the old one; throws QorFileError then.
    void write(const Values& values) const;
    // Reads the lines into `into` in file order; throws at the first bad line, leaving what came
    // before it in `into`.
    void readInto(Values& into) const;
    // Deletes the file when it exists; throws when it cannot.
    void remove() const;

    static QByteArray format(const Values& values);
    static void parseInto(const QString& text, Values& into);

private:
    QString _path;
};

} // namespace qor
