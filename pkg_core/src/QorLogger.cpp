/*
 * Hands messages from named loggers to one process-wide listener, dropping those below a fixed
 * threshold. named() makes each logger on first use and returns the same one from then on.
 */
#include "qor/core/QorLogger.h"

#include "qor/core/QorDebugPrint.h"

#include <map>
#include <memory>

namespace qor {

namespace {

// Nothing in the application changes the root threshold.
constexpr QorLogLevel kRootThreshold = QorLogLevel::INFO;

QorLogListener& rootListener()
{
    static QorLogListener listener;
    return listener;
}

} // namespace

QorLogger& QorLogger::named(const QString& name)
{
    static std::map<QString, std::unique_ptr<QorLogger>> loggers;
    // A new name gets a null pointer here, filled just below. Adding names never moves the
    // loggers, so references handed out stay valid.
    auto& logger = loggers[name];
    if (!logger)
        logger.reset(new QorLogger(name));
    return *logger;
}

bool QorLogger::isLoggable(QorLogLevel level) const
{
    return static_cast<int>(level) >= static_cast<int>(kRootThreshold);
}

void QorLogger::log(QorLogLevel level, const QString& message) const
{
    if (!isLoggable(level))
        return;
    // Without a listener the record is dropped.
    if (const auto& listener = rootListener())
        listener(QorLogRecord{level, message, _name});
}

QorLogListener setRootLogListener(QorLogListener listener)
{
    // The former listener goes back to the caller, who can restore it later.
    return std::exchange(rootListener(), std::move(listener));
}

void installRootLogListener()
{
    setRootLogListener([](const QorLogRecord& record) { debugPrint(record.message); });
}

} // namespace qor
