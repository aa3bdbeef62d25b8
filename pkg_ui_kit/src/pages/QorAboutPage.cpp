/*
 * Builds a page with the application name, the build version and a list of licences that is filled
 * in later. The first show event starts a coroutine, which lets the event loop turn once, makes a
 * tile for each package and stores them in licenseTiles. The listener on that value then puts the
 * tiles in the layout. A click on a tile pushes the licence route with the package's paragraphs.
 */
#include "qor/ui_kit/pages/QorAboutPage.h"

#include "qor/core/QorUnawaited.h"
#include "qor/state/QorBareLayout.h"
#include "qor/ui_kit/controls/QorIcon.h"
#include "qor/ui_kit/controls/QorText.h"
#include "qor/ui_kit/localization/QorKitLocalizationsCustom.h"
#include "qor/ui_kit/pages/QorLicenseDetail.h"
#include "qor/ui_kit/pages/QorLicenseRegistry.h"
#include "qor/ui_kit/pages/QorPageHeader.h"
#include "qor/ui_kit/scroll/QorScrollContainerV2.h"
#include "qor/ui_kit/shell/QorNavigator.h"
#include "qor/ui_kit/shell/QorScaffold.h"
#include "qor/ui_kit/theme/QorContextExtension.h"
#include "qor/ui_kit/theme/QorTypography.h"
#include "qor/ui_kit/version/QorBuildVersionText.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>
#include <qcoro/qcorotimer.h>

namespace qor {

namespace {

// A list entry: title and subtitle at the left, a chevron at the right, the whole row tappable. A
// button, so that the keyboard and screen readers open it as the mouse does.
class LicenseTile : public QAbstractButton
{
public:
    LicenseTile(const QorLicensePackage& package, std::function<void()> onTap)
    {
        setObjectName(QStringLiteral("license.tile"));
        setAccessibleName(package.name);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        // Qt repaints the tile when the pointer enters or leaves, which paintEvent needs to show
        // and drop the highlight.
        setAttribute(Qt::WA_Hover);
        connect(this, &QAbstractButton::clicked, this, std::move(onTap));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12, 8, 12, 8);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(new QorText(package.name));
        texts->addWidget(dimmed(new QorText(package.summary)));
        row->addLayout(texts, 1);
        row->addWidget(new QorIcon(QorIcons::chevronsRight), 0, Qt::AlignVCenter);
    }

    QSize sizeHint() const override { return layout()->sizeHint(); }

protected:
    // Paints just the background; the texts and the icon are child widgets and draw themselves on
    // top.
    void paintEvent(QPaintEvent*) override
    {
        if (underMouse() || hasFocus())
            QPainter(this).fillRect(rect(), colorScheme(this).accent);
    }
    // Enter opens it as Space does.
    void keyPressEvent(QKeyEvent* event) override
    {
        // Goes through clicked(), as a mouse press does, so the same onTap runs.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            animateClick();
        else
            QAbstractButton::keyPressEvent(event);
    }
};

} // namespace

// The argument must hold a QorAboutInfo; with another type or an empty value the cast throws
// std::bad_any_cast.
QorAboutPage::QorAboutPage(const std::any& argument, QWidget* parent)
    : QWidget(parent), _info(std::any_cast<QorAboutInfo>(argument))
{
    const auto& texts = QorKitLocalizationsCustom::of(this);
    const auto& typography = customerScheme(this).typography();

    auto* column = new QWidget;
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(20, 20, 20, 20);
    columnLayout->setSpacing(12);
    columnLayout->addWidget(new QorText(_info.applicationName, typography.h3));
    columnLayout->addWidget(new QorBuildVersionText, 0, Qt::AlignLeft);
    columnLayout->addSpacing(8);
    columnLayout->addWidget(new QorText(texts.licensesTitle(), typography.h4));
    auto* tiles = new QWidget;
    tiles->setObjectName(QStringLiteral("about.licenses"));
    _tilesLayout = bareColumn(tiles);
    columnLayout->addWidget(tiles);
    // Spare height stays below the list; the texts above keep the full width to wrap in.
    columnLayout->addStretch();

    auto* layout = bareColumn(this);
    layout->addWidget(new QorScaffold(new QorScrollContainerV2(column, false),
                                      std::vector<QWidget*>{pageHeader(texts.aboutTitle())}));
    // Connected before the value can be set, since loading starts with the first show event.
    licenseTiles.addListener(this, [this] { showTiles(); });
}

bool QorAboutPage::event(QEvent* event)
{
    // Qt sends Show again each time the page reappears; the flag keeps the tiles from being
    // collected and added twice.
    if (event->type() == QEvent::Show && !_started) {
        _started = true;
        startUnawaited(_initLicenses());
    }
    return QWidget::event(event);
}

QCoro::Task<> QorAboutPage::_initLicenses()
{
    // The page may be deleted while the coroutine is suspended, so no member may be touched after
    // the wait until this pointer is checked.
    QPointer<QorAboutPage> self(this);
    // Collected after the page has been drawn; the list appears in one step.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    if (!self)
        co_return;
    // The tiles have no parent yet; adding them to the layout in showTiles hands them to the
    // widget that owns it.
    auto tiles = std::make_shared<std::vector<QWidget*>>();
    for (const auto& package : QorLicenseRegistry::packages()) {
        // The name and paragraphs are copied into the handler because the package list is gone
        // once this loop ends. The navigator is looked up at the click, when the tile has its
        // place in the widget tree.
        tiles->push_back(
            new LicenseTile(package, [this, detail = QorLicenseDetail{package.name, package.paragraphs}] {
                if (auto* navigator = QorNavigator::of(this))
                    startUnawaited(navigator->pushNamed(QStringLiteral("/license"), detail));
            }));
    }
    licenseTiles.setValue(std::move(tiles));
}

// Appends without clearing the layout, so it counts on the value being set once, and on it not
// being null.
void QorAboutPage::showTiles()
{
    for (auto* tile : *licenseTiles.value())
        _tilesLayout->addWidget(tile);
}

} // namespace qor
