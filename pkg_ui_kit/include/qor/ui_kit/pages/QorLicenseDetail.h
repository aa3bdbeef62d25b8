#pragma once

#include "qor/ui_kit/pages/QorLicenseParagraph.h"

#include <QString>
#include <vector>

namespace qor {

// The route argument of the licence page: one package's name and licence text.
struct QorLicenseDetail
{
    QString title;
    std::vector<QorLicenseParagraph> paragraphs;
};

} // namespace qor
