#pragma once

#include <QString>
#include <QTemporaryDir>

namespace qor::test {

// Where a test saves its pictures: a temporary folder, or the committed folder `renewIn` when
// QOR_RENEW_SCREENSHOTS=1 asks for the pictures to be renewed.
class QorScreenshotFolder
{
public:
    explicit QorScreenshotFolder(const QString& renewIn);

    bool isValid() const { return !_path.isEmpty(); }
    QString filePath(const QString& name) const { return _path + QLatin1Char('/') + name; }

private:
    QTemporaryDir _temporary;
    QString _path;
};

} // namespace qor::test
