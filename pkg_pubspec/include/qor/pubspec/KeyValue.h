#pragma once

#include "qor/pubspec/ManifestValueText.h"

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace qor {

// One keyed manifest value; absent until the parser sets it.
template <class T> class KeyValue
{
public:
    KeyValue(QString key, bool omitWhenEmpty) : _key(std::move(key)), _omitWhenEmpty(omitWhenEmpty) {}

    const QString& key() const { return _key; }
    bool omitWhenEmpty() const { return _omitWhenEmpty; }

    // Entries that may be omitted count only with a value whose text is not empty.
    bool isPresent() const { return !_omitWhenEmpty || (value && !textOf(*value).isEmpty()); }

    void toJson(nlohmann::ordered_json& map) const
    {
        if (isPresent() && value)
            map[_key.toStdString()] = jsonOf(*value);
    }

    QString toString() const
    {
        return _key + QStringLiteral(": ") + (value ? textOf(*value) : QStringLiteral("null"));
    }

    std::optional<T> value;

private:
    QString _key;
    bool _omitWhenEmpty;
};

} // namespace qor
