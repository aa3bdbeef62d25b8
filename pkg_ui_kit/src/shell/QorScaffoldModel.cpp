/*
 * Holds the drawer and slide-out state of one scaffold and tells listeners when a setter really
 * changes it. A width of 0 stands for unmeasured, so setters that alter the drawer's shape zero it
 * to have it measured again. The icons-only choice is also stored in the preferences.
 */
#include "qor/ui_kit/shell/QorScaffoldModel.h"

#include "qor/core/QorUnawaited.h"
#include "qor/core_ui/QorPreferenceTypeError.h"
#include "qor/core_ui/QorPreferences.h"
#include "qor/ui_kit/theme/QorCustomerSchemeModel.h"
#include "qor/ui_kit/theme/QorCustomerThemeModel.h"

#include <QPointer>

namespace qor {

QorScaffoldModel::QorScaffoldModel(QorCustomerThemeModel& customerThemeModel,
                                   QorCustomerSchemeModel& customerSchemeModel)
    : _customerThemeModel(customerThemeModel), _customerSchemeModel(customerSchemeModel)
{
    _themeListener = _customerThemeModel.addListener(this, [this] { ON_ThemeChanged(); });
    _schemeListener = _customerSchemeModel.addListener(this, [this] { ON_SchemeChanged(); });
}

QorScaffoldModel::~QorScaffoldModel()
{
    dispose();
}

QCoro::Task<> QorScaffoldModel::load()
{
    // The model may be destroyed while the preference is being read; the QPointer then turns null
    // and the result is dropped.
    QPointer<QorScaffoldModel> self(this);
    const auto stored = co_await absentIfWrongType(QorPreferences::getBool(kFixedDrawerOnlyIconsKey));
    if (self && stored)
        setFixedDrawerOnlyIcons(*stored);
}

// Gives the effective value: the stored flag counts only for a root scaffold with a fixed drawer.
bool QorScaffoldModel::fixedDrawerOnlyIcons() const
{
    return _rootScaffold && _fixedDrawer && _fixedDrawerOnlyIcons;
}

void QorScaffoldModel::setFixedDrawerOnlyIcons(bool value)
{
    if (value == _fixedDrawerOnlyIcons)
        return;
    _fixedDrawerOnlyIcons = value;
    _drawerWidth = 0;
    _slideoutWidth = 0;
    // Only a root scaffold writes the preference, so the nested copies cannot overwrite the user's
    // choice.
    if (_rootScaffold)
        startUnawaited(QorPreferences::set(kFixedDrawerOnlyIconsKey, value));
    notifyListeners();
}

void QorScaffoldModel::setFixedDrawer(bool value)
{
    if (value == _fixedDrawer)
        return;
    _fixedDrawer = value;
    _drawerWidth = 0;
    notifyListeners();
}

void QorScaffoldModel::setIsDrawerOpen(bool value)
{
    // Recorded before the equality test, so even a call that changes nothing updates it: opening
    // twice leaves it true.
    _wasDrawerOpen = _isDrawerOpen;
    if (value == _isDrawerOpen)
        return;
    _isDrawerOpen = value;
    if (!value)
        _drawerWidth = 0;
    notifyListeners();
}

void QorScaffoldModel::setRootScaffold(bool value)
{
    if (value == _rootScaffold)
        return;
    _rootScaffold = value;
    notifyListeners();
}

void QorScaffoldModel::setDrawerWidth(double value)
{
    if (value == _drawerWidth)
        return;
    _drawerWidth = value;
    notifyListeners();
}

void QorScaffoldModel::setSlideoutWidth(double value)
{
    if (value == _slideoutWidth)
        return;
    _slideoutWidth = value;
    notifyListeners();
}

std::unique_ptr<QorScaffoldModel> QorScaffoldModel::copyWith() const
{
    auto copy = std::make_unique<QorScaffoldModel>(_customerThemeModel, _customerSchemeModel);
    copy->setDrawerWidth(_drawerWidth);
    // Docking belongs to the root: a copy of a non-root model gets no fixed drawer.
    copy->setFixedDrawer(_rootScaffold ? _fixedDrawer : false);
    copy->setFixedDrawerOnlyIcons(fixedDrawerOnlyIcons());
    copy->setRootScaffold(false);
    return copy;
}

// Notifies once for all fields, even if none changed. The fixed-drawer, icons-only and root flags
// survive.
void QorScaffoldModel::_reset()
{
    _wasDrawerOpen = false;
    _isSlideoutOpen = false;
    _isDrawerOpen = false;
    _drawerWidth = 0;
    _slideoutWidth = 0;
    notifyListeners();
}

void QorScaffoldModel::dispose()
{
    QObject::disconnect(_themeListener);
    QObject::disconnect(_schemeListener);
    QorNotifier::dispose();
}

} // namespace qor
