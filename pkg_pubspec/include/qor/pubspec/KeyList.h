#pragma once

#include "qor/pubspec/ManifestValueText.h"

#include <QString>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace qor {

// One keyed manifest list; absent until the parser sets it, while an empty list counts.
template <class T> class KeyList
{
public:
    explicit KeyList(QString key, bool omitWhenEmpty = true)
        : _key(std::move(key)), _omitWhenEmpty(omitWhenEmpty)
    {}

    const QString& key() const { return _key; }
    bool omitWhenEmpty() const { return _omitWhenEmpty; }
    bool isPresent() const { return value.has_value(); }

    // For lists of texts and addresses. The make, generate and analyze hooks run in the order
    // given, so only they keep it; every other list is written sorted.
    void toJson(nlohmann::ordered_json& map) const
    {
        if (!isPresent())
            return;
        const bool keepOrder =
            _key.startsWith(QLatin1String("qor_before")) || _key.startsWith(QLatin1String("qor_after"));
        std::vector<QString> texts;
        for (const T& item : *value)
            texts.push_back(textOf(item));
        if (!keepOrder)
            std::sort(texts.begin(), texts.end());
        auto list = nlohmann::ordered_json::array();
        for (const QString& text : texts)
            list.push_back(text.toStdString());
        map[_key.toStdString()] = list;
    }

    std::optional<std::vector<T>> value;

private:
    QString _key;
    bool _omitWhenEmpty;
};

} // namespace qor
