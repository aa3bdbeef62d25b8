#include "QorTestPrinters.h"
#include "StandinMultipress.h"
#include "qor/core/QorHttpException.h"
#include "qor/core/QorWaitFor.h"
#include "qor/multipress/MultipressWrapper.h"

#include <QHostAddress>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace qor;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

const QString kToken = "fedcba9876543210fedcba9876543210fedcba9876543210fedcba9876543210";

class Session : public MultipressWrapper
{
public:
    using MultipressWrapper::_loadEmployeeList;
    using MultipressWrapper::_loadEmployees;
    using MultipressWrapper::_startOperation;
    using MultipressWrapper::_stopOperation;
    using MultipressWrapper::MultipressWrapper;
};

class StandinMultipressTest : public ::testing::Test
{
protected:
    StandinMultipressTest()
        : standin(StandinMultipress::defaultFixture(), kToken, [this](const QString& line) { lines << line; })
    {
        port = standin.listen(QHostAddress::LocalHost);
    }

    std::unique_ptr<Session> sessionWith(const QString& token)
    {
        const MultipressServer server{port, "http", "127.0.0.1", "user", "password", token};
        auto session = std::make_unique<Session>(
            [] { return fromLocalDateTime(QDateTime::currentDateTime()); }, [server] { return server; });
        session->_loadEmployees();
        return session;
    }

    QStringList lines;
    StandinMultipress standin;
    quint16 port = 0;
};

} // namespace

TEST_F(StandinMultipressTest, aSessionOpensAndClosesAWorksheetOnTheStandIn)
{
    auto session = sessionWith(kToken);
    waitForResult(session->_loadEmployeeList());
    ASSERT_TRUE(session->employees.value());
    std::vector<QString> names;
    for (const auto& employee : *session->employees.value())
        names.push_back(employee.name.value_or("--"));
    EXPECT_EQ(names, (std::vector<QString>{"--", "Anna de Vries", "Bram Jansen", "Chris Bakker"}));

    session->selectedEmployeeId.setValue(1001);
    session->selectedOperationId.setValue(12);
    waitForResult(session->_loadEmployeeList()); // loads the operations of the chosen employee
    ASSERT_TRUE(session->operations.value());
    EXPECT_EQ(session->operations.value()->size(), 3u);

    lines.clear();
    waitForResult(session->_startOperation());
    waitForResult(session->_startOperation()); // already open: no second worksheet
    waitForResult(session->_stopOperation());
    waitForResult(session->_stopOperation()); // nothing open any more
    ASSERT_EQ(lines.size(), 6);
    EXPECT_THAT(lines[0].toStdString(), HasSubstr("GET /connector/employees/handleWorkSheets?date="));
    EXPECT_EQ(lines[1], "PUT /connector/employees/handleWorkSheets -> 200");
    EXPECT_EQ(lines[4], "POST /connector/employees/handleWorkSheets -> 200");
    for (const auto& line : lines)
        EXPECT_THAT(line.toStdString(), HasSubstr("-> 200"));
}

TEST_F(StandinMultipressTest, aWrongTokenIsRefused)
{
    auto session = sessionWith(QString(64, 'a'));
    session->selectedEmployeeId.setValue(1001);
    session->selectedOperationId.setValue(12);
    EXPECT_THROW(waitForResult(session->_startOperation()), QorHttpException);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_THAT(lines[0].toStdString(), HasSubstr("-> 401"));
}
