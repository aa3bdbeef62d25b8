#include "qor/ui_kit/scroll/QorScrollContainerV2.h"

#include "qor/core_ui/ColorExtension.h"
#include "qor/state/QorBareLayout.h"
#include "qor/ui_kit/scroll/Bivex.h"
#include "qor/ui_kit/scroll/QorScrollController.h"
#include "qor/ui_kit/theme/QorKitTheme.h"

#include <QVBoxLayout>

namespace qor {

QorScrollContainerV2::QorScrollContainerV2(QWidget* child, bool horizontal, QorScrollPhysics physics,
                                           QWidget* parent)
    : QWidget(parent), _horizontalController(new QorScrollController(this)),
      _verticalController(new QorScrollController(this))
{
    const BivexDesign design{{}, physics};
    const BivexTrack track;
    // Made inside the container, so it waits for the container's tree before measuring the child.
    _bivex = new Bivex(child, _verticalController, _horizontalController, design, design, track, track, {},
                       {}, {}, horizontal, this);
    auto* layout = bareColumn(this);
    layout->addWidget(_bivex);
    applyTheme();
}

void QorScrollContainerV2::showEvent(QShowEvent* event)
{
    // The theme is the one above the place where the container ends up.
    applyTheme();
    QWidget::showEvent(event);
}

void QorScrollContainerV2::applyTheme()
{
    const QorKitTheme theme = QorKitTheme::of(this);
    const BivexTrack track = BivexTrack::themed(theme);
    const QColor primary = theme.colorScheme.primary;
    _bivex->setLook(track, track, primary, scaleAlpha(primary, 0.5), scaleAlpha(primary, 0.25));
}

} // namespace qor
