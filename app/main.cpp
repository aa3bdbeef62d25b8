/*
 * Claims the single running instance for the home folder before the event loop starts; a claim
 * that yields an exit code ends the process with it.
 */
#include "qor/app/SingleInstanceGuard.h"
#include "qor/app/WorkTimeTrackerEntry.h"
#include "qor/core/QorPaths.h"
#include "qor/core/QorUnawaited.h"
#include "qor/ui_kit/shell/QorWindowManager.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Declared before the guard, so the guard is destroyed while the application object still
    // exists.
    const std::unique_ptr<QApplication> app = qor::WorkTimeTrackerEntry::createApplication(argc, argv);
    qor::SingleInstanceGuard guard(qor::QorPaths::home());
    if (const auto exitCode = guard.claim())
        return *exitCode;
    QObject::connect(&guard, &qor::SingleInstanceGuard::showRequested,
                     [] { qor::startUnawaited(qor::QorWindowManager::instance().show()); });
    return qor::WorkTimeTrackerEntry::run();
}
