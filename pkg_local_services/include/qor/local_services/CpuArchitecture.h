/*
 * Names the processor families the probe distinguishes, plus an unknown fallback.
 */
#pragma once

#include <QString>

namespace qor {

enum class CpuArchitecture
{
    x86_64,
    arm64,
    unknown
};

QString toString(CpuArchitecture architecture);

} // namespace qor
