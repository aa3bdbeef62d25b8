#pragma once

#include "qor/ui_kit/controls/QorKitButton.h"

namespace qor {

// The button of one popup entry: read as an item of the popup's list, selected when it is the
// select's chosen value, which it also shows with a bar at its start.
class QorSelectEntryButton : public QorKitButton
{
    Q_OBJECT

public:
    QorSelectEntryButton(Style style, QWidget* content);

    bool isChosen() const { return _chosen; }
    void setChosen(bool chosen);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool _chosen = false;
};

} // namespace qor
