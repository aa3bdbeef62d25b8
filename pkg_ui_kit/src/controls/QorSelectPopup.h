#pragma once

#include <QWidget>

namespace qor {

// The popup's window: a popover card with a thin border, read as a list of its entries.
class QorSelectPopup : public QWidget
{
    Q_OBJECT

public:
    explicit QorSelectPopup(QWidget* owner);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace qor
