#pragma once

#include <QColor>
#include <QDialog>
#include <QPointer>
#include <vector>

namespace qor {

// A modal card over its parent's window with a title, content and a row of actions (in list
// order, at the end of the row). The barrier in `barrierColor` covers the window behind; a
// transparent barrier leaves it as it is.
class QorAlertDialog : public QDialog
{
    Q_OBJECT

public:
    QorAlertDialog(QWidget* title, QWidget* content, std::vector<QWidget*> actions, QColor barrierColor,
                   QWidget* parent);
    ~QorAlertDialog() override;

    QColor barrierColor() const { return _barrierColor; }
    // The layer over the parent's window while the dialog shows, else null.
    QWidget* barrier() const { return _barrier; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void _fitTo(int windowWidth);
    void _removeBarrier();

    QColor _barrierColor;
    QPointer<QWidget> _barrier;
};

} // namespace qor
