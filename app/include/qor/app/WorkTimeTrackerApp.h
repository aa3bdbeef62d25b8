#pragma once

#include "qor/core_ui/IApplication.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace qor {

class QorApp;

// The root view: the application frame with the main screen, at least 455 x 665, as home.
class WorkTimeTrackerApp : public QWidget
{
    Q_OBJECT

public:
    explicit WorkTimeTrackerApp(QWidget* parent = nullptr);

    QorApp* frame() const;

    // The ten shared objects, registered in order around the root view; `application` is the
    // entry's application object. `onSettled` runs once the root has applied the user's language,
    // from the event loop after the root is set up (polished).
    static QWidget* root(std::unique_ptr<IApplication> application, std::function<void()> onSettled = {});
    // The same shared objects around another view (the tests' screen with its own clock).
    static QWidget* withSharedObjects(std::unique_ptr<IApplication> application, QWidget* view,
                                      std::function<void()> onSettled = {});
};

} // namespace qor
