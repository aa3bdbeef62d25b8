#pragma once

#include "qor/state/QorNotifier.h"
#include "qor/ui_kit/theme/ThemeMode.h"

namespace qor {

// The theme mode shared with the whole interface.
class QorDarkModeModel : public QorNotifier
{
    Q_OBJECT

public:
    explicit QorDarkModeModel(ThemeMode themeMode = ThemeMode::light) : _themeMode(themeMode) {}

    ThemeMode themeMode() const { return _themeMode; }

private:
    ThemeMode _themeMode;
};

} // namespace qor
