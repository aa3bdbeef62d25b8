#pragma once

#include <chrono>
#include <functional>
#include <gtest/gtest.h>

namespace qor::test {

// Long enough that a busy machine only slows a test down; a test that is right never waits it out.
inline constexpr std::chrono::milliseconds kPatience{10000};

// Runs the event loop until done() holds; fails (for ASSERT_TRUE) when it never does.
[[nodiscard]] ::testing::AssertionResult eventually(const std::function<bool()>& done,
                                                    std::chrono::milliseconds bound = kPatience);

// Runs the event loop until a deadline `delay` from now has surely passed and every timer due
// by then has been delivered, so that a check that something did not happen proves it.
[[nodiscard]] ::testing::AssertionResult runPast(std::chrono::milliseconds delay);

} // namespace qor::test
