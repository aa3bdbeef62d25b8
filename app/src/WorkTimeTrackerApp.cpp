/*
 * Builds the widget tree of the application: shared objects on the outside, the frame with the
 * timer screen inside. root() puts a new WorkTimeTrackerApp under a multi-provider that registers
 * the application and the theme, scheme, locale and other models. The widget's consumer needs
 * IApplication and the theme model from the providers above it, so it is not built to stand alone.
 * The locale provider starts a coroutine that calls onSettled at its end, which tells the caller
 * that the first stable frame is due.
 */
#include "qor/app/WorkTimeTrackerApp.h"

#include "qor/app/QorAppBinding.h"
#include "qor/app/WorkTimeTrackerScreen.h"
#include "qor/core/QorBuildVersion.h"
#include "qor/core/QorNextTurn.h"
#include "qor/core/QorUnawaited.h"
#include "qor/state/QorBareLayout.h"
#include "qor/state/QorConsumer.h"
#include "qor/state/QorMultiProvider.h"
#include "qor/state/QorProvider.h"
#include "qor/ui_kit/layout/QorMinSizeContainer.h"
#include "qor/ui_kit/localization/QorLocaleModel.h"
#include "qor/ui_kit/localization/QorUiText.h"
#include "qor/ui_kit/shell/QorApp.h"
#include "qor/ui_kit/shell/QorScaffoldModel.h"
#include "qor/ui_kit/theme/QorBusyModel.h"
#include "qor/ui_kit/theme/QorCustomerSchemeModel.h"
#include "qor/ui_kit/theme/QorCustomerSchemes.h"
#include "qor/ui_kit/theme/QorCustomerThemeModel.h"
#include "qor/ui_kit/theme/QorDarkModeModel.h"
#include "qor/ui_kit/theme/QorViewContext.h"
#include "qor/ui_kit/version/QorPackageServerVersionCheck.h"

#include <QPointer>
#include <QScopeGuard>
#include <QUuid>
#include <QVBoxLayout>

namespace qor {

namespace {

// Hands an object made before the tree to the provider that owns it from then on.
template <class T> auto handOver(std::unique_ptr<T> object)
{
    // A unique_ptr cannot be copied, so it sits in a shared holder that keeps the lambda copyable.
    // The first call moves the object out; a second call would return null.
    return [holder = std::make_shared<std::unique_ptr<T>>(std::move(object))](QWidget*) {
        return std::move(*holder);
    };
}

// The locale model decides a turn of the event loop after the tree is set up, and the frame
// applies its decision a turn later: then the root has settled.
QCoro::Task<> initLocale(QorLocaleModel& model, std::function<void()> onSettled)
{
    // The guard runs on every way out of the coroutine, so onSettled is called even when
    // initLocale() throws.
    const auto settled = qScopeGuard([onSettled = std::move(onSettled)] {
        if (onSettled)
            onSettled();
    });
    co_await model.initLocale();
    co_await QorNextTurn{};
}

// Not a capturing coroutine lambda: GCC 12 destroys those twice when they are awaited.
QCoro::Task<> prepareToClose(QPointer<WorkTimeTrackerScreen> screen)
{
    if (screen)
        co_await screen->prepareToClose();
}

} // namespace

WorkTimeTrackerApp::WorkTimeTrackerApp(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WorkTimeTrackerApp"));
    // The frame is made once and kept when the theme model asks for a rebuild.
    auto frame = std::make_shared<QPointer<QorApp>>();
    auto* consumer = new QorConsumer2<IApplication, QorCustomerThemeModel>(
        [frame](QWidget*, IApplication&, QorCustomerThemeModel&, QWidget*) -> QWidget* {
            // The QPointer is shared by all calls of the builder and clears itself when the frame
            // is destroyed, so a new frame is made only when none is alive.
            if (!*frame) {
                auto* screen = new WorkTimeTrackerScreen;
                auto* home = new QorMinSizeContainer(screen, QorAppBinding::kMinimumSize.width(),
                                                     QorAppBinding::kMinimumSize.height(),
                                                     QStringLiteral("minSizeContainer"));
                *frame = new QorApp(QorAppBinding::kTitle, home,
                                    {QorUiText::delegate(), QorAppBinding::translations()},
                                    QorCustomerTheme::neutral);
                (*frame)->setCloseGuard([screen = QPointer(screen)] { return prepareToClose(screen); });
            }
            return frame->data();
        });
    auto* layout = bareColumn(this);
    layout->addWidget(consumer);
}

// Searches the whole subtree for the frame; the result is null as long as the consumer has not
// built one.
QorApp* WorkTimeTrackerApp::frame() const
{
    return findChild<QorApp*>();
}

QWidget* WorkTimeTrackerApp::root(std::unique_ptr<IApplication> application, std::function<void()> onSettled)
{
    return withSharedObjects(std::move(application), new WorkTimeTrackerApp, std::move(onSettled));
}

QWidget* WorkTimeTrackerApp::withSharedObjects(std::unique_ptr<IApplication> application, QWidget* view,
                                               std::function<void()> onSettled)
{
    auto themeModel = std::make_unique<QorCustomerThemeModel>(QorCustomerTheme::neutral);
    auto schemeModel = std::make_unique<QorCustomerSchemeModel>(QorCustomerSchemes::_schemeNeutral());
    // Taken before the unique_ptrs are moved away. Moving the owner leaves the object where it is,
    // so the pointers stay good for as long as the providers keep the two models; the scaffold
    // model is made from them further down.
    QorCustomerThemeModel* theme = themeModel.get();
    QorCustomerSchemeModel* scheme = schemeModel.get();

    std::vector<QorProviderBase*> registrations{
        new QorProvider<IApplication>(handOver(std::move(application))),
        new QorProvider<QorCustomerThemeModel>(handOver(std::move(themeModel))),
        new QorProvider<QorCustomerSchemeModel>(handOver(std::move(schemeModel))),
        new QorProvider<QorDarkModeModel>(
            [](QWidget*) { return std::make_unique<QorDarkModeModel>(ThemeMode::light); }),
        new QorProvider<QorLocaleModel>([](QWidget*) { return std::make_unique<QorLocaleModel>(); },
                                        [onSettled = std::move(onSettled)](QorLocaleModel& model) {
                                            // The lambda is not mutable, so onSettled is copied
                                            // into the coroutine, which then owns its callback.
                                            // The model goes in by reference and must live until
                                            // the coroutine ends.
                                            startUnawaited(initLocale(model, onSettled));
                                        }),
        new QorProvider<QorBusyModel>([](QWidget*) { return std::make_unique<QorBusyModel>(); }),
        new QorProvider<QorViewContext>([](QWidget*) { return QorViewContext::app; }),
        new QorProvider<QorScaffoldModel>(
            [theme, scheme](QWidget*) { return std::make_unique<QorScaffoldModel>(*theme, *scheme); },
            [](QorScaffoldModel& model) { startUnawaited(model.load()); }),
        new QorProvider<QorBuildVersion>([](QWidget*) { return QorBuildVersion::current(); }),
        // One update check and usage report per run, whichever footers show its result.
        new QorProvider<QorPackageServerVersionCheck>(
            [](QWidget*) { return std::make_unique<QorPackageServerVersionCheck>(); }),
    };
    // A fresh random id for each call, so two trees in one process do not share one.
    return new QorMultiProvider(QUuid::createUuid().toString(QUuid::WithoutBraces), std::move(registrations),
                                view);
}

} // namespace qor
