#include "qor/ui_kit/theme/QorFonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <QTextStream>

// The resources live in a static library: the linker keeps them only when referenced.
static void initFontResources()
{
    Q_INIT_RESOURCE(fonts);
}

namespace qor {

void QorFonts::ensureLoaded()
{
    static const bool loaded = [] {
        initFontResources();
        const QDir dir(QStringLiteral(":/qor/fonts"));
        for (const QString& file : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
            const QResource font(dir.filePath(file));
            // Read in place: the font data is copied neither now nor when a face is first drawn.
            const QByteArray data = font.compressionAlgorithm() == QResource::NoCompression
                                        ? QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()),
                                                                  qsizetype(font.size()))
                                        : font.uncompressedData();
            if (QFontDatabase::addApplicationFontFromData(data) < 0) {
                QTextStream(stderr) << "Cannot load font " << file << Qt::endl;
            }
        }
        // Names other code may use for the same families.
        QFont::insertSubstitution(QStringLiteral("Geist Sans"), sansFamily());
        QFont::insertSubstitution(QStringLiteral("GeistMono"), monoFamily());
        return true;
    }();
    Q_UNUSED(loaded);
}

const QString& QorFonts::sansFamily()
{
    static const QString family = QStringLiteral("Geist");
    return family;
}

const QString& QorFonts::monoFamily()
{
    static const QString family = QStringLiteral("Geist Mono");
    return family;
}

const QString& QorFonts::iconFamily()
{
    static const QString family = QStringLiteral("QorLucide");
    return family;
}

} // namespace qor
