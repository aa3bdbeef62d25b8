#pragma once

#include <QString>
#include <QWidget>

namespace qor {

class QorBuildVersion;

// The footer's version line: "Build ... • Revision ... • Version ..." of the provided
// QorBuildVersion, dimmed and extra small, followed by the update check's download link, in a
// row that takes only the width it needs. While the link shows, the line leaves out the build
// time (kept in its tooltip), so that it stays one line in the narrowest window.
class QorBuildVersionText : public QWidget
{
    Q_OBJECT

public:
    explicit QorBuildVersionText(QWidget* parent = nullptr);

    static QString textOf(const QorBuildVersion& version);
    // The line beside the download link: revision and version.
    static QString shortTextOf(const QorBuildVersion& version);
};

} // namespace qor
