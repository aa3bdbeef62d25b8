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

// The faces most text is drawn with, registered before the others: the upright sans in the
// weights 400 to 700 and the upright mono in 400 and 700, by family, weight and file.
struct CommonFace
{
    const QString& (*family)();
    int weight;
    QLatin1String file;
};
const CommonFace kCommonFaces[] = {{&QorFonts::sansFamily, 400, QLatin1String("Geist-Regular.ttf")},
                                   {&QorFonts::sansFamily, 500, QLatin1String("Geist-Medium.ttf")},
                                   {&QorFonts::sansFamily, 600, QLatin1String("Geist-SemiBold.ttf")},
                                   {&QorFonts::sansFamily, 700, QLatin1String("Geist-Bold.ttf")},
                                   {&QorFonts::monoFamily, 400, QLatin1String("GeistMono-Regular.ttf")},
                                   {&QorFonts::monoFamily, 700, QLatin1String("GeistMono-Bold.ttf")}};
const QLatin1String kIconFile("QorLucide.ttf");
const QString kFontFolder = QStringLiteral(":/qor/fonts");

bool isCommonFile(const QString& file)
{
    return file == kIconFile || std::any_of(std::begin(kCommonFaces), std::end(kCommonFaces),
                                            [&file](const CommonFace& face) { return file == face.file; });
}

void registerFace(const QString& file)
{
    const QResource font(kFontFolder + u'/' + file);
    // Read in place: the font data is copied neither now nor when a face is first drawn.
    const QByteArray data =
        font.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()), qsizetype(font.size()))
            : font.uncompressedData();
    if (QFontDatabase::addApplicationFontFromData(data) < 0) {
        QTextStream(stderr) << "Cannot load font " << file << Qt::endl;
    }
}

void registerCommonFaces()
{
    initFontResources();
    for (const CommonFace& face : kCommonFaces)
        registerFace(face.file);
    registerFace(kIconFile);
}

void registerOtherFaces()
{
    initFontResources();
    for (const QString& file : QDir(kFontFolder).entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
        if (!isCommonFile(file))
            registerFace(file);
    }
}

} // namespace

void QorFonts::ensureCommonLoaded()
{
    static const bool loaded = [] {
        // The system fonts first: a face registered before them is read a second time with them.
        (void)QFontDatabase::families();
        registerCommonFaces();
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
        registerOtherFaces();
        return true;
    }();
    Q_UNUSED(loaded);
}

void QorFonts::ensureLoadedFor(const QFont& font)
{
    QString family = font.family();
    // Other names for the kit's families ("GeistMono").
    if (family != sansFamily() && family != monoFamily())
        family = QFont::substitute(family);
    // A family the kit does not ship keeps the rule of the sans.
    const QString& kitFamily = family == monoFamily() ? monoFamily() : sansFamily();
    // The icon font has a single face.
    const bool common =
        family == iconFamily() ||
        (font.style() == QFont::StyleNormal &&
         std::any_of(std::begin(kCommonFaces), std::end(kCommonFaces), [&](const CommonFace& face) {
             return face.weight == font.weight() && face.family() == kitFamily;
         }));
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
