// qor-startup-benchmark [--runs N] [--check]
// Starts a bare Qt Widgets window and the work time tracker side by side, each in its own
// process with an empty home, and compares the time to the first frame with content and the
// peak memory. Goals: the tracker's first frame within 2x the bare window's, its peak memory
// within 40 MiB of the bare window's. With --check a missed goal is exit code 1.
#include "qor/app/WorkTimeTrackerEntry.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <sys/resource.h>

namespace {

constexpr double kTimeFactorGoal = 2.0;
constexpr double kMemoryGoalMiB = 40.0;
// How long a started program keeps running after its first frame before its peak is read.
constexpr int kSettleMs = 500;

// The child's side: notices the first paint of the widget named `target`, reports the wall
// clock then, and its peak memory a moment later.
class FirstFrameProbe : public QObject
{
public:
    explicit FirstFrameProbe(QString target) : _target(std::move(target)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!_seen && event->type() == QEvent::Paint && watched->objectName() == _target) {
            _seen = true;
            // After the paint that is under way has reached the screen.
            QTimer::singleShot(0, [] {
                std::printf("frame %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
                QTimer::singleShot(kSettleMs, [] {
                    rusage usage{};
                    getrusage(RUSAGE_SELF, &usage);
                    std::printf("peak %ld\n", usage.ru_maxrss);
                    std::fflush(stdout);
                    QCoreApplication::quit();
                });
            });
        }
        return false;
    }

private:
    QString _target;
    bool _seen = false;
};

int runChild(int argc, char** argv, const QString& kind)
{
    QApplication app(argc, argv);
    if (kind == QLatin1String("bare")) {
        FirstFrameProbe probe(QStringLiteral("content"));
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
    // The timer card is the first thing of the main screen a user looks at.
    FirstFrameProbe probe(QStringLiteral("timerCard"));
    app.installEventFilter(&probe);
    return qor::WorkTimeTrackerEntry::run();
}

struct Sample
{
    double firstFrameMs = 0;
    double peakMiB = 0;
};

// Starts this program as the child of `kind` in an empty home and reads its two reports.
std::optional<Sample> measure(const QString& kind)
{
    QTemporaryDir home;
    for (const char* folder : {".config", ".local/share", ".cache", ".runtime", "Documents", "Downloads"})
        QDir(home.path()).mkpath(QLatin1String(folder));
    QFile::setPermissions(home.filePath(QStringLiteral(".runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The package server is a closed loopback port: no request leaves the machine.
    QFile env(home.filePath(QStringLiteral("dart_qor.env")));
    if (!env.open(QIODevice::WriteOnly) || env.write("PUBLISH_TO=http://127.0.0.1:9\n") < 0)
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
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), kind});
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return std::nullopt;
    std::optional<qint64> frame;
    std::optional<double> peakKiB;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("frame "))
            frame = line.mid(6).toLongLong();
        else if (line.startsWith("peak "))
            peakKiB = line.mid(5).toDouble();
    }
    if (!frame || !peakKiB)
        return std::nullopt;
    return Sample{double(*frame - started), *peakKiB / 1024.0};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--child")
        return runChild(argc, argv, QString::fromLatin1(argv[2]));

    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Start-up time and memory of the tracker against a bare Qt window"));
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs of each program."),
                                        QStringLiteral("N"), QStringLiteral("5"));
    const QCommandLineOption checkOption(QStringLiteral("check"),
                                         QStringLiteral("Exit code 1 when a goal is missed."));
    parser.addOptions({runsOption, checkOption});
    parser.process(app);
    const int runs = std::max(1, parser.value(runsOption).toInt());

    QTextStream out(stdout);
    std::map<QString, std::vector<Sample>> samples;
    // Alternating, so a machine that slows down or speeds up affects both alike.
    for (int run = 0; run < runs; ++run) {
        for (const QString& kind : {QStringLiteral("bare"), QStringLiteral("app")}) {
            const std::optional<Sample> sample = measure(kind);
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
    const bool timeMet = appMs <= kTimeFactorGoal * bareMs;
    const bool memoryMet = appMiB - bareMiB <= kMemoryGoalMiB;
    out << QStringLiteral("platform %1, %2 runs each (median time, highest peak)\n")
               .arg(QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM")), QString::number(runs));
    out << QStringLiteral("first frame: bare window %1 ms, tracker %2 ms: %3x, goal at most %4x: %5\n")
               .arg(bareMs, 0, 'f', 0)
               .arg(appMs, 0, 'f', 0)
               .arg(appMs / bareMs, 0, 'f', 2)
               .arg(kTimeFactorGoal, 0, 'f', 0)
               .arg(timeMet ? QStringLiteral("met") : QStringLiteral("MISSED"));
    out << QStringLiteral(
               "peak memory: bare window %1 MiB, tracker %2 MiB: +%3 MiB, goal at most +%4 MiB: %5\n")
               .arg(bareMiB, 0, 'f', 1)
               .arg(appMiB, 0, 'f', 1)
               .arg(appMiB - bareMiB, 0, 'f', 1)
               .arg(kMemoryGoalMiB, 0, 'f', 0)
               .arg(memoryMet ? QStringLiteral("met") : QStringLiteral("MISSED"));
    out.flush();
    return parser.isSet(checkOption) && !(timeMet && memoryMet) ? 1 : 0;
}
