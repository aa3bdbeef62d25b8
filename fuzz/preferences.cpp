// The preferences file: any content reads as typed values or fails with the store's own errors,
// and a value stored over it reads back as stored.
#include "FuzzCheck.h"
#include "qor/core/QorWaitFor.h"
#include "qor/core_ui/QorKeyValueStore.h"
#include "qor/core_ui/QorPreferenceTypeError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

using namespace qor;

namespace {

QTemporaryDir* folder = nullptr;

// Reads the key with each type; a value of another type is the store's documented error.
void readEveryType(const QorKeyValueStore& store, const QString& key)
{
    try {
        waitForResult(store.getString(key));
    } catch (const QorPreferenceTypeError&) {
    }
    try {
        waitForResult(store.getInt(key));
    } catch (const QorPreferenceTypeError&) {
    }
    try {
        waitForResult(store.getBool(key));
    } catch (const QorPreferenceTypeError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    // A file that is no JSON object is reported as it is moved aside.
    fuzz::silenceErrorStream();
    folder = new QTemporaryDir;
    if (!folder->isValid())
        fuzz::fail("no folder for the preferences file");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A file that is no JSON object is moved aside; each run starts with an empty folder.
    QDir dir(folder->path());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(name);
    const QString path = dir.filePath(QStringLiteral("preferences.json"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            fuzz::fail("cannot write the preferences file");
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const QorKeyValueStore store(path);
    for (const char* key : {"window.width", "employeeId", "userlocale", "fixed.drawer.only.icons", ""})
        readEveryType(store, QString::fromLatin1(key));

    // The input's first line doubles as a key and a text value.
    const QString text = fuzz::utf8(data, size).section(u'\n', 0, 0);
    const QString key = QStringLiteral("text:") + text;
    waitForResult(store.setString(key, text));
    fuzz::check(waitForResult(store.getString(key)) == text, "a text reads back different", text);
    waitForResult(store.setInt(QStringLiteral("window.width"), static_cast<std::int64_t>(size) - 3));
    fuzz::check(waitForResult(store.getInt(QStringLiteral("window.width"))) ==
                    static_cast<std::int64_t>(size) - 3,
                "an integer reads back different");
    waitForResult(store.setBool(QStringLiteral("fixed.drawer.only.icons"), size % 2 == 0));
    fuzz::check(waitForResult(store.getBool(QStringLiteral("fixed.drawer.only.icons"))) == (size % 2 == 0),
                "a boolean reads back different");
    fuzz::check(waitForResult(store.getString(key)) == text, "a later store lost a text", text);
    return 0;
}
