#pragma once

#include <QString>
#include <stdexcept>

namespace qor {

// The program behind a local service is not installed; the message says how to install it.
class LocalServiceNotPresentException : public std::runtime_error
{
public:
    explicit LocalServiceNotPresentException(const QString& message);

    QString message() const { return QString::fromStdString(what()); }
};

} // namespace qor
