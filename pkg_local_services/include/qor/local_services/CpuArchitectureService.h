#pragma once

#include "qor/local_services/AbstractService.h"
#include "qor/local_services/CpuArchitecture.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

namespace qor {

// Tells Intel and Apple-silicon processors apart by running "uname -m" once.
class CpuArchitectureService : public AbstractService
{
public:
    // The process-wide probe; it keeps what it found for the life of the process.
    static CpuArchitectureService& instance();

    // A probe that never answers leaves the architecture unknown after this long: it runs on the
    // window's thread.
    static constexpr std::chrono::milliseconds kPatience{2000};

    // A probe of its own; it searches "uname" in searchPaths, or on the executable search path
    // when none are given.
    explicit CpuArchitectureService(QStringList searchPaths = {},
                                    std::chrono::milliseconds patience = kPatience);

    // Throws LocalServiceNotPresentException when "uname" is not on the search path.
    bool isPresent() override;
    // Runs the program found by isPresent (blocking, at most `patience`) until it reports a
    // known architecture.
    CpuArchitecture getCpuArchitecture();

private:
    QStringList _searchPaths;
    std::chrono::milliseconds _patience;
    std::optional<bool> _presence;
    QString _programPath;
    CpuArchitecture _architecture = CpuArchitecture::unknown;
};

} // namespace qor
