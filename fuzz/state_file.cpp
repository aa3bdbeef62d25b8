// The timer's state file: any text either reads or stops at a bad state code, and what reads
// writes back to a file that reads the same.
#include "FuzzCheck.h"
#include "qor/app/WorkStateFile.h"

#include <stdexcept>

using namespace qor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WorkStateFile::Values values;
    try {
        WorkStateFile::parseInto(fuzz::utf8(data, size), values);
    } catch (const std::runtime_error&) {
        return 0;
    }
    const QByteArray written = WorkStateFile::format(values);
    WorkStateFile::Values reread;
    try {
        WorkStateFile::parseInto(QString::fromUtf8(written), reread);
    } catch (const std::runtime_error& error) {
        fuzz::fail("a written state file does not read", QString::fromUtf8(error.what()));
    }
    fuzz::check(WorkStateFile::format(reread) == written && reread.startTime == values.startTime &&
                    reread.sessionStartTime == values.sessionStartTime &&
                    reread.sessionDate == values.sessionDate,
                "a state file does not read back the same", QString::fromUtf8(written));
    return 0;
}
