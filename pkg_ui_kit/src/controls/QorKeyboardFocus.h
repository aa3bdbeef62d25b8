#pragma once

class QFocusEvent;
class QWidget;

namespace qor {

// Decides whether a kit control shows that it has the keyboard. The look follows the keyboard:
// Tab, Shift+Tab and shortcuts give it; a click or a programmatic move does not. When the
// focused control gets disabled or hidden, Qt moves the focus on as if by Tab (and so does this
// class when Qt drops it because a widget holding the control was disabled); the next control
// then shows the look only if the one that lost the focus showed it.
class QorKeyboardFocus
{
public:
    // From a focus-in event: whether `widget` shows the look now.
    static bool arrives(const QWidget* widget, const QFocusEvent* event);
    // From a focus-out event: `hadLook` is whether `widget` showed the look until now.
    static void leaves(QWidget* widget, bool hadLook);
};

} // namespace qor
