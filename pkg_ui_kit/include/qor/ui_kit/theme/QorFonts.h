#pragma once

#include <QString>

class QFont;

namespace qor {

// The kit's fonts, shipped as resources: Geist Sans and Geist Mono in the weights the typography
// uses, and the QorLucide icon font.
class QorFonts
{
public:
    // Registers the fonts with the application once; later calls do nothing. Needs a
    // QGuiApplication.
    static void ensureLoaded();
    // Registers the faces most text is drawn with: the upright sans in the weights 400 to 700, the
    // upright mono in 400 and 700, and the icon font. Each face takes about a millisecond to
    // register, so a first frame that needs only these comes sooner. A font that asks for another
    // face must pass ensureLoadedFor first.
    static void ensureCommonLoaded();
    // Registers all faces unless `font` is drawn with a common one. The faces must be there before
    // the first font that asks for them is matched: Qt keeps the face it matched for a request.
    static void ensureLoadedFor(const QFont& font);

    // Family names as the font files declare them.
    static const QString& sansFamily();
    static const QString& monoFamily();
    static const QString& iconFamily();
};

} // namespace qor
