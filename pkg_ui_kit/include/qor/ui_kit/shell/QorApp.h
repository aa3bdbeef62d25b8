#pragma once

#include "qor/ui_kit/localization/QorLocalizationsDelegate.h"
#include "qor/ui_kit/shell/QorNavigator.h"
#include "qor/ui_kit/shell/QorWindowListener.h"
#include "qor/ui_kit/theme/QorCustomerTheme.h"

#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QWidget>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>
#include <vector>

namespace qor {

class QorLocalizations;

// The application frame: theme, locale and texts, the navigator with the home page and the
// named routes, and the window's size and position remembered through the cookies.
class QorApp : public QWidget, public QorWindowListener
{
    Q_OBJECT

public:
    using Delegates = std::vector<std::shared_ptr<const QorLocalizationsDelegate>>;

    static constexpr std::chrono::milliseconds kSizeDebounce{100};
    static constexpr std::chrono::milliseconds kPositionDebounce{500};

    QorApp(QString title, QWidget* home, Delegates localizationsDelegates,
           QorCustomerTheme key = QorCustomerTheme::neutral, QWidget* parent = nullptr);
    ~QorApp() override;

    // "/about", "/license" and "/failed".
    static std::map<QString, QorRouteBuilder> routes();

    const QString& title() const { return _title; }
    QorNavigator* navigator() const { return _navigator; }
    QorLocalizations* localizations() const { return _localizations; }
    // The caller's delegates, then the kit's.
    Delegates delegates() const;
    // Opens the about page unless it is open.
    void showAbout();

    bool sizeRestored() const { return _sizeRestored; }
    QSizeF lastStoredSize() const { return {_lastStoredSize.x(), _lastStoredSize.y()}; }
    QPointF lastStoredPosition() const { return _lastStoredPosition; }

    // Runs when the window is closed, after it is hidden and before it is destroyed: what must
    // be done before the program ends. Called once.
    void setCloseGuard(std::function<QCoro::Task<>()> guard) { _closeGuard = std::move(guard); }

    void onWindowResize() override;
    void onWindowMove() override;
    void onWindowClose() override;
    // Stored as "window.maximized", so that the window comes back as it was closed.
    void onWindowMaximize() override;
    void onWindowUnmaximize() override;

protected:
    bool event(QEvent* event) override;

private:
    void attach();
    void rebuild();
    QCoro::Task<> _closeWindow();
    QCoro::Task<> _storeWindowSize();
    QCoro::Task<> _storeWindowPosition();
    QCoro::Task<> _storeMaximized(bool maximized);
    QCoro::Task<> storePair(QPointF value, QPointF QorApp::*lastStored, QString firstKey, QString secondKey);

    QString _title;
    Delegates _localizationsDelegates;
    QorLocalizations* _localizations;
    QorNavigator* _navigator;
    bool _attached = false;
    bool _rebuildQueued = false;

    std::function<QCoro::Task<>()> _closeGuard;
    bool _closing = false;
    bool _sizeRestored = false;
    QPointF _lastStoredSize{0, 0}; // width, height
    QPointF _lastStoredPosition{0, 0};
};

} // namespace qor
