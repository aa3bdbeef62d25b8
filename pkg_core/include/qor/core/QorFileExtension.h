#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace qor {

// parent + "/" + own path, with every "//" collapsed.
QDir withParent(const QDir& folder, const QDir& parent);
QFileInfo withParent(const QFileInfo& file, const QDir& parent);

// "\\" when the path holds a backslash, else "/".
QString getPathSeparator(const QFileInfo& file);

// Deletes the file when it exists; true when it did.
bool deleteSyncIfExists(const QFileInfo& file);

} // namespace qor
