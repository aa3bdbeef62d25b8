/*
 * Gives shell tests an in-memory cookie store and the chain of providers that views look their
 * models up in. provideShellModels wraps the child from the inside out, each new provider taking
 * the previous one as its child, and returns the outermost. The store is shared with the test,
 * which can preset cookies or failures and read the recorded writes afterwards.
 */
#pragma once

#include "qor/core_ui/IApplication.h"
#include "qor/core_ui/QorPreferenceTypeError.h"
#include "qor/state/QorProvider.h"
#include "qor/ui_kit/localization/QorLocaleModel.h"
#include "qor/ui_kit/shell/QorScaffoldModel.h"
#include "qor/ui_kit/theme/QorCustomerSchemeModel.h"
#include "qor/ui_kit/theme/QorCustomerThemeModel.h"
#include "qor/ui_kit/theme/QorDarkModeModel.h"

#include <QStringList>
#include <QWidget>
#include <map>
#include <memory>
#include <stdexcept>

namespace qor::test {

// Cookies in memory, every write recorded; reads fail while `failReads` is set, and a key in
// `storedAsInteger` reads as a value of another type does.
class RecordingApplication : public IApplication
{
public:
    QCoro::Task<QString> getCookie(const QString& key) override
    {
        // Thrown inside a coroutine, so the error reaches whoever awaits the task, not the plain
        // call. failReads is checked first and wins over storedAsInteger.
        if (failReads)
            throw std::runtime_error("store unavailable");
        if (storedAsInteger.contains(key))
            throw QorPreferenceTypeError(key, QStringLiteral("integer"), QStringLiteral("text"));
        const auto it = cookies.find(key);
        // An unknown key reads as a null QString, not as an error.
        co_return it == cookies.end() ? QString() : it->second;
    }

    QCoro::Task<> setCookie(const QString& key, const QString& value) override
    {
        // Repeated writes are all listed while the map keeps the last value: a=1 followed by a=2
        // leaves two entries here and 2 in cookies.
        writes << key + QStringLiteral("=") + value;
        cookies[key] = value;
        co_return;
    }

    std::map<QString, QString> cookies;
    QStringList writes;
    bool failReads = false;
    QStringList storedAsInteger;
};

// The shared models the shell's views read, provided above `child`, outermost first.
// `application` may be null: then no IApplication is provided.
inline QWidget* provideShellModels(QWidget* child, std::shared_ptr<RecordingApplication> application)
{
    QWidget* top = child;
    // The innermost provider, because its model is built from the theme and scheme models found
    // above it. Both lookups are dereferenced, so those providers must stay further out, and the
    // factory has to run after the chain below is complete.
    auto* scaffoldModel = new QorProvider<QorScaffoldModel>(
        [](QWidget* position) {
            return std::make_unique<QorScaffoldModel>(
                *QorProvider<QorCustomerThemeModel>::maybeOf(position),
                *QorProvider<QorCustomerSchemeModel>::maybeOf(position));
        },
        {}, top);
    auto* locale = new QorProvider<QorLocaleModel>(
        [](QWidget*) { return std::make_unique<QorLocaleModel>(); }, {}, scaffoldModel);
    auto* darkMode = new QorProvider<QorDarkModeModel>(
        [](QWidget*) { return std::make_unique<QorDarkModeModel>(); }, {}, locale);
    auto* scheme = new QorProvider<QorCustomerSchemeModel>(
        [](QWidget*) { return std::make_unique<QorCustomerSchemeModel>(); }, {}, darkMode);
    top = new QorProvider<QorCustomerThemeModel>(
        [](QWidget*) { return std::make_unique<QorCustomerThemeModel>(); }, {}, scheme);
    if (application) {
        // Added last and so outside every model provider. When application is null, the theme
        // provider is the top.
        top = new QorProvider<IApplication>(
            [application](QWidget*) -> std::unique_ptr<IApplication> {
                // The test keeps the object; the provider gets a forwarding handle.
                struct Forward : IApplication
                {
                    // Shared ownership keeps the store alive as long as this handle, even if the
                    // test drops its own pointer first.
                    std::shared_ptr<RecordingApplication> target;
                    QCoro::Task<QString> getCookie(const QString& key) override
                    {
                        // Awaiting the store passes on its exceptions as well as its value.
                        co_return co_await target->getCookie(key);
                    }
                    QCoro::Task<> setCookie(const QString& key, const QString& value) override
                    {
                        co_await target->setCookie(key, value);
                    }
                };
                auto forward = std::make_unique<Forward>();
                forward->target = application;
                return forward;
            },
            {}, top);
    }
    return top;
}

} // namespace qor::test
