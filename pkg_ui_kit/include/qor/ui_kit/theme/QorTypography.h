#pragma once

#include "qor/ui_kit/theme/QorTextStyle.h"

namespace qor {

// The kit's text styles. Immutable: scale() returns a new typography.
class QorTypography
{
public:
    // Family names of the kit's fonts as their files declare them.
    static const QString kSansFamily;
    static const QString kMonoFamily;

    // The typography of the kit: Geist Sans and Geist Mono in the usual size steps.
    static QorTypography geist();

    // Every style that sets a size gets that size times `factor`; the others stay as they are.
    QorTypography scale(double factor) const;

    bool operator==(const QorTypography&) const = default;

    QorTextStyle sans;
    QorTextStyle mono;
    QorTextStyle xSmall;
    QorTextStyle small;
    QorTextStyle base;
    QorTextStyle large;
    QorTextStyle xLarge;
    QorTextStyle x2Large;
    QorTextStyle x3Large;
    QorTextStyle x4Large;
    QorTextStyle x5Large;
    QorTextStyle x6Large;
    QorTextStyle x7Large;
    QorTextStyle x8Large;
    QorTextStyle x9Large;
    QorTextStyle thin;
    QorTextStyle light;
    QorTextStyle extraLight;
    QorTextStyle normal;
    QorTextStyle medium;
    QorTextStyle semiBold;
    QorTextStyle bold;
    QorTextStyle extraBold;
    QorTextStyle black;
    QorTextStyle italic;
    QorTextStyle h1;
    QorTextStyle h2;
    QorTextStyle h3;
    QorTextStyle h4;
    QorTextStyle p;
    QorTextStyle blockQuote;
    QorTextStyle inlineCode;
    QorTextStyle lead;
    QorTextStyle textLarge;
    QorTextStyle textSmall;
    QorTextStyle textMuted;
};

} // namespace qor
