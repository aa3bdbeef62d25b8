#include "QorTestPrinters.h"
#include "qor/app/WorkTimeTrackerEntry.h"
#include "qor/state/QorProvider.h"
#include "qor/ui_kit/controls/QorText.h"
#include "qor/ui_kit/localization/QorIntl.h"
#include "qor/ui_kit/localization/QorLocaleModel.h"
#include "qor/ui_kit/localization/QorLocalizations.h"
#include "qor/ui_kit/shell/QorApp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>

using namespace qor;

namespace {

constexpr int kPatienceMs = 10000;

// The application started as main() starts it, with its own preferences folder.
class WorkTimeTrackerRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        _previousConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        QorIntl::setDefaultLocale(std::nullopt);
    }

    void TearDown() override
    {
        qputenv("XDG_CONFIG_HOME", _previousConfig);
        QorIntl::setDefaultLocale(std::nullopt);
        QorIntl::setPlatformLocaleSource([] { return QLocale::system().name(); });
    }

    QString preferencesPath() const
    {
        return config.filePath(QStringLiteral("qor-work-time-tracker/preferences.json"));
    }

    void storeCookies(const std::map<QString, QString>& cookies) const
    {
        QJsonObject object;
        for (const auto& [key, value] : cookies)
            object.insert(key, value);
        QDir().mkpath(QFileInfo(preferencesPath()).absolutePath());
        QFile file(preferencesPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(object).toJson());
    }

    // What a restart would read.
    QString storedCookie(const QString& key) const
    {
        QFile file(preferencesPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object().value(key).toString();
    }

    bool cookiesBecome(const std::map<QString, QString>& expected) const
    {
        return QTest::qWaitFor(
            [&] {
                for (const auto& [key, value] : expected) {
                    if (storedCookie(key) != value)
                        return false;
                }
                return true;
            },
            kPatienceMs);
    }

    // Runs the entry; once the frame is in its window, `probe` looks at it from the event loop,
    // and then the window system asks the window to close. Gives the exit code.
    static int runWith(const std::function<void(QWidget* window, QorApp* frame)>& probe)
    {
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // The entry's own start-up may turn the event loop before the frame exists.
            QWidget* window = mainWindow();
            QorApp* frame = window ? window->findChild<QorApp*>() : nullptr;
            if (!frame || !frame->isVisible())
                return;
            poll.stop();
            probe(window, frame);
            window->windowHandle()->close();
        });
        poll.start(10);
        return WorkTimeTrackerEntry::run();
    }

    static QWidget* mainWindow()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->windowTitle() == QLatin1String("Qor - work time tracker"))
                return widget;
        }
        return nullptr;
    }

    QTemporaryDir config;

private:
    QByteArray _previousConfig;
};

TEST_F(WorkTimeTrackerRunTest, RestoresTheWindowAndStoresWhatTheUserChangesAfterwards)
{
    // Too small: start-up raises it to the lower bound, and that is not the user's doing.
    storeCookies({{QStringLiteral("window.width"), QStringLiteral("300")},
                  {QStringLiteral("window.height"), QStringLiteral("400")},
                  {QStringLiteral("window.dx"), QStringLiteral("100")},
                  {QStringLiteral("window.dy"), QStringLiteral("50")}});

    const int exitCode = runWith([&](QWidget* window, QorApp*) {
        EXPECT_EQ(window->size(), QSize(455, 665));
        EXPECT_EQ(window->pos(), QPoint(100, 50));

        // The user moves the window first, then resizes it.
        window->move(40, 30);
        ASSERT_TRUE(cookiesBecome({{QStringLiteral("window.dx"), QStringLiteral("40")},
                                   {QStringLiteral("window.dy"), QStringLiteral("30")}}));
        // The size store waits a fifth of the position's: the restore's resize would be in by now.
        EXPECT_EQ(storedCookie(QStringLiteral("window.width")), QStringLiteral("300"));
        EXPECT_EQ(storedCookie(QStringLiteral("window.height")), QStringLiteral("400"));

        window->resize(700, 720);
        window->resize(701, 721);
        ASSERT_TRUE(cookiesBecome({{QStringLiteral("window.width"), QStringLiteral("701")},
                                   {QStringLiteral("window.height"), QStringLiteral("721")}}));
    });

    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(mainWindow(), nullptr) << "the close request ends the application";
    EXPECT_EQ(storedCookie(QStringLiteral("window.dx")), QStringLiteral("40"));
}

TEST_F(WorkTimeTrackerRunTest, TheNextStartOpensWhereTheLastOneWasLeft)
{
    // Within the test platform's 800 x 800 screen.
    runWith([&](QWidget* window, QorApp*) {
        window->resize(700, 710);
        window->move(41, 31);
        ASSERT_TRUE(cookiesBecome({{QStringLiteral("window.width"), QStringLiteral("700")},
                                   {QStringLiteral("window.height"), QStringLiteral("710")},
                                   {QStringLiteral("window.dx"), QStringLiteral("41")},
                                   {QStringLiteral("window.dy"), QStringLiteral("31")}}));
    });

    runWith([](QWidget* window, QorApp*) {
        EXPECT_EQ(window->size(), QSize(700, 710));
        EXPECT_EQ(window->pos(), QPoint(41, 31));
    });
}

