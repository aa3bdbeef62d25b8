#pragma once

#include "qor/ui_kit/theme/QorColorScheme.h"
#include "qor/ui_kit/theme/QorCustomerScheme.h"
#include "qor/ui_kit/theme/QorPaddingScheme.h"
#include "qor/ui_kit/theme/QorViewContext.h"

class QWidget;

namespace qor {

// Short access to the theme from any widget. All but colorScheme fail when the model they read
// is not provided above the widget.

// The colour scheme of the kit theme above `position`.
QorColorScheme colorScheme(const QWidget* position);

// The scheme of the provided QorCustomerSchemeModel, read without a dependency.
const QorCustomerScheme& customerScheme(const QWidget* position);

const QorPaddingScheme& paddingScheme(const QWidget* position);

// The provided view context, read without a dependency.
QorViewContext viewContext(const QWidget* position);

} // namespace qor
