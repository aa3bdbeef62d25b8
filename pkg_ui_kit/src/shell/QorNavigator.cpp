/*
 * Shows a home widget with a stack of named pages above it. pushNamed() builds a page and its task
 * lasts until that page is popped; pop() restores the page and the focus from before and wakes the
 * waiting tasks through popped.
 */
#include "qor/ui_kit/shell/QorNavigator.h"

#include "qor/core/QorNextSignal.h"
#include "qor/ui_kit/shell/QorNavigatorKey.h"

#include <QApplication>
#include <QPointer>
#include <QStackedLayout>
#include <stdexcept>

namespace qor {

QorNavigator::QorNavigator(std::map<QString, QorRouteBuilder> routes, QorNavigatorKey* key, QWidget* parent)
    : QWidget(parent), _stack(new QStackedLayout(this)), _routes(std::move(routes))
{
    _stack->setContentsMargins(0, 0, 0, 0);
    if (key)
        key->attach(this);
}

void QorNavigator::setHome(QWidget* home)
{
    if (_home) {
        _stack->removeWidget(_home);
        _home->deleteLater();
    }
    _home = home;
    if (_home) {
        _stack->insertWidget(0, _home);
        // With pages open, the new home waits beneath them until the last one is popped.
        if (_entries.empty())
            _stack->setCurrentWidget(_home);
    }
}

void QorNavigator::setRoutes(std::map<QString, QorRouteBuilder> routes)
{
    _routes = std::move(routes);
}

QCoro::Task<> QorNavigator::pushNamed(const QString& name, std::any argument)
{
    const auto route = _routes.find(name);
    if (route == _routes.end())
        throw std::invalid_argument("Could not find a route named \"" + name.toStdString() + "\"");
    // name is a reference and is read only before the first co_await, as the caller's string may
    // be gone afterwards.
    QWidget* page = route->second(this, argument);
    _entries.push_back({name, page, QApplication::focusWidget()});
    _stack->addWidget(page);
    _stack->setCurrentWidget(page);

    QPointer<QorNavigator> self(this);
    QPointer<QWidget> pushed(page);
    // Every pop wakes every waiter. If /license lies over /about, popping /license also wakes the
    // task of /about, which sees another page and waits on.
    while (self && pushed) {
        const std::optional<QWidget*> gone = co_await QorNextSignal(this, &QorNavigator::popped);
        if (!gone || *gone == page)
            break;
    }
}

void QorNavigator::pop()
{
    if (_entries.empty())
        return;
    // A copy, because pop_back() destroys the element.
    const Entry entry = _entries.back();
    QWidget* page = entry.page;
    _entries.pop_back();
    if (auto* current = currentPage())
        _stack->setCurrentWidget(current);
    // Focus goes back where it was, before the page leaves: a focused page that goes would pass
    // the focus on as if the user had pressed Tab.
    if (entry.focusBefore)
        entry.focusBefore->setFocus(Qt::OtherFocusReason);
    else if (page->isAncestorOf(QApplication::focusWidget()))
        setFocus(Qt::OtherFocusReason);
    _stack->removeWidget(page);
    // Without a home, the last page has no successor to cover it, so it is hidden explicitly.
    page->hide();
    // Deleted later, so a button on the page may call pop() and the pointer is still valid for the
    // receivers of popped.
    page->deleteLater();
    emit popped(page);
}

QWidget* QorNavigator::currentPage() const
{
    return _entries.empty() ? _home : _entries.back().page;
}

QString QorNavigator::currentRouteName() const
{
    return _entries.empty() ? QStringLiteral("/") : _entries.back().name;
}

QorNavigator* QorNavigator::of(const QWidget* position)
{
    for (auto* widget = const_cast<QWidget*>(position); widget; widget = widget->parentWidget()) {
        if (auto* navigator = qobject_cast<QorNavigator*>(widget))
            return navigator;
    }
    return nullptr;
}

} // namespace qor
