#pragma once

#include <QString>
#include <stdexcept>

namespace qor {

// A manifest value of the wrong scalar type, such as a number where a text belongs.
class ManifestTypeError : public std::runtime_error
{
public:
    ManifestTypeError(const QString& key, const QString& expected, const QString& found);
};

} // namespace qor
