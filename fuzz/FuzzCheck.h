#pragma once

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

// Helpers shared by the fuzz targets: each target reads the fuzzer's bytes as one input and
// stops the run with a report when a check fails.
namespace qor::fuzz {

inline QString utf8(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A broken promise: printed, then aborted, so that the fuzzer keeps the input as a finding.
[[noreturn]] inline void fail(const char* what, const QString& detail = {})
{
    // Straight to the error stream's descriptor, which a target may have taken its stream from.
    dprintf(2, "check failed: %s\n%s\n", what, qPrintable(detail));
    std::abort();
}

inline void check(bool condition, const char* what, const QString& detail = {})
{
    if (!condition)
        fail(what, detail);
}

// Code that reports every rejected input on the error stream would drown the fuzzer's report;
// the stream goes nowhere while the fuzzer and the sanitizers keep writing to the descriptor.
inline void silenceErrorStream()
{
    if (FILE* nowhere = std::fopen("/dev/null", "w"))
        stderr = nowhere;
}

} // namespace qor::fuzz
