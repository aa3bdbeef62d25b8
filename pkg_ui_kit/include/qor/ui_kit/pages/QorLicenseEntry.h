#pragma once

#include "qor/ui_kit/pages/QorLicenseParagraph.h"

#include <QString>
#include <vector>

namespace qor {

// One licence text of the registry and the package it covers.
struct QorLicenseEntry
{
    QString package;
    QString license;
    std::vector<QorLicenseParagraph> paragraphs;
};

} // namespace qor
