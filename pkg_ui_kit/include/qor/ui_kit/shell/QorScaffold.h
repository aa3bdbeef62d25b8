#pragma once

#include "qor/state/QorValueNotifier.h"
#include "qor/ui_kit/theme/QorCustomerTheme.h"

#include <QPointer>
#include <QSizeF>
#include <QWidget>
#include <chrono>
#include <optional>
#include <vector>

class QVariantAnimation;

namespace qor {

class QorScaffoldModel;

// A page: headers, a divider, the body and the footers, with an overlay drawer that slides in
// from the left over a barrier that closes it on a tap. Its drawer state is the
// QorScaffoldModel provided above it; its body gets a non-root copy of that model.
class QorScaffold : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDefaultDuration{250};

    QorScaffold(QWidget* child, std::vector<QWidget*> headers, std::vector<QWidget*> footers = {},
                QWidget* drawer = nullptr, Qt::Alignment alignment = Qt::AlignTop | Qt::AlignHCenter,
                std::chrono::milliseconds duration = kDefaultDuration, QWidget* parent = nullptr);
    ~QorScaffold() override;

    // The nearest scaffold above `position`; none is a programming error (std::logic_error).
    static QorScaffold* of(const QWidget* position);

    // Only while attached; openDrawer only with a drawer.
    void openDrawer();
    void closeDrawer();
    void closeSlideout();

    bool hasDrawer() const { return _drawer != nullptr; }
    // Gives a scaffold made without a drawer its drawer, closed; for a drawer the first frame
    // need not build. A scaffold has one drawer at most.
    void setDrawer(QWidget* drawer);
    QWidget* drawer() const { return _drawer; }
    Qt::Alignment alignment() const { return _alignment; }
    std::chrono::milliseconds duration() const { return _duration; }
    // The model provided above this scaffold.
    QorScaffoldModel& model() const;

    // The layout values of the last build; reading one before the first build is a
    // programming error that names the value.
    double drawerLeft() const;
    std::chrono::milliseconds drawerDuration() const;
    double slideoutLeft() const;

    // The measured size of the docked drawer's toggle button.
    QorValueNotifier<std::optional<QSizeF>> toggleButtonSize{std::nullopt};

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // While the overlay drawer is open the keyboard stays in it: Tab cycles through its
    // controls and Escape closes it.
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void attach();
    void scheduleBuild();
    void build();
    void buildToggleButton();
    void placeToggleButton();
    void measureDrawer();
    void place(QWidget* widget, const QRect& target, std::chrono::milliseconds duration);
    QColor drawerColor() const;
    // Moves the focus into the drawer when it opens and back where it was when it closes.
    void followDrawerWithFocus(bool open);
    // The drawer's widgets that Tab stops at, in focus order.
    QList<QWidget*> drawerFocusStops() const;

    QWidget* _drawer;
    Qt::Alignment _alignment;
    std::chrono::milliseconds _duration;

    QWidget* _page;
    QWidget* _drawerBarrierConditional;
    QWidget* _drawerBarrier;
    QWidget* _drawerBox;
    QWidget* _fixedDrawerBox;
    QWidget* _toggleButton = nullptr;
    QWidget* _slideoutBarrierConditional;
    QWidget* _slideout;

    QPointer<QorScaffoldModel> _model;
    std::optional<QorCustomerTheme> _selectedTheme;
    bool _buildQueued = false;
    bool _overlayDrawerOpen = false;
    QPointer<QWidget> _focusBeforeDrawer;
    std::optional<double> _drawerLeft;
    std::optional<std::chrono::milliseconds> _drawerDuration;
    std::optional<double> _slideoutLeft;
};

} // namespace qor
