#pragma once

#include <QString>
#include <QWidget>

namespace qor {

class QorBuildVersion;

// The footer's version line: "Build ... • Revision ... • Version ..." of the provided
// QorBuildVersion, dimmed and extra small, followed by the update check's download link, in a
// row that takes only the width it needs.
class QorBuildVersionText : public QWidget
{
    Q_OBJECT

public:
    explicit QorBuildVersionText(QWidget* parent = nullptr);

    static QString textOf(const QorBuildVersion& version);
};

} // namespace qor
