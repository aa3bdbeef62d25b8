#pragma once

#include "qor/ui_kit/pages/QorFailedApplicationInfo.h"

#include <QWidget>
#include <any>
#include <optional>

namespace qor {

// Tells the user that the application failed: a card on the destructive colour.
class QorFailedApplicationPage : public QWidget
{
    Q_OBJECT

public:
    // `argument` may hold a QorFailedApplicationInfo; anything else shows "--".
    explicit QorFailedApplicationPage(const std::any& argument = {}, QWidget* parent = nullptr);

    const std::optional<QorFailedApplicationInfo>& info() const { return _info; }

private:
    std::optional<QorFailedApplicationInfo> _info;
};

} // namespace qor
