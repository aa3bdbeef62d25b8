#pragma once

#include "qor/ui_kit/theme/QorIconTheme.h"
#include "qor/ui_kit/theme/QorKitTheme.h"
#include "qor/ui_kit/theme/QorTextStyle.h"
#include "qor/ui_kit/theme/QorViewContext.h"

#include <QPointer>
#include <QWidget>
#include <optional>

namespace qor {

// Re-colours what an app bar shows: inside an app bar its child gets the kit theme, default
// text style and icon theme the customer scheme asks for; elsewhere the child is left as it is.
// The colouring is chosen when the widget is about to be shown for the first time.
class QorAppBarThemeModifier : public QWidget
{
    Q_OBJECT

public:
    // The themes wrapped around the child.
    struct Themes
    {
        QorKitTheme kitTheme;
        QorTextStyle textStyle;
        QorIconTheme iconTheme;
    };

    // `viewContext` is this modifier's own context; without one the provided one counts.
    explicit QorAppBarThemeModifier(QWidget* child, std::optional<QorViewContext> viewContext = std::nullopt,
                                    QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;

private:
    void _build();
    Themes _coloredTextOnly() const;
    Themes _coloredTextAndBackground() const;
    static Themes _defaultFromRoot();

    QPointer<QWidget> _child;
    std::optional<QorViewContext> _viewContext;
    bool _built = false;
};

} // namespace qor
