#pragma once

#include <QString>

namespace qor {

// A daily work log: a text file that only ever grows by whole lines.
class WorkLogFile
{
public:
    explicit WorkLogFile(QString path);

    const QString& path() const { return _path; }

    // Appends the line and a line feed, creating the file when missing, and syncs it to disk
    // before returning, so a transition that was shown survives a power cut. Throws on failure.
    void append(const QString& line) const;

private:
    QString _path;
};

} // namespace qor
