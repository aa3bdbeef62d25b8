#pragma once

#include "qor/ui_kit/localization/QorLocalizationsDelegate.h"
#include "qor/ui_kit/shell/QorWindowOptions.h"

#include <QPointF>
#include <QSizeF>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace qor {

class IApplication;

// Prepares the toolkit and the window before the application root runs.
class QorAppBinding
{
public:
    static inline const QString kTitle = QStringLiteral("Qor - work time tracker");
    // The desktop entry's name (without ".desktop") and the icon's: compositors and the
    // notification service match the window and its notifications to the entry by it.
    static inline const QString kDesktopId = QStringLiteral("example.qor.WorkTimeTracker");
    static constexpr QSizeF kMinimumSize{455, 665};

    // The program's own texts in the frame's language: the catalogue compiled from
    // translations/qor_<language>.ts, installed while the frame holds it.
    static std::shared_ptr<const QorLocalizationsDelegate> translations();

    // The toolkit, the kit's fonts and the window manager.
    static QCoro::Task<> initCommon();
    // Restores the window as the cookies stored it: size first (defaults where a cookie does
    // not parse), then shows, focuses, places and sizes the window.
    static QCoro::Task<> initWindow(IApplication& application);

    // A window geometry cookie as both set-ups read it: one stored as anything but text (a file
    // edited by hand) reads as missing.
    static QCoro::Task<QString> windowCookie(IApplication& application, const QString& key);

    // The completion of both window set-ups: shows and focuses the window, then places and
    // sizes it, in the order asked for.
    static QCoro::Task<> showWindow(QPointF position, QSizeF size, bool positionFirst);

    // The options of both window set-ups.
    static QorWindowOptions windowOptions(std::optional<QSizeF> size);
};

} // namespace qor
