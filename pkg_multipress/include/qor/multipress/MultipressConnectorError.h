#pragma once

#include <QString>
#include <QtGlobal>
#include <stdexcept>

namespace qor {

// MultiPress answered, but with its own error number and text instead of what was asked for.
class MultipressConnectorError : public std::runtime_error
{
public:
    // The text as it may be shown: one line, no control characters, at most this long.
    static constexpr qsizetype kMaxTextLength = 160;

    MultipressConnectorError(qint64 number, const QString& text);

    qint64 number() const { return _number; }
    const QString& text() const { return _text; }

private:
    qint64 _number;
    QString _text;
};

} // namespace qor
