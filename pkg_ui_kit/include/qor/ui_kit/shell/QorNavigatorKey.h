#pragma once

#include <QPointer>

class QWidget;

namespace qor {

class QorNavigator;

// Identifies the application frame's navigator, so code outside the view tree can reach a
// position in it (for example to look up the application object).
class QorNavigatorKey
{
public:
    QorNavigator* currentState() const;
    // A position inside the view tree: the navigator itself; null while there is none.
    QWidget* currentContext() const;

    void attach(QorNavigator* navigator);

private:
    QPointer<QorNavigator> _navigator;
};

// The application's one navigator key.
QorNavigatorKey& navigatorKey();

} // namespace qor
