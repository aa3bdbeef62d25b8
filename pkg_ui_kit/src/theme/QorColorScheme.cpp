/*
 * Copies a colour scheme with some roles replaced and writes it out as text. The text follows a
 * table that pairs each written name with its member, so a role missing from the table is missing
 * from the output.
 */
#include "qor/ui_kit/theme/QorColorScheme.h"

#include "qor/core_ui/ColorExtension.h"

#include <array>
#include <utility>

namespace qor {

namespace {
// The roles of the text form, in its order.
const std::array<std::pair<const char*, QColor QorColorScheme::*>, 23> kTextRoles = {{
    {"background", &QorColorScheme::background},
    {"foreground", &QorColorScheme::foreground},
    {"card", &QorColorScheme::card},
    {"cardForeground", &QorColorScheme::cardForeground},
    {"popover", &QorColorScheme::popover},
    {"popoverForeground", &QorColorScheme::popoverForeground},
    {"primary", &QorColorScheme::primary},
    {"primaryForeground", &QorColorScheme::primaryForeground},
    {"secondary", &QorColorScheme::secondary},
    {"secondaryForeground", &QorColorScheme::secondaryForeground},
    {"muted", &QorColorScheme::muted},
    {"mutedForeground", &QorColorScheme::mutedForeground},
    {"accent", &QorColorScheme::accent},
    {"accentForeground", &QorColorScheme::accentForeground},
    {"destructive", &QorColorScheme::destructive},
    {"border", &QorColorScheme::border},
    {"input", &QorColorScheme::input},
    {"ring", &QorColorScheme::ring},
    {"chart1", &QorColorScheme::chart1},
    {"chart2", &QorColorScheme::chart2},
    {"chart3", &QorColorScheme::chart3},
    {"chart4", &QorColorScheme::chart4},
    {"chart5", &QorColorScheme::chart5},
}};

// The role keeps its colour in two cases: when no replacement function is set, and when the
// function returns no colour.
void replace(QColor& role, const QorColorScheme::Replacement& replacement)
{
    if (!replacement)
        return;
    if (auto colour = replacement())
        role = *colour;
}
} // namespace

QorColorScheme QorColorScheme::fromColorScheme(const QorColorScheme& scheme)
{
    QorColorScheme copy = scheme;
    // This role is not carried over but returns to the default of a new scheme, whatever the
    // source held.
    copy.destructiveForeground = QorColorScheme{}.destructiveForeground;
    return copy;
}

QorColorScheme QorColorScheme::copyWith(const Replacements& replacements) const
{
    // Goes through fromColorScheme(), so even a call without replacements resets
    // destructiveForeground. Five roles can be replaced; the others come from this scheme.
    QorColorScheme copy = fromColorScheme(*this);
    replace(copy.background, replacements.background);
    replace(copy.foreground, replacements.foreground);
    replace(copy.card, replacements.card);
    replace(copy.muted, replacements.muted);
    replace(copy.mutedForeground, replacements.mutedForeground);
    return copy;
}

// Writes one indented entry per line, each ending in a comma: the customer theme, the brightness,
// then the colours in table order. A light scheme gives the entry brightness: Brightness.light.
QString QorColorScheme::toString() const
{
    QString text =
        QStringLiteral("    customerTheme: ") + qor::toString(customerTheme) + QStringLiteral(",\n");
    text += QStringLiteral("    brightness: Brightness.") +
            (brightness == Brightness::light ? QStringLiteral("light") : QStringLiteral("dark")) +
            QStringLiteral(",\n");
    // Each role is a pointer to member, so this->*role reads that colour from this scheme and one
    // loop serves the whole table.
    for (const auto& [name, role] : kTextRoles)
        text += QStringLiteral("    %1: const Color(0x%2),\n").arg(QLatin1String(name), toHex(this->*role));
    return text;
}

} // namespace qor
