/*
 * Percent-encodes text for URLs and form bodies.
 */
#include "qor/core/QorPercentEncoding.h"

#include <QUrl>

namespace qor {

QString percentEncoded(const QString& text, const QByteArray& kept)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, kept));
}

QString formEncoded(const QString& text)
{
    // A literal "+" is already "%2B" here, so each "+" written stands for a space.
    return QString::fromLatin1(QUrl::toPercentEncoding(text).replace("%20", "+"));
}

} // namespace qor
