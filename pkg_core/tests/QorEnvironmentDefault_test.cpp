/*
 * Checks a scoped environment variable default: inside the scope the variable has a value, the
 * user's own if set, and afterwards the earlier state is back. Each case prepares that state,
 * opens a scope and compares both moments.
 */
#include "qor/core/QorEnvironmentDefault.h"

#include <QtGlobal>
#include <gtest/gtest.h>
#include <optional>

namespace qor {

TEST(QorEnvironmentDefaultTest, GivesTheValueOnlyWhereTheEnvironmentHasNoneAndTakesItBack)
{
    constexpr const char* kName = "QOR_ENVIRONMENT_DEFAULT_TEST";
    struct Case
    {
        const char* what;
        // No value means the variable is unset, which differs from being set to an empty text.
        std::optional<QByteArray> before;
        QByteArray inside;
    };
    // An empty value counts as set: programs that only ask whether it is set see the user's.
    const Case cases[] = {
        {"unset", std::nullopt, "1"},
        {"set", QByteArray("0"), "0"},
        {"set empty", QByteArray(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.before)
            qputenv(kName, *c.before);
        else
            qunsetenv(kName);
        {
            const QorEnvironmentDefault variable(kName, "1");
            EXPECT_TRUE(qEnvironmentVariableIsSet(kName));
            EXPECT_EQ(qgetenv(kName), c.inside);
        }
        // qgetenv returns an empty array both for unset and for empty, so this check is needed to
        // tell them apart.
        EXPECT_EQ(qEnvironmentVariableIsSet(kName), c.before.has_value());
        EXPECT_EQ(qgetenv(kName), c.before.value_or(QByteArray()));
    }
    qunsetenv(kName);
}

} // namespace qor
