/*
 * Pins down the values and lookup rules of the theme: colour schemes and their copies, typography
 * scaling, the customer scheme with its typed extensions, and the accessors that find these from a
 * widget's place in the tree. The value tests work on plain objects. The others build a tree of
 * providers with a test widget at the bottom and read the theme as seen from that widget, so what
 * a provider or modifier above it supplies decides the result.
 */
#include "qor/state/QorMultiProvider.h"
#include "qor/state/QorProvider.h"
#include "qor/ui_kit/theme/QorAppBarThemeModifier.h"
#include "qor/ui_kit/theme/QorColorSchemes.h"
#include "qor/ui_kit/theme/QorContextExtension.h"
#include "qor/ui_kit/theme/QorCustomerSchemeModel.h"
#include "qor/ui_kit/theme/QorCustomerSchemes.h"
#include "qor/ui_kit/theme/QorDarkModeModel.h"
#include "qor/ui_kit/theme/QorDefaultTextStyle.h"
#include "qor/ui_kit/theme/QorDrawerScheme.h"
#include "qor/ui_kit/theme/QorPaddingScheme.h"
#include "qor/ui_kit/theme/QorSidebarScheme.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace qor {
namespace {

// Reduces a colour to 0xAARRGGBB for comparison with literals. QColor's own equality also takes
// its internal colour model into account, which is of no interest here.
QRgb rgba(const QColor& colour)
{
    return colour.rgba();
}

TEST(QorColorSchemes, NeutralLightHasTheShippedColours)
{
    const QorColorScheme scheme = QorColorSchemes::_lightNeutral();
    // Pointers to members let one loop check all 24 colours. The destructive foreground is the one
    // expected to be fully transparent.
    const std::pair<QColor QorColorScheme::*, QRgb> expected[] = {
        {&QorColorScheme::background, 0xFFFFFFFF},  {&QorColorScheme::foreground, 0xFF0A0A0A},
        {&QorColorScheme::card, 0xFFFFFFFF},        {&QorColorScheme::cardForeground, 0xFF0A0A0A},
        {&QorColorScheme::popover, 0xFFFFFFFF},     {&QorColorScheme::popoverForeground, 0xFF0A0A0A},
        {&QorColorScheme::primary, 0xFF171717},     {&QorColorScheme::primaryForeground, 0xFFFAFAFA},
        {&QorColorScheme::secondary, 0xFFF5F5F5},   {&QorColorScheme::secondaryForeground, 0xFF171717},
        {&QorColorScheme::muted, 0xFFF5F5F5},       {&QorColorScheme::mutedForeground, 0xFF737373},
        {&QorColorScheme::accent, 0xFFF5F5F5},      {&QorColorScheme::accentForeground, 0xFF171717},
        {&QorColorScheme::destructive, 0xFFEF4444}, {&QorColorScheme::destructiveForeground, 0x00000000},
        {&QorColorScheme::border, 0xFFE5E5E5},      {&QorColorScheme::input, 0xFFE5E5E5},
        {&QorColorScheme::ring, 0xFF0A0A0A},        {&QorColorScheme::chart1, 0xFFE76E50},
        {&QorColorScheme::chart2, 0xFF2A9D90},      {&QorColorScheme::chart3, 0xFF274754},
        {&QorColorScheme::chart4, 0xFFE8C468},      {&QorColorScheme::chart5, 0xFFF4A462},
    };
    // The roles have no printable name, so a failure prints the expected value to help find the
    // row.
    for (const auto& [role, value] : expected)
        EXPECT_EQ(rgba(scheme.*role), value) << QColor::fromRgba(value).name(QColor::HexArgb).toStdString();
    EXPECT_EQ(scheme.brightness, Brightness::light);
    EXPECT_EQ(scheme.customerTheme, QorCustomerTheme::neutral);
    EXPECT_EQ(QorColorSchemes::_schemeNeutral(), scheme);
}

TEST(QorColorScheme, TextFormListsEveryRoleButDestructiveForeground)
{
    const QString text = QorColorSchemes::_lightNeutral().toString();
    const QStringList lines = text.split(QLatin1Char('\n'));

    // Theme, brightness and 23 of the 24 colours make 25 lines; splitting after the last line
    // break adds an empty 26th entry.
    EXPECT_EQ(lines.size(), 26) << "25 lines, each ending in a line break";
    EXPECT_EQ(lines[0], QStringLiteral("    customerTheme: QorCustomerTheme.neutral,"));
    EXPECT_EQ(lines[1], QStringLiteral("    brightness: Brightness.light,"));
    EXPECT_EQ(lines[2], QStringLiteral("    background: const Color(0xFFFFFFFF),"));
    EXPECT_EQ(lines[16], QStringLiteral("    destructive: const Color(0xFFEF4444),"));
    // Border directly follows destructive at 16, which shows that the role between them in the
    // scheme is left out without a gap.
    EXPECT_EQ(lines[17], QStringLiteral("    border: const Color(0xFFE5E5E5),"));
    EXPECT_EQ(lines[24], QStringLiteral("    chart5: const Color(0xFFF4A462),"));
    EXPECT_FALSE(text.contains(QStringLiteral("destructiveForeground")));
}

TEST(QorColorScheme, FromColorSchemeResetsOnlyDestructiveForeground)
{
    QorColorScheme source = QorColorSchemes::neutralLightSource();
    source.customerTheme = QorCustomerTheme::gray;
    // The source must start with a visible colour here, or the reset checked below would prove
    // nothing.
    ASSERT_EQ(rgba(source.destructiveForeground), 0xFFFAFAFA);

    QorColorScheme copy = QorColorScheme::fromColorScheme(source);
    EXPECT_EQ(rgba(copy.destructiveForeground), 0x00000000u);
    EXPECT_EQ(copy.customerTheme, QorCustomerTheme::gray);
    // Putting back this single field must make both schemes equal, which proves that nothing else
    // changed without listing the other fields.
    copy.destructiveForeground = source.destructiveForeground;
    EXPECT_EQ(copy, source);
}

TEST(QorColorScheme, CopyWithEvaluatesEachReplacementOnceAndKeepsMissingColours)
{
    const QorColorScheme scheme = QorColorSchemes::neutralLightSource();
    int calls = 0;
    // Replacements are passed as functions. The one for foreground returns no colour, which must
    // keep the old value, and counts its calls so that a second evaluation would be noticed.
    const QorColorScheme copy = scheme.copyWith({
        .foreground = [&]() -> std::optional<QColor> {
            ++calls;
            return std::nullopt;
        },
        .muted = [] { return QColor::fromRgba(0xFF123456); },
    });

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(copy.foreground, scheme.foreground);
    EXPECT_EQ(rgba(copy.muted), 0xFF123456);
    // copyWith clears this role as well, although no replacement was given and the source scheme
    // holds 0xFFFAFAFA.
    EXPECT_EQ(rgba(copy.destructiveForeground), 0x00000000u);
    EXPECT_EQ(copy.primary, scheme.primary);
}

TEST(QorTypography, ScaleMultipliesOnlySizedStyles)
{
    const QorTypography geist = QorTypography::geist();
    const QorTypography doubled = geist.scale(2);

    // The size doubles from 36 to 72 while the weight stays at 800. A style without a size, such
    // as bold, has nothing to multiply and must come back equal.
    EXPECT_EQ(doubled.h1, (QorTextStyle{.fontSize = 72, .fontWeight = 800}));
    EXPECT_EQ(doubled.bold, geist.bold);
    EXPECT_EQ(doubled.x9Large.fontSize, 288);
    EXPECT_EQ(doubled.inlineCode,
              (QorTextStyle{.fontFamily = QStringLiteral("GeistMono"), .fontSize = 28, .fontWeight = 600}));
    EXPECT_EQ(geist.blockQuote, (QorTextStyle{.fontSize = 16, .fontWeight = 400, .italic = true}));
    EXPECT_EQ(geist.sans.fontFamily, QorTypography::kSansFamily);
    EXPECT_EQ(geist.mono.fontFamily, QorTypography::kMonoFamily);
}

TEST(QorCustomerScheme, NeutralSchemeValuesAndExtensions)
{
    const QorCustomerScheme scheme = QorCustomerSchemes::_schemeNeutral();

    EXPECT_EQ(scheme.radius(), 0.5);
    EXPECT_EQ(scheme.scaling(), 1.0);
    EXPECT_EQ(scheme.appBarHeight(), 60);
    EXPECT_EQ(scheme.disabledOpacity(), 0.6);
    EXPECT_TRUE(scheme.appBarColoredTextOnly());
    EXPECT_EQ(rgba(scheme.successColor()), 0xFF198754);
    EXPECT_EQ(rgba(scheme.warningColor()), 0xFFFFC107);
    EXPECT_EQ(rgba(scheme.confirmColor()), 0xFF198754);
    EXPECT_EQ(rgba(scheme.dangerColor()), 0xFFDC3545);
    EXPECT_EQ(scheme.typography(), QorTypography::geist());
    EXPECT_EQ(scheme.extensions().size(), 5u);

    // Extensions are looked up by type and theme mode, so the caller gets the concrete scheme and
    // needs no cast.
    EXPECT_EQ(scheme.ext<QorPaddingScheme>(ThemeMode::light).baseInset(), 20);
    // An empty optional means that the scheme sets no background of its own for the drawer.
    EXPECT_FALSE(scheme.ext<QorDrawerScheme>(ThemeMode::light).backgroundColor().has_value());
    EXPECT_EQ(rgba(scheme.ext<QorSidebarScheme>(ThemeMode::dark).mutedForeground()), 0xFFB3B3B3);
}

TEST(QorCustomerScheme, ExtPrefersTheThemeModeThenTheFirstAndFailsWithoutAny)
{
    // Two entries of the same type differ in mode and inset, so the inset that comes back tells
    // which entry was chosen.
    const QorCustomerScheme scheme({std::make_shared<QorPaddingScheme>(ThemeMode::system, 1),
                                    std::make_shared<QorPaddingScheme>(ThemeMode::dark, 2)},
                                   QorTypography::geist(), true);

    EXPECT_EQ(scheme.ext<QorPaddingScheme>(ThemeMode::dark).baseInset(), 2);
    // No entry is made for light, so the lookup falls back to the first of the type, with inset 1,
    // instead of failing.
    EXPECT_EQ(scheme.ext<QorPaddingScheme>(ThemeMode::light).baseInset(), 1);
    // The fallback stays within the requested type: padding entries do not help a request for a
    // drawer scheme.
    EXPECT_THROW(scheme.ext<QorDrawerScheme>(ThemeMode::system), std::runtime_error);
}

// The shared models of the application above `child`.
QorMultiProvider* providedTree(QWidget* child, QorViewContext context,
                               QorCustomerScheme scheme = QorCustomerSchemes::_schemeNeutral())
{
    // Returns the root of the tree, which the caller must own; deleting it also deletes `child`.
    // The builders capture the scheme and the context by value, so they do not depend on
    // parameters that end with this call. Both models are handed over as unique_ptr, the view
    // context as a plain value.
    return new QorMultiProvider(
        QStringLiteral("test"),
        {
            new QorProvider<QorCustomerSchemeModel>(
                [scheme](QWidget*) { return std::make_unique<QorCustomerSchemeModel>(scheme); }),
            new QorProvider<QorDarkModeModel>([](QWidget*) { return std::make_unique<QorDarkModeModel>(); }),
            new QorProvider<QorViewContext>([context](QWidget*) { return context; }),
        },
        child);
}

TEST(QorContextExtension, AccessorsReadTheProvidedModels)
{
    // Owned by the tree below, so it must not be deleted separately.
    auto* position = new QWidget;
    std::unique_ptr<QWidget> root(providedTree(position, QorViewContext::appbar));

    EXPECT_EQ(customerScheme(position).appBarHeight(), 60);
    EXPECT_EQ(paddingScheme(position).baseInset(), 20);
    EXPECT_EQ(viewContext(position), QorViewContext::appbar);
    EXPECT_EQ(colorScheme(position), QorColorSchemes::_lightNeutral()) << "no kit theme: the neutral one";

    QWidget lone;
    // With no provider above the widget these accessors throw instead of returning a default,
    // unlike colorScheme(), which falls back to the neutral scheme.
    EXPECT_THROW(customerScheme(&lone), std::runtime_error);
    EXPECT_THROW(viewContext(&lone), std::runtime_error);
}

struct Colouring
{
    QRgb text;
    // Zero, fully transparent, stands for an icon theme that sets no colour.
    QRgb icon;
    QRgb foreground;
    QRgb card;
    QRgb muted;
    QRgb mutedForeground;
};

// Collects what a widget at this position would inherit. The default text style must carry a
// colour, because it is read without a check, whereas a missing icon colour is replaced by
// transparent.
Colouring colouringAt(const QWidget* position)
{
    const QorColorScheme scheme = colorScheme(position);
    return {rgba(*QorDefaultTextStyle::of(position).color),
            rgba(QorIconTheme::of(position).color.value_or(Qt::transparent)),
            rgba(scheme.foreground),
            rgba(scheme.card),
            rgba(scheme.muted),
            rgba(scheme.mutedForeground)};
}

TEST(QorAppBarThemeModifier, ColoursTheAppBarAsTheCustomerSchemeAsks)
{
    // The final false asks for a coloured background; the neutral scheme has true there and
    // colours just the text.
    const QorCustomerScheme backgroundScheme({std::make_shared<QorPaddingScheme>(ThemeMode::system, 20)},
                                             QorTypography::geist(), false);
    struct Case
    {
        const char* name;
        QorViewContext provided;
        // The context handed to the modifier itself; std::nullopt leaves it to the provided one.
        std::optional<QorViewContext> own;
        QorCustomerScheme scheme;
        Colouring expected;
    };
    // The colours without any change by the modifier: the light neutral scheme and no icon colour.
    const Colouring root{0xFF0A0A0A, 0x00000000, 0xFF0A0A0A, 0xFFFFFFFF, 0xFFF5F5F5, 0xFF737373};
    // With coloured text, the text takes 0xFF171717, the scheme's primary, and the card stays
    // white; muted is the same colour at alpha 0x19 (25 of 255) and the muted foreground at 0xC8
    // (200). With a coloured background the roles turn round: the card becomes 0xFF171717 and the
    // text white. In the last row the modifier is given the app bar context directly, and the root
    // colours are expected to stay.
    const Case cases[] = {
        {"body", QorViewContext::app, std::nullopt, QorCustomerSchemes::_schemeNeutral(), root},
        {"coloured text",
         QorViewContext::appbar,
         std::nullopt,
         QorCustomerSchemes::_schemeNeutral(),
         {0xFF171717, 0xFF171717, 0xFF171717, 0xFFFFFFFF, 0x19171717, 0xC8171717}},
        {"coloured background",
         QorViewContext::appbar,
         std::nullopt,
         backgroundScheme,
         {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF171717, 0xFF5C5C5C, 0xC8FFFFFF}},
        {"own context", QorViewContext::appbar, QorViewContext::appbar, QorCustomerSchemes::_schemeNeutral(),
         root},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* child = new QWidget;
        std::unique_ptr<QWidget> tree(
            providedTree(new QorAppBarThemeModifier(child, c.own), c.provided, c.scheme));
        // The tree is never shown, so polishing, which normally comes before the first showing, is
        // requested by hand before the colours are read.
        tree->ensurePolished();

        // Read from the child, not the modifier, since what matters is what arrives below it. The
        // fields are compared one at a time so that a failure names the role.
        const Colouring got = colouringAt(child);
        EXPECT_EQ(got.text, c.expected.text);
        EXPECT_EQ(got.icon, c.expected.icon);
        EXPECT_EQ(got.foreground, c.expected.foreground);
        EXPECT_EQ(got.card, c.expected.card);
        EXPECT_EQ(got.muted, c.expected.muted);
        EXPECT_EQ(got.mutedForeground, c.expected.mutedForeground);
        // Outside the app bar the child must sit directly in the modifier, with no theme widget
        // put between them.
        if (c.provided == QorViewContext::app) {
            EXPECT_TRUE(qobject_cast<QorAppBarThemeModifier*>(child->parentWidget()))
                << "child left unchanged";
        }
    }
}

} // namespace
} // namespace qor
