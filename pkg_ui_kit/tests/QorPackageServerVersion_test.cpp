#include "QorTestWaits.h"
#include "qor/state/QorBareLayout.h"
#include "qor/ui_kit/controls/QorBlinkText.h"
#include "qor/ui_kit/controls/QorButton.h"
#include "qor/ui_kit/controls/QorKitButton.h"
#include "qor/ui_kit/controls/QorText.h"
#include "qor/ui_kit/localization/QorUiText.h"
#include "qor/ui_kit/shell/QorApp.h"
#include "qor/ui_kit/shell/QorNavigator.h"
#include "qor/ui_kit/theme/QorTypography.h"
#include "qor/ui_kit/version/QorBuildVersionText.h"
#include "qor/ui_kit/version/QorPackageServerVersion.h"
#include "support/PackageServerFixture.h"
#include "support/QorFakeWindowManager.h"
#include "support/ShellFixture.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace qor {
namespace {

TEST_F(PackageServerVersionTest, ClickOpensThePackagePage)
{
    server.settings().packageName = QStringLiteral("unknown");
    offer(QStringLiteral("unknown_0.0.4_%1.deb").arg(debianArchitecture()));
    QorPackageServerVersion control(options(1ms));
    control.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return control.findChild<QorBlinkText*>() != nullptr; }, 5000));
    auto* link = control.findChild<QorBlinkText*>();
    EXPECT_EQ(link->text(), QStringLiteral("Download 0.0.4"));
    // The kit's text, as the rest of the footer, not the system font.
    EXPECT_EQ(link->textFont().family(), QorTypography::kSansFamily);
    EXPECT_EQ(link->textFont().pixelSize(), 12);
    EXPECT_EQ(control.findChild<QorButton*>()->kitButton()->accessibleName(),
              QStringLiteral("Download 0.0.4"));
    QTest::mouseClick(control.findChild<QorButton*>()->kitButton(), Qt::LeftButton);
    ASSERT_TRUE(test::eventually([&] { return !opened.isEmpty(); }));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front(), QUrl(server.baseUrl() + QStringLiteral("/packages/unknown")));
    // The check ends with its usage report; its reply needs a moment to reach the check.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !server.usageReports().isEmpty(); }, 5000));
    QTest::qWait(50);
}

// The delay is shortened from its 5 s default; what matters is that it is cut short.
TEST_F(PackageServerVersionTest, NothingIsSentWhenTheControlGoesAwayBeforeTheDelay)
{
    bool checked = false;
    auto watched = options(100ms);
    watched.baseUrl = [&] {
        checked = true;
        return server.baseUrl();
    };
    {
        QorPackageServerVersion control(watched);
        control.show(); // schedules the check
    }
    ASSERT_TRUE(test::runPast(100ms));
    EXPECT_FALSE(checked);
    EXPECT_TRUE(server.requests().isEmpty());
}

// The main screen's footer at the narrowest window: with the link it stays one line, and the
// separator before the link sits on the middle of the text.
TEST_F(PackageServerVersionTest, FooterWithTheLinkStaysOneLineAtTheNarrowestWindow)
{
    offer(packageFile(QStringLiteral("0.0.4")));
    auto* footer = new QWidget;
    auto* row = bareRow(footer);
    row->setContentsMargins(20, 5, 20, 5);
    row->addStretch();
    row->addWidget(new QorBuildVersionText);
    auto* check = new QorProvider<QorPackageServerVersionCheck>(
        [this](QWidget*) { return std::make_unique<QorPackageServerVersionCheck>(options(1ms)); }, {},
        footer);
    auto* version = new QorProvider<QorBuildVersion>([](QWidget*) { return kBuild; }, {}, check);
    const std::unique_ptr<QWidget> root(test::provideShellModels(version, nullptr));
    root->setFixedWidth(455);
    root->show();
    ASSERT_TRUE(test::eventually([&] { return footer->findChild<QorBlinkText*>() != nullptr; }));
    QTest::qWait(0);

    auto* text = footer->findChild<QorText*>(QStringLiteral("buildVersion.text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(footer->width(), 455);
    const int line = QFontMetrics(text->effectiveStyle().applyTo(text->font())).height();
    EXPECT_LE(text->height(), line + 1) << text->text().toStdString();
    // No second line anywhere: the row is as tall as the link's button.
    const int button = footer->findChild<QorKitButton*>()->sizeHint().height();
    EXPECT_LE(footer->height(), std::max(line, button) + 10);
    EXPECT_EQ(text->toolTip(), QorBuildVersionText::textOf(kBuild));
    const QList<QorText*> texts = footer->findChildren<QorText*>();
    const auto separator = std::find_if(texts.begin(), texts.end(),
                                        [](QorText* t) { return t->text() == QStringLiteral(" • "); });
    ASSERT_NE(separator, texts.end());
    const auto middle = [footer](QWidget* widget) {
        return widget->mapTo(footer, QPointF(widget->rect().center()) + QPointF(0.5, 0.5)).y();
    };
    // Where the bullet is drawn, not where its box is: it sat near the top of a box as tall as
    // the link's button.
    QImage image(footer->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    footer->render(&image);
    const QRect box((*separator)->mapTo(footer, QPoint()), (*separator)->size());
    const QRgb background = image.pixel(box.topLeft());
    int top = box.bottom();
    int bottom = box.top();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (image.pixel(x, y) != background) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_LE(top, bottom) << "the separator draws nothing";
    EXPECT_NEAR((top + bottom + 1) / 2.0, middle(text), 2.0);
    EXPECT_NEAR(middle(footer->findChild<QorBlinkText*>()), middle(text), 1.0);
}

// The main screen's footer and About's each show the result of the run's one check: opening
// About again asks the server nothing and reports nothing.
TEST_F(PackageServerVersionTest, OneCheckAndReportPerRunHoweverOftenAboutIsOpened)
{
    offer(packageFile(QStringLiteral("0.0.4")));
    const QorFakeWindowManager windowManager;
    auto* home = new QWidget;
    auto* frame = new QorApp(QStringLiteral("Qor"), home, {QorUiText::delegate()});
    auto* check = new QorProvider<QorPackageServerVersionCheck>(
        [this](QWidget*) { return std::make_unique<QorPackageServerVersionCheck>(options(1ms)); }, {}, frame);
    auto* version = new QorProvider<QorBuildVersion>([](QWidget*) { return kBuild; }, {}, check);
    const std::unique_ptr<QWidget> root(test::provideShellModels(version, nullptr));
    root->resize(500, 700);
    root->show();
    // The main screen's footer, once the shared objects are above it.
    bareRow(home)->addWidget(new QorBuildVersionText);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.usageReports().isEmpty(); }, 5000));
    ASSERT_NE(home->findChild<QorBlinkText*>(), nullptr);

    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        frame->showAbout();
        ASSERT_TRUE(test::eventually([&] {
            return frame->navigator()->currentRouteName() == QLatin1String("/about") &&
                   frame->navigator()->currentPage()->findChild<QorBlinkText*>() != nullptr;
        }));
        EXPECT_EQ(frame->navigator()->currentPage()->findChild<QorBlinkText*>()->text(),
                  QStringLiteral("Download 0.0.4"));
        frame->navigator()->pop();
        ASSERT_TRUE(test::runPast(20ms));
    }
    EXPECT_EQ(server.usageReports().size(), 1);
    EXPECT_EQ(server.requests().filter(QStringLiteral("GET /api/packages/")).size(), 1)
        << server.requests().join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace qor
