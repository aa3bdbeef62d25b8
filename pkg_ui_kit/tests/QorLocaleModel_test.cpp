/*
 * Checks how the start picks a locale, how a change is announced, and how texts and platform
 * locale names are resolved. The model tests replace the platform locale source and set up a
 * navigator, with or without an application object above it, before the model starts, because the
 * stored cookie is reached through that application. The remaining tests call the text delegates,
 * the lookups and the name canonicalizer directly.
 */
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
using namespace qor::test;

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
    // The default locale and the locale source are shared by the whole process. Without this
    // reset, a later test would start with the last case's values.
    void TearDown() override
    {
        QorIntl::setDefaultLocale(std::nullopt);
        QorIntl::setPlatformLocaleSource([] { return QLocale::system().name(); });
    }

    // A navigator below the provided application object, registered with the navigator key.
    std::unique_ptr<QWidget> tree(std::shared_ptr<RecordingApplication> application)
    {
        auto* navigator = new QorNavigator({}, &navigatorKey());
        // Without an application the navigator itself is the root, so the model finds a navigator
        // but no application object above it.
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
        application->cookies[QStringLiteral("userlocale")] = *param.cookie;
    // The tree has to stay in a variable: as a temporary it would be destroyed, navigator
    // included, before the model starts.
    auto root = tree(param.applicationReachable ? application : nullptr);

    QorLocaleModel model;
    // initLocale is a coroutine. waitFor runs the event loop until it has finished, so the checks
    // below see the final locale and not one from midway.
    QCoro::waitFor(model.initLocale());

    EXPECT_EQ(model.locale(), param.expected);
    EXPECT_EQ(QorIntl::defaultLocale(), param.expected);
}

