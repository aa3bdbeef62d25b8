#pragma once

#include "qor/pubspec/QorPubspec.h"

#include <QStringList>
#include <yaml-cpp/yaml.h>

namespace qor {

// Fills a manifest model from YAML text, one table entry per known top-level key; keys it does
// not know are kept with their values in the model's unparsed entries.
class PubspecParse
{
public:
    explicit PubspecParse(QorPubspec& pubspec) : _pubspec(pubspec) {}

    // Never throws: the first failure ends the parse and goes to the error stream.
    QorPubspec& _parse(const QString& text);

private:
    QorPubspec& _pubspec;
};

} // namespace qor
