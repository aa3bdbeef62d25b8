// qor-startup-benchmark [--runs N] [--running-seconds S] [--check]
// Starts a bare Qt Widgets window and the work time tracker side by side, each in its own
// process with an empty home, and compares the time to the first frame with content and the
// peak memory; then starts the tracker once more, presses Start as a user does and reads the
// processor time the process takes over S seconds while the timer runs; and once more against
// a stand-in package server offering a newer version, with the blinking download link shown.
// Goals: the first frame within 1.4x the bare window's, peak memory within 12 MiB of the bare
// window's, the running timer at most 0.15 % of one core, with the link at most 0.3 %. Last it
// opens a select of 10,000 entries: at most 100 ms of processor time and 20 MiB more memory than
// the closed select. It also summarises five years of generated daily logs (1,300 files) as the
// "My hours" page does: at most 100 ms of processor time. With --check a missed goal is exit code 1.
#include "StandinPackageServer.h"
#include "qor/app/WorkHoursSummary.h"
#include "qor/app/WorkTimeTrackerEntry.h"
#include "qor/local_services/DebianArchitecture.h"
#include "qor/ui_kit/controls/QorSelect.h"
#include "qor/ui_kit/controls/QorText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr double kTimeFactorGoal = 1.4;
constexpr double kMemoryGoalMiB = 12.0;
constexpr double kRunningCpuGoalPercent = 0.15;
constexpr int kPopupEntries = 10000;
constexpr double kPopupCpuGoalMs = 100.0;
constexpr double kPopupMemoryGoalMiB = 20.0;
constexpr double kLinkCpuGoalPercent = 0.3;
// Five years of work days, Monday to Friday.
constexpr int kLogFiles = 1300;
constexpr double kSummaryCpuGoalMs = 100.0;
// The version the stand-in package server offers: newer than any build.
const QString kNewerVersion = QStringLiteral("99.0.0");
// The update check asks five seconds after the window shows; the link is waited for this long.
constexpr int kLinkWaitMs = 20000;
// How long a started program keeps running after its first frame before its peak is read.
constexpr int kSettleMs = 500;
// Time after Start before the processor time is counted: the one-off work of the first seconds
// (the delayed employee load, the update check) is over by then.
constexpr int kRunningSettleMs = 6000;

qint64 processorMicroseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto micros = [](const timeval& time) { return qint64(time.tv_sec) * 1000000 + time.tv_usec; };
    return micros(usage.ru_utime) + micros(usage.ru_stime);
}

// What the process holds in memory now, in KiB.
qint64 residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * (getpagesize() / 1024) : 0;
}

void reportPeakAndQuit()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("platform %s\npeak %ld\n", qPrintable(QGuiApplication::platformName()), usage.ru_maxrss);
    std::fflush(stdout);
    QCoreApplication::quit();
}

// Presses Start as a user does, then counts the processor time of `seconds` of the running timer;
// with `withLink`, once the download link blinks.
void measureRunning(int seconds, bool withLink)
{
    if (withLink) {
        static int waitedMs = 0;
        const auto links = QApplication::allWidgets();
        const bool shown = std::any_of(links.begin(), links.end(), [](QWidget* widget) {
            return widget->objectName() == QLatin1String("download") && widget->isVisible();
        });
        if (!shown) {
            if ((waitedMs += 250) > kLinkWaitMs) {
                std::fprintf(stderr, "The download link did not appear.\n");
                QCoreApplication::exit(3);
                return;
            }
            QTimer::singleShot(250, [seconds] { measureRunning(seconds, true); });
            return;
        }
    }
    QAbstractButton* start = nullptr;
    QAbstractButton* pause = nullptr;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() == QLatin1String("button.start"))
            start = widget->findChild<QAbstractButton*>();
        else if (widget->objectName() == QLatin1String("button.pause"))
            pause = widget->findChild<QAbstractButton*>();
    }
    if (!start || !pause || !start->isEnabled()) {
        std::fprintf(stderr, "The Start button was not found or not enabled.\n");
        QCoreApplication::exit(3);
        return;
    }
    start->click();
    QTimer::singleShot(kRunningSettleMs, [seconds, pause] {
        if (!pause->isEnabled()) {
            std::fprintf(stderr, "The timer did not start.\n");
            QCoreApplication::exit(3);
            return;
        }
        const qint64 used = processorMicroseconds();
        const qint64 since = QDateTime::currentMSecsSinceEpoch();
        QTimer::singleShot(seconds * 1000, [used, since] {
            std::printf("running %lld %lld\n", static_cast<long long>(processorMicroseconds() - used),
                        static_cast<long long>(QDateTime::currentMSecsSinceEpoch() - since));
            reportPeakAndQuit();
        });
    });
}

