#include "qor/ui_kit/controls/QorText.h"

#include "qor/core_ui/ColorExtension.h"
#include "qor/ui_kit/theme/QorContextExtension.h"
#include "qor/ui_kit/theme/QorDefaultTextStyle.h"
#include "qor/ui_kit/theme/QorFonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTextLayout>
#include <cmath>
#include <limits>
#include <vector>

namespace qor {

namespace {

// Text layout breaks lines only at the Unicode line separator.
QString layoutText(const QString& text)
{
    QString result = text;
    return result.replace(QLatin1Char('\n'), QChar::LineSeparator);
}

// Paints its QorText: the owner holds the fields, this body lays the lines out.
class QorTextBody : public QWidget
{
public:
    explicit QorTextBody(QorText* owner) : _owner(owner)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool wraps() const { return !_owner->noWrap() && _owner->softWrap().value_or(true); }

    int lineLimit() const
    {
        if (_owner->noWrap())
            return 1;
        return _owner->maxLines().value_or(std::numeric_limits<int>::max());
    }

    // Lays the text out in `width` (unbounded when it does not wrap); returns the size taken.
    QSizeF layOut(QTextLayout& layout, double width,
                  QTextOption::WrapMode wrapMode = QTextOption::WrapAtWordBoundaryOrAnywhere) const
    {
        const QorTextStyle style = _owner->effectiveStyle();
        return layOut(layout, style.applyTo(QWidget::font()), style.height, width, wrapMode);
    }

    QSize sizeHint() const override
    {
        const QSizeF size = measure(std::numeric_limits<qreal>::max() / 4);
        return QSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
    }

    QSize minimumSizeHint() const override
    {
        if (!wraps())
            return QSize(0, sizeHint().height());
        // The longest word must fit.
        return QSize(int(std::ceil(measure(1, QTextOption::WordWrap).width())), 0);
    }

    bool hasHeightForWidth() const override { return wraps(); }

    int heightForWidth(int width) const override { return int(std::ceil(measure(width).height())); }

private:
    QSizeF layOut(QTextLayout& layout, const QFont& font, std::optional<double> height, double width,
                  QTextOption::WrapMode wrapMode) const
    {
        layout.setFont(font);
        QTextOption option;
        option.setWrapMode(wraps() ? wrapMode : QTextOption::ManualWrap);
        layout.setTextOption(option);
        const QFontMetricsF metrics(layout.font());
        const double lineHeight = height ? *height * layout.font().pixelSize() : metrics.height();
        double y = 0;
        double widest = 0;
        int lines = 0;
        layout.beginLayout();
        while (lines < lineLimit()) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(wraps() ? width : std::numeric_limits<qreal>::max() / 4);
            line.setPosition(QPointF(0, y + (lineHeight - metrics.height()) / 2));
            widest = std::max(widest, line.naturalTextWidth());
            y += lineHeight;
            ++lines;
        }
        layout.endLayout();
        return {widest, y};
    }

    // The size layOut gives, remembered: while a window is built its layouts ask the same text
    // for the same widths many times over, and each answer would shape the text again.
    QSizeF measure(double width,
                   QTextOption::WrapMode wrapMode = QTextOption::WrapAtWordBoundaryOrAnywhere) const
    {
        const QorTextStyle style = _owner->effectiveStyle();
        Measure key{_owner->text(), style.applyTo(QWidget::font()),
                    style.height,   wraps(),
                    lineLimit(),    width,
                    wrapMode,       {}};
        for (const Measure& known : _measured) {
            if (known.holdsFor(key))
                return known.size;
        }
        const QString text = layoutText(key.text);
        QTextLayout layout(text);
        key.size = layOut(layout, key.font, key.height, width, wrapMode);
        // Every line ended at a line break of the text, none for want of room.
        key.unbroken =
            layout.lineCount() < key.lineLimit && layout.lineCount() == text.count(QChar::LineSeparator) + 1;
        if (_measured.size() == kMeasuresKept)
            _measured.erase(_measured.begin());
        _measured.push_back(key);
        return key.size;
    }

