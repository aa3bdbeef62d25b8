#pragma once

#include <QtGlobal>
#include <stdexcept>
#include <string>

namespace qor {

// The connector does not list the booking's operation for its employee, so no worksheet can be
// opened for it; trying again changes nothing until the choice or the connector does.
class MultipressOperationNotOffered : public std::runtime_error
{
public:
    MultipressOperationNotOffered(qint64 operationNumber, qint64 employeeNumber)
        : std::runtime_error("Operation " + std::to_string(operationNumber) +
                             " is not among the operations of employee " + std::to_string(employeeNumber))
    {}
};

} // namespace qor
