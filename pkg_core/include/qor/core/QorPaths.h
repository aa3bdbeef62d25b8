#pragma once

#include <QString>

namespace qor {

// The user's home folder, the one place the program keeps its work logs, state file and
// single-instance lock: HOME when it names a folder, otherwise the current folder.
class QorPaths
{
public:
    // Resolved on first use, then the same for the life of the process.
    static const QString& home();
    // Resolved from the environment as it is now.
    static QString resolveHome();
};

} // namespace qor
