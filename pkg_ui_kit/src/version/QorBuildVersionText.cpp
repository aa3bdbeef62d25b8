/*
 * Shows the build, revision and version on one line, with room for a download link after them. A
 * consumer builds the row from the QorBuildVersion it is given. The link widget reports when its
 * link appears or goes, and the text switches to a shorter form while the link is shown.
 */
#include "qor/ui_kit/version/QorBuildVersionText.h"

#include "qor/core/QorBuildVersion.h"
#include "qor/state/QorBareLayout.h"
#include "qor/state/QorConsumer.h"
#include "qor/ui_kit/controls/QorText.h"
#include "qor/ui_kit/theme/QorContextExtension.h"
#include "qor/ui_kit/theme/QorKitTheme.h"
#include "qor/ui_kit/version/QorPackageServerVersion.h"

#include <QHBoxLayout>

namespace qor {

QorBuildVersionText::QorBuildVersionText(QWidget* parent) : QWidget(parent)
{
    // Maximum keeps the widget from being stretched horizontally beyond its size hint.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto* consumer = new QorConsumer<QorBuildVersion>([](QWidget* position, QorBuildVersion& version,
                                                         QWidget*) {
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("buildVersion.row"));
        auto* layout = bareRow(row);
        auto* text = dimmed(new QorText(textOf(version), QorKitTheme::of(position).typography.xSmall));
        text->setObjectName(QStringLiteral("buildVersion.text"));
        // The tooltip keeps the full text, also while the label shows the short one.
        text->setToolTip(textOf(version));
        auto* link = new QorPackageServerVersion;
        // The lambda outlives this call, so it holds a copy of version; with text as the context
        // object, the connection ends when text is destroyed.
        QObject::connect(link, &QorPackageServerVersion::linkShownChanged, text, [text, version](bool shown) {
            text->setText(shown ? shortTextOf(version) : textOf(version));
        });
        layout->addWidget(text, 0, Qt::AlignVCenter);
        layout->addWidget(link, 0, Qt::AlignVCenter);
        return row;
    });
    auto* layout = bareRow(this);
    layout->addWidget(consumer);
}

QString QorBuildVersionText::textOf(const QorBuildVersion& version)
{
    // join() keeps the separator next to an empty part, so an empty build text would leave a
    // leading bullet.
    return QStringList{version.buildText(), version.revisionText(), version.versionText()}.join(
        QStringLiteral(" • "));
}

QString QorBuildVersionText::shortTextOf(const QorBuildVersion& version)
{
    return version.revisionText() + QStringLiteral(" • ") + version.versionText();
}

} // namespace qor
