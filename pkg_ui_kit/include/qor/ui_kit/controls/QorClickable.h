#pragma once

#include <QWidget>
#include <functional>

namespace qor {

// An area with the hand cursor that reports the pointer entering (true) and leaving (false).
// It has no press handler of its own: the widgets around it take the clicks.
class QorClickable : public QWidget
{
    Q_OBJECT

public:
    QorClickable(QWidget* child, std::function<void(bool)> onHover, QWidget* parent = nullptr);

    static QorClickable* clickable(QWidget* child, std::function<void(bool)> onHover);

    QWidget* child() const { return _child; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QWidget* _child;
    std::function<void(bool)> _onHover;
};

} // namespace qor
