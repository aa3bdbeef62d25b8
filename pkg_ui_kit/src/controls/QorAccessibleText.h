#pragma once

#include <QAccessibleWidget>

namespace qor {

class QorText;

// What a screen reader learns of a kit text: a static text whose name and text are what the text
// shows. The widget that paints it is no child of its own.
class QorAccessibleText : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit QorAccessibleText(QorText* text);

    // Makes assistive technology ask this interface for every kit text.
    static void install();

    QString text(QAccessible::Text kind) const override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    void* interface_cast(QAccessible::InterfaceType type) override;

    // A text that cannot be selected or edited: one caret at its start.
    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    const QString& _shown() const;
};

} // namespace qor
