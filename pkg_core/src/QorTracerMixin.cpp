/*
 * Shortens the compiler's signature of the calling function to a "Class.method" context and logs
 * it, followed by the message in parentheses if there is one. trace and info write at INFO, error
 * at SEVERE. Each asks the logger first, so the string work in contextOf is skipped when the level
 * is off.
 */
#include "qor/core/QorTracerMixin.h"

#include <QStringList>

namespace qor {

namespace {

// Removes template argument lists so "qor::Foo<int>::bar" reads "qor::Foo::bar".
QString withoutTemplateArguments(const QString& name)
{
    QString result;
    // Counts open brackets so that nested lists vanish whole: "A<B<int>>::f" gives "A::f". A ">"
    // with no open "<" is kept.
    int depth = 0;
    for (const QChar c : name) {
        if (c == u'<')
            ++depth;
        else if (c == u'>' && depth > 0)
            --depth;
        else if (depth == 0)
            result += c;
    }
    return result;
}

} // namespace

QString QorTracerMixin::contextOf(const char* functionSignature)
{
    // The qualified name ends at the first "(" and follows the return type (if any) after the
    // last blank; a coroutine's frame or a lambda's name come after that "(".
    QString signature = QString::fromUtf8(functionSignature);
    signature.remove(QStringLiteral("{anonymous}::"));
    // Must go before the cut below, or its own "(" would be taken for the start of the parameters.
    signature.remove(QStringLiteral("(anonymous namespace)::"));
    signature = signature.left(signature.indexOf(u'('));
    // Template arguments can hold blanks, as in "Map<int, int>", so they go before the search for
    // the last blank.
    signature = withoutTemplateArguments(signature).trimmed();
    signature = signature.mid(signature.lastIndexOf(u' ') + 1);
    QStringList parts = signature.split(QStringLiteral("::"), Qt::SkipEmptyParts);
    if (parts.size() > 1 && parts.front() == QStringLiteral("qor"))
        parts.removeFirst();
    // Keeps the last two parts, so "void qor::Foo::bar(int)" ends as "Foo.bar" and an outer class
    // is dropped.
    while (parts.size() > 2)
        parts.removeFirst();
    return parts.join(u'.');
}

void QorTracerMixin::trace(QorLogger& logger, std::optional<QString> message,
                           std::source_location location) const
{
    if (!logger.isLoggable(QorLogLevel::INFO))
        return;
    const QString context = contextOf(location.function_name());
    logger.info(message ? context + u'(' + *message + u')' : context);
}

void QorTracerMixin::info(QorLogger& logger, const QString& message, std::source_location location) const
{
    if (logger.isLoggable(QorLogLevel::INFO))
        logger.info(contextOf(location.function_name()) + u'(' + message + u')');
}

void QorTracerMixin::error(QorLogger& logger, const QString& message, std::source_location location) const
{
    if (logger.isLoggable(QorLogLevel::SEVERE))
        logger.severe(contextOf(location.function_name()) + u'(' + message + u')');
}

} // namespace qor
