#pragma once

#include <QString>

namespace qor {

// The route argument of the about page.
struct QorAboutInfo
{
    QString applicationName;
};

} // namespace qor
