/*
 * Holds the build's texts and takes the semantic version from the last of them.
 */
#include "qor/core/QorBuildVersion.h"

namespace qor {

QorBuildVersion::QorBuildVersion(QString packageName, QString buildText, QString revisionText,
                                 QString versionText)
    : _packageName(std::move(packageName)), _buildText(std::move(buildText)),
      _revisionText(std::move(revisionText)), _versionText(std::move(versionText))
{}

QString QorBuildVersion::semanticVersion() const
{
    // The part after the last blank: "qor 1.2.3" gives "1.2.3".
    return _versionText.section(u' ', -1);
}

} // namespace qor
