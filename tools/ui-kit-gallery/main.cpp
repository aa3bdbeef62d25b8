// qor-ui-kit-gallery <folder>: renders the kit's controls in their states into PNG files.
#include "qor/ui_kit/controls/QorAlertDialog.h"
#include "qor/ui_kit/controls/QorButton.h"
#include "qor/ui_kit/controls/QorDisabled.h"
#include "qor/ui_kit/controls/QorIcon.h"
#include "qor/ui_kit/controls/QorKitButton.h"
#include "qor/ui_kit/controls/QorSelect.h"
#include "qor/ui_kit/controls/QorText.h"
#include "qor/ui_kit/controls/QorTooltip.h"
#include "qor/ui_kit/theme/QorFonts.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QHoverEvent>
#include <QTextStream>
#include <QTimer>

using namespace qor;

namespace {

// Target folder of save(); main sets and creates it before the first picture is drawn.
QDir outputDir;

QorTextStyle sized(double size, int weight = 400)
{
    QorTextStyle style;
    style.fontSize = size;
    style.fontWeight = weight;
    return style;
}

// Renders the widget with its children into a pixmap and writes it to the output folder. The name
// comes without extension; the added .png also selects the image format. A later call with the
// same name replaces the file.
void save(QWidget* widget, const QString& name)
{
    const QString path = outputDir.filePath(name + QStringLiteral(".png"));
    widget->grab().save(path);
    QTextStream(stdout) << path << Qt::endl;
}

// A white panel with a caption above each sample, in rows.
class Panel : public QWidget
{
public:
    Panel()
    {
        // Makes Qt fill the background with the Window colour, which is set to white on a copy
        // because palette() returns a const reference.
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Qt::white);
        setPalette(palette);
        _grid = new QGridLayout(this);
        _grid->setContentsMargins(24, 24, 24, 24);
        _grid->setHorizontalSpacing(24);
        _grid->setVerticalSpacing(6);
    }

    // Fills the grid from left to right, four samples to a line, where a line takes two grid rows:
    // captions above, samples below. The sixth sample has _count 5, so its caption goes to row 2,
    // column 1 and the widget to row 3. The layout reparents both to the panel, which then deletes
    // them.
    void add(const QString& caption, QWidget* sample)
    {
        const int column = _count % 4;
        const int row = (_count / 4) * 2;
        auto* label = dimmed(new QorText(caption, sized(12)));
        _grid->addWidget(label, row, column);
        // The alignment keeps the sample at its own size instead of stretching it over the cell.
        _grid->addWidget(sample, row + 1, column, Qt::AlignLeft | Qt::AlignTop);
        _grid->setRowMinimumHeight(row + 1, 56);
        ++_count;
    }

    // Call after the last add() and before save(): the pending show and layout events must be
    // delivered before the widgets are grabbed.
    void showAndSettle()
    {
        show();
        adjustSize();
        QCoreApplication::processEvents();
    }

private:
    QGridLayout* _grid;
    int _count = 0;
};

// Puts a button in its hovered state without a mouse. The event goes to the inner kitButton(),
// with a position inside it and an old position outside. sendEvent() delivers synchronously, so
// the event can live on the stack and has been handled on return.
void hover(QorButton* button)
{
    QHoverEvent event(QEvent::HoverEnter, QPointF(2, 2), QPointF(2, 2), QPointF(-1, -1));
    QCoreApplication::sendEvent(button->kitButton(), &event);
}

void buttons()
{
    Panel panel;
    panel.add(QStringLiteral("filled"), QorButton::filled(QStringLiteral("Start"), std::nullopt, {}));
    // The pointer is kept because the hover event is sent only after the panel is shown; the other
    // hovered samples do the same.
    auto* hovered = QorButton::filled(QStringLiteral("Start"), std::nullopt, {});
    panel.add(QStringLiteral("filled, hovered"), hovered);
    panel.add(QStringLiteral("filled with icon"),
              QorButton::filled(QStringLiteral("Pause"), std::nullopt, {}, false, QorIcons::pause));
    panel.add(QStringLiteral("filled, disabled"),
              QorButton::filled(QStringLiteral("Start"), std::nullopt, {}, true, QorIcons::play));
    // fromRgba() reads the number as alpha, red, green, blue: 0xFF198754 is opaque with red 25,
    // green 135 and blue 84.
    panel.add(QStringLiteral("coloured"),
              QorButton::filled(QStringLiteral("Yes"), QColor::fromRgba(0xFF198754), {}));
    auto* colouredHover = QorButton::filled(QStringLiteral("No"), QColor::fromRgba(0xFFDC3545), {});
    panel.add(QStringLiteral("coloured, hovered"), colouredHover);
    panel.add(QStringLiteral("coloured, disabled"),
              QorButton::filled(QStringLiteral("Yes"), QColor::fromRgba(0xFF198754), {}, true));
    // Combines both ways to disable: the button has its own flag set and also sits in a disabled
    // QorDisabled.
    panel.add(QStringLiteral("disabled in disabled area"),
              new QorDisabled(true, QorButton::filled(QStringLiteral("Reset"), std::nullopt, {}, true,
                                                      QorIcons::refresh)));
    panel.add(QStringLiteral("icon"), QorButton::icon(QorIcons::refresh, {}));
    auto* iconHover = QorButton::icon(QorIcons::menu, {});
    panel.add(QStringLiteral("icon, hovered"), iconHover);
    panel.add(QStringLiteral("icon, disabled"), QorButton::icon(QorIcons::refresh, {}, true));
    panel.add(QStringLiteral("link"),
              new QorButton(QorButtonMode::link, new QorText(QStringLiteral("Download 1.2.0")), {}));
    panel.add(QStringLiteral("fab"), QorButton::fab(std::nullopt, QorIcons::chevronsLeft, {}));
    panel.add(QStringLiteral("fab, coloured"),
              QorButton::fab(QColor::fromRgba(0xFF198754), QorIcons::play, {}));
    panel.add(QStringLiteral("fab, scaled"),
              scaled(QorButton::fab(std::nullopt, QorIcons::chevronsRight, {})));
    auto* linkHover = new QorButton(QorButtonMode::link, new QorText(QStringLiteral("Download 1.2.0")), {});
    panel.add(QStringLiteral("link, hovered"), linkHover);
    panel.showAndSettle();
    for (QorButton* button : {hovered, colouredHover, iconHover, linkHover})
        hover(button);
    save(&panel, QStringLiteral("buttons"));
}

