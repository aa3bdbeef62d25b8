#include "qor/ui_kit/theme/QorFonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <QTextStream>
#include <algorithm>

// The resources live in a static library: the linker keeps them only when referenced.
static void initFontResources()
{
    Q_INIT_RESOURCE(fonts);
}

namespace qor {

namespace {

bool isCommonFace(const QString& file)
{
    static const QStringList common{QStringLiteral("-Regular.ttf"), QStringLiteral("-Medium.ttf"),
                                    QStringLiteral("-SemiBold.ttf"), QStringLiteral("-Bold.ttf")};
    return file.startsWith(QLatin1String("QorLucide")) ||
           std::any_of(common.begin(), common.end(),
                       [&file](const QString& end) { return file.endsWith(end); });
}

void registerFaces(bool common)
{
    initFontResources();
    const QDir dir(QStringLiteral(":/qor/fonts"));
    for (const QString& file : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
        if (isCommonFace(file) != common)
            continue;
        const QResource font(dir.filePath(file));
        // Read in place: the font data is copied neither now nor when a face is first drawn.
        const QByteArray data =
            font.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()), qsizetype(font.size()))
                : font.uncompressedData();
        if (QFontDatabase::addApplicationFontFromData(data) < 0) {
            QTextStream(stderr) << "Cannot load font " << file << Qt::endl;
        }
    }
}

} // namespace

void QorFonts::ensureCommonLoaded()
{
    static const bool loaded = [] {
        // The system fonts first: a face registered before them is read a second time with them.
        (void)QFontDatabase::families();
        registerFaces(true);
        // Names other code may use for the same families.
        QFont::insertSubstitution(QStringLiteral("Geist Sans"), sansFamily());
        QFont::insertSubstitution(QStringLiteral("GeistMono"), monoFamily());
        return true;
    }();
    Q_UNUSED(loaded);
}

void QorFonts::ensureLoaded()
{
    ensureCommonLoaded();
    static const bool loaded = [] {
        registerFaces(false);
        return true;
    }();
    Q_UNUSED(loaded);
}

void QorFonts::ensureLoadedFor(const QFont& font)
{
    const int weight = font.weight();
    if (font.style() != QFont::StyleNormal || weight % 100 != 0 || weight < 400 || weight > 700)
        ensureLoaded();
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
