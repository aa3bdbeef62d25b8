#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

namespace qor {

// Shows what the builder of the current condition makes; the other builder is not called.
class QorConditional : public QWidget
{
    Q_OBJECT

public:
    using Builder = std::function<QWidget*(QWidget* position)>;

    QorConditional(bool condition, Builder whenTrue, Builder whenFalse,
                   std::optional<QString> key = std::nullopt, QWidget* parent = nullptr);

    bool condition() const { return _condition; }
    // Builds the other side when the condition changes.
    void setCondition(bool condition);

    QWidget* content() const { return _content; }

private:
    void _build();

    bool _condition;
    Builder _whenTrue;
    Builder _whenFalse;
    QPointer<QWidget> _content;
};

} // namespace qor
