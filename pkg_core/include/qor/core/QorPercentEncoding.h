#pragma once

#include <QByteArray>
#include <QString>

namespace qor {

// The characters encodeURIComponent keeps besides letters, digits and - . _ ~ .
inline constexpr const char* kUriComponentKept = "!*'()";

// UTF-8 percent-encoding: letters, digits and - . _ ~ stay, and so do the characters in `kept`;
// every other byte becomes %XX. With nothing kept, the result is one whole path segment.
QString percentEncoded(const QString& text, const QByteArray& kept = {});

// A name or value of a query or form: percent-encoded, with a blank as "+".
QString formEncoded(const QString& text);

} // namespace qor
