#pragma once

#include <QWidget>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>

class QScrollArea;

namespace qor {

class QorSelectItemButtonBase;

// The entries of a long popup list, made as they scroll into sight and let go once well out of
// it: a widget for each of thousands of entries would cost seconds and hundreds of MiB at every
// opening. Every row is as high as the first ones; the keyboard moves through all of them.
class QorSelectEntryList : public QWidget
{
public:
    using Make = std::function<QorSelectItemButtonBase*(std::size_t index)>;

    static constexpr int kMargin = 4;

    QorSelectEntryList(std::size_t count, QScrollArea* scroll, Make make);

    // Makes the first `sample` entries, once the list is in its popup: the row height is theirs,
    // and the width returned the widest of them.
    int measure(std::size_t sample);
    // The entry at index, made and placed when it is not there yet.
    QorSelectItemButtonBase* entry(std::size_t index);
    // Scrolls the entry into sight and gives it the focus.
    void focusEntry(std::size_t index, Qt::FocusReason reason);
    std::size_t count() const { return _count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Makes the rows in sight (and a few around them) and lets go of those far from it.
    void _showRows();
    void _place(std::size_t index, QWidget* entry) const;

    std::size_t _count;
    int _rowHeight = 1;
    QScrollArea* _scroll;
    Make _make;
    std::map<std::size_t, QorSelectItemButtonBase*> _made;
};

} // namespace qor
