#pragma once

#include <QAccessible>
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

    // What a screen reader takes the card for: a group of what it holds unless told otherwise (the
    // status line, a notice that must be spoken as it appears). Never a frame, which readers take
    // for a window of its own.
    QAccessible::Role readAs() const { return _readAs; }
    void setReadAs(QAccessible::Role role) { _readAs = role; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor _fill;
    QColor _edge;
    QAccessible::Role _readAs = QAccessible::Grouping;
};

} // namespace qor
