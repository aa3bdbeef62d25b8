/*
 * Saves the timer's values as text lines of "key:value" and reads them back. write() formats all
 * values and replaces the file through QorAtomicFile; readInto() checks the file's kind and size
 * before parseInto() sees any of its content. Parsing fills the caller's values line by line, so
 * when it throws, the fields of the lines before the bad one stay set, and the caller has to
 * expect a partly filled result.
 */
#include "qor/app/WorkStateFile.h"

#include "qor/core/QorAtomicFile.h"
#include "qor/core/QorFileExtension.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <stdexcept>

namespace qor {

namespace {

using std::chrono::duration_cast;
using std::chrono::floor;
using std::chrono::milliseconds;
using std::chrono::seconds;

// A state file is a few hundred bytes; anything far larger is not one of ours and is not
// worth reading into memory.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;
// Counts beyond some 31,000 years count as not a number, so that sums of durations and
// instants can never overflow their microsecond counts.
constexpr qint64 kMaxSeconds = 1'000'000'000'000;
// Still fits once turned into microseconds: 10^15 milliseconds become 10^18, below the 9.2 * 10^18
// a qint64 can hold.
constexpr qint64 kMaxMilliseconds = kMaxSeconds * 1000;

// The limit holds in both directions and is itself allowed; text that is no decimal number gives
// nothing.
std::optional<qint64> parseInteger(QStringView text, qint64 limit)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    if (!ok || value > limit || value < -limit)
        return std::nullopt;
    return value;
}

// No time worked is below zero: a negative count is as unreadable as one that does not parse.
std::optional<qint64> parseDuration(QStringView text)
{
    const std::optional<qint64> count = parseInteger(text, kMaxSeconds);
    return count && *count >= 0 ? count : std::nullopt;
}

// These codes have to match the numbers of the enum, since format() writes the enum's value by a
// plain cast.
std::optional<WorkState> stateOfCode(qint64 code)
{
    switch (code) {
    case 0:
        return WorkState::idle;
    case 1:
        return WorkState::running;
    case 2:
        return WorkState::paused;
    default:
        return std::nullopt;
    }
}

} // namespace

WorkStateFile::WorkStateFile(QString path) : _path(std::move(path))
{}

bool WorkStateFile::exists() const
{
    return QFileInfo::exists(_path);
}

// The state and both durations are written even when unset, as idle and zero; the other lines are
// left out when they have no value.
QByteArray WorkStateFile::format(const Values& values)
{
    QString text;
    const auto line = [&text](QLatin1StringView key, const QString& value) {
        text += key + QLatin1Char(':') + value + QLatin1Char('\n');
    };
    line(QLatin1StringView("state"),
         QString::number(static_cast<int>(values.state.value_or(WorkState::idle))));
    line(QLatin1StringView("elapsedTimeSeconds"),
         QString::number(values.elapsedTimeSeconds.value_or(seconds::zero()).count()));
    line(QLatin1StringView("accumulatedTime"),
         QString::number(values.accumulatedTime.value_or(seconds::zero()).count()));
    // Rounded down, never up, so a saved instant does not lie after the real one: 1999.6 ms is
    // written as 1999.
    const auto instantLine = [&line](QLatin1StringView key, const std::optional<QorInstant>& instant) {
        if (instant)
            line(key, QString::number(floor<milliseconds>(instant->time_since_epoch()).count()));
    };
    instantLine(QLatin1StringView("startTime"), values.startTime);
    if (values.sessionStartTime)
        line(QLatin1StringView("sessionStartTime"), *values.sessionStartTime);
    if (values.sessionDate)
        line(QLatin1StringView("sessionDate"), *values.sessionDate);
    instantLine(QLatin1StringView("pauseTime"), values.pauseTime);
    return text.toUtf8();
}

// Unknown keys and lines without a colon are skipped. When a key comes twice, the later line is
// applied over the earlier one.
void WorkStateFile::parseInto(const QString& text, Values& into)
{
    for (const QStringView piece : QStringView(text).split(u'\n')) {
        // Only the first colon separates: the value of "sessionStartTime:2024-05-01 08:30:00"
        // keeps its own colons.
        const qsizetype colon = piece.indexOf(u':');
        if (piece.isEmpty() || colon < 0)
            continue;
        const QStringView key = piece.left(colon);
        const QStringView value = piece.mid(colon + 1);
        if (key == u"state") {
            // Text that is no number counts as idle, but a number without a state, such as 7,
            // throws and ends the parsing.
            const qint64 code = parseInteger(value, std::numeric_limits<qint64>::max()).value_or(0);
            const std::optional<WorkState> state = stateOfCode(code);
            if (!state)
                throw std::runtime_error(QStringLiteral("Invalid state code %1").arg(code).toStdString());
            into.state = state;
        } else if (key == u"elapsedTimeSeconds") {
            // An unreadable count leaves this field unset, which a caller can tell from a real
            // zero; accumulatedTime below falls back to zero instead, and an unreadable instant
            // leaves its field as it was.
            const std::optional<qint64> count = parseDuration(value);
            into.elapsedTimeSeconds = count ? std::optional(seconds(*count)) : std::nullopt;
        } else if (key == u"accumulatedTime") {
            into.accumulatedTime = seconds(parseDuration(value).value_or(0));
        } else if (key == u"startTime" || key == u"pauseTime") {
            if (const std::optional<qint64> count = parseInteger(value, kMaxMilliseconds))
                (key == u"startTime" ? into.startTime : into.pauseTime) =
                    QorInstant(duration_cast<std::chrono::microseconds>(milliseconds(*count)));
        } else if (key == u"sessionStartTime") {
            into.sessionStartTime = value.toString();
        } else if (key == u"sessionDate") {
            into.sessionDate = value.toString();
        }
    }
}

void WorkStateFile::write(const Values& values) const
{
    QorAtomicFile::write(_path, format(values));
}

void WorkStateFile::readInto(Values& into) const
{
    QFile file(_path);
    if (const std::optional<QString> failure = openRegularFile(file))
        throw fileError(QStringLiteral("read"), _path, *failure);
    // Bounded by what is read, not by the size: some files report a size of zero whatever they hold.
    const QByteArray content = file.read(kMaxFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        throw fileError(QStringLiteral("read"), _path, file.errorString());
    // The read asked for one byte more than the limit, so a file of exactly the limit passes and a
    // larger one shows itself here.
    if (content.size() > kMaxFileSize)
        throw fileError(QStringLiteral("read"), _path,
                        QStringLiteral("file too large (over %1 bytes)").arg(kMaxFileSize));
    parseInto(QString::fromUtf8(content), into);
}

void WorkStateFile::remove() const
{
    QFile file(_path);
    // A file that is already gone counts as removed.
    if (file.exists() && !file.remove())
        throw fileError(QStringLiteral("delete"), _path, file.errorString());
}

} // namespace qor
