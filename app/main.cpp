#include "qor/app/WorkTimeTrackerApp.h"
#include "qor/app/WorkTimeTrackerEntry.h"
#include "qor/ui_kit/QorQtWindowManager.h"

#include <QApplication>
#include <cstdio>
#include <exception>
#include <qcoro/qcorotask.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qor-work-time-tracker"));
    qor::QorQtWindowManager windowManager;
    qor::QorWindowManager::setInstance(&windowManager);

    std::unique_ptr<qor::IApplication> application;
    try {
        application = QCoro::waitFor(qor::WorkTimeTrackerEntry::start());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Start-up failed: %s\n", error.what());
        return 1;
    }
    windowManager.setContent(qor::WorkTimeTrackerApp::root(std::move(application)));
    return QApplication::exec();
}
