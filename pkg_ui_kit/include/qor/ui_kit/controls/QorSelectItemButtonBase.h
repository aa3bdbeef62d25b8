#pragma once

#include <QWidget>

namespace qor {

class QorKitButton;
class QorSelectEntryButton;
class QorText;

// One entry of a select's popup: a ghost button with the label, drawn under the current theme
// with its muted colour replaced by a light shade of the primary colour.
class QorSelectItemButtonBase : public QWidget
{
    Q_OBJECT

public:
    QorText* label() const { return _label; }
    QorKitButton* kitButton() const;
    // Marks the entry of the select's chosen value, on the screen and for screen readers.
    void setChosen(bool chosen);
    bool isChosen() const;

signals:
    void chosen();

protected:
    explicit QorSelectItemButtonBase(QorText* label, QWidget* parent = nullptr);

private:
    QorText* _label;
    QorSelectEntryButton* _kitButton;
};

} // namespace qor
