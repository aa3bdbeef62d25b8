#include "qor/multipress/MultipressServers.h"

namespace qor {

const std::map<ConfigKey, MultipressServer>& kMultipressServers()
{
    static const std::map<ConfigKey, MultipressServer> servers = [] {
        std::map<ConfigKey, MultipressServer> complete;
        for (const ConfigKey key : {ConfigKey::test, ConfigKey::live}) {
            try {
                complete.emplace(key, MultipressServer::fromSettings(key));
            } catch (const std::exception&) {
                // Left out; multipressServer() reports the reason when the entry is asked for.
            }
        }
        return complete;
    }();
    return servers;
}

const MultipressServer& multipressServer(ConfigKey key)
{
    const auto& servers = kMultipressServers();
    const auto found = servers.find(key);
    if (found == servers.end()) {
        // The settings were incomplete when the table was read: say which ones.
        MultipressServer::fromSettings(key);
        throw std::runtime_error(QStringLiteral("No connector server %1").arg(toString(key)).toStdString());
    }
    return found->second;
}

} // namespace qor
