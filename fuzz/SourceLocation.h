#pragma once

// Forced into every file of the fuzzing build. libstdc++ offers std::source_location only with a
// builtin that clang gained in version 15; clang 14 has the older builtin, which names the
// calling function by its bare name. That is all the tracer asks of it.
#include <source_location>

#if !defined(__cpp_lib_source_location)
namespace std {

struct source_location
{
    static constexpr source_location current(const char* function = __builtin_FUNCTION()) noexcept
    {
        source_location location;
        location._function = function;
        return location;
    }

    constexpr const char* function_name() const noexcept { return _function; }

private:
    const char* _function = "";
};

} // namespace std
#endif
