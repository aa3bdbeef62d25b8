#include "qor/ui_kit/version/QorPackageServerVersion.h"

#include "qor/core/QorUnawaited.h"
#include "qor/state/QorBareLayout.h"
#include "qor/state/QorProvider.h"
#include "qor/ui_kit/controls/QorBlinkText.h"
#include "qor/ui_kit/controls/QorButton.h"
#include "qor/ui_kit/controls/QorKitButton.h"
#include "qor/ui_kit/controls/QorText.h"
#include "qor/ui_kit/theme/QorKitTheme.h"

#include <QHBoxLayout>

namespace qor {

QorPackageServerVersion::QorPackageServerVersion(QWidget* parent)
    : QorPackageServerVersion(QorPackageServerVersionCheck::Options{}, parent)
{}

QorPackageServerVersion::QorPackageServerVersion(QorPackageServerVersionCheck::Options options,
                                                 QWidget* parent)
    : QWidget(parent), _check(new QorPackageServerVersionCheck(std::move(options), this)), _row(bareRow(this))
{
    connect(&_check->downloadUrl, &QorListenable::notified, this, &QorPackageServerVersion::_build);
    connect(&_check->downloadLabel, &QorListenable::notified, this, &QorPackageServerVersion::_build);
}

void QorPackageServerVersion::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (_scheduled)
        return;
    _scheduled = true;
    static const QorBuildVersion fallback;
    const QorBuildVersion* build = QorProvider<QorBuildVersion>::maybeOf(this);
    _check->schedule(build ? *build : fallback);
}

void QorPackageServerVersion::_build()
{
    while (QLayoutItem* item = _row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const auto& label = _check->downloadLabel.value();
    if (!_check->downloadUrl.value() || !label)
        return;

    const QorKitTheme theme = QorKitTheme::of(this);
    QorTextStyle muted;
    muted.color = theme.colorScheme.mutedForeground;
    _row->addWidget(new QorText(QStringLiteral(" • "), theme.typography.small.merge(muted)));
    auto* blink = new QorBlinkText(*label, std::chrono::milliseconds(500),
                                   theme.colorScheme.primaryForeground, theme.colorScheme.destructive);
    blink->setObjectName(QStringLiteral("download"));
    auto* link = new QorButton(QorButtonMode::link, blink, [check = QPointer(_check)] {
        if (check)
            startUnawaited(check->ON_DownloadClick());
    });
    link->kitButton()->setAccessibleName(*label);
    _row->addWidget(link);
}

} // namespace qor
