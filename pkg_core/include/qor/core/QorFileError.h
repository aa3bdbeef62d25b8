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
    bool diskFull() const { return diskFull(_errorNumber); }
    bool notPermitted() const { return notPermitted(_errorNumber); }

    // The disk or the user's quota is full.
    static bool diskFull(int errorNumber);
    // The file or its folder may not be written (permissions, a read-only file system).
    static bool notPermitted(int errorNumber);

private:
    QString _path;
    int _errorNumber;
};

} // namespace qor
