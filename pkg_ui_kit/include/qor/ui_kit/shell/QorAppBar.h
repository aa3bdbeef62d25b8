#pragma once

#include <QWidget>
#include <vector>

namespace qor {

class QorText;

// The title bar of a page: the title at the left, the trailing views at the right, at least
// the customer scheme's app bar height. Everything inside finds the view context `appbar`.
class QorAppBar : public QWidget
{
    Q_OBJECT

public:
    QorAppBar(QorText* title, std::vector<QWidget*> trailing = {}, QWidget* parent = nullptr);

    QorText* title() const { return _title; }
    // Adds a view at the right end.
    void addTrailing(QWidget* view);

protected:
    bool event(QEvent* event) override;

private:
    QorText* _title;
    QWidget* _row;
};

} // namespace qor
