#pragma once

#include "qor/multipress/MultipressDateTime.h"
#include "qor/multipress/MultipressJsonException.h"
#include "qor/multipress/MultipressNumber.h"

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace qor::multipress_json {

// Reading and writing of record fields. A missing key and null both read as absent; absent
// writes as null. A value of another type throws MultipressJsonException naming the key.

const nlohmann::ordered_json& requireObject(const nlohmann::ordered_json& json, const char* what);

void readField(const nlohmann::ordered_json& object, const char* key, std::optional<QString>& field);
void readField(const nlohmann::ordered_json& object, const char* key, std::optional<qint64>& field);
void readField(const nlohmann::ordered_json& object, const char* key, std::optional<MultipressNumber>& field);
void readField(const nlohmann::ordered_json& object, const char* key, std::optional<bool>& field);
void readField(const nlohmann::ordered_json& object, const char* key,
               std::optional<MultipressDateTime>& field);

void writeField(nlohmann::ordered_json& object, const char* key, const std::optional<QString>& field);
void writeField(nlohmann::ordered_json& object, const char* key, const std::optional<qint64>& field);
void writeField(nlohmann::ordered_json& object, const char* key,
                const std::optional<MultipressNumber>& field);
void writeField(nlohmann::ordered_json& object, const char* key, const std::optional<bool>& field);
void writeField(nlohmann::ordered_json& object, const char* key,
                const std::optional<MultipressDateTime>& field);

template <class Record>
void readField(const nlohmann::ordered_json& object, const char* key,
               std::optional<std::vector<Record>>& field)
{
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        field.reset();
        return;
    }
    if (!found->is_array())
        throw MultipressJsonException(std::string("\"") + key + "\" is not a list");
    std::vector<Record> records;
    records.reserve(found->size());
    for (const auto& element : *found)
        records.push_back(Record::fromJson(element));
    field = std::move(records);
}

template <class Record>
void writeField(nlohmann::ordered_json& object, const char* key,
                const std::optional<std::vector<Record>>& field)
{
    if (!field) {
        object[key] = nullptr;
        return;
    }
    auto array = nlohmann::ordered_json::array();
    for (const auto& record : *field)
        array.push_back(record.toJson());
    object[key] = std::move(array);
}

template <class Record> Record recordFromJson(const nlohmann::ordered_json& json)
{
    const auto& object = requireObject(json, Record::kName);
    Record record;
    Record::visitFields([&](const char* key, auto& field) { readField(object, key, field); }, record);
    return record;
}

template <class Record> nlohmann::ordered_json recordToJson(const Record& record)
{
    auto object = nlohmann::ordered_json::object();
    Record::visitFields([&](const char* key, const auto& field) { writeField(object, key, field); }, record);
    return object;
}

} // namespace qor::multipress_json
