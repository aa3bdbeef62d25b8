#pragma once

#include <QString>
#include <stdexcept>

namespace qor {

// A file operation that failed: its text says what and where, and the system's error number
// (0 when unknown) lets the user be told why in their own words.
class QorFileError : public std::runtime_error
{
public:
    QorFileError(const QString& text, QString path, int errorNumber = 0);

    const QString& path() const { return _path; }
    int errorNumber() const { return _errorNumber; }
    // The disk or the user's quota is full.
    bool diskFull() const;
    // The file or its folder may not be written (permissions, a read-only file system).
    bool notPermitted() const;

private:
    QString _path;
    int _errorNumber;
};

} // namespace qor
