#include "qor/core/QorFileError.h"

#include <cerrno>

namespace qor {

QorFileError::QorFileError(const QString& text, QString path, int errorNumber)
    : std::runtime_error(text.toStdString()), _path(std::move(path)), _errorNumber(errorNumber)
{}

bool QorFileError::diskFull() const
{
    return _errorNumber == ENOSPC || _errorNumber == EDQUOT;
}

bool QorFileError::notPermitted() const
{
    return _errorNumber == EACCES || _errorNumber == EPERM || _errorNumber == EROFS;
}

} // namespace qor
