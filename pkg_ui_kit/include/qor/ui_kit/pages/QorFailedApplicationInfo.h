#pragma once

#include <QString>

namespace qor {

// The optional route argument of the failure page: what replaces its two "--" texts.
struct QorFailedApplicationInfo
{
    QString title;
    QString message;
};

} // namespace qor
