#include "qor/app/QorAppBinding.h"
#include "qor/app/WorkTimeTrackerEntry.h"
#include "qor/core_ui/ApplicationImpl.h"
#include "qor/ui_kit/shell/QorFakeWindowManager.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <qcoro/qcorotask.h>

using namespace qor;

namespace {

struct GeometryCase
{
    const char* name;
    std::map<QString, QString> cookies;
    QString firstSize;
    QString secondSize;
    QString position;
};

class WorkTimeTrackerEntryTest : public ::testing::TestWithParam<GeometryCase>
{
protected:
    void store(const std::map<QString, QString>& cookies)
    {
        for (const auto& [key, value] : cookies)
            QCoro::waitFor(application.setCookie(key, value));
    }

    QTemporaryDir folder;
    ApplicationImpl application{QorKeyValueStore(folder.filePath("preferences.json"))};
    QorFakeWindowManager windowManager;
};

TEST_F(WorkTimeTrackerEntryTest, FirstStartOpensAtTheDefaultSizeAtTheOrigin)
{
    QCoro::waitFor(WorkTimeTrackerEntry::setUpWindow(application));

    EXPECT_EQ(windowManager.calls(),
              QStringList({"waitUntilReadyToShow(size=455x665)", "show", "focus", "setPosition(0,0)",
                           "setSize(455x665)", "ensureInitialized", "waitUntilReadyToShow(size=none)", "show",
                           "focus", "setSize(455x665)", "setPosition(0,0)"}));
    ASSERT_EQ(windowManager.appliedOptions().size(), 2u);
    for (const auto& options : windowManager.appliedOptions()) {
        EXPECT_EQ(options.title, "Qor - work time tracker");
        EXPECT_FALSE(options.skipTaskbar);
        EXPECT_EQ(options.titleBarStyle, QorTitleBarStyle::normal);
    }
    EXPECT_TRUE(windowManager.isVisible());
}

TEST_P(WorkTimeTrackerEntryTest, TheSecondSetUpRaisesTheStoredSizeToTheLowerBound)
{
    const auto& param = GetParam();
    store(param.cookies);

    QCoro::waitFor(WorkTimeTrackerEntry::setUpWindow(application));

    QStringList sizes = windowManager.calls().filter("setSize");
    QStringList positions = windowManager.calls().filter("setPosition");
    EXPECT_EQ(sizes, QStringList({param.firstSize, param.secondSize}));
    EXPECT_EQ(positions, QStringList({param.position, param.position}));
    EXPECT_EQ(windowManager.calls().filter("waitUntilReadyToShow").front(),
              QString(param.firstSize).replace("setSize(", "waitUntilReadyToShow(size="));
}

INSTANTIATE_TEST_SUITE_P(
    StoredGeometry, WorkTimeTrackerEntryTest,
    ::testing::Values(
        GeometryCase{"Nothing", {}, "setSize(455x665)", "setSize(455x665)", "setPosition(0,0)"},
        GeometryCase{"TooSmall",
                     {{"window.width", "300"}, {"window.height", "400"}},
                     "setSize(300x400)",
                     "setSize(455x665)",
                     "setPosition(0,0)"},
        GeometryCase{
            "LargeAndPlaced",
            {{"window.width", "1200"}, {"window.height", "900"}, {"window.dx", "100"}, {"window.dy", "50"}},
            "setSize(1200x900)",
            "setSize(1200x900)",
            "setPosition(100,50)"},
        GeometryCase{
            "WidthNotANumber",
            {{"window.width", "abc"}, {"window.height", "700"}, {"window.dx", "-12"}, {"window.dy", "x"}},
            "setSize(455x700)",
            "setSize(455x700)",
            "setPosition(-12,0)"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
