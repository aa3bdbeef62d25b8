#pragma once

#include "qor/ui_kit/shell/QorWindowManager.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <chrono>

namespace qor {

// The window manager over one top-level QWidget that holds the application's root view.
class QorQtWindowManager : public QObject, public QorWindowManager
{
    Q_OBJECT

public:
    QorQtWindowManager();
    ~QorQtWindowManager() override;

    // The main window; created by ensureInitialized().
    QWidget* window() const { return _window; }
    // Puts `content` into the main window, replacing what was there.
    void setContent(QWidget* content);
    // While held, a window asked to show (or to take the focus) stays off the screen until it is
    // released, so that it appears with a settled first frame instead of empty before it; after
    // `atMost` it is released in any case.
    void holdShow(std::chrono::milliseconds atMost);
    void releaseShow();

    QCoro::Task<> ensureInitialized() override;
    QCoro::Task<> show() override;
    QCoro::Task<> focus() override;
    QCoro::Task<> setSize(QSizeF size) override;
    QCoro::Task<QSizeF> getSize() override;
    QCoro::Task<> setPosition(QPointF position) override;
    QCoro::Task<QPointF> getPosition() override;
    QCoro::Task<QRectF> getBounds() override;
    QCoro::Task<> maximize() override;
    QCoro::Task<bool> isMaximized() override;
    QCoro::Task<> setPreventClose(bool preventClose) override;
    QCoro::Task<> destroy() override;

protected:
    QCoro::Task<> applyOptions(const QorWindowOptions& options) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createWindow();
    void reveal();
    void keepOnScreenOnceFramed();

    QPointer<QWidget> _window;
    bool _preventClose = false;
    bool _showHeld = false;
    bool _showRequested = false;
    bool _revealed = false;
};

} // namespace qor
