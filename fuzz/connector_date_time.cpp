// Date-times of the connector records: any text parses or fails with the records' own error,
// and a parsed date-time written as ISO text parses to the same value.
#include "FuzzCheck.h"
#include "qor/multipress/MultipressDateTime.h"
#include "qor/multipress/MultipressJsonException.h"

using namespace qor;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Local date-times must name one instant: no hour is skipped or repeated.
    setenv("TZ", "UTC", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::optional<MultipressDateTime> value;
    try {
        value = MultipressDateTime::parse(fuzz::utf8(data, size));
    } catch (const MultipressJsonException&) {
        return 0;
    }
    const QString written = value->toIso8601String();
    try {
        fuzz::check(MultipressDateTime::parse(written) == *value, "a date-time reads back different",
                    written);
    } catch (const MultipressJsonException&) {
        fuzz::fail("a written date-time does not read", written);
    }
    return 0;
}
