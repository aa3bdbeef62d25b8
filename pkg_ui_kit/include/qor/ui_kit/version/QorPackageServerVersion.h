#pragma once

#include "qor/ui_kit/version/QorPackageServerVersionCheck.h"

#include <QWidget>

class QHBoxLayout;

namespace qor {

// The end of the version footer: empty until a newer version with an installer for this
// computer is found, then " • " and a blinking download link to the package page.
class QorPackageServerVersion : public QWidget
{
    Q_OBJECT

public:
    explicit QorPackageServerVersion(QWidget* parent = nullptr);
    explicit QorPackageServerVersion(QorPackageServerVersionCheck::Options options,
                                     QWidget* parent = nullptr);

    QorPackageServerVersionCheck& versionCheck() const { return *_check; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void _build();

    QorPackageServerVersionCheck* _check;
    QHBoxLayout* _row;
    bool _scheduled = false;
};

} // namespace qor
