#pragma once

#include <QColor>
#include <QFrame>

namespace qor {

// A filled card of the main screen: a rounded surface in one colour with a 1 px edge, holding
// one layout with the given inner inset.
class ScreenCard : public QFrame
{
    Q_OBJECT

public:
    static constexpr double kRadius = 8;
    // The rows of a see-through card painted in one go.
    static constexpr int kBandRows = 16;

    ScreenCard(QColor fill, QColor edge, int inset, QWidget* parent = nullptr);

    const QColor& fill() const { return _fill; }
    void setColors(QColor fill, QColor edge);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor _fill;
    QColor _edge;
};

} // namespace qor
