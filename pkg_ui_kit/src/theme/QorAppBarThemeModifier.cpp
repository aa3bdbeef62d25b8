/*
 * Rewraps its child in providers for kit theme, text style and icon theme when it sits in an app
 * bar, and otherwise leaves it as it is. The work happens once, at the first polish event, when
 * the widget's surroundings can be looked up. _build() picks one of three theme sets according to
 * brightness, an explicitly given view context and the customer scheme.
 */
#include "qor/ui_kit/theme/QorAppBarThemeModifier.h"

#include "qor/core_ui/ColorExtension.h"
#include "qor/state/QorBareLayout.h"
#include "qor/state/QorProvider.h"
#include "qor/ui_kit/shell/QorNavigatorKey.h"
#include "qor/ui_kit/theme/QorContextExtension.h"
#include "qor/ui_kit/theme/QorDefaultTextStyle.h"

#include <QEvent>
#include <QVBoxLayout>

namespace qor {

namespace {
QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// Provides a fixed value to the subtree under child. The value's type selects the provider type,
// so nested calls with different types do not hide one another.
QWidget* provide(auto value, QWidget* child)
{
    using T = decltype(value);
    return new QorProvider<T>([value](QWidget*) { return value; }, {}, child);
}
} // namespace

QorAppBarThemeModifier::QorAppBarThemeModifier(QWidget* child, std::optional<QorViewContext> viewContext,
                                               QWidget* parent)
    : QWidget(parent), _child(child), _viewContext(viewContext)
{
    auto* layout = bareColumn(this);
    layout->addWidget(child);
}

bool QorAppBarThemeModifier::event(QEvent* event)
{
    if (event->type() == QEvent::Polish && !_built) {
        // Qt can polish a widget again, and a second build would wrap the child twice, so the flag
        // is set first.
        _built = true;
        _build();
    }
    return QWidget::event(event);
}

void QorAppBarThemeModifier::_build()
{
    // A context given to the constructor takes precedence over the one found in the surroundings.
    if (!_child || _viewContext.value_or(viewContext(this)) != QorViewContext::appbar)
        return;
    const bool light = colorScheme(this).brightness == Brightness::light;
    const bool ownContext = _viewContext.has_value();
    Themes themes;
    // The coloured variants apply only in a light scheme with an inherited context; dark schemes
    // and explicit contexts take the root's themes.
    if (!light || ownContext)
        themes = _defaultFromRoot();
    else if (customerScheme(this).appBarColoredTextOnly())
        themes = _coloredTextOnly();
    else
        themes = _coloredTextAndBackground();

    // Outermost first: kit theme, default text style, icon theme.
    QWidget* wrapped = provide(
        themes.kitTheme, provide(QorDefaultTextStyle{themes.textStyle}, provide(themes.iconTheme, _child)));
    // Plain Qt widgets take their text colour from the palette, not from the providers, so the
    // colour is set there too. A style without a colour leaves the palette alone.
    QPalette palette = wrapped->palette();
    if (themes.textStyle.color) {
        palette.setColor(QPalette::WindowText, *themes.textStyle.color);
        palette.setColor(QPalette::Text, *themes.textStyle.color);
    }
    wrapped->setPalette(palette);
    layout()->addWidget(wrapped);
}

QorAppBarThemeModifier::Themes QorAppBarThemeModifier::_coloredTextOnly() const
{
    QorKitTheme kitTheme = QorKitTheme::of(this);
    // Copied before the scheme is replaced. The muted shades are this colour at an alpha of 25 and
    // 200 out of 255, about 10 and 78 percent.
    const QColor primary = kitTheme.colorScheme.primary;
    kitTheme.colorScheme = kitTheme.colorScheme.copyWith({
        .foreground = [&] { return primary; },
        .muted = [&] { return withAlpha(primary, 25); },
        .mutedForeground = [&] { return withAlpha(primary, 200); },
    });
    return {.kitTheme = kitTheme,
            .textStyle = QorDefaultTextStyle::of(this).merge({.color = primary}),
            .iconTheme = {.color = primary}};
}

QorAppBarThemeModifier::Themes QorAppBarThemeModifier::_coloredTextAndBackground() const
{
    QorKitTheme kitTheme = QorKitTheme::of(this);
    // A copy of the scheme as it was, so the swapped roles read the old values: the former
    // background becomes the foreground, and the former primary becomes the card colour.
    const QorColorScheme scheme = kitTheme.colorScheme;
    kitTheme.colorScheme = scheme.copyWith({
        .foreground = [&] { return scheme.background; },
        .card = [&] { return scheme.primary; },
        .muted = [&] { return lighten(scheme.primary, 175); },
        .mutedForeground = [&] { return withAlpha(scheme.background, 200); },
    });
    return {.kitTheme = kitTheme,
            .textStyle = QorDefaultTextStyle::of(this).merge({.color = scheme.background}),
            .iconTheme = {.color = scheme.background}};
}

QorAppBarThemeModifier::Themes QorAppBarThemeModifier::_defaultFromRoot()
{
    // Without a navigator (no frame yet) the kit's defaults stand in for the root's themes.
    const QWidget* root = navigatorKey().currentContext();
    return {.kitTheme = QorKitTheme::of(root),
            .textStyle = QorDefaultTextStyle::of(root),
            .iconTheme = QorIconTheme::of(root)};
}

} // namespace qor
