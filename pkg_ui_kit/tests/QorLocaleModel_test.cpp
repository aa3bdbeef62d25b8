#include "qor/ui_kit/localization/QorIntl.h"
#include "qor/ui_kit/localization/QorKitLocalizationsCustom.h"
#include "qor/ui_kit/localization/QorLocaleModel.h"
#include "qor/ui_kit/localization/QorUiText.h"
#include "qor/ui_kit/shell/QorNavigator.h"
#include "qor/ui_kit/shell/QorNavigatorKey.h"
#include "support/ShellFixture.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <qcoro/qcorotask.h>

using namespace qor;
using namespace qor::testing;

namespace {

struct LocaleCase
{
    const char* name;
    QString systemLocale;
    std::optional<QString> cookie;
    bool applicationReachable;
    QString expected;
};

class QorLocaleModelTest : public ::testing::TestWithParam<LocaleCase>
{
protected:
    void SetUp() override { QorIntl::setDefaultLocale(std::nullopt); }
    void TearDown() override
    {
        QorIntl::setDefaultLocale(std::nullopt);
        QorIntl::setPlatformLocaleSource([] { return QLocale::system().name(); });
    }

    // A navigator below the provided application object, registered with the navigator key.
    std::unique_ptr<QWidget> tree(std::shared_ptr<RecordingApplication> application)
    {
        auto* navigator = new QorNavigator({}, &navigatorKey());
        if (!application)
            return std::unique_ptr<QWidget>(navigator);
        return std::unique_ptr<QWidget>(provideShellModels(navigator, application));
    }
};

TEST_P(QorLocaleModelTest, StartDecidesTheLocale)
{
    const auto& param = GetParam();
    QorIntl::setPlatformLocaleSource([system = param.systemLocale] { return system; });
    auto application = std::make_shared<RecordingApplication>();
    if (param.cookie)
        application->cookies["userlocale"] = *param.cookie;
    auto root = tree(param.applicationReachable ? application : nullptr);

    QorLocaleModel model;
    QCoro::waitFor(model.initLocale());

    EXPECT_EQ(model.locale(), param.expected);
    EXPECT_EQ(QorIntl::defaultLocale(), param.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Decisions, QorLocaleModelTest,
    ::testing::Values(LocaleCase{"DutchSystem", "nl_NL", std::nullopt, true, "nl_NL"},
                      LocaleCase{"EnglishSystem", "en_US", std::nullopt, true, "en_US"},
                      LocaleCase{"PosixNameOfEnglishSystem", "en_US.UTF-8", std::nullopt, true, "en_US"},
                      LocaleCase{"GermanSystem", "de_DE", std::nullopt, true, "nl_NL"},
                      LocaleCase{"BritishSystem", "en_GB", std::nullopt, true, "nl_NL"},
                      LocaleCase{"EnglishCookieOnDutchSystem", "nl_NL", "en_US", true, "en_US"},
                      LocaleCase{"FrenchCookie", "en_US", "fr_FR", true, "nl_NL"},
                      LocaleCase{"NoApplicationOnEnglishSystem", "en_US", "en_US", false, "nl_NL"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QorLocaleModelTest, UnreadableCookieKeepsTheLocaleWithinTheSupportedOnes)
{
    QorIntl::setPlatformLocaleSource([] { return QStringLiteral("en_US"); });
    auto application = std::make_shared<RecordingApplication>();
    application->failReads = true;
    auto root = tree(application);

    QorLocaleModel model;
    QCoro::waitFor(model.initLocale());

    // "NO COOKIE": nothing is set, so the end of the start falls back to Dutch.
    EXPECT_EQ(model.locale(), "nl_NL");
}

TEST_F(QorLocaleModelTest, SettingNotifiesAtOnceAndAgainAfterTheMessagesAreLoaded)
{
    QorLocaleModel model;
    model.setLocale("en_US");
    QTest::qWait(0);
    QSignalSpy spy(&model, &QorListenable::notified);

    model.setLocale("de_DE");
    EXPECT_EQ(model.locale(), "nl_NL");
    EXPECT_EQ(spy.count(), 1);
    QTest::qWait(0);
    EXPECT_EQ(spy.count(), 2);

    model.setLocale("nl_NL");
    QTest::qWait(0);
    EXPECT_EQ(spy.count(), 2) << "the same locale notifies nobody";
}

TEST_F(QorLocaleModelTest, PartsOfTheLocaleAndTheSupportedLocales)
{
    QorLocaleModel model;
    model.setLocale("en_US");
    EXPECT_EQ(model.language(), "en");
    EXPECT_EQ(model.country(), "US");
    EXPECT_EQ(model.localeObject(), QLocale(QLocale::English, QLocale::UnitedStates));
    const auto supported = model.supportedLocales();
    ASSERT_EQ(supported.size(), 2u);
    EXPECT_EQ(supported[0].name(), "nl_NL");
    EXPECT_EQ(supported[1].name(), "en_US");
}

TEST(QorUiTextTest, DelegatesServeEnglishAndDutchOnly)
{
    const auto delegate = QorUiText::delegate();
    EXPECT_TRUE(delegate->isSupported(QLocale("en_GB")));
    EXPECT_TRUE(delegate->isSupported(QLocale("nl_BE")));
    EXPECT_FALSE(delegate->isSupported(QLocale("iw")));
    EXPECT_FALSE(QorKitLocalizationsDelegate()->isSupported(QLocale("de_DE")));

    EXPECT_EQ(lookupQorUiText(QLocale("en_US"))->toggleSidebar(), "Toggle sidebar");
    EXPECT_EQ(lookupQorUiText(QLocale("nl_NL"))->toggleSidebar(), "Zijbalk omschakelen");
    EXPECT_EQ(lookupQorKitLocalizations(QLocale("nl_NL"))->licensesTitle(), "Licenties");
    try {
        lookupQorUiText(QLocale("de_DE"));
        FAIL() << "German has no texts";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(QString(error.what())
                        .startsWith("QorUiText.delegate failed to load unsupported locale \"de_DE\"."))
            << error.what();
    }
}

TEST(QorIntlTest, CanonicalizesPlatformLocaleNames)
{
    EXPECT_EQ(QorIntl::canonicalizedLocale("en-US"), "en_US");
    EXPECT_EQ(QorIntl::canonicalizedLocale("nl_nl.UTF-8"), "nl_NL");
    EXPECT_EQ(QorIntl::canonicalizedLocale("de_DE@euro"), "de_DE");
    EXPECT_EQ(QorIntl::canonicalizedLocale("C"), std::nullopt);
    EXPECT_EQ(QorIntl::canonicalizedLocale(""), std::nullopt);
}

} // namespace
