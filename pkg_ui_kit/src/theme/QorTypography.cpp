/*
 * Builds the Geist typography, a set of partial text styles, and scales it. Each style sets just
 * the fields it is about, be it a family, a size, a weight or a mix, so that styles can be layered
 * with QorTextStyle::merge(). Scaling walks a table of member pointers and leaves styles without a
 * size as they are.
 */
#include "qor/ui_kit/theme/QorTypography.h"

#include <array>

namespace qor {

// Same text as QorFonts::sansFamily() and monoFamily(), which ensureLoadedFor() compares a font's
// family with; the names have to change together.
const QString QorTypography::kSansFamily = QStringLiteral("Geist");
const QString QorTypography::kMonoFamily = QStringLiteral("Geist Mono");

namespace {
QorTextStyle sized(double size)
{
    return {.fontSize = size};
}
QorTextStyle weighted(int weight)
{
    return {.fontWeight = weight};
}
QorTextStyle sizedWeighted(double size, int weight)
{
    return {.fontSize = size, .fontWeight = weight};
}

// Every style, in field order.
constexpr std::array kStyles = {
    &QorTypography::sans,       &QorTypography::mono,       &QorTypography::xSmall,
    &QorTypography::small,      &QorTypography::base,       &QorTypography::large,
    &QorTypography::xLarge,     &QorTypography::x2Large,    &QorTypography::x3Large,
    &QorTypography::x4Large,    &QorTypography::x5Large,    &QorTypography::x6Large,
    &QorTypography::x7Large,    &QorTypography::x8Large,    &QorTypography::x9Large,
    &QorTypography::thin,       &QorTypography::light,      &QorTypography::extraLight,
    &QorTypography::normal,     &QorTypography::medium,     &QorTypography::semiBold,
    &QorTypography::bold,       &QorTypography::extraBold,  &QorTypography::black,
    &QorTypography::italic,     &QorTypography::h1,         &QorTypography::h2,
    &QorTypography::h3,         &QorTypography::h4,         &QorTypography::p,
    &QorTypography::blockQuote, &QorTypography::inlineCode, &QorTypography::lead,
    &QorTypography::textLarge,  &QorTypography::textSmall,  &QorTypography::textMuted,
};
} // namespace

QorTypography QorTypography::geist()
{
    QorTypography typography;
    typography.sans = {.fontFamily = kSansFamily};
    typography.mono = {.fontFamily = kMonoFamily};
    typography.xSmall = sized(12);
    typography.small = sized(14);
    typography.base = sized(16);
    typography.large = sized(18);
    typography.xLarge = sized(20);
    typography.x2Large = sized(24);
    typography.x3Large = sized(30);
    typography.x4Large = sized(36);
    typography.x5Large = sized(48);
    typography.x6Large = sized(60);
    typography.x7Large = sized(72);
    typography.x8Large = sized(96);
    typography.x9Large = sized(144);
    // Weights are on QFont's scale of 1 to 1000, as applyTo() casts them straight to
    // QFont::Weight.
    typography.thin = weighted(100);
    typography.light = weighted(300);
    typography.extraLight = weighted(200);
    typography.normal = weighted(400);
    typography.medium = weighted(500);
    typography.semiBold = weighted(600);
    typography.bold = weighted(700);
    typography.extraBold = weighted(800);
    typography.black = weighted(900);
    typography.italic = {.italic = true};
    typography.h1 = sizedWeighted(36, 800);
    typography.h2 = sizedWeighted(30, 600);
    typography.h3 = sizedWeighted(24, 600);
    typography.h4 = sizedWeighted(18, 600);
    typography.p = sizedWeighted(16, 400);
    typography.blockQuote = {.fontSize = 16, .fontWeight = 400, .italic = true};
    // GeistMono reaches the family Geist Mono through the substitution that
    // QorFonts::ensureCommonLoaded() inserts. Weight 600 is not among the common mono faces, so
    // once that substitution is in place applyTo() has the other faces loaded too.
    typography.inlineCode = {.fontFamily = QStringLiteral("GeistMono"), .fontSize = 14, .fontWeight = 600};
    typography.lead = sized(20);
    typography.textLarge = sizedWeighted(20, 600);
    typography.textSmall = sizedWeighted(14, 500);
    typography.textMuted = sizedWeighted(14, 400);
    return typography;
}

// A factor of 1.25 takes small from 14 to 17.5, which applyTo() later rounds to 18. Factors
// compound when a scaled typography is scaled again.
QorTypography QorTypography::scale(double factor) const
{
    QorTypography scaled = *this;
    // A style missing from kStyles would keep its old size, so a new member has to be added there
    // too.
    for (auto style : kStyles) {
        // Taken by reference so that the product lands in the copy; bold, for example, has no size
        // and is skipped.
        if (auto& size = (scaled.*style).fontSize)
            *size *= factor;
    }
    return scaled;
}

} // namespace qor
