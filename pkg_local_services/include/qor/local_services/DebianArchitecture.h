#pragma once

#include <QString>

namespace qor {

// The processor architecture of this build as Debian names it in package file names
// (`dpkg --print-architecture`: amd64, arm64, armhf, ...).
QString debianArchitecture();
// The same for a Qt build architecture and ABI (QSysInfo::buildCpuArchitecture(), buildAbi()).
QString debianArchitecture(const QString& cpu, const QString& abi);

} // namespace qor
