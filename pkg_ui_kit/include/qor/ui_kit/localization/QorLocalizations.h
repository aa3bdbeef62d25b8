#pragma once

#include "qor/ui_kit/localization/QorLocalizationsDelegate.h"

#include <QLocale>
#include <QWidget>
#include <any>
#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <vector>

namespace qor {

// The localization scope: holds, for the current locale, one text set per type, loaded from
// the first delegate of that type that supports the locale. Views below find them with of<T>().
class QorLocalizations : public QWidget
{
    Q_OBJECT

public:
    explicit QorLocalizations(QWidget* parent = nullptr);

    // Loads the text sets for `locale`; a delegate whose type already has a set is skipped.
    void load(const QLocale& locale,
              const std::vector<std::shared_ptr<const QorLocalizationsDelegate>>& delegates);
    const QLocale& locale() const { return _locale; }

    // The text set of type T of the nearest scope above `position`; its absence is a
    // programming error (std::logic_error).
    template <class T> static const T& of(const QWidget* position)
    {
        const std::any* resource = nearestResource(position, typeid(T));
        if (!resource)
            throw std::logic_error(std::string("No localizations of type ") + typeid(T).name() +
                                   " above the view");
        return *std::any_cast<const std::shared_ptr<const T>&>(*resource);
    }
    // The same, or null while no scope above `position` has loaded a set of type T.
    template <class T> static const T* maybeOf(const QWidget* position)
    {
        const std::any* resource = nearestResource(position, typeid(T));
        return resource ? std::any_cast<const std::shared_ptr<const T>&>(*resource).get() : nullptr;
    }

signals:
    void localeChanged();

private:
    static const std::any* nearestResource(const QWidget* position, std::type_index type);

    QLocale _locale;
    std::map<std::type_index, std::any> _resources;
};

} // namespace qor
