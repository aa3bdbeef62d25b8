#pragma once

#include "qor/ui_kit/version/QorPackageServerVersionCheck.h"

#include <QPointer>
#include <QWidget>

class QHBoxLayout;

namespace qor {

// The end of the version footer: empty until a newer version with an installer for this
// computer is found, then " • " and a blinking download link to the package page. It shows the
// provided QorPackageServerVersionCheck when there is one, else a check of its own.
class QorPackageServerVersion : public QWidget
{
    Q_OBJECT

public:
    explicit QorPackageServerVersion(QWidget* parent = nullptr);
    explicit QorPackageServerVersion(QorPackageServerVersionCheck::Options options,
                                     QWidget* parent = nullptr);

    bool linkShown() const;

signals:
    // The link came or went; the footer makes room for it.
    void linkShownChanged(bool shown);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void _build();

    // Own options, used only when no check is provided.
    QorPackageServerVersionCheck::Options _options;
    QPointer<QorPackageServerVersionCheck> _check;
    QHBoxLayout* _row;
};

} // namespace qor
