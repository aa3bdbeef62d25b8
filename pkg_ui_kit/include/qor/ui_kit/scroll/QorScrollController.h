#pragma once

#include <QObject>
#include <QPointer>
#include <chrono>

class QVariantAnimation;

namespace qor {

// The scroll position of one axis of one scroll view. The owner creates and destroys it; the
// scroll view attaches to it, reports its viewport and extent, and follows its offset.
class QorScrollController : public QObject
{
    Q_OBJECT

public:
    explicit QorScrollController(QObject* parent = nullptr);

    // True while a scroll view uses this controller; before that the measures below are zero.
    bool hasClients() const { return !_client.isNull(); }
    double offset() const { return _offset; }
    double minScrollExtent() const { return 0.0; }
    double maxScrollExtent() const { return _maxScrollExtent; }
    double viewportDimension() const { return _viewportDimension; }

    // Moves to the offset at once, kept within the scroll range; stops a running animation.
    void jumpTo(double offset);
    // Moves to the offset over the duration on a linear curve.
    void animateTo(double offset, std::chrono::milliseconds duration);
    bool isAnimating() const;

    // Used by the scroll view that shows this position.
    void attach(QObject* scrollView);
    void detach(QObject* scrollView);
    void applyDimensions(double viewportDimension, double maxScrollExtent);

signals:
    void offsetChanged();

private:
    void setOffset(double offset);
    double clamped(double offset) const;

    QPointer<QObject> _client;
    double _offset = 0.0;
    double _maxScrollExtent = 0.0;
    double _viewportDimension = 0.0;
    QVariantAnimation* _animation;
};

} // namespace qor
