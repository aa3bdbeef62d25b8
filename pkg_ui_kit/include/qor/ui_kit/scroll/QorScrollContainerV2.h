#pragma once

#include "qor/ui_kit/scroll/QorScrollPhysics.h"

#include <QWidget>

namespace qor {

class Bivex;
class QorScrollController;

// The kit's ordinary scrolling container: a Bivex in the primary colour whose thumbs show on hover.
class QorScrollContainerV2 : public QWidget
{
    Q_OBJECT

public:
    explicit QorScrollContainerV2(QWidget* child, bool horizontal = false,
                                  QorScrollPhysics physics = QorScrollPhysics::rangeMaintaining,
                                  QWidget* parent = nullptr);

    Bivex* bivex() const { return _bivex; }
    QorScrollController* verticalController() const { return _verticalController; }
    QorScrollController* horizontalController() const { return _horizontalController; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void applyTheme();

    QorScrollController* _horizontalController;
    QorScrollController* _verticalController;
    Bivex* _bivex;
};

} // namespace qor
