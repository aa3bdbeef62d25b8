/*
 * Keeps typed preferences in one JSON file and reads the document again for each access, so
 * handles share state through the file and not through members. A setter reads the whole document,
 * changes one key and writes it all back. When the write fails, the document stays in the unsaved
 * map, which takes precedence over the file until a later write succeeds. Contents that are not a
 * JSON object are moved aside and the store goes on with an empty document. The map has no lock,
 * so calls have to come from one thread.
 */
#include "qor/core_ui/QorKeyValueStore.h"

#include "qor/core/QorAtomicFile.h"
#include "qor/core/QorFileExtension.h"
#include "qor/core/QorFileProblems.h"
#include "qor/core_ui/QorPreferenceTypeError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace qor {

namespace {

using Json = nlohmann::json;

// A few keys take a few hundred bytes; anything near this is not the store's own file.
constexpr qint64 kMaximumFileBytes = 1024 * 1024;

QString typeName(const Json& value)
{
    if (value.is_string())
        return QStringLiteral("text");
    if (value.is_boolean())
        return QStringLiteral("boolean");
    // A fraction such as 1.5 is not an integer and falls through to the JSON type name, "number".
    if (value.is_number_integer())
        return QStringLiteral("integer");
    return QString::fromUtf8(value.type_name());
}

// Keeps a file that is not a JSON object beside the store under a name that says so, never
// replacing an earlier one, so that nothing is lost when the store starts over empty.
void moveAside(const QString& path, const QString& reason)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = QStringLiteral("%1.corrupt-%2").arg(path, stamp);
    // A second bad file within the same second gets -1 at the end, a third -2.
    for (int n = 1; QFileInfo::exists(aside); ++n)
        aside = QStringLiteral("%1.corrupt-%2-%3").arg(path, stamp).arg(n);
    // Going on after a failed rename would let the next write replace the file that was to be
    // kept.
    if (!QFile::rename(path, aside))
        throw std::runtime_error(
            QStringLiteral("The preferences file %1 is not a JSON object (%2) and cannot be moved aside.")
                .arg(path, reason)
                .toStdString());
    std::fprintf(stderr, "%s\n",
                 qPrintable(QStringLiteral("The preferences file %1 is not a JSON object (%2); kept as %3, "
                                           "starting with empty preferences.")
                                .arg(path, reason, aside)));
    std::fflush(stderr);
}

// Per file, the whole document whose write failed: newer than the file, so it is what is read.
std::map<QString, Json>& unsaved()
{
    // Shared by all handles in the process and gone when it ends.
    static std::map<QString, Json> documents;
    return documents;
}

Json readAll(const QString& path)
{
    // Looked up first, so that a second change made while the disk is full builds on the first
    // instead of losing it.
    if (const auto found = unsaved().find(path); found != unsaved().end())
        return found->second;
    QFile file(path);
    // A missing file is a store without values, not a failure.
    if (!file.exists())
        return Json::object();
    if (const auto failure = openRegularFile(file)) {
        // A FIFO or a device in its place would block the read or never end it.
        if (!QFileInfo(path).isFile()) {
            moveAside(path, *failure);
            return Json::object();
        }
        // A regular file that cannot be opened may hold good values, so it is not taken as empty:
        // the next set would write a document with a single key over it.
        throw std::runtime_error(
            QStringLiteral("Cannot read the preferences file %1: %2").arg(path, *failure).toStdString());
    }
    // One byte past the limit is enough to tell that the file is too large, without loading the
    // rest.
    const QByteArray bytes = file.read(kMaximumFileBytes + 1);
    file.close();
    QString reason;
    if (bytes.size() > kMaximumFileBytes) {
        moveAside(path, QStringLiteral("it is larger than %1 bytes").arg(kMaximumFileBytes));
        return Json::object();
    }
    try {
        // An empty file is a parse error as well and is moved aside below.
        Json document = Json::parse(bytes.constData(), bytes.constData() + bytes.size());
        if (document.is_object())
            return document;
        reason = QStringLiteral("it holds %1").arg(QString::fromUtf8(document.type_name()));
    } catch (const Json::parse_error& e) {
        reason = QString::fromUtf8(e.what());
    }
    moveAside(path, reason);
    return Json::object();
}

