#pragma once

#include <QColor>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>

namespace qor {

// A text whose colour swings between two colours, forward and back, one blink duration each way.
// A blink limit above 1 stops the swinging half a second after half that many forward runs; 0
// blinks forever. The colour follows a clock and is redrawn kFrame apart, and not while the text
// or its window is out of sight.
class QorBlinkText : public QWidget
{
    Q_OBJECT

public:
    // Milliseconds on a steady clock; replaced by tests.
    using Clock = std::function<std::chrono::milliseconds()>;

    // Four steps a second (half way, full, half way, none for a 500 ms swing) keep the pulse; a
    // repaint on every animation frame cost a few percent of a core while the text showed.
    static constexpr std::chrono::milliseconds kFrame{250};

    QorBlinkText(QString text, std::chrono::milliseconds blinkDuration, QColor firstColor, QColor secondColor,
                 int blinkLimit = 0, QWidget* parent = nullptr, Clock clock = {});

    const QString& text() const { return _text; }
    QColor currentColor() const;
    // The surrounding default text style at the kit's extra-small size.
    QFont textFont() const;
    int completedForwardRuns() const;
    bool isAnimating() const;
    // The opaque colour the text lies on: filled in by the text itself, so that a frame repaints
    // nothing beneath it. A see-through colour is not taken.
    void setBackdrop(const QColor& color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Time since the start, held where the swinging stopped.
    std::chrono::milliseconds _elapsed() const;
    // Redraws a frame while the text can be seen; stops the frames once the swinging is over.
    void ON_Frame();

    QString _text;
    std::chrono::milliseconds _duration;
    QColor _firstColor;
    QColor _secondColor;
    std::optional<QColor> _backdrop;
    Clock _clock;
    std::chrono::milliseconds _started;
    // When the swinging stops, under a blink limit.
    std::optional<std::chrono::milliseconds> _stopAt;
    QTimer _frames;
};

} // namespace qor
