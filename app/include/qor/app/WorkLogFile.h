#pragma once

#include <QString>
#include <optional>

namespace qor {

// A daily work log: a text file that only ever grows by whole lines of "EVENT: date-time".
class WorkLogFile
{
public:
    struct Entry
    {
        QString event;
        QString text;
    };

    explicit WorkLogFile(QString path);

    const QString& path() const { return _path; }

    // Appends the line and a line feed, creating the file when missing, and syncs it to disk
    // before returning, so a transition that was shown survives a power cut. A last line cut off
    // by one is ended first. The file is opened for appending only. Throws QorFileError on failure.
    void append(const QString& line) const;
    // The last whole line when it is an upper-case event and a date-time text; absent for a missing
    // or empty file and for a line that is none of ours. A line cut off by a crash is not whole:
    // the one before it is the last record. Throws when the file cannot be read.
    std::optional<Entry> lastEntry() const;

    static std::optional<Entry> parseEntry(QStringView line);

private:
    // False when the last line lacks its line feed; true for a missing, empty or unreadable log.
    bool _endsWhole() const;

    QString _path;
};

} // namespace qor
