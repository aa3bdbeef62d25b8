#pragma once

#include <QSize>
#include <QWidget>
#include <functional>
#include <optional>

namespace qor {

// Takes the size of its child and reports it after layout, once per change of size. Unless visible,
// the child is laid out and takes input as usual but is not drawn.
class QorMeasureSize : public QWidget
{
    Q_OBJECT

public:
    QorMeasureSize(QWidget* child, std::function<void(QSize)> onChange, bool visible = false,
                   QWidget* parent = nullptr);

    QWidget* child() const { return _child; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void measure();

    QWidget* _child;
    std::function<void(QSize)> _onChange;
    std::optional<QSize> _lastReported;
};

} // namespace qor
