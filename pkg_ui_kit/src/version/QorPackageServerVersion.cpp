/*
 * Shows a blinking download link in a row that stays empty until the version check has both an
 * address and a label. The first show event finds or creates the check, connects to its two values
 * and schedules it. From then on each change rebuilds the row from scratch, and linkShownChanged
 * is emitted when the link appears or goes.
 */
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
    : QWidget(parent), _options(std::move(options)), _row(bareRow(this))
{}

void QorPackageServerVersion::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events repeat, for instance after hiding; without this guard each one would connect the
    // signals again.
    if (_check)
        return;
    // A provided check can be shared by several of these widgets; one made here belongs to this
    // widget as its child.
    _check = QorProvider<QorPackageServerVersionCheck>::maybeOf(this);
    if (!_check)
        _check = new QorPackageServerVersionCheck(_options, this);
    connect(&_check->downloadUrl, &QorListenable::notified, this, &QorPackageServerVersion::_build);
    connect(&_check->downloadLabel, &QorListenable::notified, this, &QorPackageServerVersion::_build);
    static const QorBuildVersion fallback;
    const QorBuildVersion* build = QorProvider<QorBuildVersion>::maybeOf(this);
    // A check accepts only its first schedule() call, so further widgets that share it do not
    // start it again.
    _check->schedule(build ? *build : fallback);
    // A later footer (About's) shows what the run's check found so far.
    _build();
}

bool QorPackageServerVersion::linkShown() const
{
    return _row->count() > 0;
}

void QorPackageServerVersion::_build()
{
    // Read before the row is emptied, as linkShown() counts its items.
    const bool wasShown = linkShown();
    // Deleting a layout item does not delete its widget, so both are deleted.
    while (QLayoutItem* item = _row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const auto& label = _check->downloadLabel.value();
    // The check sets the address before the label, so the first notification of a find ends here
    // and the second one builds the link.
    if (!_check->downloadUrl.value() || !label) {
        if (wasShown)
            emit linkShownChanged(false);
        return;
    }

    const QorKitTheme theme = QorKitTheme::of(this);
    QorTextStyle muted;
    muted.color = theme.colorScheme.mutedForeground;
    // Centred like the link, on the middle of the footer's line.
    _row->addWidget(new QorText(QStringLiteral(" • "), theme.typography.small.merge(muted)), 0,
                    Qt::AlignVCenter);
    auto* blink = new QorBlinkText(*label, std::chrono::milliseconds(500),
                                   theme.colorScheme.primaryForeground, theme.colorScheme.destructive);
    blink->setObjectName(QStringLiteral("download"));
    // The footer lies on the page's background; each frame then repaints the link alone.
    blink->setBackdrop(theme.colorScheme.background);
    // A shared check can go before this widget, hence the guarded pointer; a click then does
    // nothing.
    auto* link = new QorButton(QorButtonMode::link, blink, [check = QPointer(_check)] {
        if (check)
            startUnawaited(check->ON_DownloadClick());
    });
    // The label is drawn by a child widget, so the button itself is told its name for assistive
    // tools.
    link->kitButton()->setAccessibleName(*label);
    _row->addWidget(link, 0, Qt::AlignVCenter);
    // Emitted once the row is filled, so receivers already see linkShown() as true; rebuilding a
    // link that was in view emits nothing.
    if (!wasShown)
        emit linkShownChanged(true);
}

} // namespace qor
