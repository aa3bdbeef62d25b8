#include "qor/ui_kit/controls/QorText.h"

#include "QorAccessibleText.h"
#include "qor/core_ui/ColorExtension.h"
#include "qor/ui_kit/theme/QorContextExtension.h"
#include "qor/ui_kit/theme/QorDefaultTextStyle.h"
#include "qor/ui_kit/theme/QorFonts.h"

#include <QAccessible>
#include <QGlyphRun>
#include <QLinearGradient>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace qor {

namespace {

// The line width of a text that does not wrap.
constexpr double kUnbounded = std::numeric_limits<qreal>::max() / 4;

// Text layout breaks lines only at the Unicode line separator.
QString layoutText(const QString& text)
{
    QString result = text;
    return result.replace(QLatin1Char('\n'), QChar::LineSeparator);
}

// One glyph as a layout draws it.
struct PlacedGlyph
{
    QRawFont font;
    quint32 index;
    QPointF position;
    QRectF ink;

    bool sameAs(const PlacedGlyph& other) const
    {
        return index == other.index && position == other.position && font == other.font;
    }
};

std::vector<PlacedGlyph> placedGlyphs(const QTextLayout& layout)
{
    std::vector<PlacedGlyph> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i)
            glyphs.push_back(
                {font, indexes[i], positions[i], font.boundingRect(indexes[i]).translated(positions[i])});
    }
    return glyphs;
}

// Where the pixels of two layouts can differ: the ink of every glyph that only one of them draws
// at its place, with two pixels around it for the antialiased edge and rounding.
QRegion glyphsApart(const std::vector<PlacedGlyph>& ones, const std::vector<PlacedGlyph>& others)
{
    QRegion apart;
    const auto addUnmatched = [&apart](const std::vector<PlacedGlyph>& glyphs,
                                       const std::vector<PlacedGlyph>& in) {
        for (const PlacedGlyph& glyph : glyphs) {
            if (std::none_of(in.begin(), in.end(),
                             [&](const PlacedGlyph& candidate) { return glyph.sameAs(candidate); }))
                apart += glyph.ink.toAlignedRect().adjusted(-2, -2, 2, 2);
        }
    };
    addUnmatched(ones, others);
    addUnmatched(others, ones);
    return apart;
}

