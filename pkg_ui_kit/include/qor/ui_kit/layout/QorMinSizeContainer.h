#pragma once

#include "qor/state/QorValueNotifier.h"
#include "qor/ui_kit/shell/QorWindowListener.h"

#include <QSizeF>
#include <QWidget>
#include <chrono>
#include <optional>
#include <qcoro/qcorotask.h>

namespace qor {

class Bivex;
class QorScrollController;

// Keeps its child at least the minimum size: while the window is smaller, the child keeps the minimum
// and scrolls in both directions under red thumbs. The window size is read 350 ms after the last
// resize of a gesture.
class QorMinSizeContainer : public QWidget, public QorWindowListener
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kWindowSizeDebounce{350};

    QorMinSizeContainer(QWidget* child, double minWidth, double minHeight,
                        const QString& key = QStringLiteral("minSizeContainer"), QWidget* parent = nullptr);
    ~QorMinSizeContainer() override;

    // The window's size as last read from the window manager; absent until the first resize.
    const QorValueNotifier<std::optional<QSizeF>>& windowSize() const { return _windowSize; }
    Bivex* bivex() const { return _bivex; }

    void onWindowResize() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<> _updateWindowSize();
    void applyTheme();
    void layoutChild();

    double _minWidth;
    double _minHeight;
    QWidget* _child;
    QorValueNotifier<std::optional<QSizeF>> _windowSize{std::nullopt};
    QorScrollController* _verticalController;
    QorScrollController* _horizontalController;
    Bivex* _bivex;
};

} // namespace qor
