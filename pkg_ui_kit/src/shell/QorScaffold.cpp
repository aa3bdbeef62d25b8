/*
 * Stacks a page column (headers, divider, body, footers) under a drawer that either overlays it
 * behind a barrier or is docked at its left. State lives in a QorScaffoldModel found through a
 * provider on show; until then the scaffold has nothing to build from. Opening, closing and
 * toggling just change the model, whose listener queues build(), and build() derives geometry,
 * visibility and focus from it. A drawer width of 0 in the model means not measured: build() then
 * queues measureDrawer(), whose result triggers another build. Geometry goes mostly through
 * place(), which decides whether a change is animated.
 */
#include "qor/ui_kit/shell/QorScaffold.h"

#include "qor/core_ui/ColorExtension.h"
#include "qor/state/QorBareLayout.h"
#include "qor/state/QorProvider.h"
#include "qor/state/ReadContext.h"
#include "qor/ui_kit/controls/QorButton.h"
#include "qor/ui_kit/controls/QorDisabled.h"
#include "qor/ui_kit/controls/QorDivider.h"
#include "qor/ui_kit/controls/QorTooltip.h"
#include "qor/ui_kit/layout/QorMeasureSize.h"
#include "qor/ui_kit/localization/QorUiText.h"
#include "qor/ui_kit/shell/QorScaffoldModel.h"
#include "qor/ui_kit/theme/QorContextExtension.h"
#include "qor/ui_kit/theme/QorCustomerSchemeModel.h"
#include "qor/ui_kit/theme/QorCustomerThemeModel.h"
#include "qor/ui_kit/theme/QorDrawerScheme.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QVBoxLayout>
#include <stdexcept>

namespace qor {

namespace {

using std::chrono::milliseconds;

// A modal barrier: paints its colour over everything below and reports a press.
class Barrier : public QWidget
{
public:
    Barrier(const QString& key, std::function<void()> onTap, QWidget* parent)
        : QWidget(parent), _onTap(std::move(onTap))
    {
        setObjectName(key);
    }

    void setColor(const QColor& color)
    {
        _color = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), _color); }
    void mousePressEvent(QMouseEvent* event) override
    {
        // Accepting ends the press here; an ignored one would travel on to the parent widgets.
        event->accept();
        if (_onTap)
            _onTap();
    }

private:
    std::function<void()> _onTap;
    QColor _color;
};

// Creates a named container that already has a column layout, because moveInto() and the
// constructor add children through layout() without checking it.
QWidget* box(const QString& key, QWidget* parent)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(key);
    bareColumn(widget);
    return widget;
}

// Puts `child` into `target`'s layout unless it is there already.
void moveInto(QWidget* child, QWidget* target)
{
    // Adding to a layout also reparents the child, so the one drawer widget leaves its former box.
    // This is how it changes between the overlay and the docked box.
    if (child->parentWidget() != target)
        target->layout()->addWidget(child);
}

// A plain QWidget paints no background by itself. The colour goes in as the palette's Window role,
// and autoFillBackground makes Qt paint it before the content.
void fill(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The size a layout would give the widget.
QSize preferredSize(const QWidget* widget)
{
    // A hint of 200 with a minimum of 240 gives 240. The maximum is applied last, so it wins over
    // both.
    return widget->sizeHint().expandedTo(widget->minimumSize()).boundedTo(widget->maximumSize());
}

} // namespace

