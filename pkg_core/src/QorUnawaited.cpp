#include "qor/core/QorUnawaited.h"

#include <cstdio>
#include <exception>

namespace qor {

namespace {

void printUncaught(const char* what)
{
    std::fprintf(stderr, "Uncaught exception in an unawaited task: %s\n", what);
    std::fflush(stderr);
}

QCoro::Task<> awaitAndReport(QCoro::Task<> task)
{
    try {
        co_await std::move(task);
    } catch (const std::exception& e) {
        printUncaught(e.what());
    } catch (...) {
        printUncaught("unknown exception");
    }
}

} // namespace

void startUnawaited(QCoro::Task<> task)
{
    // The reporting task is eager and outlives its discarded handle until it finishes.
    awaitAndReport(std::move(task));
}

} // namespace qor
