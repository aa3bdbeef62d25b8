#pragma once

#include <QString>
#include <stdexcept>

namespace qor {

// A lookup asked for a type that nothing above the asking widget provides.
class ProviderNotFoundException : public std::runtime_error
{
public:
    explicit ProviderNotFoundException(const QString& typeName)
        : std::runtime_error(QStringLiteral("Provider not found: %1").arg(typeName).toStdString())
    {}
};

} // namespace qor
