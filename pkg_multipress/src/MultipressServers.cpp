#include "qor/multipress/MultipressServers.h"

#include "qor/core/QorEnvironment.h"
#include "qor/multipress/MultipressSettingsException.h"

#include <optional>

namespace qor {

namespace {

// Every entry from one reading of the settings, and why an entry is missing.
struct ServerTable
{
    std::map<ConfigKey, MultipressServer> complete;
    std::map<ConfigKey, std::string> problems;
};

const ServerTable& serverTable()
{
    static const ServerTable table = [] {
        ServerTable table;
        std::optional<QorSettingSet> settings;
        try {
            settings = settingsFromOneSource(QStringLiteral("MULTIPRESS_"));
        } catch (const std::runtime_error&) {
            // Each entry below reads them again and says why they cannot be used.
        }
        for (const ConfigKey key : {ConfigKey::test, ConfigKey::live}) {
            try {
                table.complete.emplace(key, settings ? MultipressServer::fromSettings(key, *settings)
                                                     : MultipressServer::fromSettings(key));
            } catch (const MultipressSettingsException& problem) {
                table.problems.emplace(key, problem.what());
            }
        }
        return table;
    }();
    return table;
}

} // namespace

const std::map<ConfigKey, MultipressServer>& kMultipressServers()
{
    return serverTable().complete;
}

const MultipressServer& multipressServer(ConfigKey key)
{
    const ServerTable& table = serverTable();
    if (const auto found = table.complete.find(key); found != table.complete.end())
        return found->second;
    // What was missing when the table was read.
    throw MultipressSettingsException(table.problems.at(key));
}

} // namespace qor
