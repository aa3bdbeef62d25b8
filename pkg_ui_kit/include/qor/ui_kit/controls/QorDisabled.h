#pragma once

#include <QPointer>
#include <QWidget>

namespace qor {

// Dims and locks a subtree while disabled. The outermost disabled area dims it once (to the
// customer scheme's disabled opacity); disabled areas inside it are not dimmed again. A
// disabled area swallows every pointer event; an enabled one lets them through and adds no layer.
class QorDisabled : public QWidget
{
    Q_OBJECT

public:
    QorDisabled(bool disabled, QWidget* child, QWidget* parent = nullptr);

    bool disabled() const { return _disabled; }
    // Hides QWidget::setDisabled on purpose: the area stays enabled to swallow input itself.
    void setDisabled(bool disabled);

    QWidget* child() const { return _child; }

    // Whether this area carries the opacity for everything below it.
    bool dims() const { return _dims; }
    // The opacity of the nearest dimming area above `position` (excluding it), 1.0 when none.
    static double inheritedOpacity(const QWidget* position);

protected:
    bool event(QEvent* event) override;
    // For areas that make their child after construction.
    void setContent(QWidget* child);

private:
    void _refresh();
    void _refreshSubtree();

    bool _disabled;
    QPointer<QWidget> _child;
    bool _dims = false;
    double _opacity = 1.0;
};

} // namespace qor