void texts()
{
    Panel panel;
    panel.add(QStringLiteral("text"), new QorText(QStringLiteral("Prepress")));
    panel.add(QStringLiteral("dimmed"), dimmed(new QorText(QStringLiteral("Version 0.0.3"))));
    auto* fading = QorText::nowrap(QStringLiteral("Qor - work time tracker for the prepress department"));
    // A width too small for the text on one line forces the overflow case; the same width below
    // makes the other text wrap.
    fading->setFixedWidth(160);
    panel.add(QStringLiteral("nowrap, too long"), fading);
    auto* wrapping = new QorText(QStringLiteral("Do you really want to reset the work timer of today?"));
    wrapping->setFixedWidth(160);
    panel.add(QStringLiteral("wrapping"), wrapping);
    QorTextStyle clock = sized(30, 600);
    clock.fontFamily = QorFonts::monoFamily();
    panel.add(QStringLiteral("clock"), new QorText(QStringLiteral("07:42:00"), clock));
    panel.add(QStringLiteral("disabled"),
              new QorText(QStringLiteral("Operation"), std::nullopt, std::nullopt, std::nullopt, true));
    panel.showAndSettle();
    save(&panel, QStringLiteral("texts"));
}

void icons()
{
    Panel panel;
    // Pairs each caption with its icon. Nothing enumerates QorIcons, so a new icon appears in the
    // picture only when it is added here. The 15 entries leave the last cell of the fourth line
    // for the coloured sample.
    const std::pair<const char*, QorIcons> members[] = {
        {"alert", QorIcons::alert},
        {"briefcase", QorIcons::briefcase},
        {"chevronsLeft", QorIcons::chevronsLeft},
        {"chevronsRight", QorIcons::chevronsRight},
        {"clock", QorIcons::clock},
        {"clockAlert", QorIcons::clockAlert},
        {"info", QorIcons::info},
        {"menu", QorIcons::menu},
        {"navigateBack", QorIcons::navigateBack},
        {"pause", QorIcons::pause},
        {"pauseCircle", QorIcons::pauseCircle},
        {"play", QorIcons::play},
        {"playCircle", QorIcons::playCircle},
        {"refresh", QorIcons::refresh},
        {"warning", QorIcons::warning},
    };
    for (const auto& [name, icon] : members)
        panel.add(QString::fromLatin1(name), new QorIcon(icon));
    panel.add(QStringLiteral("warning, coloured"),
              new QorIcon(QorIcons::warning, QColor::fromRgba(0xFFFFC107)));
    panel.showAndSettle();
    save(&panel, QStringLiteral("icons"));
}

// Builds a select over strings, with one function that makes the widget for the current value and
// another that makes the entry for an item. The caller must give the returned widget an owner or
// delete it.
QorSelect<QString>* makeSelect(std::optional<QString> value, std::vector<QString> items, bool disabled)
{
    auto* select = new QorSelect<QString>(
        std::move(value), std::move(items), disabled,
        [](QWidget*, const QString& v) { return new QorText(v); },
        [](const QString& item) { return new QorSelectItemButton<QString>(item, new QorText(item)); }, {});
    // One width for all samples, independent of the length of their texts.
    select->setFixedWidth(220);
    return select;
}