QorScaffold::QorScaffold(QWidget* child, std::vector<QWidget*> headers, std::vector<QWidget*> footers,
                         QWidget* drawer, Qt::Alignment alignment, milliseconds duration, QWidget* parent)
    : QWidget(parent), _drawer(drawer), _alignment(alignment), _duration(duration)
{
    setObjectName(QStringLiteral("stack"));

    _page = box(QStringLiteral("scaffold-true"), this);
    auto* pageLayout = static_cast<QVBoxLayout*>(_page->layout());
    for (auto* header : headers)
        pageLayout->addWidget(header);
    auto* divider = new QorDivider(_page);
    divider->setObjectName(QStringLiteral("scaffold.divider"));
    pageLayout->addWidget(divider);
    // Scaffolds inside the body work on their own, non-root copy of the model.
    auto* body =
        new QorProvider<QorScaffoldModel>([this](QWidget*) { return model().copyWith(); }, {}, child);
    body->setObjectName(QStringLiteral("layout"));
    pageLayout->addWidget(body, 1);
    for (auto* footer : footers)
        pageLayout->addWidget(footer);

    _drawerBarrierConditional = box(QStringLiteral("conditional.drawer.barrier"), this);
    _drawerBarrier = new Barrier(
        QStringLiteral("drawer.dynamic.barrier"), [this] { closeDrawer(); }, _drawerBarrierConditional);
    _drawerBarrierConditional->layout()->addWidget(_drawerBarrier);
    _drawerBox = box(QStringLiteral("drawer.dynamic"), this);
    _fixedDrawerBox = box(QStringLiteral("drawer.fixed"), this);
    _fixedDrawerBox->layout()->setSizeConstraint(QLayout::SetNoConstraint);
    _slideoutBarrierConditional = box(QStringLiteral("conditional.slideout.barrier"), this);
    _slideout = box(QStringLiteral("slideout"), this);
    // The drawer starts in the overlay box; build() moves it to the docked box if the model asks
    // for a fixed drawer.
    if (_drawer)
        moveInto(_drawer, _drawerBox);
    // No model is known yet, so these layers stay hidden until the first build() decides about
    // them.
    for (auto* layer : {_drawerBarrierConditional, _drawerBox, _fixedDrawerBox, _slideoutBarrierConditional})
        layer->hide();
    // The button's size arrives after it is created, through QorMeasureSize, and each change of it
    // has to centre the button anew.
    toggleButtonSize.addListener(this, [this] { placeToggleButton(); });
}

QorScaffold::~QorScaffold() = default;

// Starts at the position itself, so a scaffold passed in is its own result, and with nested
// scaffolds the innermost one wins. Null throws like a tree without a scaffold.
QorScaffold* QorScaffold::of(const QWidget* position)
{
    for (auto* widget = const_cast<QWidget*>(position); widget; widget = widget->parentWidget()) {
        if (auto* scaffold = qobject_cast<QorScaffold*>(widget))
            return scaffold;
    }
    throw std::logic_error("QorScaffold.of() called with a position that does not contain a QorScaffold");
}

// Looks the model up on each call instead of using _model, so it does not depend on attach()
// having run.
QorScaffoldModel& QorScaffold::model() const
{
    return read<QorScaffoldModel>(this);
}

// Works once, for a scaffold constructed without a drawer, and needs a non-null widget because
// moveInto() reads its parent. Before the first show the drawer is just stored, and attach()
// builds it in later.
void QorScaffold::setDrawer(QWidget* drawer)
{
    if (_drawer)
        throw std::logic_error("QorScaffold.setDrawer() called on a scaffold that has a drawer");
    _drawer = drawer;
    moveInto(_drawer, _drawerBox);
    if (_model)
        build();
}

// Changes the model only; the drawer itself appears in the build that the model's notification
// queues. Before attach(), or without a drawer, the call does nothing.
void QorScaffold::openDrawer()
{
    if (_model && _drawer)
        _model->setIsDrawerOpen(true);
}

void QorScaffold::closeDrawer()
{
    // The isDrawerOpen() test is not just a shortcut: setIsDrawerOpen(false) on a closed drawer
    // would still overwrite wasDrawerOpen(), from which build() picks the animation time.
    if (_model && _model->isDrawerOpen())
        _model->setIsDrawerOpen(false);
}

void QorScaffold::closeSlideout()
{
    // The slide-out is never opened; closing leaves it closed.
    if (_model)
        _model->setIsSlideoutOpen(false);
}

// Has a value from the first build() on and throws before that, as do drawerDuration() and
// slideoutLeft().
double QorScaffold::drawerLeft() const
{
    if (!_drawerLeft)
        throw std::logic_error("drawerLeft has not been set");
    return *_drawerLeft;
}

milliseconds QorScaffold::drawerDuration() const
{
    if (!_drawerDuration)
        throw std::logic_error("drawerDuration has not been set");
    return *_drawerDuration;
}

double QorScaffold::slideoutLeft() const
{
    if (!_slideoutLeft)
        throw std::logic_error("slideoutLeft has not been set");
    return *_slideoutLeft;
}

bool QorScaffold::event(QEvent* event)
{
    // Attached when first shown: by then every provider above is in place.
    if (event->type() == QEvent::Show)
        attach();
    return QWidget::event(event);
}

