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

// The weights most text is drawn with, upright, and the files of their faces.
struct CommonWeight
{
    int weight;
    QLatin1String fileEnd;
};
constexpr CommonWeight kCommonWeights[] = {{400, QLatin1String("-Regular.ttf")},
                                           {500, QLatin1String("-Medium.ttf")},
                                           {600, QLatin1String("-SemiBold.ttf")},
                                           {700, QLatin1String("-Bold.ttf")}};

bool isCommonFace(const QString& file)
{
    return file.startsWith(QLatin1String("QorLucide")) ||
           std::any_of(std::begin(kCommonWeights), std::end(kCommonWeights),
                       [&file](const CommonWeight& common) { return file.endsWith(common.fileEnd); });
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
    const bool common = font.style() == QFont::StyleNormal &&
                        std::any_of(std::begin(kCommonWeights), std::end(kCommonWeights),
                                    [&font](const CommonWeight& c) { return c.weight == font.weight(); });
    if (!common)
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
