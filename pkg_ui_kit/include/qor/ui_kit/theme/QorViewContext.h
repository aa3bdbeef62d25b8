#pragma once

namespace qor {

// Where a control sits: in the application body or inside an app bar.
enum class QorViewContext
{
    app,
    appbar,
};

} // namespace qor
