#pragma once

#include "qor/ui_kit/shell/QorWindowManager.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qor {

// A window manager without a window, for tests: it keeps the geometry it is given, records
// every call in order and lets the test raise window events. It installs itself as the
// process's window manager while it lives.
class QorFakeWindowManager : public QorWindowManager
{
public:
    QorFakeWindowManager();
    ~QorFakeWindowManager() override;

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

    // Calls in order, e.g. "show", "setSize(300x400)", "setPosition(100,50)".
    const QStringList& calls() const { return _calls; }
    void clearCalls() { _calls.clear(); }
    const std::vector<QorWindowOptions>& appliedOptions() const { return _appliedOptions; }

    QSizeF size() const { return _size; }
    QPointF position() const { return _position; }
    QString title() const { return _title; }
    bool isVisible() const { return _visible; }
    bool preventClose() const { return _preventClose; }
    bool isDestroyed() const { return _destroyed; }

    // The user or the window system changed the window: the geometry changes, listeners hear of it.
    void resizeTo(QSizeF size);
    void moveTo(QPointF position);
    // The user maximized the window or gave it back its size.
    void setMaximized(bool maximized);
    // A close request from the window system: closes at once unless prevent-close is on.
    void requestClose();

protected:
    QCoro::Task<> applyOptions(const QorWindowOptions& options) override;

private:
    QStringList _calls;
    std::vector<QorWindowOptions> _appliedOptions;
    QSizeF _size{800, 600};
    QPointF _position;
    QString _title;
    bool _visible = false;
    bool _maximized = false;
    bool _preventClose = false;
    bool _destroyed = false;
};

} // namespace qor
