#pragma once

#include "qor/multipress/ConfigKey.h"
#include "qor/multipress/MultipressServer.h"

#include <map>

namespace qor {

// The servers whose settings are complete, read once per process. An entry whose settings are
// missing is absent; MultipressServer::fromSettings says why.
const std::map<ConfigKey, MultipressServer>& kMultipressServers();

// kMultipressServers()[key]; throws MultipressSettingsException naming the settings when the
// entry is missing.
const MultipressServer& multipressServer(ConfigKey key);

} // namespace qor
