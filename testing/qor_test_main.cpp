#include <QApplication>

#include <gtest/gtest.h>

// Tests drive widgets and coroutines, both of which need an application object and its
// event loop on the test's thread.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
