#pragma once

#include "qor/state/QorNotifier.h"

#include <QMetaObject>
#include <memory>
#include <qcoro/qcorotask.h>

namespace qor {

class QorCustomerThemeModel;
class QorCustomerSchemeModel;

// The drawer and slide-out state of the scaffolds; the root model persists the choice of a
// docked drawer collapsed to its icons.
class QorScaffoldModel : public QorNotifier
{
    Q_OBJECT

public:
    static inline const QString kFixedDrawerOnlyIconsKey = QStringLiteral("fixed.drawer.only.icons");

    QorScaffoldModel(QorCustomerThemeModel& customerThemeModel, QorCustomerSchemeModel& customerSchemeModel);
    ~QorScaffoldModel() override;

    // Reads the stored "fixed.drawer.only.icons" and applies it when present.
    QCoro::Task<> load();

    // The stored flag, only for a docked drawer of the root scaffold.
    bool fixedDrawerOnlyIcons() const;
    void setFixedDrawerOnlyIcons(bool value);
    bool fixedDrawer() const { return _fixedDrawer; }
    void setFixedDrawer(bool value);
    bool isDrawerOpen() const { return _isDrawerOpen; }
    void setIsDrawerOpen(bool value);
    bool wasDrawerOpen() const { return _wasDrawerOpen; }
    bool isSlideoutOpen() const { return _isSlideoutOpen; }
    void setIsSlideoutOpen(bool value) { _isSlideoutOpen = value; }
    bool rootScaffold() const { return _rootScaffold; }
    void setRootScaffold(bool value);
    double drawerWidth() const { return _drawerWidth; }
    void setDrawerWidth(double value);
    double slideoutWidth() const { return _slideoutWidth; }
    void setSlideoutWidth(double value);

    QorCustomerThemeModel& customerThemeModel() const { return _customerThemeModel; }
    QorCustomerSchemeModel& customerSchemeModel() const { return _customerSchemeModel; }

    // A non-root model for a scaffold inside a page body, carrying over the drawer layout.
    std::unique_ptr<QorScaffoldModel> copyWith() const;

    // Stops listening to the customer models, then disposes the notifier.
    void dispose();

private:
    void ON_ThemeChanged() { _reset(); }
    void ON_SchemeChanged() { _reset(); }
    void _reset();

    QorCustomerThemeModel& _customerThemeModel;
    QorCustomerSchemeModel& _customerSchemeModel;
    QMetaObject::Connection _themeListener;
    QMetaObject::Connection _schemeListener;

    bool _fixedDrawerOnlyIcons = false;
    bool _fixedDrawer = false;
    bool _isDrawerOpen = false;
    bool _wasDrawerOpen = false;
    bool _isSlideoutOpen = false;
    bool _rootScaffold = true;
    double _drawerWidth = 0;
    double _slideoutWidth = 0;
};

} // namespace qor
