/*
 * Carries a failed file operation's path and errno beside its text, counting an exhausted quota as
 * a full disk and a read-only file system as refused access.
 */
#include "qor/core/QorFileError.h"

#include <cerrno>

namespace qor {

QorFileError::QorFileError(const QString& text, QString path, int errorNumber)
    : std::runtime_error(text.toStdString()), _path(std::move(path)), _errorNumber(errorNumber)
{}

bool QorFileError::diskFull(int errorNumber)
{
    return errorNumber == ENOSPC || errorNumber == EDQUOT;
}

bool QorFileError::notPermitted(int errorNumber)
{
    return errorNumber == EACCES || errorNumber == EPERM || errorNumber == EROFS;
}

} // namespace qor
