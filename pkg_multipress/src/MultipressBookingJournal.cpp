#include "qor/multipress/MultipressBookingJournal.h"

#include "qor/core/QorAtomicFile.h"
#include "qor/core/QorFileExtension.h"
#include "qor/multipress/MultipressJsonException.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace qor {

namespace {

using Json = nlohmann::ordered_json;

// A journal holds a handful of bookings; anything far larger is not ours.
constexpr qint64 kMaxFileSize = 1024 * 1024;

std::runtime_error fileError(const QString& text)
{
    return std::runtime_error(text.toStdString());
}

} // namespace

MultipressBookingJournal::MultipressBookingJournal(QString path) : _path(std::move(path))
{}

std::vector<MultipressBooking> MultipressBookingJournal::read() const
{
    QFile file(_path);
    if (!file.exists())
        return {};
    // Bookings that cannot be read are still the user's: kept aside, they are never written over.
    if (const std::optional<QString> failure = openRegularFile(file))
        _moveAside(*failure);
    // Bounded by what is read, not by the size: some files report a size of zero whatever they hold.
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    file.close();
    if (bytes.size() > kMaxFileSize)
        _moveAside(QStringLiteral("it is larger than %1 bytes").arg(kMaxFileSize));
    std::vector<MultipressBooking> bookings;
    try {
        const Json document = Json::parse(bytes.begin(), bytes.end());
        const auto list = document.find("bookings");
        if (!document.is_object() || list == document.end() || !list->is_array())
            throw MultipressJsonException("it holds no list of bookings");
        for (const Json& entry : *list)
            bookings.push_back(MultipressBooking::fromJson(entry));
    } catch (const std::exception& error) {
        _moveAside(QString::fromUtf8(error.what()));
    }
    return bookings;
}

void MultipressBookingJournal::write(const std::vector<MultipressBooking>& bookings) const
{
    // A journal left in place because it could not be moved aside still holds its bookings.
    if (QFileInfo::exists(_path)) {
        QFile existing(_path);
        if (const std::optional<QString> failure = openRegularFile(existing))
            throw fileError(
                QStringLiteral("The bookings journal %1 cannot be read (%2) and is not written over")
                    .arg(_path, *failure));
    }
    if (bookings.empty()) {
        if (QFile::exists(_path) && !QFile::remove(_path))
            throw fileError(QStringLiteral("Cannot remove the bookings journal %1").arg(_path));
        return;
    }
    Json list = Json::array();
    for (const MultipressBooking& booking : bookings)
        list.push_back(booking.toJson());
    const std::string text = Json{{"bookings", list}}.dump(2) + '\n';
    QDir().mkpath(QFileInfo(_path).absolutePath());
    QorAtomicFile::write(_path, QByteArray::fromStdString(text));
}

void MultipressBookingJournal::_moveAside(const QString& reason) const
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = QStringLiteral("%1.corrupt-%2").arg(_path, stamp);
    for (int n = 1; QFileInfo::exists(aside); ++n)
        aside = QStringLiteral("%1.corrupt-%2-%3").arg(_path, stamp).arg(n);
    if (!QFile::rename(_path, aside))
        throw fileError(
            QStringLiteral("The bookings journal %1 cannot be read (%2) nor moved aside").arg(_path, reason));
    throw fileError(QStringLiteral("The bookings journal %1 cannot be read (%2); kept as %3, its bookings "
                                   "are not retried")
                        .arg(_path, reason, aside));
}

} // namespace qor
