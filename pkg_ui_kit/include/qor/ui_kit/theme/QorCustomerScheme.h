/*
 * Bundles a customer's metrics and signal colours with a list of extensions that are looked up by
 * their C++ type. A caller asks ext for a type with a theme mode, or with a widget whose provided
 * dark mode model supplies the mode, and gets a reference into the list. Copies of a scheme share
 * the same extension objects through pointers to const.
 */
#pragma once

#include "qor/state/ReadContext.h"
#include "qor/ui_kit/theme/QorCustomerSchemeExtension.h"
#include "qor/ui_kit/theme/QorDarkModeModel.h"
#include "qor/ui_kit/theme/QorTypography.h"

#include <QColor>
#include <QWidget>
#include <memory>
#include <stdexcept>
#include <vector>

namespace qor {

// A customer's sizes, fonts, signal colours and typed extensions. Immutable.
class QorCustomerScheme
{
public:
    using Extensions = std::vector<std::shared_ptr<const QorCustomerSchemeExtension>>;

    QorCustomerScheme(Extensions extensions, QorTypography typography, bool appBarColoredTextOnly,
                      double scaling = 1.0);

    double radius() const { return _radius; }
    double scaling() const { return _scaling; }
    double appBarHeight() const { return _appBarHeight; }
    double disabledOpacity() const { return _disabledOpacity; }
    const QorTypography& typography() const { return _typography; }
    bool appBarColoredTextOnly() const { return _appBarColoredTextOnly; }
    QColor successColor() const { return _successColor; }
    QColor warningColor() const { return _warningColor; }
    QColor confirmColor() const { return _confirmColor; }
    QColor dangerColor() const { return _dangerColor; }
    const Extensions& extensions() const { return _extensions; }

    // The first extension of type T for `themeMode`, else the first of type T at all.
    template <class T> const T& ext(ThemeMode themeMode) const
    {
        const T* first = nullptr;
        for (const auto& extension : _extensions) {
            // A null entry or an extension of another type casts to null and is skipped; a class
            // derived from T matches too.
            const auto* typed = dynamic_cast<const T*>(extension.get());
            if (!typed)
                continue;
            // An exact mode match ends the search. With a light and then a dark T, asking for dark
            // gives the second, while asking for system gives the first.
            if (typed->themeMode() == themeMode)
                return *typed;
            if (!first)
                first = typed;
        }
        if (!first)
            throw std::runtime_error(
                "No element: the customer scheme has no extension of the requested type");
        return *first;
    }

    // As above, for the theme mode of the dark mode model provided above `position`.
    template <class T> const T& ext(const QWidget* position) const
    {
        // The mode is passed on unresolved, so system matches only an extension made for system.
        return ext<T>(read<QorDarkModeModel>(position).themeMode());
    }

private:
    double _radius = 0.5;
    // Has no default here, so the constructor must set it.
    double _scaling;
    double _appBarHeight = 60;
    double _disabledOpacity = 0.6;
    QorTypography _typography;
    bool _appBarColoredTextOnly;
    QColor _successColor = QColor::fromRgba(0xFF198754);
    QColor _warningColor = QColor::fromRgba(0xFFFFC107);
    QColor _confirmColor = QColor::fromRgba(0xFF198754);
    QColor _dangerColor = QColor::fromRgba(0xFFDC3545);
    Extensions _extensions;
};

} // namespace qor
