/*
 * Finds the uname program, runs it with -m and maps the text it prints to an architecture.
 * isPresent must succeed before getCpuArchitecture, because it stores the path that the latter
 * executes. Both keep their successful results in members, while failed searches and unknown
 * architectures are tried again on the next call.
 */
#include "qor/local_services/CpuArchitectureService.h"

#include "qor/local_services/LocalServiceNotPresentException.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>

namespace qor {

CpuArchitectureService& CpuArchitectureService::instance()
{
    static CpuArchitectureService _singleton;
    return _singleton;
}

CpuArchitectureService::CpuArchitectureService(QStringList searchPaths, std::chrono::milliseconds patience)
    : _searchPaths(std::move(searchPaths)), _patience(patience)
{}

bool CpuArchitectureService::isPresent()
{
    if (_presence)
        return *_presence;
    // findExecutable returns an absolute path, or an empty string when nothing matches; an empty
    // list of search paths means the PATH variable.
    _programPath = QStandardPaths::findExecutable(QStringLiteral("uname"), _searchPaths);
    // Presence stays unknown so that a later call searches again.
    if (_programPath.isEmpty())
        throw LocalServiceNotPresentException(QStringLiteral("Use 'brew install uname' to install."));
    _presence = QFileInfo::exists(_programPath);
    return *_presence;
}

CpuArchitecture CpuArchitectureService::getCpuArchitecture()
{
    if (_architecture != CpuArchitecture::unknown)
        return _architecture;
    const QString argument = QStringLiteral("-m");
    const QString line = QStringLiteral("\x1b[33m[PROCESS] %1 %2\x1b[0m\n").arg(_programPath, argument);
    std::fputs(line.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);

    QProcess process;
    process.start(_programPath, {argument});
    // Returns false on timeout and also when the program could not be started.
    const bool finished = process.waitForFinished(static_cast<int>(_patience.count()));
    if (!finished)
        process.kill();
    // A failed run leaves the member unknown, so the next call starts the program again.
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return _architecture;
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (output.contains(QLatin1String("x86_64")) || output.contains(QLatin1String("x64-based"))) {
        _architecture = CpuArchitecture::x86_64;
    } else if (output.contains(QLatin1String("arm64"))) {
        _architecture = CpuArchitecture::arm64;
    } else {
        const QString message = QStringLiteral("Unhandled CPU architecture: %1\n").arg(output.trimmed());
        std::fputs(message.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
    }
    return _architecture;
}

} // namespace qor
