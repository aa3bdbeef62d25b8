#pragma once

#include <QLocale>
#include <QString>

namespace qor {

// A locale text such as "nl_NL".
struct QorLocaleInfo
{
    QString code;

    // Language from the first piece of the code, country from the last.
    QLocale toLocale() const;
};

} // namespace qor
