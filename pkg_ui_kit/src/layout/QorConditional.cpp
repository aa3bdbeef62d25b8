/*
 * Shows the widget made by one of two builders, chosen by a condition, and builds anew only when
 * the condition changes.
 */
#include "qor/ui_kit/layout/QorConditional.h"

#include "qor/state/QorBareLayout.h"

#include <QVBoxLayout>

namespace qor {

QorConditional::QorConditional(bool condition, Builder whenTrue, Builder whenFalse,
                               std::optional<QString> key, QWidget* parent)
    : QWidget(parent), _condition(condition), _whenTrue(std::move(whenTrue)), _whenFalse(std::move(whenFalse))
{
    if (key)
        setObjectName(*key);
    bareColumn(this);
    _build();
}

void QorConditional::setCondition(bool condition)
{
    if (_condition == condition)
        return;
    _condition = condition;
    _build();
}

void QorConditional::_build()
{
    // The old content goes before the new is built, so its state is lost at each switch. A builder
    // may return null, which leaves the column empty.
    delete _content;
    _content = (_condition ? _whenTrue : _whenFalse)(this);
    if (_content)
        layout()->addWidget(_content);
}

} // namespace qor
