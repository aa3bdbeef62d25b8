#pragma once

#include <QString>

namespace qor {

// The kit's fonts, shipped as resources: Geist Sans and Geist Mono in the weights the typography
// uses, and the QorLucide icon font.
class QorFonts
{
public:
    // Registers the fonts with the application once; later calls do nothing. Needs a
    // QGuiApplication.
    static void ensureLoaded();

    // Family names as the font files declare them.
    static const QString& sansFamily();
    static const QString& monoFamily();
    static const QString& iconFamily();
};

} // namespace qor
