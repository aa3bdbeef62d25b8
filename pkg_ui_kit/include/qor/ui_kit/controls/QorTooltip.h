#pragma once

#include <QPointer>
#include <QWidget>
#include <chrono>

class QTimer;
class QVariantAnimation;

namespace qor {

// Shows `message` in a box below the child, centred, once the pointer has rested on the child
// for 500 ms; it fades in over 200 ms and goes as soon as the pointer leaves. A blank message
// shows nothing.
class QorTooltip : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kWaitDuration{500};
    static constexpr std::chrono::milliseconds kShowDuration{200};
    static constexpr std::chrono::milliseconds kMinDuration{0};

    QorTooltip(QString message, QWidget* child, QWidget* parent = nullptr);
    ~QorTooltip() override;

    const QString& message() const { return _message; }
    QWidget* child() const { return _child; }

    // The box while it is shown, else null.
    QWidget* tooltipWindow() const { return _window; }

protected:
    bool event(QEvent* event) override;

private:
    void _show();
    void _hide();

    QString _message;
    QWidget* _child;
    QTimer* _wait = nullptr;
    QVariantAnimation* _fadeIn = nullptr;
    QPointer<QWidget> _window;
};

} // namespace qor
