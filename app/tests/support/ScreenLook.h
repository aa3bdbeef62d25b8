#pragma once

#include "qor/ui_kit/controls/QorButton.h"
#include "qor/ui_kit/controls/QorKitButton.h"

#include <QColor>
#include <QImage>
#include <QWidget>

namespace qor::test {

// The colour a user sees at `inPart` of `part` in a picture of `window` (the part may sit in a
// window of its own above it, as the reset dialog does).
inline QColor colourAt(const QImage& shot, const QWidget* window, const QWidget* part, QPoint inPart)
{
    return shot.pixelColor(part->mapToGlobal(inPart) - window->mapToGlobal(QPoint()));
}

// The fill of a kit button, beside its left edge where neither icon nor label reaches.
inline QColor buttonFill(const QImage& shot, const QWidget* window, const QorButton* button)
{
    const QWidget* face = button->kitButton();
    return colourAt(shot, window, face, QPoint(6, face->height() / 2));
}

// A disabled button is a pale grey whatever its colour when it takes input.
inline bool isPale(QColor colour)
{
    return std::min({colour.red(), colour.green(), colour.blue()}) > 225;
}

} // namespace qor::test
