/*
 * Builds one popup entry: a label inside a button, and the button inside a theme provider that
 * changes one colour for it. The button holds the chosen state, and setChosen and isChosen pass
 * through to it. A click does not set that state; it is sent on as the chosen signal, for the
 * owner to act on.
 */
#include "qor/ui_kit/controls/QorSelectItemButtonBase.h"

#include "controls/QorSelectEntryButton.h"
#include "qor/core_ui/ColorExtension.h"
#include "qor/state/QorBareLayout.h"
#include "qor/state/QorProvider.h"
#include "qor/ui_kit/controls/QorKitButton.h"
#include "qor/ui_kit/controls/QorText.h"
#include "qor/ui_kit/theme/QorKitTheme.h"

#include <QVBoxLayout>

namespace qor {

namespace {

QorKitButton::Style entryStyle()
{
    QorKitButton::Style style;
    style.variant = QorKitButton::Variant::ghost;
    style.contentAlignment = Qt::AlignLeft;
    return style;
}

} // namespace

QorSelectItemButtonBase::QorSelectItemButtonBase(QorText* label, QWidget* parent)
    : QWidget(parent), _label(label)
{
    _kitButton = new QorSelectEntryButton(entryStyle(), label);
    // A screen reader hears the entry's text, not "push button".
    _kitButton->setAccessibleName(label->text());
    connect(_kitButton, &QAbstractButton::clicked, this, &QorSelectItemButtonBase::chosen);
    // The entry button fills its chosen background with the scheme's muted colour, so replacing
    // muted here tints that fill with a faint primary while the theme outside the entry stays as
    // it was.
    auto* theme = new QorProvider<QorKitTheme>(
        [](QWidget* position) {
            QorKitTheme theme = QorKitTheme::of(position);
            const QColor lightPrimary = scaleAlpha(theme.colorScheme.primary, 0.1);
            QorColorScheme::Replacements replacements;
            // Captures lightPrimary by reference, so the replacements must not outlive this call.
            replacements.muted = [&] { return lightPrimary; };
            theme.colorScheme = theme.colorScheme.copyWith(replacements);
            return theme;
        },
        {}, _kitButton);
    auto* layout = bareColumn(this);
    layout->addWidget(theme);
    // Taken from the button, so a layout stretches the entry as it would the button alone.
    setSizePolicy(_kitButton->sizePolicy());
}

QorKitButton* QorSelectItemButtonBase::kitButton() const
{
    return _kitButton;
}

void QorSelectItemButtonBase::setChosen(bool chosen)
{
    _kitButton->setChosen(chosen);
}

bool QorSelectItemButtonBase::isChosen() const
{
    return _kitButton->isChosen();
}

} // namespace qor
