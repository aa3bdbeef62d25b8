#include "QorTestPrinters.h"
#include "qor/core/QorPaths.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace qor {

namespace {

// Sets HOME (or removes it) for the life of the object.
class HomeVariable
{
public:
    explicit HomeVariable(const std::optional<QString>& home) : _saved(qgetenv("HOME"))
    {
        if (home)
            qputenv("HOME", home->toUtf8());
        else
            qunsetenv("HOME");
    }
    ~HomeVariable() { qputenv("HOME", _saved); }

private:
    QByteArray _saved;
};

} // namespace

TEST(QorPaths, homeIsTheFolderHomeNamesElseTheCurrentFolderAndNothingIsCreated)
{
    QTemporaryDir home;
    const struct
    {
        std::optional<QString> variable;
        QString expected;
    } cases[] = {
        // No Documents, Downloads or .fonts needed.
        {home.path(), home.path()},
        {home.path() + QStringLiteral("/missing"), QStringLiteral(".")},
        {std::nullopt, QStringLiteral(".")},
    };
    for (const auto& c : cases) {
        HomeVariable variable(c.variable);
        EXPECT_EQ(QorPaths::resolveHome(), c.expected)
            << c.variable.value_or(QStringLiteral("unset")).toStdString();
    }
    EXPECT_TRUE(
        QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST(QorPaths, homeIsResolvedOnce)
{
    const QString first = QorPaths::home();
    QTemporaryDir other;
    HomeVariable variable(other.path());
    EXPECT_EQ(QorPaths::home(), first);
}

} // namespace qor
