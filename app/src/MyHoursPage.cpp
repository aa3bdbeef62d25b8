/*
 * Shows one week of work hours at a time, with totals and a CSV export. The constructor builds the
 * widgets with empty texts, and _refresh() fills them from the model; week moves and model changes
 * go through that same function. The state they share is _monday, the first day of the shown week,
 * which moveWeeks() keeps between the first recorded week and the current one. _refresh() writes
 * to the widgets without checking them, so it may run only after all of them are built. The export
 * takes its days from the model, not from the widgets.
 */
#include "qor/app/MyHoursPage.h"

#include "qor/app/HoursMinutes.h"
#include "qor/app/ScreenCard.h"
#include "qor/app/ScreenPalette.h"
#include "qor/app/WorkHoursCsv.h"
#include "qor/app/WorkHoursDayRow.h"
#include "qor/app/WorkHoursModel.h"
#include "qor/core/QorUnawaited.h"
#include "qor/state/QorBareLayout.h"
#include "qor/ui_kit/controls/QorButton.h"
#include "qor/ui_kit/controls/QorDivider.h"
#include "qor/ui_kit/controls/QorKitButton.h"
#include "qor/ui_kit/controls/QorSelect.h"
#include "qor/ui_kit/controls/QorText.h"
#include "qor/ui_kit/pages/QorPageHeader.h"
#include "qor/ui_kit/scroll/QorScrollContainerV2.h"
#include "qor/ui_kit/shell/QorNavigator.h"
#include "qor/ui_kit/shell/QorScaffold.h"
#include "qor/ui_kit/theme/QorContextExtension.h"
#include "qor/ui_kit/theme/QorTypography.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLocale>
#include <QShortcut>
#include <QVBoxLayout>

