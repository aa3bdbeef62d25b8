#pragma once

#include <QColor>
#include <QWidget>

namespace qor {

// The work-day progress bar: 10 high and up to 2000 wide, narrowed to what the parent allows.
class QorLinearProgressIndicator : public QWidget
{
    Q_OBJECT

public:
    QorLinearProgressIndicator(double value, QColor color, QWidget* parent = nullptr);

    double value() const { return _value; }
    const QColor& color() const { return _color; }
    // value runs from 0 to 1; outside values are drawn as the nearest end.
    void setValue(double value);
    void setColor(const QColor& color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The width of the filled part, in whole device pixels.
    double filledWidth() const;

    double _value;
    QColor _color;
};

} // namespace qor
