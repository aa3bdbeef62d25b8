/*
 * Reads and writes the installer settings through one shared list of entries, so their order is
 * fixed in a single place.
 */
#include "qor/pubspec/MsixConfig.h"

namespace qor {
namespace {

// A template, so that one list serves both overloads: a const config yields pointers to const
// entries.
template <class Config> auto entriesOf(Config& config)
{
    return std::array{&config.display_name,
                      &config.publisher_display_name,
                      &config.identity_name,
                      &config.msix_version,
                      &config.logo_path,
                      &config.output_path,
                      &config.output_name,
                      &config.certificate_path,
                      &config.certificate_password,
                      &config.capabilities};
}

} // namespace

std::array<KeyValue<QString>*, 10> MsixConfig::textEntries()
{
    return entriesOf(*this);
}

std::array<const KeyValue<QString>*, 10> MsixConfig::textEntries() const
{
    return entriesOf(*this);
}

void MsixConfig::toJson(nlohmann::ordered_json& map) const
{
    // Without a display name the whole section is dropped, even when other entries are set.
    if (!isPresent())
        return;
    auto section = nlohmann::ordered_json::object();
    for (const KeyValue<QString>* entry : textEntries())
        entry->toJson(section);
    // Kept apart from the list because its value is a boolean and the array holds text entries
    // only.
    install_certificate.toJson(section);
    map[kKey.toStdString()] = section;
}

} // namespace qor
