#pragma once

#include "qor/ui_kit/pages/QorLicenseParagraph.h"

#include <QString>
#include <vector>

namespace qor {

// All licences of one package: its name, a one-line summary and the texts one after the
// other, separated by separator paragraphs.
struct QorLicensePackage
{
    QString name;
    QString summary;
    std::vector<QorLicenseParagraph> paragraphs;
};

} // namespace qor
