/*
 * Presents a kit text to assistive technology as a static, read-only text. The name, the value and
 * the text interface all read the widget's current text through _shown(), so a changed text needs
 * no update here.
 */
#include "QorAccessibleText.h"

#include "qor/ui_kit/controls/QorAccessibleFactory.h"
#include "qor/ui_kit/controls/QorText.h"

namespace qor {

namespace {

QAccessibleInterface* readableText(QorText* text)
{
    return new QorAccessibleText(text);
}

} // namespace

QorAccessibleText::QorAccessibleText(QorText* text) : QAccessibleWidget(text, QAccessible::StaticText)
{}

void QorAccessibleText::install()
{
    installAccessibleFactory<QorText, &readableText>();
}

const QString& QorAccessibleText::_shown() const
{
    return static_cast<const QorText*>(object())->text();
}

QString QorAccessibleText::text(QAccessible::Text kind) const
{
    // A name given by hand (a clock read out with its caption) wins over the text shown.
    if (kind == QAccessible::Name) {
        const QString given = QAccessibleWidget::text(kind);
        return given.isEmpty() ? _shown() : given;
    }
    if (kind == QAccessible::Value)
        return _shown();
    return QAccessibleWidget::text(kind);
}

void* QorAccessibleText::interface_cast(QAccessible::InterfaceType type)
{
    // The cast must come before the conversion to void*: the text interface is a second base, with
    // its own address inside the object.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void QorAccessibleText::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString QorAccessibleText::text(int startOffset, int endOffset) const
{
    const QString& shown = _shown();
    // A start equal to the length passes and gives an empty string. An end past the text is cut by
    // mid(): "abc" from 1 to 10 gives "bc".
    if (startOffset < 0 || endOffset < startOffset || startOffset > shown.size())
        return {};
    return shown.mid(startOffset, endOffset - startOffset);
}

int QorAccessibleText::characterCount() const
{
    return int(_shown().size());
}

QString QorAccessibleText::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    // No attributes, reported as one run over the whole text.
    return {};
}

} // namespace qor
