#pragma once

#include "qor/multipress/MultipressDateTime.h"
#include "qor/multipress/MultipressJsonException.h"
#include "qor/multipress/MultipressNumber.h"

#include <QString>
#include <algorithm>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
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

// One console line for a record left out of the list `what` at `position` (from 0).
void reportLeftOut(const char* what, std::size_t position, const std::string& why);

// The elements of array read as Records, in order. A record that cannot be read costs only
// itself, and so does one whose identity (Record::kIdentity) an earlier record has: each is left
// out with one console line naming its position. When no element can be read, the first
// failure is thrown.
template <class Record> std::vector<Record> readRecords(const nlohmann::ordered_json& array, const char* what)
{
    std::vector<Record> records;
    records.reserve(array.size());
    std::optional<MultipressJsonException> firstFailure;
    std::size_t position = 0;
    for (const auto& element : array) {
        try {
            Record record = Record::fromJson(element);
            const auto& identity = record.*Record::kIdentity;
            const bool repeated =
                identity && std::any_of(records.begin(), records.end(), [&](const Record& kept) {
                    return kept.*Record::kIdentity == identity;
                });
            if (repeated)
                reportLeftOut(what, position, "its identity repeats an earlier record's");
            else
                records.push_back(std::move(record));
        } catch (const MultipressJsonException& failure) {
            reportLeftOut(what, position, failure.what());
            if (!firstFailure)
                firstFailure = failure;
        }
        ++position;
    }
    if (records.empty() && firstFailure)
        throw *firstFailure;
    return records;
}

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
    field = readRecords<Record>(*found, key);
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
