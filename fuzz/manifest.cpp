// The package manifest parser: any text gives a model, as far as it reads, without throwing;
// the model writes its tree and its text form.
#include "FuzzCheck.h"
#include "qor/pubspec/QorPubspec.h"

using namespace qor;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The parser reports each stopped parse on the error stream.
    fuzz::silenceErrorStream();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QorPubspec pubspec = QorPubspec::fromString(fuzz::utf8(data, size));
    pubspec.toJson();
    pubspec.toString();
    return 0;
}
