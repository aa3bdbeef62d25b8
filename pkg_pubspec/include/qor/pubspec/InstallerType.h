#pragma once

#include <QString>

namespace qor {

class CpuArchitectureService;

// Kinds of installer the package server may hold for a version.
enum class InstallerType
{
    apk,
    deb,
    dmg,
    dmg64,
    exe,
    msix,
    zip
};

QString toString(InstallerType type);

// The installer for a kind of platform ("mobile", "console", "desktop", "web"); any other kind
// counts as "desktop", which is the installer of the operating system this build runs on.
InstallerType fromPlatform(const QString& kind = {});
InstallerType fromPlatform(const QString& kind, CpuArchitectureService& probe);

} // namespace qor
