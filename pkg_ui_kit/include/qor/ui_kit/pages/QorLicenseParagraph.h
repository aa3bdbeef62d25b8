#pragma once

#include <QString>

namespace qor {

// One paragraph of a licence text. A negative indent marks a centred heading; 0 and more is
// the indentation level. The text "SEP" with indent 0 separates two licences of one package.
struct QorLicenseParagraph
{
    static constexpr int centeredIndent = -1;
    static inline const QString separator = QStringLiteral("SEP");

    QString text;
    int indent = 0;

    bool isSeparator() const { return text == separator && indent == 0; }
    bool operator==(const QorLicenseParagraph&) const = default;
};

} // namespace qor
