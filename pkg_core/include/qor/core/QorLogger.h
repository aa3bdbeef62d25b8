#pragma once

#include <QString>
#include <functional>

namespace qor {

enum class QorLogLevel : int
{
    CONFIG = 700,
    INFO = 800,
    SEVERE = 1000,
};

struct QorLogRecord
{
    QorLogLevel level;
    QString message;
    QString loggerName;
};

using QorLogListener = std::function<void(const QorLogRecord&)>;

// A named logger; records below the root threshold (INFO) are dropped, the rest go to the one
// root listener.
class QorLogger
{
public:
    static QorLogger& named(const QString& name);

    const QString& name() const { return _name; }

    bool isLoggable(QorLogLevel level) const;
    void log(QorLogLevel level, const QString& message) const;
    void config(const QString& message) const { log(QorLogLevel::CONFIG, message); }
    void info(const QString& message) const { log(QorLogLevel::INFO, message); }
    void severe(const QString& message) const { log(QorLogLevel::SEVERE, message); }

    QorLogger(const QorLogger&) = delete;
    QorLogger& operator=(const QorLogger&) = delete;

private:
    explicit QorLogger(QString name) : _name(std::move(name)) {}

    QString _name;
};

// Replaces the root listener; returns the previous one (tests restore it).
QorLogListener setRootLogListener(QorLogListener listener);

// The application's listener: prints each passing record's message alone with debugPrint.
void installRootLogListener();

} // namespace qor
