#pragma once

#include <QString>

class QWidget;

namespace qor {

// The app bar of the informational pages: the title and a back button that closes the page.
QWidget* pageHeader(const QString& title);

} // namespace qor
