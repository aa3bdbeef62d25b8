#pragma once

#include <QString>

namespace qor {

// One glyph of an icon font.
struct QorIconData
{
    int codePoint = 0;
    QString fontFamily;
    bool matchTextDirection = false;

    bool operator==(const QorIconData&) const = default;
};

} // namespace qor