namespace qor {

namespace {

using std::chrono::minutes;

constexpr int kGap = 12;
constexpr int kCardInset = 8;

QorTextStyle over(QorTextStyle style, const QorTextStyle& other)
{
    return style.merge(other);
}

// A label at the left and its figure at the right, one line of the totals.
QorText* addTotal(QVBoxLayout* lines, const QorTypography& typography, const QString& label,
                  const QString& name)
{
    // The row has no parent until addLayout() below hands it to the layout of the card, which then
    // also becomes the parent of its labels.
    auto* row = bareRow(nullptr, kGap);
    row->addWidget(QorText::nowrap(label, typography.base), 1);
    auto* figure = QorText::nowrap(QString(), over(typography.mono, typography.semiBold));
    figure->setObjectName(name);
    row->addWidget(figure, 0, Qt::AlignRight);
    lines->addLayout(row);
    return figure;
}

// "2 – 8 March 2026", "30 March – 5 April 2026", "29 December 2025 – 4 January 2026".
QString weekDates(QDate monday, const QLocale& locale)
{
    // The first date leaves out what it shares with the second. The years are compared before the
    // months because a week across New Year changes both: 29 December 2025 would otherwise lose
    // its year.
    const QDate sunday = monday.addDays(6);
    const QString first = monday.year() != sunday.year()     ? QStringLiteral("d MMMM yyyy")
                          : monday.month() != sunday.month() ? QStringLiteral("d MMMM")
                                                             : QStringLiteral("d");
    return locale.toString(monday, first) + QStringLiteral(" – ") +
           locale.toString(sunday, QStringLiteral("d MMMM yyyy"));
}

} // namespace

const QString MyHoursPage::kRoute = QStringLiteral("/myhours");

// The argument must hold a WorkHoursModel* that is not null, as open() passes it. std::any_cast
// throws std::bad_any_cast for any other type, even a pointer to const.
MyHoursPage::MyHoursPage(const std::any& argument, QWidget* parent)
    : QWidget(parent), _model(*std::any_cast<WorkHoursModel*>(argument))
{
    setObjectName(QStringLiteral("myHours"));
    _monday = _currentWeek();

    auto* column = new QWidget;
    auto* columnLayout = bareColumn(column, kGap);
    columnLayout->setContentsMargins(20, 16, 20, 20);
    columnLayout->addWidget(_buildWeekBar());
    columnLayout->addWidget(_buildDays());
    columnLayout->addWidget(_buildTotals());
    _problems = new QorText(QString(), {{.color = ScreenPalette::red.shade(700)}});
    _problems->setObjectName(QStringLiteral("myHours.problems"));
    columnLayout->addWidget(_problems);
    columnLayout->addWidget(_buildExport());
    columnLayout->addStretch();

    auto* layout = bareColumn(this);
    layout->addWidget(new QorScaffold(new QorScrollContainerV2(column, false),
                                      std::vector<QWidget*>{pageHeader(tr("My hours"))}));

    // The page is the parent of each shortcut, so the keys end with it.
    const auto key = [this](QKeySequence sequence, std::function<void()> action) {
        auto* shortcut = new QShortcut(sequence, this);
        connect(shortcut, &QShortcut::activated, this, std::move(action));
    };
    key(Qt::Key_Left, [this] { moveWeeks(-1); });
    key(Qt::Key_Right, [this] { moveWeeks(1); });
    for (const Qt::Key close : {Qt::Key_Escape, Qt::Key_Back}) {
        // The navigator is looked up when the key is pressed, and without one the key does
        // nothing.
        key(close, [this] {
            if (auto* navigator = QorNavigator::of(this))
                navigator->pop();
        });
    }

    // The listener is in place before reload(), so no change from then on is missed. The direct
    // _refresh() at the end fills the labels even if reload() tells no listener.
    _model.addListener(this, [this] { _refresh(); });
    _model.reload();
    _refresh();
}

// Does nothing without a navigator or when this page is already the current one, so asking twice
// does not stack two pages. The route has to be set before pushNamed() uses its name, and the
// model travels as a plain pointer that the constructor unpacks.
void MyHoursPage::open(QWidget* position, WorkHoursModel& model)
{
    QorNavigator* navigator = QorNavigator::of(position);
    if (!navigator || navigator->currentRouteName() == kRoute)
        return;
    navigator->setRoute(
        kRoute, [](QWidget* parent, const std::any& argument) { return new MyHoursPage(argument, parent); });
    // The push is not awaited. If the page is not the current one right after this call, the cast
    // below gives null and only the focus step is left out.
    startUnawaited(navigator->pushNamed(kRoute, &model));
    // The keys of the page work at once, whatever had the focus on the screen below.
    if (auto* page = qobject_cast<MyHoursPage*>(navigator->currentPage()))
        page->_earlier->kitButton()->setFocus(Qt::OtherFocusReason);
}

QWidget* MyHoursPage::_buildWeekBar()
{
    const QorTypography& typography = customerScheme(this).typography();
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("myHours.weekBar"));
    auto* row = bareRow(bar, kGap);
    _earlier = QorButton::icon(QorIcons::chevronsLeft, [this] { moveWeeks(-1); });
    _earlier->setObjectName(QStringLiteral("myHours.earlier"));
    // The button shows nothing but an icon, so a screen reader depends on this name.
    _earlier->kitButton()->setAccessibleName(tr("Earlier week"));
    _later = QorButton::icon(QorIcons::chevronsRight, [this] { moveWeeks(1); });
    _later->setObjectName(QStringLiteral("myHours.later"));
    _later->kitButton()->setAccessibleName(tr("Later week"));
    auto* titles = new QWidget;
    auto* lines = bareColumn(titles, 2);
    _weekNumber = QorText::nowrap(QString(), typography.h4);
    _weekNumber->setObjectName(QStringLiteral("myHours.weekNumber"));
    _weekDates = dimmed(QorText::nowrap(QString(), typography.small));
    _weekDates->setObjectName(QStringLiteral("myHours.weekDates"));
    lines->addWidget(_weekNumber, 0, Qt::AlignHCenter);
    lines->addWidget(_weekDates, 0, Qt::AlignHCenter);
    row->addWidget(_earlier, 0, Qt::AlignVCenter);
    // Only the titles stretch, which keeps the two buttons at the ends of the bar.
    row->addWidget(titles, 1);
    row->addWidget(_later, 0, Qt::AlignVCenter);
    return bar;
}

