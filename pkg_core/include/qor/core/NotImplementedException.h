#pragma once

#include <QString>
#include <stdexcept>

namespace qor {

// Raised by operations that exist but are not implemented.
class NotImplementedException : public std::runtime_error
{
public:
    explicit NotImplementedException(const QString& message);

    const QString& message() const { return _message; }
    // "NotImplementedException: message=" + message
    QString toString() const;

private:
    QString _message;
};

} // namespace qor
