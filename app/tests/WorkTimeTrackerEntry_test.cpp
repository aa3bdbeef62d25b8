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
    ApplicationImpl application{QorKeyValueStore(folder.filePath(QStringLiteral("preferences.json")))};
    QorFakeWindowManager windowManager;
};

TEST_F(WorkTimeTrackerEntryTest, FirstStartOpensAtTheDefaultSizeAtTheOrigin)
{
    QCoro::waitFor(WorkTimeTrackerEntry::setUpWindow(application));

    EXPECT_EQ(windowManager.calls(),
              QStringList({QStringLiteral("waitUntilReadyToShow(size=455x665)"), QStringLiteral("show"),
                           QStringLiteral("focus"), QStringLiteral("setPosition(0,0)"),
                           QStringLiteral("setSize(455x665)"), QStringLiteral("ensureInitialized"),
                           QStringLiteral("waitUntilReadyToShow(size=none)"), QStringLiteral("show"),
                           QStringLiteral("focus"), QStringLiteral("setSize(455x665)"),
                           QStringLiteral("setPosition(0,0)")}));
    ASSERT_EQ(windowManager.appliedOptions().size(), 2u);
    for (const auto& options : windowManager.appliedOptions()) {
        EXPECT_EQ(options.title, QStringLiteral("Qor - work time tracker"));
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

    QStringList sizes = windowManager.calls().filter(QStringLiteral("setSize"));
    QStringList positions = windowManager.calls().filter(QStringLiteral("setPosition"));
    EXPECT_EQ(sizes, QStringList({param.firstSize, param.secondSize}));
    EXPECT_EQ(positions, QStringList({param.position, param.position}));
    EXPECT_EQ(windowManager.calls().filter(QStringLiteral("waitUntilReadyToShow")).front(),
              QString(param.firstSize)
                  .replace(QStringLiteral("setSize("), QStringLiteral("waitUntilReadyToShow(size=")));
}

INSTANTIATE_TEST_SUITE_P(
    StoredGeometry, WorkTimeTrackerEntryTest,
    ::testing::Values(GeometryCase{"Nothing",
                                   {},
                                   QStringLiteral("setSize(455x665)"),
                                   QStringLiteral("setSize(455x665)"),
                                   QStringLiteral("setPosition(0,0)")},
                      GeometryCase{"TooSmall",
                                   {{QStringLiteral("window.width"), QStringLiteral("300")},
                                    {QStringLiteral("window.height"), QStringLiteral("400")}},
                                   QStringLiteral("setSize(300x400)"),
                                   QStringLiteral("setSize(455x665)"),
                                   QStringLiteral("setPosition(0,0)")},
                      GeometryCase{"LargeAndPlaced",
                                   {{QStringLiteral("window.width"), QStringLiteral("1200")},
                                    {QStringLiteral("window.height"), QStringLiteral("900")},
                                    {QStringLiteral("window.dx"), QStringLiteral("100")},
                                    {QStringLiteral("window.dy"), QStringLiteral("50")}},
                                   QStringLiteral("setSize(1200x900)"),
                                   QStringLiteral("setSize(1200x900)"),
                                   QStringLiteral("setPosition(100,50)")},
                      GeometryCase{"WidthNotANumber",
                                   {{QStringLiteral("window.width"), QStringLiteral("abc")},
                                    {QStringLiteral("window.height"), QStringLiteral("700")},
                                    {QStringLiteral("window.dx"), QStringLiteral("-12")},
                                    {QStringLiteral("window.dy"), QStringLiteral("x")}},
                                   QStringLiteral("setSize(455x700)"),
                                   QStringLiteral("setSize(455x700)"),
                                   QStringLiteral("setPosition(-12,0)")}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