TEST_F(WorkTimeTrackerRunTest, AWindowStoredOutOfSightOpensOnTheScreen)
{
    // Larger than any screen, and where a monitor that is gone used to be.
    storeCookies({{QStringLiteral("window.width"), QStringLiteral("99999999")},
                  {QStringLiteral("window.height"), QStringLiteral("99999999")},
                  {QStringLiteral("window.dx"), QStringLiteral("-5000")},
                  {QStringLiteral("window.dy"), QStringLiteral("-5000")}});

    runWith([](QWidget* window, QorApp*) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_EQ(window->size(), screen.size().expandedTo(QSize(455, 665)));
        EXPECT_EQ(window->pos(), screen.topLeft());
    });
}

// Notes what the main screen looks like at its first paint, before anything can correct it.
class FirstPaintProbe : public QObject
{
public:
    bool seen = false;
    QString notice;
    bool noticeFits = false;
    int scaffoldWidth = 0;
    int windowWidth = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen && event->type() == QEvent::Paint && watched->objectName() == QLatin1String("timerCard")) {
            seen = true;
            const QWidget* window = static_cast<QWidget*>(watched)->window();
            const auto* text = window->findChild<QorText*>(QStringLiteral("withoutMultipress"));
            notice = text->text();
            noticeFits = text->width() >= text->sizeHint().width();
            scaffoldWidth = window->findChild<QWidget*>(QStringLiteral("screenScaffold"))->width();
            windowWidth = window->width();
        }
        return false;
    }
};

// What a user sees first stays: the screen is first painted in the user's language, which is
// settled from the event loop after the window gets its content, with its texts measured in that
// language and laid out at the window's size.
TEST_F(WorkTimeTrackerRunTest, TheFirstPaintShowsTheSettledLanguageAndLayout)
{
    QorIntl::setPlatformLocaleSource([] { return QStringLiteral("en_US"); });
    FirstPaintProbe first;
    qApp->installEventFilter(&first);
    runWith([&first](QWidget*, QorApp*) { EXPECT_TRUE(QTest::qWaitFor([&first] { return first.seen; })); });
    qApp->removeEventFilter(&first);

    ASSERT_TRUE(first.seen);
    EXPECT_EQ(first.notice, QStringLiteral("The timer runs without MultiPress"));
    EXPECT_TRUE(first.noticeFits);
    EXPECT_EQ(first.scaffoldWidth, first.windowWidth);
}

struct LocaleCase
{
    const char* name;
    QString systemLocale;
    std::optional<QString> cookie;
    QString expected;
};

class WorkTimeTrackerRunLocaleTest : public WorkTimeTrackerRunTest,
                                     public ::testing::WithParamInterface<LocaleCase>
{
};

TEST_P(WorkTimeTrackerRunLocaleTest, TheStoredChoiceWinsThenTheSystemsThenDutch)
{
    const LocaleCase& param = GetParam();
    QorIntl::setPlatformLocaleSource([system = param.systemLocale] { return system; });
    if (param.cookie)
        storeCookies({{QStringLiteral("userlocale"), *param.cookie}});

    runWith([&](QWidget*, QorApp* frame) {
        // Decided once the default locale is set; the frame follows on its next rebuild.
        const bool settled = QTest::qWaitFor(
            [&] {
                return QorIntl::defaultLocale() == param.expected &&
                       frame->localizations()->locale() == QLocale(param.expected);
            },
            kPatienceMs);
        EXPECT_TRUE(settled) << "default locale "
                             << QorIntl::defaultLocale().value_or(QStringLiteral("unset")).toStdString();
        EXPECT_EQ(QorProvider<QorLocaleModel>::maybeOf(frame)->locale(), param.expected);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Starts, WorkTimeTrackerRunLocaleTest,
    ::testing::Values(
        LocaleCase{"DutchSystem", QStringLiteral("nl_NL"), std::nullopt, QStringLiteral("nl_NL")},
        LocaleCase{"EnglishSystem", QStringLiteral("en_US"), std::nullopt, QStringLiteral("en_US")},
        LocaleCase{"GermanSystem", QStringLiteral("de_DE"), std::nullopt, QStringLiteral("nl_NL")},
        LocaleCase{"BritishSystem", QStringLiteral("en_GB"), std::nullopt, QStringLiteral("nl_NL")},
        // LANG=C, POSIX or unset: Qt names the locale "C", no language of ours.
        LocaleCase{"PosixSystem", QStringLiteral("C"), std::nullopt, QStringLiteral("nl_NL")},
        LocaleCase{"EnglishCookieOnDutchSystem", QStringLiteral("nl_NL"), QStringLiteral("en_US"),
                   QStringLiteral("en_US")},
        LocaleCase{"DutchCookieOnEnglishSystem", QStringLiteral("en_US"), QStringLiteral("nl_NL"),
                   QStringLiteral("nl_NL")},
        LocaleCase{"FrenchCookieOnEnglishSystem", QStringLiteral("en_US"), QStringLiteral("fr_FR"),
                   QStringLiteral("nl_NL")},
        LocaleCase{"EmptyCookieOnEnglishSystem", QStringLiteral("en_US"), QStringLiteral(""),
                   QStringLiteral("en_US")}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