// Called on each show but takes effect once. If no provider is found, _model stays null and the
// next show tries again.
void QorScaffold::attach()
{
    if (_model || !QorProvider<QorScaffoldModel>::maybeOf(this))
        return;
    _model = &model();
    // Both listeners queue a build instead of running one, so a change that reaches the scaffold
    // through both models costs a single pass.
    _model->addListener(this, [this] { scheduleBuild(); });
    _model->customerThemeModel().addListener(this, [this] { scheduleBuild(); });
    build();
}

void QorScaffold::resizeEvent(QResizeEvent* event)
{
    // Builds directly rather than through the queue, so the layers follow the new size within the
    // same event.
    QWidget::resizeEvent(event);
    if (_model)
        build();
}

void QorScaffold::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), colorScheme(this).background);
}

// Folds any number of changes made before the event loop runs again into one build. With this
// scaffold as the context object, Qt drops the queued call if the scaffold is destroyed first.
void QorScaffold::scheduleBuild()
{
    if (_buildQueued)
        return;
    _buildQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before build(), since build() may change the model itself; that change must
            // be able to queue a further pass instead of being swallowed.
            _buildQueued = false;
            if (_model)
                build();
        },
        Qt::QueuedConnection);
}

// The customer scheme may define a drawer colour of its own; without one the drawer takes the
// general background.
QColor QorScaffold::drawerColor() const
{
    const auto& scheme = customerScheme(this);
    const auto& drawerScheme = scheme.ext<QorDrawerScheme>(static_cast<const QWidget*>(this));
    return drawerScheme.backgroundColor().value_or(colorScheme(this).background);
}

// Requires _model, which the callers check or have just set. It runs again after each change, so
// it must give the same result when nothing has changed.
void QorScaffold::build()
{
    auto& model = *_model;
    const auto colors = colorScheme(this);
    const int width = this->width();
    const int height = this->height();

    // A new customer theme means new sizes: measure again.
    const QorCustomerTheme theme = model.customerThemeModel().customerTheme();
    // On the first build _selectedTheme is empty and the widths are kept. The reset has to come
    // before the drawer position is computed, so that this pass already sees the width as unknown.
    if (_selectedTheme && *_selectedTheme != theme) {
        model.setDrawerWidth(0);
        model.setSlideoutWidth(0);
    }
    _selectedTheme = theme;

    // With a window 800 wide and a drawer of 250, open gives left 0 and closed gives -250, just
    // beyond the left edge. While the width is unknown, left is -800 without animation, which
    // keeps a drawer of up to 800 out of sight.
    if (model.isDrawerOpen()) {
        _drawerLeft = 0;
        _drawerDuration = _duration;
    } else if (model.drawerWidth() > 0) {
        _drawerLeft = -model.drawerWidth();
        _drawerDuration = model.wasDrawerOpen() ? _duration : milliseconds::zero();
    } else {
        _drawerLeft = -width;
        _drawerDuration = milliseconds::zero();
    }
    _slideoutLeft = width;

    // A docked drawer of 250 in a window of 1000 leaves the page at x 250 with a width of 750.
    // Until the drawer is measured its width is 0 and the page keeps the full window. A scaffold
    // that is not the root does not shift its page.
    const bool docked = model.rootScaffold() && model.fixedDrawer();
    const int pageLeft = docked ? static_cast<int>(model.drawerWidth()) : 0;
    _page->setObjectName(model.rootScaffold() ? QStringLiteral("scaffold-true")
                                              : QStringLiteral("scaffold-false"));
    _page->findChild<QorDivider*>(QStringLiteral("scaffold.divider"))->setColor(colors.border);
    place(_page, QRect(pageLeft, 0, width - pageLeft, height), _duration);

    // With a drawer exactly one of these two is true; without one both are false, and both drawer
    // boxes are hidden.
    const bool overlay = _drawer && !model.fixedDrawer();
    const bool fixed = _drawer && model.fixedDrawer();

    _drawerBarrierConditional->setVisible(overlay && *_drawerLeft >= 0);
    _drawerBarrierConditional->setGeometry(rect());
    static_cast<Barrier*>(_drawerBarrier)->setColor(scaleAlpha(colors.foreground, 0.75));

    if (overlay) {
        moveInto(_drawer, _drawerBox);
        fill(_drawerBox, drawerColor());
        if (!model.isDrawerOpen())
            followDrawerWithFocus(false);
        _drawer->setVisible(model.isDrawerOpen());
        // Has to follow setVisible(): drawerFocusStops() accepts visible widgets only and would
        // find none in a hidden drawer.
        if (model.isDrawerOpen())
            followDrawerWithFocus(true);
        // Falls back to the preferred width until the measured one arrives, so the box is not
        // placed with a width of 0.
        const int drawerWidth =
            model.drawerWidth() > 0 ? static_cast<int>(model.drawerWidth()) : preferredSize(_drawer).width();
        _drawerBox->show();
        place(_drawerBox, QRect(static_cast<int>(*_drawerLeft), 0, drawerWidth, height), *_drawerDuration);
    } else {
        // If the drawer becomes docked while its overlay is open, the page has to be released from
        // the inert state and the focus handed back.
        followDrawerWithFocus(false);
        _drawerBox->hide();
    }

    _fixedDrawerBox->setVisible(fixed);
    if (fixed) {
        moveInto(_drawer, _fixedDrawerBox);
        fill(_fixedDrawerBox, drawerColor());
        _drawer->show();
        place(_fixedDrawerBox, QRect(0, 0, preferredSize(_drawer).width(), height), _duration);
        buildToggleButton();
    } else if (_toggleButton) {
        _toggleButton->deleteLater();
        _toggleButton = nullptr;
    }

    _slideoutBarrierConditional->hide();
    fill(_slideout, colors.background);
    _slideout->setGeometry(static_cast<int>(*_slideoutLeft), 0, static_cast<int>(model.slideoutWidth()),
                           height);
    model.setIsSlideoutOpen(false);

    // Each raise() puts its layer on top of the earlier ones, so the list runs from bottom to top:
    // the toggle button lies above the docked drawer it straddles. The button is null unless the
    // drawer is docked.
    for (auto* layer : {_drawerBarrierConditional, _drawerBox, _fixedDrawerBox, _toggleButton, _slideout}) {
        if (layer)
            layer->raise();
    }

    // Queued so that measuring happens after this pass. A width other than 0 notifies and leads to
    // a second build, which no longer gets here, so the cycle ends.
    if (_drawer && model.drawerWidth() == 0)
        QMetaObject::invokeMethod(this, &QorScaffold::measureDrawer, Qt::QueuedConnection);
}