QSize wholePixels(QSizeF size)
{
    return QSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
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

    // The style the text is drawn in, and the font it gives. Both are read from the widgets
    // around, so they are taken once for all that one change or one paint lays out.
    struct Look
    {
        QorTextStyle style;
        QFont font;
    };

    Look look() const
    {
        QorTextStyle style = _owner->effectiveStyle();
        QFont font = style.applyTo(QWidget::font());
        return {std::move(style), std::move(font)};
    }

    QSize sizeHint() const override { return wholePixels(measure(look(), kUnbounded).size); }

    QSize minimumSizeHint() const override
    {
        if (!wraps())
            return QSize(0, sizeHint().height());
        // The longest word must fit.
        return QSize(int(std::ceil(measure(look(), 1, QTextOption::WordWrap).size.width())), 0);
    }

    bool hasHeightForWidth() const override { return wraps(); }

    int heightForWidth(int width) const override
    {
        return int(std::ceil(measure(look(), width).size.height()));
    }

    // Whether lines laid out at one width may stand for another.
    enum class Reuse
    {
        sameLines, // any width that breaks the lines alike: enough for a size
        sameWidth, // only the same width: drawing aligns the lines within it
    };

    // Everything laying out reads, and what it gave.
    struct Measure
    {
        QString text;
        QFont font;
        std::optional<double> height;
        bool wraps;
        int lineLimit;
        double width;
        QTextOption::WrapMode wrapMode;
        QSizeF size = {};
        bool unbroken = false;
        std::shared_ptr<const QTextLayout> lines = {};
        // The glyphs of the lines, taken when first asked for: a ticking text compares each
        // second's with the next.
        mutable std::shared_ptr<const std::vector<PlacedGlyph>> glyphs = {};

        const std::vector<PlacedGlyph>& placed() const
        {
            if (!glyphs)
                glyphs = std::make_shared<const std::vector<PlacedGlyph>>(placedGlyphs(*lines));
            return *glyphs;
        }

        // Whether `other` is laid out as this was. A line is broken only where the next word
        // would not fit, so a text that needed no such break at this width needs none at a wider
        // one either, and takes the same lines.
        bool holdsFor(const Measure& other, Reuse reuse) const
        {
            const bool widthHolds =
                width == other.width || (reuse == Reuse::sameLines && unbroken && width < other.width);
            return widthHolds && wrapMode == other.wrapMode && wraps == other.wraps &&
                   lineLimit == other.lineLimit && height == other.height && text == other.text &&
                   font == other.font;
        }
    };

    // The text as it stands, laid out without wrapping.
    Measure unwrapped(const Look& look) const { return measure(look, kUnbounded); }

    // Shows the owner's new text, which does not wrap, in place of `before`. A text that keeps its
    // size, as a ticking clock's digits do, is not laid out again and repaints only the glyphs
    // that changed.
    void showUnwrappedAfter(const Measure& before, const Look& look)
    {
        const Measure& after = measure(look, kUnbounded);
        const QFont& font = after.font;
        const bool sameSize = wholePixels(after.size) == wholePixels(before.size);
        // A faded end or a line along the text moves with all of it.
        const bool glyphsAlone = sameSize && after.size.width() <= width() && !font.underline() &&
                                 !font.overline() && !font.strikeOut();
        const QRegion changed = glyphsAlone ? glyphsApart(before.placed(), after.placed()) : QRegion(rect());
        if (!sameSize)
            updateGeometry();
        update(changed);
    }

private:
    // The text laid out in `width` (unbounded when it does not wrap), remembered: while a window
    // is built its layouts ask the same text for the same widths many times over, each answer
    // would shape the text again, and the paint draws the lines its size came from.
    const Measure& measure(const Look& look, double width,
                           QTextOption::WrapMode wrapMode = QTextOption::WrapAtWordBoundaryOrAnywhere,
                           Reuse reuse = Reuse::sameLines) const
    {
        Measure key{.text = _owner->text(),
                    .font = look.font,
                    .height = look.style.height,
                    .wraps = wraps(),
                    .lineLimit = lineLimit(),
                    .width = width,
                    .wrapMode = wrapMode};
        for (const Measure& known : _measured) {
            if (known.holdsFor(key, reuse))
                return known;
        }
        const QString text = layoutText(key.text);
        auto layout = std::make_shared<QTextLayout>(text);
        // Drawn with the glyphs shaped for the lines, not shaped a second time.
        layout->setCacheEnabled(true);
        key.size = layOut(*layout, key.font, key.height, width, wrapMode);
        // Every line ended at a line break of the text, none for want of room.
        key.unbroken = layout->lineCount() < key.lineLimit &&
                       layout->lineCount() == text.count(QChar::LineSeparator) + 1;
        key.lines = std::move(layout);
        if (_measured.size() == kMeasuresKept)
            _measured.erase(_measured.begin());
        _measured.push_back(std::move(key));
        return _measured.back();
    }

    // Lays the text out in `width`; returns the size taken.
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
            line.setLineWidth(wraps() ? width : kUnbounded);
            line.setPosition(QPointF(0, y + (lineHeight - metrics.height()) / 2));
            widest = std::max(widest, line.naturalTextWidth());
            y += lineHeight;
            ++lines;
        }
        layout.endLayout();
        if (!height)
            return {widest, y};
        // Lines closer than the font's own spacing leave the glyphs that reach past them (a "g"
        // under a heading) outside the lines: the box grows to hold them instead of cutting them.
        double top = 0;
        double bottom = y;
        for (int index = 0; index < layout.lineCount(); ++index) {
            const QTextLine line = layout.lineAt(index);
            const QRectF ink =
                metrics.tightBoundingRect(layout.text().mid(line.textStart(), line.textLength()));
            const double baseline = line.y() + line.ascent();
            top = std::min(top, baseline + ink.top());
            bottom = std::max(bottom, baseline + ink.bottom());
        }
        for (int index = 0; top < 0 && index < layout.lineCount(); ++index) {
            QTextLine line = layout.lineAt(index);
            line.setPosition(line.position() - QPointF(0, top));
        }
        return {widest, bottom - top};
    }

    static constexpr std::size_t kMeasuresKept = 4;
    mutable std::vector<Measure> _measured;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const Look look = this->look();
        const Measure& measured = measure(look, wraps() ? width() : kUnbounded,
                                          QTextOption::WrapAtWordBoundaryOrAnywhere, Reuse::sameWidth);
        const std::shared_ptr<const QTextLayout> layout = measured.lines;
        const QColor color = look.style.color.value_or(palette().color(QPalette::WindowText));
        QPainter painter(this);
        if (const std::optional<QColor>& backdrop = _owner->backdrop())
            painter.fillRect(event->rect(), *backdrop);
        if (!_owner->noWrap() || measured.size.width() <= width()) {
            painter.setPen(color);
            layout->draw(&painter, QPointF(0, 0));
            return;
        }
        // Draw into a layer so that the overflowing single line can fade out at its end.
        QImage layer(this->size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
        layer.setDevicePixelRatio(devicePixelRatioF());
        layer.fill(Qt::transparent);
        {
            QPainter layerPainter(&layer);
            layerPainter.setPen(color);
            layout->draw(&layerPainter, QPointF(0, 0));
            const double fade = std::min<double>(width(), layout->font().pixelSize() * 2.0);
            QLinearGradient gradient(width() - fade, 0, width(), 0);
            gradient.setColorAt(0, Qt::black);
            gradient.setColorAt(1, Qt::transparent);
            layerPainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            layerPainter.fillRect(QRectF(width() - fade, 0, fade, height()), gradient);
        }
        painter.drawImage(QPointF(0, 0), layer);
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
    QorAccessibleText::install();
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
    const QString shownBefore = _text;
    auto* body = static_cast<QorTextBody*>(child());
    if (body->wraps()) {
        _text = std::move(text);
        body->updateGeometry();
        body->update();
    } else {
        const auto look = body->look();
        const auto before = body->unwrapped(look);
        _text = std::move(text);
        body->showUnwrappedAfter(before, look);
    }
    _announce(shownBefore);
}

void QorText::_announce(const QString& before)
{
    if (_announceInterval > std::chrono::milliseconds::zero() && _announced.isValid() &&
        _announced.elapsed() < _announceInterval.count())
        return;
    _announced.start();
    QAccessibleTextUpdateEvent changed(this, 0, before, _text);
    QAccessible::updateAccessibility(&changed);
}

void QorText::setBackdrop(const QColor& color)
{
    // Only an opaque colour hides what lies beneath.
    _backdrop = color.alpha() == 255 ? std::optional<QColor>(color) : std::nullopt;
    child()->setAttribute(Qt::WA_OpaquePaintEvent, _backdrop.has_value());
    child()->update();
}

void QorText::setDimmed(bool dimmed)
{
    _dimmed = dimmed;
    child()->update();
}

void QorText::setColor(const QColor& color)
{
    _style = _style.value_or(QorTextStyle{}).merge({.color = color});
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