void writeAll(const QString& path, const Json& document)
{
    try {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QorAtomicFile::write(path, QByteArray::fromStdString(document.dump(2) + '\n'));
    } catch (const std::exception& error) {
        // Kept before the failure is passed on: the setter throws, yet the new value can be read
        // at once and written later.
        unsaved()[path] = document;
        QorFileProblems::instance().report(QorFileProblems::File::preferences, error);
        throw;
    }
    // The file now holds this document; a copy left in the map would hide what the file says from
    // then on.
    unsaved().erase(path);
    // One problem entry stands for all preference files, so it goes when none is waiting any more.
    if (unsaved().empty())
        QorFileProblems::instance().clear(QorFileProblems::File::preferences);
}

// The value under key when it has the requested type; absent when there is none.
template <class T>
std::optional<T> typedValue(const QString& path, const QString& key, const QString& requestedType,
                            bool (Json::*hasType)() const noexcept)
{
    const Json document = readAll(path);
    const auto found = document.find(key.toStdString());
    if (found == document.end())
        return std::nullopt;
    // hasType is a pointer to a Json test such as is_string. Nothing is converted: the text "12"
    // does not count as an integer.
    if (!((*found).*hasType)())
        throw QorPreferenceTypeError(key, typeName(*found), requestedType);
    return found->get<T>();
}

// There is no suspension point between reading and writing, so no other coroutine on the same
// thread can change the document in between and have its value lost.
void store(const QString& path, const QString& key, Json value)
{
    Json document = readAll(path);
    document[key.toStdString()] = std::move(value);
    writeAll(path, document);
}

} // namespace

QorKeyValueStore::QorKeyValueStore() : QorKeyValueStore(defaultFilePath())
{}

QorKeyValueStore::QorKeyValueStore(QString filePath) : _filePath(std::move(filePath))
{}

QString QorKeyValueStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/qor-work-time-tracker/preferences.json");
}

void QorKeyValueStore::retryUnsaved()
{
    // Goes through a copy, because writeAll erases from the map, which would invalidate the
    // iterator.
    for (const auto& [path, document] : std::map(unsaved())) {
        try {
            writeAll(path, document);
        } catch (const std::exception&) {
            // Reported, and still kept for the next try.
        }
    }
}

QCoro::Task<std::optional<QString>> QorKeyValueStore::getString(const QString& key) const
{
    const auto value = typedValue<std::string>(_filePath, key, QStringLiteral("text"), &Json::is_string);
    co_return value ? std::optional(QString::fromStdString(*value)) : std::nullopt;
}

QCoro::Task<std::optional<std::int64_t>> QorKeyValueStore::getInt(const QString& key) const
{
    co_return typedValue<std::int64_t>(_filePath, key, QStringLiteral("integer"), &Json::is_number_integer);
}

QCoro::Task<std::optional<bool>> QorKeyValueStore::getBool(const QString& key) const
{
    co_return typedValue<bool>(_filePath, key, QStringLiteral("boolean"), &Json::is_boolean);
}

QCoro::Task<> QorKeyValueStore::setString(const QString& key, const QString& value) const
{
    store(_filePath, key, value.toStdString());
    // Makes the function a coroutine, so a failed write is thrown where the task is awaited.
    co_return;
}

QCoro::Task<> QorKeyValueStore::setInt(const QString& key, std::int64_t value) const
{
    store(_filePath, key, value);
    co_return;
}

QCoro::Task<> QorKeyValueStore::setBool(const QString& key, bool value) const
{
    store(_filePath, key, value);
    co_return;
}

} // namespace qor
