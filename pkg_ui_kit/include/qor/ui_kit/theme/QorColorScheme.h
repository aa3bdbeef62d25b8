#pragma once

#include "qor/ui_kit/theme/Brightness.h"
#include "qor/ui_kit/theme/QorCustomerTheme.h"

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

namespace qor {

// The 25 colour roles of the kit plus the customer theme they belong to. Built with designated
// initialisers; every role but destructiveForeground is expected to be given.
struct QorColorScheme
{
    // A replacement for one role, evaluated once; no colour keeps the current one.
    using Replacement = std::function<std::optional<QColor>()>;

    struct Replacements
    {
        Replacement background = {};
        Replacement foreground = {};
        Replacement card = {};
        Replacement muted = {};
        Replacement mutedForeground = {};
    };

    Brightness brightness = Brightness::light;
    QColor background;
    QColor foreground;
    QColor card;
    QColor cardForeground;
    QColor popover;
    QColor popoverForeground;
    QColor primary;
    QColor primaryForeground;
    QColor secondary;
    QColor secondaryForeground;
    QColor muted;
    QColor mutedForeground;
    QColor accent;
    QColor accentForeground;
    QColor destructive;
    QColor destructiveForeground = QColor::fromRgba(0x00000000);
    QColor border;
    QColor input;
    QColor ring;
    QColor chart1;
    QColor chart2;
    QColor chart3;
    QColor chart4;
    QColor chart5;
    QorCustomerTheme customerTheme = QorCustomerTheme::neutral;

    // Brightness, customer theme and every role of `scheme` except destructiveForeground, which
    // takes its default.
    static QorColorScheme fromColorScheme(const QorColorScheme& scheme);

    // A copy with the given roles replaced; destructiveForeground takes its default.
    QorColorScheme copyWith(const Replacements& replacements) const;

    // One "    name: value,\n" line per field; destructiveForeground is left out.
    QString toString() const;

    bool operator==(const QorColorScheme&) const = default;
};

} // namespace qor
