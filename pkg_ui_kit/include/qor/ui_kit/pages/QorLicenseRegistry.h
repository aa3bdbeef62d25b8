#pragma once

#include "qor/ui_kit/pages/QorLicenseEntry.h"
#include "qor/ui_kit/pages/QorLicensePackage.h"

#include <QString>
#include <vector>

namespace qor {

// The licence texts of every library and asset built into the application, kept as
// resources (":/qor/licenses", listed by index.json).
class QorLicenseRegistry
{
public:
    // Every licence text, in the order of the index.
    static const std::vector<QorLicenseEntry>& entries();
    // The entries grouped by package, packages in order of their first entry.
    static std::vector<QorLicensePackage> packages();
    static std::vector<QorLicensePackage> packages(const std::vector<QorLicenseEntry>& entries);

    // Paragraphs are separated by blank lines; lines of one paragraph are joined with a space.
    // "# text" is a heading; every two leading spaces are one level of indentation.
    static std::vector<QorLicenseParagraph> parseParagraphs(const QString& text);
};

} // namespace qor
