#pragma once

#include "qor/core/QorFileError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <optional>
#include <stdexcept>

namespace qor {

// parent + "/" + own path, with every "//" collapsed.
QDir withParent(const QDir& folder, const QDir& parent);
QFileInfo withParent(const QFileInfo& file, const QDir& parent);

// "Cannot <what> <path>: <reason>", the error of every file operation that fails.
QorFileError fileError(const QString& what, const QString& path, const QString& reason, int errorNumber = 0);

// Opens the file at file's path when it is a regular file or a link to one; anything else (a
// folder, a FIFO, a device) fails as a file that cannot be read would, and a FIFO never blocks
// the open. mode is ReadOnly, or ReadWrite with Append, which creates a missing file; a file is
// never truncated. Returns why it failed, nothing when file is open.
std::optional<QString> openRegularFile(QFile& file, QIODevice::OpenMode mode = QIODevice::ReadOnly);

} // namespace qor
