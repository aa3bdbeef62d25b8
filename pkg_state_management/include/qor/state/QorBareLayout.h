#pragma once

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace qor {

// Box layouts on `owner` with no margin and `spacing` between their items (none unless given):
// views that wrap or stack others take exactly the space of what they hold.
QVBoxLayout* bareColumn(QWidget* owner, int spacing = 0);
QHBoxLayout* bareRow(QWidget* owner, int spacing = 0);

} // namespace qor