// Acts on changes of state only. Without the early return, a rebuild with the drawer open would
// replace the remembered widget with one inside the drawer. On closing, the focus goes back only
// if it is nowhere or still in the drawer; if it has moved elsewhere, it stays there.
void QorScaffold::followDrawerWithFocus(bool open)
{
    if (open == _overlayDrawerOpen)
        return;
    _overlayDrawerOpen = open;
    QWidget* focused = QApplication::focusWidget();
    if (open) {
        _focusBeforeDrawer = focused;
        const QList<QWidget*> stops = drawerFocusStops();
        if (!stops.isEmpty())
            stops.first()->setFocus(Qt::OtherFocusReason);
        // Behind the barrier nothing can be operated, by the keyboard or by assistive technology;
        // the barrier shades it already.
        QorDisabled::setInert(_page, true);
        return;
    }
    QorDisabled::setInert(_page, false);
    // Before the content hides: a focused widget that hides passes the focus on as Tab would.
    if (_focusBeforeDrawer && (!focused || _drawer->isAncestorOf(focused)))
        _focusBeforeDrawer->setFocus(Qt::OtherFocusReason);
    _focusBeforeDrawer = nullptr;
}

// The focus chain is a ring through the whole window, so the walk starts after the drawer, stops
// on returning to it, and keeps just its descendants that Tab can reach. Needs a drawer.
QList<QWidget*> QorScaffold::drawerFocusStops() const
{
    QList<QWidget*> stops;
    for (QWidget* widget = _drawer->nextInFocusChain(); widget != _drawer;
         widget = widget->nextInFocusChain()) {
        if (_drawer->isAncestorOf(widget) && widget->isVisible() && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            stops << widget;
    }
    return stops;
}

// Keeps Tab and Shift+Tab inside the open overlay. Returning true even without a stop tells Qt the
// move is done, so the focus does not slip to the page behind.
bool QorScaffold::focusNextPrevChild(bool next)
{
    if (!_overlayDrawerOpen)
        return QWidget::focusNextPrevChild(next);
    const QList<QWidget*> stops = drawerFocusStops();
    if (stops.isEmpty())
        return true;
    const qsizetype current = stops.indexOf(QApplication::focusWidget());
    // With 3 stops, Tab on index 2 gives (2 + 1) % 3 = 0 and Shift+Tab on index 0 gives (0 + 2) %
    // 3 = 2. Adding size - 1 instead of subtracting 1 avoids a negative remainder. With the focus
    // outside the stops, Tab enters at the first and Shift+Tab at the last.
    const qsizetype target = current < 0 ? (next ? 0 : stops.size() - 1)
                                         : (current + (next ? 1 : stops.size() - 1)) % stops.size();
    stops[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void QorScaffold::keyPressEvent(QKeyEvent* event)
{
    // Key events that the focused child ignores rise to here. Escape is consumed only while the
    // overlay is open, otherwise it goes on to the base class.
    if (event->key() == Qt::Key_Escape && _overlayDrawerOpen) {
        closeDrawer();
        return;
    }
    QWidget::keyPressEvent(event);
}

void QorScaffold::measureDrawer()
{
    // Checked again because the call was queued: the width may have been set meanwhile, and of
    // several queued calls the first one to succeed makes the rest return here.
    if (!_model || !_drawer || _model->drawerWidth() != 0)
        return;
    const QSize size = preferredSize(_drawer);
    // A 1 x 1 report is a drawer not laid out yet.
    if (size == QSize(1, 1))
        return;
    _model->setDrawerWidth(size.width());
}

// Replaces the button on each docked build, so that its icon, colour and tooltip match the current
// model and scheme.
void QorScaffold::buildToggleButton()
{
    if (_toggleButton)
        _toggleButton->deleteLater();
    auto& model = *_model;
    const bool onlyIcons = model.fixedDrawerOnlyIcons();
    auto* button =
        scaled(QorButton::fab(colorScheme(this).mutedForeground,
                              onlyIcons ? QorIcons::chevronsRight : QorIcons::chevronsLeft, [this] {
                                  // Reads the state at the time of the click. The setter also
                                  // zeroes the drawer width, so the narrower or wider drawer gets
                                  // measured again.
                                  if (_model)
                                      _model->setFixedDrawerOnlyIcons(!_model->fixedDrawerOnlyIcons());
                              }));
    auto* tooltip = new QorTooltip(QorUiText::of(this).toggleSidebar(), button);
    _toggleButton = new QorMeasureSize(
        tooltip, [this](QSize size) { toggleButtonSize.setValue(QSizeF(size)); }, true, this);
    _toggleButton->setObjectName(QStringLiteral("drawer.fixed.icons.only.button"));
    _toggleButton->show();
    placeToggleButton();
}

// Centres the button on the corner where the drawer's right edge meets the bottom of the app bar.
// With a drawer of 250, an app bar of 56 and a button of 40 x 40, it lands at 230, 36. An
// unreported size counts as 0 x 0, and the size listener corrects the position later.
void QorScaffold::placeToggleButton()
{
    if (!_toggleButton || !_model)
        return;
    const QSizeF size = toggleButtonSize.value().value_or(QSizeF(0, 0));
    const double appBarHeight = customerScheme(this).appBarHeight();
    const QSize hint = _toggleButton->sizeHint();
    place(_toggleButton,
          QRect(static_cast<int>(_model->drawerWidth() - size.width() / 2),
                static_cast<int>(appBarHeight - size.height() / 2), hint.width(), hint.height()),
          _duration);
}

void QorScaffold::place(QWidget* widget, const QRect& target, milliseconds duration)
{
    // Each widget keeps one animation as its child and reuses it. The search is limited to direct
    // children, or it could pick up the animation of a nested widget.
    auto* animation = widget->findChild<QPropertyAnimation*>(QString(), Qt::FindDirectChildrenOnly);
    if (!animation)
        animation = new QPropertyAnimation(widget, "geometry", widget);
    if (duration == milliseconds::zero()) {
        // A running animation would overwrite the geometry at its next step, so it is stopped
        // first.
        animation->stop();
        widget->setGeometry(target);
        return;
    }
    // Only moves are animated; a new size (the window was resized) applies at once.
    if (animation->state() == QAbstractAnimation::Running) {
        // Already heading for the same corner: only the end value changes and the progress is
        // kept, so a rebuild in mid-slide does not start the movement over.
        if (animation->endValue().toRect().topLeft() == target.topLeft()) {
            animation->setEndValue(target);
            return;
        }
    } else if (widget->pos() == target.topLeft()) {
        widget->setGeometry(target);
        return;
    }
    animation->stop();
    animation->setDuration(static_cast<int>(duration.count()));
    // Starts from where the widget is now. A drawer turned back at x -100 while sliding in leaves
    // from -100 and does not jump.
    animation->setStartValue(widget->geometry());
    animation->setEndValue(target);
    animation->start();
}

} // namespace qor
