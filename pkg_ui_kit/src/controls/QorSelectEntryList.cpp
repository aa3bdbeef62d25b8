/*
 * Shows a long list through a small, moving set of row widgets. Rows share one height, so an index
 * gives a position and a scroll offset gives an index without the rows between existing. The map
 * of made rows is the shared state: scrolling, resizing and focus moves go through _showRows,
 * which adds rows near the viewport and drops distant ones. measure has to run before the list is
 * scrolled or focused, as the row height is 1 until then.
 */
#include "controls/QorSelectEntryList.h"

#include "qor/ui_kit/controls/QorKitButton.h"
#include "qor/ui_kit/controls/QorSelectItemButtonBase.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <climits>

namespace qor {

namespace {

// Rows made beyond those in sight, so a short scroll shows made rows at once.
constexpr std::size_t kSpareRows = 8;
// Rows kept beyond those in sight; farther ones are let go.
constexpr std::size_t kKeptRows = 64;
constexpr const char* kIndexProperty = "qorEntryIndex";

} // namespace

QorSelectEntryList::QorSelectEntryList(std::size_t count, QScrollArea* scroll, Make make)
    : _count(count), _scroll(scroll), _make(std::move(make))
{
    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { _showRows(); });
}

int QorSelectEntryList::measure(std::size_t sample)
{
    int width = 0;
    // Starts at 1, as the row height is a divisor here and in the scrolling code, even with no
    // entries to measure.
    int height = 1;
    for (std::size_t index = 0; index < std::min(sample, _count); ++index) {
        const QSize hint = entry(index)->sizeHint();
        width = std::max(width, hint.width());
        height = std::max(height, hint.height());
    }
    _rowHeight = height;
    // Qt caps a widget's height at QWIDGETSIZE_MAX. One row is given up to leave room for the
    // margins: at 36 pixels a row, 466032 rows at most.
    const std::size_t rows = std::min<std::size_t>(_count, std::size_t(QWIDGETSIZE_MAX / _rowHeight) - 1);
    setFixedHeight(int(rows) * _rowHeight + 2 * kMargin);
    // entry() placed the sample rows with the height known before this measurement.
    for (const auto& [index, made] : _made)
        _place(index, made);
    return width + 2 * kMargin;
}

// The list owns the entry as its child and may drop it on a later scroll, so callers should not
// keep the pointer.
QorSelectItemButtonBase* QorSelectEntryList::entry(std::size_t index)
{
    if (const auto found = _made.find(index); found != _made.end())
        return found->second;
    QorSelectItemButtonBase* made = _make(index);
    made->setParent(this);
    made->kitButton()->setProperty(kIndexProperty, QVariant::fromValue(index));
    made->kitButton()->installEventFilter(this);
    _place(index, made);
    made->show();
    _made.emplace(index, made);
    return made;
}

void QorSelectEntryList::focusEntry(std::size_t index, Qt::FocusReason reason)
{
    if (index >= _count)
        return;
    const int top = kMargin + int(index) * _rowHeight;
    // Aims at the row's middle with half a row and the margin around it. Row 10 at 36 pixels has
    // its top at 364, so 360 to 404 comes into sight.
    _scroll->ensureVisible(0, top + _rowHeight / 2, 0, _rowHeight / 2 + kMargin);
    entry(index)->kitButton()->setFocus(reason);
    // Scrolling above ran _showRows while the old row still had the focus and was therefore kept;
    // now it can go if it is far off.
    _showRows();
}

bool QorSelectEntryList::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const std::size_t index = watched->property(kIndexProperty).value<std::size_t>();
    const auto page = std::size_t(std::max(1, _scroll->viewport()->height() / _rowHeight));
    const std::size_t last = _count - 1;
    std::optional<std::size_t> target;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Down:
    // Tab is handled here like the arrows, since the next row may have no widget yet for Qt to
    // move to. It stops at the last entry.
    case Qt::Key_Tab:
        target = std::min(index + 1, last);
        break;
    case Qt::Key_Up:
    case Qt::Key_Backtab:
        target = index == 0 ? 0 : index - 1;
        break;
    case Qt::Key_PageDown:
        target = std::min(index + page, last);
        break;
    case Qt::Key_PageUp:
        // Compared before subtracting, as the index is unsigned: from row 3 with a page of 8 the
        // target is 0, not a huge number.
        target = index > page ? index - page : 0;
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = last;
        break;
    default:
        return QWidget::eventFilter(watched, event);
    }
    focusEntry(*target, Qt::TabFocusReason);
    return true;
}

void QorSelectEntryList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (const auto& [index, made] : _made)
        _place(index, made);
    _showRows();
}

void QorSelectEntryList::_showRows()
{
    if (_count == 0)
        return;
    const int top = _scroll->verticalScrollBar()->value();
    const int bottom = top + _scroll->viewport()->height();
    const auto rowAt = [this](int y) {
        return std::size_t(
            std::clamp((y - kMargin) / _rowHeight, 0, int(std::min<std::size_t>(_count - 1, INT_MAX))));
    };
    const std::size_t first = rowAt(top);
    const std::size_t lastInSight = rowAt(bottom);
    for (std::size_t index = first > kSpareRows ? first - kSpareRows : 0;
         index <= std::min(lastInSight + kSpareRows, _count - 1); ++index)
        entry(index);
    QWidget* focused = focusWidget();
    for (auto it = _made.begin(); it != _made.end();) {
        // Added on the left rather than subtracted from first, which would wrap near the top. With
        // first at 100, rows below 36 are far.
        const bool far = it->first + kKeptRows < first || it->first > lastInSight + kKeptRows;
        // The focused row stays however far it is scrolled away, so the keyboard keeps its place.
        if (far && !it->second->isAncestorOf(focused)) {
            // Deferred, because this can run inside a key event of the very row being dropped.
            it->second->deleteLater();
            it = _made.erase(it);
        } else {
            ++it;
        }
    }
}

void QorSelectEntryList::_place(std::size_t index, QWidget* entry) const
{
    entry->setGeometry(kMargin, kMargin + int(index) * _rowHeight, width() - 2 * kMargin, _rowHeight);
}

} // namespace qor