// The child's side: notices the first paint of the widget named `target`, reports the wall
// clock then, and runs `then` once that paint has reached the screen.
class FirstFrameProbe : public QObject
{
public:
    FirstFrameProbe(QString target, std::function<void()> then)
        : _target(std::move(target)), _then(std::move(then))
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == _target) {
            // Leaves at once, so the frame is reported once, and every event passes an
            // application's filters: the running program is measured without this one.
            QCoreApplication::instance()->removeEventFilter(this);
            // After the paint that is under way has reached the screen.
            QTimer::singleShot(0, [this] {
                std::printf("frame %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
                std::fflush(stdout);
                _then();
            });
        }
        return false;
    }

private:
    QString _target;
    std::function<void()> _then;
};

void settleAndQuit()
{
    QTimer::singleShot(kSettleMs, &reportPeakAndQuit);
}

int runBareChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstFrameProbe probe(QStringLiteral("content"), &settleAndQuit);
    app.installEventFilter(&probe);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    auto* label = new QLabel(QStringLiteral("Hello"));
    label->setObjectName(QStringLiteral("content"));
    (new QVBoxLayout(&window))->addWidget(label);
    window.resize(455, 665);
    window.show();
    return QApplication::exec();
}

// Opens a select of kPopupEntries entries once its window is on the screen and reports the
// processor time and the memory the opening took, up to the popup's first frame.
int runPopupChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::vector<QString> items;
    for (int i = 0; i < kPopupEntries; ++i)
        items.push_back(QStringLiteral("Employee %1").arg(i));
    auto* select = new qor::QorSelect<QString>(
        std::nullopt, std::move(items), false,
        [](QWidget*, const QString& value) { return new qor::QorText(value); },
        [](const QString& item) {
            return new qor::QorSelectItemButton<QString>(item, new qor::QorText(item));
        },
        {});
    select->setObjectName(QStringLiteral("content"));
    FirstFrameProbe probe(QStringLiteral("content"), [select] {
        const qint64 memory = residentKiB();
        const qint64 used = processorMicroseconds();
        select->openPopup();
        select->popup()->repaint();
        std::printf("popup %lld %lld\n", static_cast<long long>(processorMicroseconds() - used),
                    static_cast<long long>(residentKiB() - memory));
        reportPeakAndQuit();
    });
    app.installEventFilter(&probe);
    QWidget window;
    (new QVBoxLayout(&window))->addWidget(select);
    window.resize(455, 665);
    window.show();
    return QApplication::exec();
}

int runChild(int argc, char** argv, const QString& kind, int runningSeconds)
{
    if (kind == QLatin1String("bare"))
        return runBareChild(argc, argv);
    if (kind == QLatin1String("popup"))
        return runPopupChild(argc, argv);
    // As the tracker's main does.
    const std::unique_ptr<QApplication> app = qor::WorkTimeTrackerEntry::createApplication(argc, argv);
    // The timer card is the first thing of the main screen a user looks at.
    FirstFrameProbe probe(QStringLiteral("timerCard"), [&kind, runningSeconds] {
        if (kind == QLatin1String("running") || kind == QLatin1String("link"))
            measureRunning(runningSeconds, kind == QLatin1String("link"));
        else
            settleAndQuit();
    });
    app->installEventFilter(&probe);
    return qor::WorkTimeTrackerEntry::run();
}

