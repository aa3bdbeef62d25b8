#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <stdexcept>

namespace qor {

// parent + "/" + own path, with every "//" collapsed.
QDir withParent(const QDir& folder, const QDir& parent);
QFileInfo withParent(const QFileInfo& file, const QDir& parent);

// "\\" when the path holds a backslash, else "/".
QString getPathSeparator(const QFileInfo& file);

// "Cannot <what> <path>: <reason>", the error of every file operation that fails.
std::runtime_error fileError(const QString& what, const QString& path, const QString& reason);

// Deletes the file when it exists; true when it did.
bool deleteSyncIfExists(const QFileInfo& file);

} // namespace qor
