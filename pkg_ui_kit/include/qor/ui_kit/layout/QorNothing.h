#pragma once

#include <QWidget>

namespace qor {

// The empty view: shows nothing and takes no space, not even a layout's spacing.
class QorNothing : public QWidget
{
    Q_OBJECT

public:
    explicit QorNothing(QWidget* parent = nullptr);
};

} // namespace qor
