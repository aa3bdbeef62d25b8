#pragma once

#include <QObject>
#include <QString>
#include <exception>
#include <optional>
#include <vector>

namespace qor {

// The files of the user's own that could not be written and are kept in memory until they can:
// one entry per kind of file, in the order they failed, each gone once a write of it succeeds.
// The screen shows the first, so that no failure stays on the console alone.
class QorFileProblems : public QObject
{
    Q_OBJECT

public:
    enum class File
    {
        state,
        log,
        journal,
        preferences,
    };

    struct Problem
    {
        File file;
        // Empty when the failure did not say.
        QString path;
        // 0 when unknown.
        int errorNumber = 0;
        QString text;

        bool operator==(const Problem&) const = default;
    };

    static QorFileProblems& instance();

    // A write of `file` failed with `error`; a QorFileError gives the path and the reason.
    void report(File file, const std::exception& error);
    // A write of `file` succeeded.
    void clear(File file);
    bool has(File file) const;
    // The first that still stands.
    std::optional<Problem> first() const;

signals:
    void changed();

private:
    std::vector<Problem> _problems;
};

} // namespace qor
