#pragma once

#include "qor/core/QorLogger.h"

#include <QString>
#include <optional>
#include <source_location>

namespace qor {

// Tracing operations for a class: each message is prefixed with the calling function's
// qualified name, "Class.function" (namespaces dropped, also inside coroutines and lambdas).
class QorTracerMixin
{
public:
    // "Class.function" of a compiler function signature such as
    // "QCoro::Task<void> qor::Foo::_bar(int)" or a coroutine's "void qor::Foo::_bar(...Frame*)".
    static QString contextOf(const char* functionSignature);

protected:
    void trace(QorLogger& logger, std::optional<QString> message = std::nullopt,
               std::source_location location = std::source_location::current()) const;
    void info(QorLogger& logger, const QString& message,
              std::source_location location = std::source_location::current()) const;
    void error(QorLogger& logger, const QString& message,
               std::source_location location = std::source_location::current()) const;

    ~QorTracerMixin() = default;
};

} // namespace qor