    // Everything layOut reads, and what it gave.
    struct Measure
    {
        QString text;
        QFont font;
        std::optional<double> height;
        bool wraps;
        int lineLimit;
        double width;
        QTextOption::WrapMode wrapMode;
        QSizeF size;
        bool unbroken = false;

        // Whether `other` is laid out as this was. A line is broken only where the next word
        // would not fit, so a text that needed no such break at this width needs none at a wider
        // one either, and takes the same lines.
        bool holdsFor(const Measure& other) const
        {
            return (width == other.width || (unbroken && width < other.width)) &&
                   wrapMode == other.wrapMode && wraps == other.wraps && lineLimit == other.lineLimit &&
                   height == other.height && text == other.text && font == other.font;
        }
    };
    static constexpr std::size_t kMeasuresKept = 4;
    mutable std::vector<Measure> _measured;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QTextLayout layout(layoutText(_owner->text()));
        // Drawn with the glyphs shaped for the lines, not shaped a second time.
        layout.setCacheEnabled(true);
        const QSizeF size = layOut(layout, width());
        const QColor color = _owner->effectiveStyle().color.value_or(palette().color(QPalette::WindowText));
        if (!_owner->noWrap() || size.width() <= width()) {
            QPainter painter(this);
            painter.setPen(color);
            layout.draw(&painter, QPointF(0, 0));
            return;
        }
        // Draw into a layer so that the overflowing single line can fade out at its end.
        QImage layer(this->size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
        layer.setDevicePixelRatio(devicePixelRatioF());
        layer.fill(Qt::transparent);
        {
            QPainter painter(&layer);
            painter.setPen(color);
            layout.draw(&painter, QPointF(0, 0));
            const double fade = std::min<double>(width(), layout.font().pixelSize() * 2.0);
            QLinearGradient gradient(width() - fade, 0, width(), 0);
            gradient.setColorAt(0, Qt::black);
            gradient.setColorAt(1, Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.fillRect(QRectF(width() - fade, 0, fade, height()), gradient);
        }
        QPainter(this).drawImage(QPointF(0, 0), layer);
    }

private:
    QorText* _owner;
};

} // namespace

QorText::QorText(QString text, std::optional<QorTextStyle> style, std::optional<bool> softWrap,
                 std::optional<int> maxLines, bool disabled, QWidget* parent)
    : QorDisabled(disabled, nullptr, parent), _text(std::move(text)), _style(std::move(style)),
      _softWrap(softWrap), _maxLines(maxLines)
{
    QorFonts::ensureCommonLoaded();
    setContent(new QorTextBody(this));
}

QorText* QorText::nowrap(QString text, std::optional<QorTextStyle> style)
{
    auto* result = new QorText(std::move(text), std::move(style), false, 1);
    result->_noWrap = true;
    return result;
}

void QorText::setText(QString text)
{
    if (text == _text)
        return;
    // A text that does not wrap keeps its place while its size stays, as a ticking clock's
    // digits do: then only its pixels change and nothing is laid out again.
    const bool wraps = !_noWrap && _softWrap.value_or(true);
    const QSize before = wraps ? QSize() : child()->sizeHint();
    _text = std::move(text);
    if (wraps || child()->sizeHint() != before)
        child()->updateGeometry();
    child()->update();
}

void QorText::setDimmed(bool dimmed)
{
    _dimmed = dimmed;
    child()->update();
}

QorTextStyle QorText::effectiveStyle() const
{
    QorTextStyle style = QorDefaultTextStyle::of(this);
    if (_style)
        style = style.merge(*_style);
    if (_dimmed)
        style.color = lighten(colorScheme(this).mutedForeground, 100);
    return style;
}

QorText* dimmed(QorText* text)
{
    text->setDimmed(true);
    return text;
}

} // namespace qor
