/*
 * Checks how a traced line is built and where it ends up. MultipressWrapper calls the mixin from
 * plain methods, a coroutine and a lambda, and RecordedLog collects the records that reach the
 * root listener. The signature cases test the step from a compiler's function text to the printed
 * name without any logging. The last test covers the loggers themselves: one per name,
 * configuration messages dropped, and text printed without level or logger name.
 */
#include "QorTestPrinters.h"
#include "qor/core/QorLogger.h"
#include "qor/core/QorPaths.h"
#include "qor/core/QorTracerMixin.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

namespace qor {

namespace {

class MultipressWrapper : public QorTracerMixin
{
public:
    void _startOperation() { trace(_logger); }
    void traced(const QString& message) { trace(_logger, message); }
    void informed(const QString& message) { info(_logger, message); }
    void failed(const QString& message) { error(_logger, message); }
    // A compiler may turn the coroutine body into a separate function with a longer signature; the
    // printed name must still be that of the method.
    QCoro::Task<> _loadEmployees()
    {
        trace(_logger, QStringLiteral("START"));
        co_return;
    }
    void fromLambda()
    {
        // Called from a lambda, the trace still carries the name of the method around it.
        [this] { trace(_logger); }();
    }

private:
    QorLogger& _logger = QorLogger::named(QStringLiteral("MultipressWrapper"));
};

// Records what reaches the root listener while alive.
class RecordedLog
{
public:
    RecordedLog()
    {
        // The listener holds this, so the object must stay in place while it is installed; the
        // listener it replaces is kept for the destructor.
        _previous = setRootLogListener([this](const QorLogRecord& record) { records.push_back(record); });
    }
    // Puts the earlier listener back, so that no record is sent to the destroyed vector.
    ~RecordedLog() { setRootLogListener(std::move(_previous)); }

    QStringList messages() const
    {
        QStringList result;
        for (const auto& record : records)
            result << record.message;
        return result;
    }

    std::vector<QorLogRecord> records;

private:
    QorLogListener _previous;
};

} // namespace

TEST(QorTracerMixin, printsQualifiedCallerWithOptionalMessage)
{
    RecordedLog log;
    MultipressWrapper wrapper;
    wrapper._startOperation();
    wrapper.traced(QStringLiteral("START"));
    wrapper.informed(QStringLiteral("loaded 3"));
    wrapper.failed(QStringLiteral("x"));
    QCoro::waitFor(wrapper._loadEmployees());
    wrapper.fromLambda();

    EXPECT_EQ(log.messages(), (QStringList{QStringLiteral("MultipressWrapper._startOperation"),
                                           QStringLiteral("MultipressWrapper.traced(START)"),
                                           QStringLiteral("MultipressWrapper.informed(loaded 3)"),
                                           QStringLiteral("MultipressWrapper.failed(x)"),
                                           QStringLiteral("MultipressWrapper._loadEmployees(START)"),
                                           QStringLiteral("MultipressWrapper.fromLambda")}));
    ASSERT_EQ(log.records.size(), 6u);
    EXPECT_EQ(log.records[2].level, QorLogLevel::INFO);
    EXPECT_EQ(log.records[3].level, QorLogLevel::SEVERE);
    EXPECT_EQ(log.records[0].loggerName, QStringLiteral("MultipressWrapper"));
}

TEST(QorTracerMixin, contextOfCompilerSignatures)
{
    // At most the last two parts of the qualified name remain: qor::Outer::Inner::g gives Inner.g,
    // a free function just its own name. Return types, arguments, template notes and lambda
    // suffixes fall away, and spaces or :: inside them must not mislead the split.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"void qor::MultipressWrapper::_startOperation(qor::MultipressWrapper::_startOperation(int)::"
         "_ZN3qor17MultipressWrapper15_startOperationEi.Frame*)",
         "MultipressWrapper._startOperation"},
        {"QCoro::Task<std::optional<QString> > qor::Foo::bar(const QString&)", "Foo.bar"},
        {"std::pair<int, int> qor::Outer::Inner::g() [with T = int]", "Inner.g"},
        {"qor::Foo::bar()::<lambda()>", "Foo.bar"},
        {"qor::Foo::Foo()", "Foo.Foo"},
        {"void qor::{anonymous}::helper()", "helper"},
        {"void qor::(anonymous namespace)::helper()", "helper"},
        {"int main()", "main"},
    };
    for (const auto& [signature, context] : cases)
        EXPECT_EQ(QorTracerMixin::contextOf(signature), QString::fromLatin1(context)) << signature;
}

TEST(QorLogger, dropsConfigAndPrintsMessagesAlone)
{
    {
        // The block ends the recording before installRootLogListener is called; otherwise the
        // destructor would replace that listener again.
        RecordedLog log;
        QorLogger::named(QStringLiteral("QorPaths")).config(QStringLiteral("home: /x"));
        QorPaths::home();
        EXPECT_TRUE(log.records.empty());
    }
    EXPECT_EQ(&QorLogger::named(QStringLiteral("QorPreferences")),
              &QorLogger::named(QStringLiteral("QorPreferences")));

    installRootLogListener();
    testing::internal::CaptureStdout();
    QorLogger::named(QStringLiteral("QorPreferences")).severe(QStringLiteral("Invalid Type"));
    QorLogger::named(QStringLiteral("QorLocaleModel")).info(QStringLiteral("locale: nl_NL"));
    QorLogger::named(QStringLiteral("QorPaths")).config(QStringLiteral("tmp: /tmp"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Invalid Type\nlocale: nl_NL\n");
    // Leaves no listener behind for the tests that follow.
    setRootLogListener(nullptr);
}

} // namespace qor