void selects()
{
    Panel panel;
    panel.add(QStringLiteral("select"),
              makeSelect(QStringLiteral("Jan Peeters"),
                         {QStringLiteral("Jan Peeters"), QStringLiteral("An Claes")}, false));
    panel.add(QStringLiteral("select, empty"), makeSelect(std::nullopt, {}, false));
    panel.add(QStringLiteral("select, disabled"),
              makeSelect(QStringLiteral("Imposition"), {QStringLiteral("Imposition")}, true));
    auto* open = makeSelect(QStringLiteral("Proofing"),
                            {QStringLiteral("Imposition"), QStringLiteral("Proofing"),
                             QStringLiteral("Plate making"), QStringLiteral("--")},
                            false);
    panel.add(QStringLiteral("select, open"), open);
    panel.showAndSettle();
    // Saved before the popup opens, so this picture shows every select closed.
    save(&panel, QStringLiteral("selects"));

    open->openPopup();
    QCoreApplication::processEvents();
    // Searches by the base class because moc does not support class templates, so findChildren()
    // cannot look for QorSelectItemButton<QString> itself. Index 1 needs at least two entries;
    // this select has four items.
    auto* entry = open->popup()->findChildren<QorSelectItemButtonBase*>().at(1);
    QHoverEvent event(QEvent::HoverEnter, QPointF(2, 2), QPointF(2, 2), QPointF(-1, -1));
    QCoreApplication::sendEvent(entry->kitButton(), &event);
    save(open->popup(), QStringLiteral("select-popup"));

    // Thirty long entries, numbered 1 to 30, make a list that is large in both directions.
    std::vector<QString> many;
    for (int i = 1; i <= 30; ++i)
        many.push_back(QStringLiteral("Operation with a long descriptive name number %1").arg(i));
    // This select is in no panel, so it is a window of its own that must be shown and deleted
    // here. Its popup is closed before the select goes away.
    auto* big = makeSelect(many.front(), many, false);
    big->show();
    big->openPopup();
    QCoreApplication::processEvents();
    save(big->popup(), QStringLiteral("select-popup-limited"));
    big->closePopup();
    delete big;
    // The panel owns this select, so closing the popup is enough; the widget is deleted when the
    // panel leaves scope.
    open->closePopup();
}

// Brings up the tooltip without real waiting: an Enter event starts the delay, then a hand-made
// timer event ends it at once.
void tooltip()
{
    Panel panel;
    auto* tip =
        new QorTooltip(QStringLiteral("Dock the drawer"), QorButton::icon(QorIcons::chevronsLeft, {}));
    panel.add(QStringLiteral("tooltip"), tip);
    panel.showAndSettle();
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(tip, &enter);
    // The timer is found by its object name, so renaming it in the tooltip breaks this lookup.
    // QTimer reacts only to an event with its own id, and it has a valid id only while running, so
    // the Enter event must come first.
    QTimer* wait = tip->findChild<QTimer*>(QStringLiteral("tooltip.wait"));
    QTimerEvent elapsed(wait->timerId());
    QCoreApplication::sendEvent(wait, &elapsed);
    // Sets full opacity for the save, whatever value the window has at this moment.
    tip->tooltipWindow()->setWindowOpacity(1.0);
    save(tip->tooltipWindow(), QStringLiteral("tooltip"));
}

void dialog()
{
    // Declared before the dialog that receives it as an argument: locals are destroyed in reverse
    // order, so the dialog goes first.
    Panel panel;
    panel.add(QStringLiteral("behind the dialog"),
              QorButton::filled(QStringLiteral("Reset"), std::nullopt, {}, false, QorIcons::refresh));
    panel.resize(455, 300);
    panel.showAndSettle();
    auto* title = new QWidget;
    auto* titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addWidget(new QorIcon(QorIcons::warning, QColor::fromRgba(0xFFFFC107)));
    // Stretch 1 gives the text the remaining width, while the icon keeps its own.
    titleRow->addWidget(new QorText(QStringLiteral("Reset"), sized(18, 600)), 1);
    QorAlertDialog alert(title, new QorText(QStringLiteral("Do you really want to reset the timer?")),
                         {QorButton::filled(QStringLiteral("No"), QColor::fromRgba(0xFFDC3545), {}),
                          QorButton::filled(QStringLiteral("Yes"), QColor::fromRgba(0xFF198754), {})},
                         Qt::transparent, &panel);
    // The dialog must not block here, as nobody answers it; the grab and the close follow in the
    // same function.
    alert.open();
    QCoreApplication::processEvents();
    save(&alert, QStringLiteral("alert-dialog"));
    alert.close();
}

} // namespace

int main(int argc, char** argv)
{
    // Must run before QApplication is constructed, which is when the platform plugin is chosen. A
    // value already set in the environment wins, so the tool can also run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Needs the application object and comes before the first text is created, since texts() asks
    // QorFonts for a family.
    QorFonts::ensureLoaded();
    outputDir = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery"));
    // Creates the folder itself with any missing parents, and also succeeds when it already
    // exists.
    outputDir.mkpath(QStringLiteral("."));
    buttons();
    texts();
    icons();
    selects();
    tooltip();
    dialog();
    return 0;
}