QWidget* MyHoursPage::_buildDays()
{
    const QorTypography& typography = customerScheme(this).typography();
    const ScreenPalette& gray = ScreenPalette::gray;
    auto* card = new ScreenCard(QColor(Qt::white), gray.shade(200), kCardInset);
    card->setObjectName(QStringLiteral("myHours.days"));
    auto* lines = bareColumn(card, 2);

    // Column heads over the figures.
    auto* heads = bareRow(nullptr, 8);
    heads->setContentsMargins(8, 2, 8, 2);
    // A width above 0 fixes the head to the column width that WorkHoursDayRow declares, so the two
    // stay in line. A width of 0 gives the head the stretch instead, and it takes the room the
    // fixed columns leave.
    const auto head = [&](const QString& text, int width) {
        auto* label = dimmed(QorText::nowrap(text, typography.small));
        if (width > 0)
            label->setFixedWidth(width);
        heads->addWidget(label, width > 0 ? 0 : 1);
    };
    head(tr("Day"), WorkHoursDayRow::kDayWidth);
    head(tr("Start – stop"), 0);
    head(tr("Worked"), WorkHoursDayRow::kWorkedWidth);
    head(tr("Difference"), WorkHoursDayRow::kDifferenceWidth);
    lines->addLayout(heads);

    // The index ties each row to its day: _refresh() shows week.days.at(index) in the row made
    // here, and the object name carries the same number, starting at 0.
    for (std::size_t index = 0; index < _rows.size(); ++index) {
        auto* divider = new QorDivider;
        divider->setColor(gray.shade(100));
        lines->addWidget(divider);
        _rows.at(index) = new WorkHoursDayRow(typography, QStringLiteral("myHours.day%1").arg(index));
        lines->addWidget(_rows.at(index));
    }
    return card;
}

QWidget* MyHoursPage::_buildTotals()
{
    const QorTypography& typography = customerScheme(this).typography();
    const ScreenPalette& blue = ScreenPalette::blue;
    auto* card = new ScreenCard(blue.shade(50), blue.shade(200), kGap);
    card->setObjectName(QStringLiteral("myHours.totals"));
    auto* lines = bareColumn(card, 6);
    _total = addTotal(lines, typography, tr("Worked this week"), QStringLiteral("myHours.total"));
    _weekBalance =
        addTotal(lines, typography, tr("Balance this week"), QStringLiteral("myHours.weekBalance"));
    // The two figures above belong to the shown week. The one below comes from the balance of the
    // whole summary and stays the same when the week moves.
    auto* divider = new QorDivider;
    divider->setColor(blue.shade(200));
    lines->addWidget(divider);
    _balance =
        addTotal(lines, typography, tr("Overtime balance, all weeks"), QStringLiteral("myHours.balance"));
    return card;
}

QWidget* MyHoursPage::_buildExport()
{
    auto* area = new QWidget;
    area->setObjectName(QStringLiteral("myHours.export"));
    auto* lines = bareColumn(area, 6);
    auto* row = bareRow(nullptr, kGap);
    const auto scopeText = [](bool allWeeks) { return allWeeks ? tr("All weeks") : tr("This week"); };
    // The select is told its new value; it does not take it by itself.
    auto self = std::make_shared<QorSelect<bool>*>(nullptr);
    // The change callback needs the pointer to the select that is still being constructed, so it
    // captures a shared holder, null at first and filled right after. It uses the pointer
    // unchecked and therefore must not run before that assignment.
    auto* scope = new QorSelect<bool>(
        _allWeeks, {false, true}, false,
        [scopeText](QWidget*, bool value) { return new QorText(scopeText(value)); },
        [scopeText](bool value) {
            return new QorSelectItemButton<bool>(value, new QorText(scopeText(value)));
        },
        [this, self, scopeText](const std::optional<bool>& value) {
            // No choice counts as this week only. _askAndSave() reads this member when the button
            // is pressed.
            _allWeeks = value.value_or(false);
            (*self)->setValue(_allWeeks);
            (*self)->field()->setAccessibleDescription(scopeText(_allWeeks));
        });
    *self = scope;
    scope->setObjectName(QStringLiteral("myHours.scope"));
    scope->field()->setAccessibleName(tr("Weeks to save"));
    scope->field()->setAccessibleDescription(scopeText(_allWeeks));
    scope->setMinimumWidth(150);
    row->addWidget(scope);
    auto* save = QorButton::filled(tr("Save as CSV..."), std::nullopt, [this] { _askAndSave(); });
    save->setObjectName(QStringLiteral("myHours.save"));
    save->kitButton()->setAccessibleName(tr("Save as CSV..."));
    row->addWidget(save);
    row->addStretch();
    lines->addLayout(row);
    // Hidden until saveCsv() has a result to tell.
    _saved = new QorText(QString(), std::nullopt);
    _saved->setObjectName(QStringLiteral("myHours.saved"));
    _saved->hide();
    lines->addWidget(_saved);
    return area;
}

// Steps of 7 days keep _monday a Monday, and both limits are Mondays too. If the current week
// starts on 2 March 2026, a step of 1 wants 9 March and is held at 2 March. The arrow keys come
// here even while a button is disabled, so the clamp is what stops them.
void MyHoursPage::moveWeeks(int weeks)
{
    const QDate wanted = _monday.addDays(7 * weeks);
    _monday = std::clamp(wanted, _firstWeek(), _currentWeek());
    _refresh();
}

