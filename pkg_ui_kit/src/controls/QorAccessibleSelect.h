#pragma once

#include <QAccessibleWidget>

namespace qor {

class QorSelectEntryButton;
class QorSelectPopup;

// What a screen reader learns of an open select: a list of its entries.
class QorAccessibleSelectList : public QAccessibleWidget
{
public:
    explicit QorAccessibleSelectList(QorSelectPopup* popup);

    // Makes assistive technology ask this interface for every select popup.
    static void install();
};

// One entry of that list: an item named by its text, selected when it is the chosen value, that
// the keyboard's Enter or the reader's action chooses.
class QorAccessibleSelectEntry : public QAccessibleWidget
{
public:
    explicit QorAccessibleSelectEntry(QorSelectEntryButton* button);

    // Makes assistive technology ask this interface for every entry of a select popup.
    static void install();

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};

} // namespace qor
