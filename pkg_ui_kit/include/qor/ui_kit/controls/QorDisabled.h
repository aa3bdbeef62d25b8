#pragma once

#include <QPointer>
#include <QWidget>

namespace qor {

// Dims and locks a subtree while disabled, through the plain QWidget API (setEnabled,
// setDisabled, on the area or above it). The outermost disabled area dims it once (to the
// customer scheme's disabled opacity); disabled areas inside it are not dimmed again. A
// disabled area swallows every pointer event; an enabled one lets them through and adds no layer.
class QorDisabled : public QWidget
{
    Q_OBJECT

public:
    QorDisabled(bool disabled, QWidget* child, QWidget* parent = nullptr);

    bool disabled() const { return !isEnabled(); }

    QWidget* child() const { return _child; }

    // Whether this area carries the opacity for everything below it.
    bool dims() const { return _dims; }
    // The opacity of the nearest dimming area above `position` (excluding it), 1.0 when none.
    static double inheritedOpacity(const QWidget* position);
    // Takes `widget` out of use (pointer, keyboard, assistive technology) without the disabled
    // look, as a page under a modal layer that shades it already; false gives it back.
    static void setInert(QWidget* widget, bool inert);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    // For areas that make their child after construction.
    void setContent(QWidget* child);

private:
    void _refresh();
    void _refreshSubtree();

    QPointer<QWidget> _child;
    bool _dims = false;
    double _opacity = 1.0;
};

} // namespace qor
