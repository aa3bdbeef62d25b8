// The daily logs as the "My hours" page sums them: any text splits at its first form feed into
// the logs of two days in a row, a period may run on from one into the other, and whatever the
// lines say, no day has worked less than nothing and no day counts more unusable lines than the
// logs hold.
#include "FuzzCheck.h"
#include "qor/app/WorkHoursSummary.h"

using namespace qor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = fuzz::utf8(data, size);
    const qsizetype split = text.indexOf(u'\f');
    const QStringView first = split < 0 ? QStringView(text) : QStringView(text).first(split);
    const QStringView second = split < 0 ? QStringView() : QStringView(text).sliced(split + 1);
    const QDate day(2026, 3, 2);
    WorkHoursSummary summary;
    summary.addLog(day, first);
    summary.addLog(day.addDays(1), second);
    summary.setTimer(WorkState::running, std::chrono::seconds(90));
    const auto lines = text.count(u'\n') + 1;
    std::chrono::minutes total{0};
    for (const WorkHoursSummary::Day& worked : summary.week(day).days) {
        fuzz::check(worked.worked >= std::chrono::seconds::zero(), "a day worked less than nothing", text);
        fuzz::check(worked.unusableLines <= lines, "more unusable lines than lines", text);
        total += worked.workedMinutes();
    }
    fuzz::check(total == summary.week(day).total, "a week is not the sum of its days", text);
    return 0;
}