struct Sample
{
    double firstFrameMs = 0;
    double peakMiB = 0;
    // Processor time and wall time of the running timer, in the "running" child only.
    double runningCpuMs = 0;
    double runningWallMs = 0;
    // Opening the long select, in the "popup" child only.
    double popupCpuMs = 0;
    double popupMiB = 0;
    // The platform plugin Qt chose, so the figures say what they were measured on.
    QString platform;
};

// Whether the child ended within `ms`; the loop runs meanwhile, so an in-process stand-in
// server answers.
bool finishedWithin(QProcess& child, int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    if (child.state() != QProcess::NotRunning)
        loop.exec();
    return child.state() == QProcess::NotRunning;
}

// Starts this program as the child of `kind` in an empty home and reads its reports. The
// package server is `publishTo`.
std::optional<Sample> measure(const QString& kind, int runningSeconds,
                              const QString& publishTo = QStringLiteral("http://127.0.0.1:9"))
{
    QTemporaryDir home;
    for (const char* folder : {".config", ".local/share", ".cache", ".runtime"})
        QDir(home.path()).mkpath(QLatin1String(folder));
    QFile::setPermissions(home.filePath(QStringLiteral(".runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The package server is on the loopback (a closed port unless a stand-in listens): no
    // request leaves the machine.
    QFile env(home.filePath(QStringLiteral("dart_qor.env")));
    if (!env.open(QIODevice::WriteOnly) || env.write("PUBLISH_TO=" + publishTo.toUtf8() + "\n") < 0)
        return std::nullopt;
    env.close();
    // Whatever the umask: a file others may write is refused.
    env.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral(".runtime")));
    // Without connector settings the tracker starts offline: nothing is asked of a real server.
    for (const QString& name : environment.keys()) {
        if (name.startsWith(QLatin1String("MULTIPRESS_")))
            environment.remove(name);
    }

    QProcess child;
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(home.path());
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), kind, QString::number(runningSeconds)});
    if (!finishedWithin(child, 60000 + kLinkWaitMs + kRunningSettleMs + runningSeconds * 1000) ||
        child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return std::nullopt;
    std::optional<qint64> frame;
    std::optional<double> peakKiB;
    Sample sample;
    bool ran = false;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 2 && words[0] == "frame")
            frame = words[1].toLongLong();
        else if (words.size() == 2 && words[0] == "platform")
            sample.platform = QString::fromUtf8(words[1]);
        else if (words.size() == 2 && words[0] == "peak")
            peakKiB = words[1].toDouble();
        else if (words.size() == 3 && words[0] == "running") {
            sample.runningCpuMs = words[1].toDouble() / 1000.0;
            sample.runningWallMs = words[2].toDouble();
            ran = true;
        } else if (words.size() == 3 && words[0] == "popup") {
            sample.popupCpuMs = words[1].toDouble() / 1000.0;
            sample.popupMiB = words[2].toDouble() / 1024.0;
            ran = true;
        }
    }
    if (!frame || !peakKiB || (kind != QLatin1String("bare") && kind != QLatin1String("app") && !ran))
        return std::nullopt;
    sample.firstFrameMs = double(*frame - started);
    sample.peakMiB = *peakKiB / 1024.0;
    return sample;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One processor time figure against its goal; `met` says whether it held.
QString processorLine(const QString& figure, const Sample& sample, double goalPercent, bool& met)
{
    const double percent = 100.0 * sample.runningCpuMs / sample.runningWallMs;
    met = percent <= goalPercent;
    return QStringLiteral("%1: %2 ms of processor time in %3 s: %4 % of one core, goal at most %5 %: %6\n")
        .arg(figure)
        .arg(sample.runningCpuMs, 0, 'f', 0)
        .arg(sample.runningWallMs / 1000.0, 0, 'f', 0)
        .arg(percent, 0, 'f', 3)
        .arg(goalPercent, 0, 'f', 2)
        .arg(met ? QStringLiteral("met") : QStringLiteral("MISSED"));
}

