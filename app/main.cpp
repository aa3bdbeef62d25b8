#include "qor/app/WorkTimeTrackerEntry.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return qor::WorkTimeTrackerEntry::run();
}
