/*
 * Checks the order in which the name variables are tried and that username() keeps its first
 * answer.
 */
#include "QorTestPrinters.h"
#include "qor/core_ui/PlatformUtil.h"

#include <gtest/gtest.h>

namespace qor {

TEST(PlatformUtil, usernameVariablesInOrderAndReadOnce)
{
    struct Case
    {
        const char* user;
        const char* username;
        const char* percent;
        std::optional<QString> expected;
    };
    // A null pointer stands for a variable that is not set; each row removes the one that won in
    // the row before.
    const std::vector<Case> cases = {
        {"jan", "other", "third", QStringLiteral("jan")},
        {nullptr, "other", "third", QStringLiteral("other")},
        {nullptr, nullptr, "third", QStringLiteral("third")},
        {nullptr, nullptr, nullptr, std::nullopt},
    };
    const auto set = [](const char* name, const char* value) {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    };
    for (const Case& c : cases) {
        set("USER", c.user);
        set("USERNAME", c.username);
        set("%username%", c.percent);
        // Calls the uncached function, because username() would hold the first row's name for the
        // rest of the process.
        EXPECT_EQ(PlatformUtil::usernameFromEnvironment(), c.expected) << (c.user ? c.user : "-");
    }

    qputenv("USER", "jan");
    EXPECT_EQ(PlatformUtil::username(), QStringLiteral("jan"));
    qputenv("USER", "changed");
    EXPECT_EQ(PlatformUtil::username(), QStringLiteral("jan"));
}

} // namespace qor
