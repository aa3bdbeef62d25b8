#pragma once

#include "qor/ui_kit/controls/QorDisabled.h"
#include "qor/ui_kit/theme/QorTextStyle.h"

#include <QElapsedTimer>
#include <chrono>
#include <optional>

namespace qor {

// A text in the inherited text style with `style` merged over it. It wraps unless told not to;
// a no-wrap text stays on one line and fades out at the end when it does not fit.
class QorText : public QorDisabled
{
    Q_OBJECT

public:
    explicit QorText(QString text, std::optional<QorTextStyle> style = std::nullopt,
                     std::optional<bool> softWrap = std::nullopt, std::optional<int> maxLines = std::nullopt,
                     bool disabled = false, QWidget* parent = nullptr);

    // One line, faded at the end.
    static QorText* nowrap(QString text, std::optional<QorTextStyle> style = std::nullopt);

    const QString& text() const { return _text; }
    void setText(QString text);
    const std::optional<QorTextStyle>& style() const { return _style; }
    const std::optional<bool>& softWrap() const { return _softWrap; }
    bool noWrap() const { return _noWrap; }
    const std::optional<int>& maxLines() const { return _maxLines; }
    bool isDimmed() const { return _dimmed; }
    void setDimmed(bool dimmed);
    // Draws the text in color from now on, over whatever its style said.
    void setColor(const QColor& color);
    // The opaque colour the text lies on, where it lies on one: the text then fills its own
    // background with it, so that a new text repaints nothing beneath it, as a ticking clock's
    // would every second. A see-through colour is not taken.
    const std::optional<QColor>& backdrop() const { return _backdrop; }
    void setBackdrop(const QColor& color);

    // The style the text is drawn in: the inherited one with `style` (and dimming) over it.
    QorTextStyle effectiveStyle() const;

    // Screen readers read the text as it is shown and hear each change of it; a text that changes
    // every second (a clock) is announced at most once per `interval`, so it does not drown out
    // everything else.
    void setAnnouncedAtMostEvery(std::chrono::milliseconds interval) { _announceInterval = interval; }
    std::chrono::milliseconds announcedAtMostEvery() const { return _announceInterval; }

private:
    void _announce(const QString& before);

    QString _text;
    std::optional<QorTextStyle> _style;
    std::optional<bool> _softWrap;
    bool _noWrap = false;
    std::optional<int> _maxLines;
    bool _dimmed = false;
    std::optional<QColor> _backdrop;
    std::chrono::milliseconds _announceInterval{0};
    QElapsedTimer _announced;
};

// The text in the muted foreground colour lightened by 100.
QorText* dimmed(QorText* text);

} // namespace qor
