#pragma once

#include <QColor>
#include <QFrame>

namespace qor {

// A horizontal line 1 px high in one colour, read by screen readers as a separator.
class QorDivider : public QFrame
{
    Q_OBJECT

public:
    explicit QorDivider(QWidget* parent = nullptr);

    void setColor(const QColor& color);
};

} // namespace qor