// Worked out anew on each call, so the upper limit moves on once the model's today falls in a new
// week.
QDate MyHoursPage::_currentWeek() const
{
    return WorkHoursSummary::monday(_model.today());
}

// Without a recorded day the current week is also the first. The minimum covers a first day that
// lies in the future: std::clamp in moveWeeks() needs a lower limit that is not above the upper
// one.
QDate MyHoursPage::_firstWeek() const
{
    const std::optional<QDate> first = _model.summary().firstDay();
    return first ? std::min(WorkHoursSummary::monday(*first), _currentWeek()) : _currentWeek();
}

void MyHoursPage::_refresh()
{
    const QLocale locale;
    const WorkHoursSummary& summary = _model.summary();
    const WorkHoursSummary::Week week = summary.week(_monday);
    const QDate today = _model.today();
    // QDate counts ISO weeks, which start on Monday and belong to the year of their Thursday: 29
    // December 2025 gives week 1.
    _weekNumber->setText(tr("Week %1").arg(_monday.weekNumber()));
    _weekDates->setText(weekDates(_monday, locale));
    for (std::size_t index = 0; index < _rows.size(); ++index)
        _rows.at(index)->show(week.days.at(index), week.days.at(index).date == today);
    _total->setText(tr("%1 of %2").arg(hoursMinutes(week.total), hoursMinutes(WorkHoursSummary::kWorkWeek)));
    _weekBalance->setText(signedHoursMinutes(week.balance));
    _balance->setText(signedHoursMinutes(summary.balance()));
    // The colour is chosen from the finished text, so it depends on signedHoursMinutes() starting
    // negative values with this very character. A balance of zero has no sign and is green like a
    // surplus.
    for (QorText* figure : {_weekBalance, _balance}) {
        const bool behind = figure->text().startsWith(u'-');
        figure->setColor((behind ? ScreenPalette::orange : ScreenPalette::green).shade(700));
    }
    _problems->setText(summary.problems().join(u'\n'));
    // A hidden label takes no room in the column, so a week without problems leaves no gap.
    _problems->setVisible(!summary.problems().isEmpty());
    _earlier->setDisabled(_monday <= _firstWeek());
    _later->setDisabled(_monday >= _currentWeek());
}

// Gives each calendar day of the range, both ends included and days without work too. For the week
// of 2 March 2026 the last day is 8 March, which makes seven entries. With all weeks the range
// ends on the Sunday of the current week, so it can hold days still to come.
std::vector<WorkHoursSummary::Day> MyHoursPage::exportedDays(bool allWeeks) const
{
    const WorkHoursSummary& summary = _model.summary();
    const QDate first = allWeeks ? _firstWeek() : _monday;
    const QDate last = (allWeeks ? _currentWeek() : _monday).addDays(6);
    std::vector<WorkHoursSummary::Day> days;
    for (QDate date = first; date <= last; date = date.addDays(1))
        days.push_back(summary.day(date));
    return days;
}

// Returns whether the file was written and shows the result in _saved either way. Failures arrive
// as exceptions and are turned into a message here, since Qt does not support exceptions thrown
// out of a slot or event handler.
bool MyHoursPage::saveCsv(bool allWeeks, const QString& path)
{
    _saved->show();
    try {
        WorkHoursCsv::save(path, exportedDays(allWeeks), QLocale());
        _saved->setText(tr("Saved as %1").arg(QDir::toNativeSeparators(path)));
        _saved->setColor(ScreenPalette::green.shade(700));
        return true;
    } catch (const std::exception& error) {
        _saved->setText(tr("The file could not be saved: %1").arg(QString::fromUtf8(error.what())));
        _saved->setColor(ScreenPalette::red.shade(700));
        return false;
    }
}

void MyHoursPage::_askAndSave()
{
    // A single week is named by its Monday, for example my-hours-week-2026-03-02.csv, so files of
    // different weeks get different names.
    const QString name = _allWeeks
                             ? tr("my-hours.csv")
                             : tr("my-hours-week-%1.csv").arg(_monday.toString(QStringLiteral("yyyy-MM-dd")));
    const QString path = QFileDialog::getSaveFileName(this, tr("Save as CSV..."), QDir::home().filePath(name),
                                                      tr("CSV files (*.csv)"));
    // A cancelled dialog returns an empty path; nothing is written then and an earlier message
    // stays.
    if (!path.isEmpty())
        saveCsv(_allWeeks, path);
}

} // namespace qor
