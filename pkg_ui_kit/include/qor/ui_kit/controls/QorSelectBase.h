#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <optional>

namespace qor {

class QorDisabled;
class QorSelectItemButtonBase;

// What every QorSelect shares: the closed field showing the chosen value, and the popup listing
// the entries below it (at most 300 x 300, as wide as its entries, its top centre under the
// field's bottom centre). A disabled select is dimmed, ignores the pointer and never opens.
class QorSelectBase : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kPopupMaxWidth = 300;
    static constexpr int kPopupMaxHeight = 300;
    static constexpr int kPopupGap = 4;
    // Longer lists make their entries as they scroll into sight, all as high as the first ones.
    static constexpr std::size_t kEntriesMadeAtOnce = 100;

    // Disabled through the plain QWidget API; disabling closes the popup.
    bool disabled() const { return !isEnabled(); }

    // Opens the popup unless the select is disabled.
    void openPopup();
    void closePopup();
    // The popup window while it is open, else null.
    QWidget* popup() const { return _popup; }

    // Shown in the field, muted, while no value is chosen.
    void setPlaceholder(const QString& placeholder);
    const QString& placeholder() const { return _placeholder; }

    QWidget* field() const { return _field; }
    QorDisabled* disabledArea() const { return _area; }

protected:
    QorSelectBase(bool disabled, QWidget* parent);

    // Shows the view of the chosen value (or nothing) in the field.
    void refreshValue();

    virtual QWidget* buildValueView(QWidget* position) = 0;
    // The entry of the chosen value, if it is among the entries.
    virtual std::optional<std::size_t> chosenIndex() const = 0;
    virtual std::size_t entryCount() const = 0;
    virtual QorSelectItemButtonBase* buildEntry(std::size_t index) = 0;
    virtual void entryChosen(std::size_t index) = 0;

    void changeEvent(QEvent* event) override;

private:
    QWidget* _field;
    QorDisabled* _area;
    QPointer<QWidget> _valueView;
    QString _placeholder;
    QPointer<QWidget> _popup;
};

} // namespace qor