// Writes kLogFiles daily logs of work days ending last Friday: a pause at noon on each, a night
// shift every week, now and then a line a crash tore off.
bool writeLogs(const QString& folder)
{
    QDate day = QDate::currentDate().addDays(-QDate::currentDate().dayOfWeek() - 2);
    for (int written = 0; written < kLogFiles; day = day.addDays(-1)) {
        if (day.dayOfWeek() > 5)
            continue;
        const QString date = day.toString(QStringLiteral("yyyy-MM-dd "));
        const int minute = written % 50;
        QString log = QStringLiteral("START: %1 08:%2:05\nPAUSE: %1 12:00:41\nRESUME: %1 12:31:09\n")
                          .arg(date.trimmed(), QString::number(minute).rightJustified(2, u'0'));
        log += day.dayOfWeek() == 3
                   ? QStringLiteral("PAUSE: %1 16:40:00\nRESUME: %1 22:00:00\n").arg(date.trimmed())
                   : QStringLiteral("STOP: %1 16:%2:30\n").arg(date.trimmed(), QString::number(10 + minute));
        if (day.dayOfWeek() == 4)
            log.prepend(QStringLiteral("STOP: %1 02:00:00\n").arg(date.trimmed()));
        if (written % 97 == 0)
            log += QStringLiteral("PAU");
        QFile file(folder + QStringLiteral("/worklog_") + day.toString(QStringLiteral("yyyy-MM-dd")) +
                   QStringLiteral(".txt"));
        if (!file.open(QIODevice::WriteOnly) || file.write(log.toUtf8()) < 0)
            return false;
        ++written;
    }
    return true;
}

