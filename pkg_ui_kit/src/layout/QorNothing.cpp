#include "qor/ui_kit/layout/QorNothing.h"

namespace qor {

QorNothing::QorNothing(QWidget* parent) : QWidget(parent)
{
    // Layouts skip hidden widgets altogether.
    setFixedSize(0, 0);
    hide();
}

} // namespace qor
