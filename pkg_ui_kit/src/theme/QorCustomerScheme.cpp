/*
 * Stores what a customer scheme is made of, moving the extensions and typography, which arrive by
 * value, into the members.
 */
#include "qor/ui_kit/theme/QorCustomerScheme.h"

#include <utility>

namespace qor {

QorCustomerScheme::QorCustomerScheme(Extensions extensions, QorTypography typography,
                                     bool appBarColoredTextOnly, double scaling)
    : _scaling(scaling), _typography(std::move(typography)), _appBarColoredTextOnly(appBarColoredTextOnly),
      _extensions(std::move(extensions))
{}

} // namespace qor
