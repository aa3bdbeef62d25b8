#pragma once

namespace qor {

// A service backed by a program of the local computer.
class AbstractService
{
public:
    virtual ~AbstractService() = default;

    // Whether the program is installed; throws LocalServiceNotPresentException when it cannot be found.
    virtual bool isPresent() = 0;
};

} // namespace qor
