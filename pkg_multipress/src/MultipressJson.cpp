/*
 * Reads and writes single record fields, with one readField and one writeField overload for each
 * field type. Reading treats a missing key and null alike and leaves the field empty, while a
 * value of the wrong type throws an exception that names the key. Writing puts null for an empty
 * field, so its key is still there. The helpers that check for an object and report left-out
 * entries serve the reading of whole records.
 */
#include "qor/multipress/MultipressJson.h"

#include "qor/core/QorLogger.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace qor::multipress_json {

namespace {

using Json = nlohmann::ordered_json;

// The value under key, or nullptr when it is missing or null.
const Json* present(const Json& object, const char* key)
{
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return nullptr;
    return &*found;
}

// Marked noreturn because callers go on to use the value right after the check, relying on never
// coming back from here.
[[noreturn]] void wrongType(const char* key, const char* expected)
{
    throw MultipressJsonException(std::string("\"") + key + "\" is not " + expected);
}

} // namespace

void reportLeftOut(const char* what, std::size_t position, const std::string& why)
{
    QorLogger::named(QStringLiteral("MultipressJson"))
        .severe(QStringLiteral("Left out %1[%2] of the connector's reply: %3")
                    .arg(QLatin1String(what))
                    .arg(position)
                    .arg(QString::fromStdString(why)));
}

// Hands back the same object, not a copy, so the check can be used inside an expression.
const Json& requireObject(const Json& json, const char* what)
{
    if (!json.is_object())
        throw MultipressJsonException(std::string(what) + " is not a JSON object");
    return json;
}

void readField(const Json& object, const char* key, std::optional<QString>& field)
{
    // Cleared before anything can throw, here and in the other overloads, so an old value never
    // survives a missing, null or bad one.
    field.reset();
    if (const Json* value = present(object, key)) {
        if (!value->is_string())
            wrongType(key, "a text");
        field = QString::fromStdString(value->get<std::string>());
    }
}

void readField(const Json& object, const char* key, std::optional<qint64>& field)
{
    field.reset();
    if (const Json* value = present(object, key)) {
        // Above the signed range an unsigned number would wrap to a negative one.
        if (value->is_number_unsigned() && value->get<std::uint64_t>() > std::uint64_t(INT64_MAX))
            wrongType(key, "an integer in range");
        // Integers are taken directly, since going through double would lose digits above 2 to the
        // power of 53.
        if (value->is_number_integer()) {
            field = value->get<qint64>();
            return;
        }
        if (!value->is_number_float())
            wrongType(key, "an integer");
        // A number with a fraction is cut towards zero: 7.9 gives 7 and -7.9 gives -7.
        const double number = std::trunc(value->get<double>());
        // Converting a double outside the qint64 range is undefined. The limit of 9.2e18 lies just
        // inside that range, which ends near 9.223e18.
        if (!std::isfinite(number) || std::fabs(number) >= 9.2e18)
            wrongType(key, "an integer in range");
        field = static_cast<qint64>(number);
    }
}

void readField(const Json& object, const char* key, std::optional<MultipressNumber>& field)
{
    field.reset();
    if (const Json* value = present(object, key)) {
        // Too large for qint64, so it is kept as a double, which may round it, where the integer
        // overload throws. This test must come first, because is_number_integer is true for
        // unsigned numbers too.
        if (value->is_number_unsigned() && value->get<std::uint64_t>() > std::uint64_t(INT64_MAX))
            field = MultipressNumber(value->get<double>());
        else if (value->is_number_integer())
            field = MultipressNumber(value->get<qint64>());
        else if (value->is_number_float())
            field = MultipressNumber(value->get<double>());
        else
            wrongType(key, "a number");
    }
}

void readField(const Json& object, const char* key, std::optional<bool>& field)
{
    field.reset();
    if (const Json* value = present(object, key)) {
        if (!value->is_boolean())
            wrongType(key, "a boolean");
        field = value->get<bool>();
    }
}

void readField(const Json& object, const char* key, std::optional<MultipressDateTime>& field)
{
    field.reset();
    if (const Json* value = present(object, key)) {
        if (!value->is_string())
            wrongType(key, "a date-time text");
        try {
            field = MultipressDateTime::parse(QString::fromStdString(value->get<std::string>()));
        } catch (const MultipressJsonException&) {
            // Replaces parse's general message with one that names the key.
            wrongType(key, "an ISO 8601 date-time");
        }
    }
}

void writeField(Json& object, const char* key, const std::optional<QString>& field)
{
    object[key] = field ? Json(field->toStdString()) : Json(nullptr);
}

void writeField(Json& object, const char* key, const std::optional<qint64>& field)
{
    object[key] = field ? Json(*field) : Json(nullptr);
}

void writeField(Json& object, const char* key, const std::optional<MultipressNumber>& field)
{
    // The visit writes the alternative that is held, so an integer 3 stays 3 and a double 3.0
    // stays a floating-point number.
    object[key] = field ? std::visit([](auto number) { return Json(number); }, *field) : Json(nullptr);
}

void writeField(Json& object, const char* key, const std::optional<bool>& field)
{
    object[key] = field ? Json(*field) : Json(nullptr);
}

void writeField(Json& object, const char* key, const std::optional<MultipressDateTime>& field)
{
    // Written in the form parse accepts, so the text can be read back by readField.
    object[key] = field ? Json(field->toIso8601String().toStdString()) : Json(nullptr);
}

} // namespace qor::multipress_json
