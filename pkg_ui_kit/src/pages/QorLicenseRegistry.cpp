/*
 * Reads the licence texts bundled as Qt resources and groups them by package. An index file lists
 * the entries, and each text is split into paragraphs as it is loaded. The entries are read once
 * and kept, while the grouped packages are built anew on each call.
 */
#include "qor/ui_kit/pages/QorLicenseRegistry.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

// The resources live in a static library: the linker keeps them only when referenced.
static void initLicenseResources()
{
    // The macro declares a function of its own and does not work inside a namespace, so this
    // wrapper stands outside qor.
    Q_INIT_RESOURCE(licenses);
}

namespace qor {

namespace {

const QString kFolder = QStringLiteral(":/qor/licenses/");

// A file that cannot be opened reads as empty text: without the index there are no entries, and
// without a licence text an entry has no paragraphs.
QString readResource(const QString& name)
{
    QFile file(kFolder + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

std::vector<QorLicenseEntry> loadEntries()
{
    initLicenseResources();
    std::vector<QorLicenseEntry> entries;
    const auto index = QJsonDocument::fromJson(readResource(QStringLiteral("index.json")).toUtf8()).array();
    for (const auto& item : index) {
        const auto object = item.toObject();
        entries.push_back(
            {object[QLatin1String("package")].toString(), object[QLatin1String("license")].toString(),
             QorLicenseRegistry::parseParagraphs(readResource(object[QLatin1String("file")].toString()))});
    }
    return entries;
}

} // namespace

const std::vector<QorLicenseEntry>& QorLicenseRegistry::entries()
{
    // Loaded on the first call; the returned reference stays valid until the program exits.
    static const std::vector<QorLicenseEntry> all = loadEntries();
    return all;
}

std::vector<QorLicensePackage> QorLicenseRegistry::packages()
{
    return packages(entries());
}

std::vector<QorLicensePackage> QorLicenseRegistry::packages(const std::vector<QorLicenseEntry>& entries)
{
    std::vector<QorLicensePackage> result;
    // Runs parallel to result: licenses[i] holds the licence names of result[i], so both must grow
    // together.
    std::vector<QStringList> licenses;
    for (const auto& entry : entries) {
        // The linear search keeps packages in the order in which they first appear.
        auto it = std::find_if(result.begin(), result.end(),
                               [&](const QorLicensePackage& p) { return p.name == entry.package; });
        if (it == result.end()) {
            result.push_back({entry.package, {}, {}});
            licenses.emplace_back();
            // push_back may have moved the elements, so the iterator is taken again.
            it = std::prev(result.end());
        } else {
            // Goes between two entries of the same package, not before the first one.
            it->paragraphs.push_back({QorLicenseParagraph::separator, 0});
        }
        auto& names = licenses[std::distance(result.begin(), it)];
        // Entries with MIT, BSD and MIT again give the summary "MIT, BSD".
        if (!names.contains(entry.license))
            names << entry.license;
        it->paragraphs.insert(it->paragraphs.end(), entry.paragraphs.begin(), entry.paragraphs.end());
    }
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i].summary = licenses[i].join(QStringLiteral(", "));
    return result;
}

std::vector<QorLicenseParagraph> QorLicenseRegistry::parseParagraphs(const QString& text)
{
    std::vector<QorLicenseParagraph> paragraphs;
    // Lines holding just spaces or tabs also end a paragraph.
    static const QRegularExpression blankLines(QStringLiteral("\\n(?:[ \\t]*\\n)+"));
    for (const auto& block : text.split(blankLines, Qt::SkipEmptyParts)) {
        const auto lines = block.split(QLatin1Char('\n'));
        const QString& first = lines.front();
        // The first line alone sets the indent, counted before trimming: 4 spaces give indent 2,
        // and 3 give 1 by integer division.
        qsizetype leading = 0;
        while (leading < first.size() && first[leading] == QLatin1Char(' '))
            ++leading;
        QStringList parts;
        for (const auto& line : lines) {
            if (!line.trimmed().isEmpty())
                parts << line.trimmed();
        }
        if (parts.isEmpty())
            continue;
        // Line breaks inside a paragraph become spaces, so the view can wrap the text to its own
        // width.
        QString joined = parts.join(QLatin1Char(' '));
        // "# Title" becomes the heading "Title"; its leading spaces no longer count.
        if (joined.startsWith(QStringLiteral("# ")))
            paragraphs.push_back({joined.mid(2), QorLicenseParagraph::centeredIndent});
        else
            paragraphs.push_back({joined, static_cast<int>(leading / 2)});
    }
    return paragraphs;
}

} // namespace qor
