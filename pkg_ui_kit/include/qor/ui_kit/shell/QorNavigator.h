#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <any>
#include <functional>
#include <map>
#include <qcoro/qcorotask.h>
#include <vector>

class QStackedLayout;

namespace qor {

class QorNavigatorKey;

// Builds the page of a named route below `parent`, from the argument the route was opened with.
using QorRouteBuilder = std::function<QWidget*(QWidget* parent, const std::any& argument)>;

// A stack of pages: the home page at the bottom, named routes pushed on top of it.
class QorNavigator : public QWidget
{
    Q_OBJECT

public:
    QorNavigator(std::map<QString, QorRouteBuilder> routes, QorNavigatorKey* key = nullptr,
                 QWidget* parent = nullptr);

    // The bottom page; replaces an earlier one.
    void setHome(QWidget* home);
    void setRoutes(std::map<QString, QorRouteBuilder> routes);
    // Adds or replaces one route, for a page the home page brings along.
    void setRoute(const QString& name, QorRouteBuilder builder) { _routes[name] = std::move(builder); }

    // Shows the page of route `name` on top; completes when that page has been popped.
    // An unknown name is a programming error (std::invalid_argument).
    QCoro::Task<> pushNamed(const QString& name, std::any argument = {});
    // Removes the top page unless it is the home page.
    void pop();
    bool canPop() const { return !_entries.empty(); }

    QWidget* currentPage() const;
    // The route name of the top page, "/" for the home page.
    QString currentRouteName() const;

    // The nearest navigator above `position`, or null.
    static QorNavigator* of(const QWidget* position);

signals:
    void popped(QWidget* page);

private:
    struct Entry
    {
        QString name;
        QWidget* page;
        // What had the focus when the page was pushed; it gets it back when the page goes.
        QPointer<QWidget> focusBefore;
    };

    QStackedLayout* _stack;
    QWidget* _home = nullptr;
    std::map<QString, QorRouteBuilder> _routes;
    std::vector<Entry> _entries;
};

} // namespace qor