// A supported cookie wins over the system: en_US on an nl_NL system gives en_US. An unsupported
// one does not fall through to the system: fr_FR on en_US gives nl_NL. System names are
// canonicalized first, so en_US.UTF-8 counts as en_US, and then compared with their region, so
// en_GB ends as nl_NL. Without an application the result is nl_NL even on an en_US system.
INSTANTIATE_TEST_SUITE_P(
    Decisions, QorLocaleModelTest,
    ::testing::Values(
        LocaleCase{"DutchSystem", QStringLiteral("nl_NL"), std::nullopt, true, QStringLiteral("nl_NL")},
        LocaleCase{"EnglishSystem", QStringLiteral("en_US"), std::nullopt, true, QStringLiteral("en_US")},
        LocaleCase{"PosixNameOfEnglishSystem", QStringLiteral("en_US.UTF-8"), std::nullopt, true,
                   QStringLiteral("en_US")},
        LocaleCase{"GermanSystem", QStringLiteral("de_DE"), std::nullopt, true, QStringLiteral("nl_NL")},
        LocaleCase{"BritishSystem", QStringLiteral("en_GB"), std::nullopt, true, QStringLiteral("nl_NL")},
        LocaleCase{"EnglishCookieOnDutchSystem", QStringLiteral("nl_NL"), QStringLiteral("en_US"), true,
                   QStringLiteral("en_US")},
        LocaleCase{"FrenchCookie", QStringLiteral("en_US"), QStringLiteral("fr_FR"), true,
                   QStringLiteral("nl_NL")},
        LocaleCase{"NoApplicationOnEnglishSystem", QStringLiteral("en_US"), QStringLiteral("en_US"), false,
                   QStringLiteral("nl_NL")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QorLocaleModelTest, UnreadableCookieKeepsTheLocaleWithinTheSupportedOnes)
{
    QorIntl::setPlatformLocaleSource([] { return QStringLiteral("en_US"); });
    auto application = std::make_shared<RecordingApplication>();
    // A failing read is not the same as a missing cookie: on this en_US system a missing one would
    // give en_US.
    application->failReads = true;
    auto root = tree(application);

    QorLocaleModel model;
    QCoro::waitFor(model.initLocale());

    // "NO COOKIE": nothing is set, so the end of the start falls back to Dutch.
    EXPECT_EQ(model.locale(), QStringLiteral("nl_NL"));
}

TEST_F(QorLocaleModelTest, ACookieOfAnotherTypeCountsAsNotSet)
{
    QorIntl::setPlatformLocaleSource([] { return QStringLiteral("en_US"); });
    auto application = std::make_shared<RecordingApplication>();
    // The cookie exists but holds an integer, so it is passed over and the system locale decides,
    // where a failed read would have led to Dutch.
    application->storedAsInteger << QStringLiteral("userlocale");
    auto root = tree(application);

    QorLocaleModel model;
    QCoro::waitFor(model.initLocale());

    EXPECT_EQ(model.locale(), QStringLiteral("en_US")) << "the system's, as without a cookie";
}

TEST_F(QorLocaleModelTest, SettingNotifiesAtOnceAndAgainAfterTheMessagesAreLoaded)
{
    QorLocaleModel model;
    // This change and the wait after it use up their notifications before the spy is attached, so
    // the counts below start from zero.
    model.setLocale(QStringLiteral("en_US"));
    QTest::qWait(0);
    QSignalSpy spy(&model, &QorListenable::notified);

    // de_DE is not supported and is replaced by nl_NL. Coming from en_US that is still a change,
    // so one notification is sent within the call and a second once the event loop has run.
    model.setLocale(QStringLiteral("de_DE"));
    EXPECT_EQ(model.locale(), QStringLiteral("nl_NL"));
    EXPECT_EQ(spy.count(), 1);
    QTest::qWait(0);
    EXPECT_EQ(spy.count(), 2);

    model.setLocale(QStringLiteral("nl_NL"));
    QTest::qWait(0);
    EXPECT_EQ(spy.count(), 2) << "the same locale notifies nobody";
}

TEST_F(QorLocaleModelTest, PartsOfTheLocaleAndTheSupportedLocales)
{
    QorLocaleModel model;
    model.setLocale(QStringLiteral("en_US"));
    EXPECT_EQ(model.language(), QStringLiteral("en"));
    EXPECT_EQ(model.country(), QStringLiteral("US"));
    EXPECT_EQ(model.localeObject(), QLocale(QLocale::English, QLocale::UnitedStates));
    const auto supported = model.supportedLocales();
    ASSERT_EQ(supported.size(), 2u);
    EXPECT_EQ(supported[0].name(), QStringLiteral("nl_NL"));
    EXPECT_EQ(supported[1].name(), QStringLiteral("en_US"));
}

TEST(QorUiTextTest, DelegatesServeEnglishAndDutchOnly)
{
    const auto delegate = QorUiText::delegate();
    // The delegate goes by language alone, so en_GB and nl_BE are supported here although the
    // model's start accepts neither region.
    EXPECT_TRUE(delegate->isSupported(QLocale(QStringLiteral("en_GB"))));
    EXPECT_TRUE(delegate->isSupported(QLocale(QStringLiteral("nl_BE"))));
    EXPECT_FALSE(delegate->isSupported(QLocale(QStringLiteral("iw"))));
    EXPECT_FALSE(QorKitLocalizationsDelegate()->isSupported(QLocale(QStringLiteral("de_DE"))));

    EXPECT_EQ(lookupQorUiText(QLocale(QStringLiteral("en_US")))->toggleSidebar(),
              QStringLiteral("Toggle sidebar"));
    EXPECT_EQ(lookupQorUiText(QLocale(QStringLiteral("nl_NL")))->toggleSidebar(),
              QStringLiteral("Zijbalk omschakelen"));
    EXPECT_EQ(lookupQorKitLocalizations(QLocale(QStringLiteral("nl_NL")))->licensesTitle(),
              QStringLiteral("Licenties"));
    try {
        // The lookup throws for a language without texts, so the FAIL below is reached only when
        // it does not. Just the start of the message is compared, which leaves room for further
        // detail after it.
        lookupQorUiText(QLocale(QStringLiteral("de_DE")));
        FAIL() << "German has no texts";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what())
                        .startsWith(QStringLiteral(
                            "QorUiText.delegate failed to load unsupported locale \"de_DE\".")))
            << error.what();
    }
}

TEST(QorIntlTest, CanonicalizesPlatformLocaleNames)
{
    const std::pair<QString, std::optional<QString>> cases[] = {
        {QStringLiteral("en-US"), QStringLiteral("en_US")},
        {QStringLiteral("nl_nl.UTF-8"), QStringLiteral("nl_NL")},
        {QStringLiteral("de_DE@euro"), QStringLiteral("de_DE")},
        {QStringLiteral(" EN-us.utf8@x.y "), QStringLiteral("en_US")},
        {QStringLiteral("sr_Latn_RS"), QStringLiteral("sr_Latn_RS")},
        {QStringLiteral("fil_PH"), QStringLiteral("fil_PH")},
        {QStringLiteral("es_419"), QStringLiteral("es_419")},
        {QStringLiteral("C"), std::nullopt},
        {QStringLiteral(""), std::nullopt},
        {QStringLiteral(".UTF-8"), std::nullopt},
        {QStringLiteral("engl_GB"), std::nullopt},
        {QStringLiteral("e1_GB"), std::nullopt},
        {QStringLiteral("en__GB"), std::nullopt},
        {QStringLiteral("en_"), std::nullopt},
        {QStringLiteral("en_G B"), std::nullopt},
        {QStringLiteral("en\n.UTF-8"), std::nullopt},
        {QStringLiteral("en_US.UTF-8\nde_DE"), std::nullopt},
        {QString::fromUtf8("\xc3\xa9n_US"), std::nullopt},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(QorIntl::canonicalizedLocale(name), expected) << name.toStdString();
}

} // namespace