// The processor time of one summary of the generated logs, in ms; absent when they could not be
// written or did not add up.
std::optional<double> summariseLogs()
{
    const QTemporaryDir folder;
    if (!folder.isValid() || !writeLogs(folder.path()))
        return std::nullopt;
    const qint64 used = processorMicroseconds();
    const qor::WorkHoursSummary summary = qor::WorkHoursSummary::read(folder.path());
    const double ms = double(processorMicroseconds() - used) / 1000.0;
    if (!summary.firstDay() || summary.balance() == std::chrono::minutes::zero())
        return std::nullopt;
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--child")
        return runChild(argc, argv, QString::fromLatin1(argv[2]), std::atoi(argv[3]));

    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Start-up time and memory of the tracker against a bare Qt window"));
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs of each program."),
                                        QStringLiteral("N"), QStringLiteral("7"));
    const QCommandLineOption checkOption(QStringLiteral("check"),
                                         QStringLiteral("Exit code 1 when a goal is missed."));
    const QCommandLineOption runningOption(QStringLiteral("running-seconds"),
                                           QStringLiteral("Seconds of running timer to measure."),
                                           QStringLiteral("S"), QStringLiteral("60"));
    parser.addOptions({runsOption, runningOption, checkOption});
    parser.process(app);
    const int runs = std::max(1, parser.value(runsOption).toInt());
    const int runningSeconds = std::max(1, parser.value(runningOption).toInt());

    QTextStream out(stdout);
    std::map<QString, std::vector<Sample>> samples;
    // Alternating, so a machine that slows down or speeds up affects both alike.
    for (int run = 0; run < runs; ++run) {
        for (const QString& kind : {QStringLiteral("bare"), QStringLiteral("app")}) {
            const std::optional<Sample> sample = measure(kind, runningSeconds);
            if (!sample) {
                out << "The " << kind << " start-up gave no measurement." << Qt::endl;
                return 2;
            }
            samples[kind].push_back(*sample);
        }
    }
    const auto summary = [&](const QString& kind) {
        std::vector<double> times;
        double peak = 0;
        for (const Sample& sample : samples[kind]) {
            times.push_back(sample.firstFrameMs);
            peak = std::max(peak, sample.peakMiB);
        }
        return std::pair(median(times), peak);
    };
    const auto [bareMs, bareMiB] = summary(QStringLiteral("bare"));
    const auto [appMs, appMiB] = summary(QStringLiteral("app"));
    const std::optional<Sample> running = measure(QStringLiteral("running"), runningSeconds);
    if (!running) {
        out << "The running timer gave no measurement." << Qt::endl;
        return 2;
    }
    const std::optional<Sample> popup = measure(QStringLiteral("popup"), runningSeconds);
    if (!popup) {
        out << "The long select gave no measurement." << Qt::endl;
        return 2;
    }
    const bool popupMet = popup->popupCpuMs <= kPopupCpuGoalMs && popup->popupMiB <= kPopupMemoryGoalMiB;
    // The same with the blinking link: a stand-in offers a newer version and its package.
    const QTemporaryDir installers;
    QFile package(installers.filePath(
        QStringLiteral("qor-work-time-tracker_%1_%2.deb").arg(kNewerVersion, qor::debianArchitecture())));
    qor::StandinPackageServer server;
    server.settings().latestVersion = kNewerVersion;
    server.settings().installerFolder = installers.path();
    if (!package.open(QIODevice::WriteOnly) || server.listenOnLoopback() == 0) {
        out << "The stand-in package server did not start." << Qt::endl;
        return 2;
    }
    const std::optional<Sample> link = measure(QStringLiteral("link"), runningSeconds, server.baseUrl());
    if (!link) {
        out << "The running timer with the download link gave no measurement." << Qt::endl;
        return 2;
    }
    const std::optional<double> summaryMs = summariseLogs();
    if (!summaryMs) {
        out << "The summary of the generated logs gave no measurement." << Qt::endl;
        return 2;
    }
    const bool summaryMet = *summaryMs <= kSummaryCpuGoalMs;
    const bool timeMet = appMs <= kTimeFactorGoal * bareMs;
    const bool memoryMet = appMiB - bareMiB <= kMemoryGoalMiB;
    bool runningMet = false;
    bool linkMet = false;
    out << QStringLiteral("platform %1, %2 runs each (median time, highest peak)\n")
               .arg(samples[QStringLiteral("app")].front().platform, QString::number(runs));
    out << QStringLiteral("first frame: bare window %1 ms, tracker %2 ms: %3x, goal at most %4x: %5\n")
               .arg(bareMs, 0, 'f', 0)
               .arg(appMs, 0, 'f', 0)
               .arg(appMs / bareMs, 0, 'f', 2)
               .arg(kTimeFactorGoal, 0, 'f', 1)
               .arg(timeMet ? QStringLiteral("met") : QStringLiteral("MISSED"));
    out << QStringLiteral(
               "peak memory: bare window %1 MiB, tracker %2 MiB: +%3 MiB, goal at most +%4 MiB: %5\n")
               .arg(bareMiB, 0, 'f', 1)
               .arg(appMiB, 0, 'f', 1)
               .arg(appMiB - bareMiB, 0, 'f', 1)
               .arg(kMemoryGoalMiB, 0, 'f', 0)
               .arg(memoryMet ? QStringLiteral("met") : QStringLiteral("MISSED"));
    out << processorLine(QStringLiteral("running timer"), *running, kRunningCpuGoalPercent, runningMet);
    out << processorLine(QStringLiteral("running timer with the download link shown"), *link,
                         kLinkCpuGoalPercent, linkMet);
    out << QStringLiteral("popup with %1 entries: %2 ms of processor time, +%3 MiB, goal at most %4 ms and "
                          "+%5 MiB: %6\n")
               .arg(kPopupEntries)
               .arg(popup->popupCpuMs, 0, 'f', 1)
               .arg(popup->popupMiB, 0, 'f', 1)
               .arg(kPopupCpuGoalMs, 0, 'f', 0)
               .arg(kPopupMemoryGoalMiB, 0, 'f', 0)
               .arg(popupMet ? QStringLiteral("met") : QStringLiteral("MISSED"));
    out << QStringLiteral("summary of %1 daily logs: %2 ms of processor time, goal at most %3 ms: %4\n")
               .arg(kLogFiles)
               .arg(*summaryMs, 0, 'f', 1)
               .arg(kSummaryCpuGoalMs, 0, 'f', 0)
               .arg(summaryMet ? QStringLiteral("met") : QStringLiteral("MISSED"));
    out.flush();
    return parser.isSet(checkOption) &&
                   !(timeMet && memoryMet && runningMet && linkMet && popupMet && summaryMet)
               ? 1
               : 0;
}
