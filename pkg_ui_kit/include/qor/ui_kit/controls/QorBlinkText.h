#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <chrono>

class QVariantAnimation;

namespace qor {

// A text whose colour swings between two colours, forward and back, one blink duration each way.
// A blink limit above 1 stops the swinging after half that many forward runs; 0 blinks forever.
class QorBlinkText : public QWidget
{
    Q_OBJECT

public:
    QorBlinkText(QString text, std::chrono::milliseconds blinkDuration, QColor firstColor, QColor secondColor,
                 int blinkLimit = 0, QWidget* parent = nullptr);

    const QString& text() const { return _text; }
    QColor currentColor() const;
    // The surrounding default text style at the kit's extra-small size.
    QFont textFont() const;
    int completedForwardRuns() const { return _completedForwardRuns; }
    bool isAnimating() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void ON_StatusChanged();
    void _endTween();

    QString _text;
    QColor _firstColor;
    QColor _secondColor;
    int _blinkLimit;
    int _completedForwardRuns = 0;
    QVariantAnimation* _controller;
};

} // namespace qor
