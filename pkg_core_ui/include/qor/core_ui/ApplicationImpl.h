#pragma once

#include "qor/core_ui/IApplication.h"
#include "qor/core_ui/QorKeyValueStore.h"

namespace qor {

// Cookies in one store handle made at start-up.
class ApplicationImpl : public IApplication
{
public:
    explicit ApplicationImpl(QorKeyValueStore store = QorKeyValueStore());

    QCoro::Task<QString> getCookie(const QString& key) override;
    QCoro::Task<> setCookie(const QString& key, const QString& value) override;

private:
    QorKeyValueStore _store;
};

} // namespace qor
