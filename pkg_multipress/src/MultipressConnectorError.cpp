/*
 * Carries MultiPress's error number and text as an exception; what() and the stored text both use
 * the form plainLine gives, limited by kMaxTextLength.
 */
#include "qor/multipress/MultipressConnectorError.h"

#include "qor/core/QorStringExtension.h"

namespace qor {

namespace {

QString shownText(const QString& text)
{
    return plainLine(text, MultipressConnectorError::kMaxTextLength);
}

} // namespace

// The text is filled in last, so a "%1" inside it is not taken for a placeholder.
MultipressConnectorError::MultipressConnectorError(qint64 number, const QString& text)
    : std::runtime_error(
          QStringLiteral("MultiPress error %1: %2").arg(number).arg(shownText(text)).toStdString()),
      _number(number), _text(shownText(text))
{}

} // namespace qor
