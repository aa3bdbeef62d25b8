// The environment file in both its forms, JSON object and name=value lines: any content gives
// settings or the documented error, never anything else.
#include "FuzzCheck.h"
#include "qor/core/QorEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

using namespace qor;

namespace {

QTemporaryDir* folder = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    folder = new QTemporaryDir;
    if (!folder->isValid() || !QDir::setCurrent(folder->path()))
        fuzz::fail("no folder for the environment file");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        QFile file(folder->filePath(QStringLiteral("dart_qor.env")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fuzz::fail("cannot write the environment file");
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
        // Only a file that no one else can write is trusted.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    try {
        const QorSettingSet settings = settingsFromOneSource(QStringLiteral("MULTIPRESS_"));
        for (const auto& [name, value] : settings.values)
            fuzz::check(name.startsWith(QStringLiteral("MULTIPRESS_")) && !value.isEmpty(),
                        "a setting outside the prefix or without a value", name);
    } catch (const std::runtime_error&) {
    }
    try {
        stringFromEnvironment(QStringLiteral("dart_qor.env"));
    } catch (const std::runtime_error&) {
    }
    return 0;
}
