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

TEST(QorPaths, resolvesFoldersUnderHome)
{
    QTemporaryDir home;
    QDir(home.path()).mkdir(QStringLiteral("Documents"));
    QDir(home.path()).mkdir(QStringLiteral("Downloads"));
    HomeVariable variable(home.path());

    QorPaths paths;
    paths.resolve();
    EXPECT_EQ(paths.home(), home.path());
    EXPECT_EQ(paths.documents(), home.path() + QStringLiteral("/Documents"));
    EXPECT_EQ(paths.downloads(), home.path() + QStringLiteral("/Downloads"));
    EXPECT_EQ(paths.fonts(), home.path() + QStringLiteral("/.fonts"));
    EXPECT_TRUE(QDir(paths.fonts()).exists());
    EXPECT_EQ(paths.tmp(), QDir::tempPath());
    EXPECT_FALSE(paths.executable().isEmpty());
    EXPECT_TRUE(QDir(paths.executable()).exists());
}

TEST(QorPaths, failuresNameTheMissingFolderAndLeaveLaterFoldersUnset)
{
    QTemporaryDir home;
    QTemporaryDir onlyDocuments;
    QDir(onlyDocuments.path()).mkdir(QStringLiteral("Documents"));
    const QString missingHome = home.path() + QStringLiteral("/missing");

    struct Case
    {
        std::optional<QString> home;
        QString resolvedHome;
        QString message;
    };
    const std::vector<Case> cases = {
        {home.path(), home.path(),
         QStringLiteral("Unhandled resolver for 'documents' folder in ") + home.path() + QStringLiteral(".")},
        {onlyDocuments.path(), onlyDocuments.path(),
         QStringLiteral("Unhandled resolver for 'downloads' folder.")},
        // A HOME that does not exist, or no HOME at all, means the current folder.
        {missingHome, QStringLiteral("."), QStringLiteral("Unhandled resolver for 'documents' folder in ..")},
        {std::nullopt, QStringLiteral("."),
         QStringLiteral("Unhandled resolver for 'documents' folder in ..")},
    };
    const QString savedCurrent = QDir::currentPath();
    QDir::setCurrent(home.path());
    for (const Case& c : cases) {
        HomeVariable variable(c.home);
        QorPaths paths;
        try {
            paths.resolve();
            ADD_FAILURE() << "no failure for " << c.resolvedHome.toStdString();
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), c.message);
        }
        EXPECT_EQ(paths.home(), c.resolvedHome);
        EXPECT_THROW(paths.fonts(), std::runtime_error);
    }
    QDir::setCurrent(savedCurrent);
}

TEST(QorPaths, instanceResolvesOnceAndKeepsItsFailure)
{
    QTemporaryDir home;
    HomeVariable variable(home.path());
    EXPECT_THROW(QorPaths::instance(), std::runtime_error);
    QDir(home.path()).mkdir(QStringLiteral("Documents"));
    QorPaths& paths = QorPaths::instance();
    EXPECT_EQ(paths.home(), home.path());
    EXPECT_THROW(paths.documents(), std::runtime_error) << "not resolved again";
}

} // namespace qor
