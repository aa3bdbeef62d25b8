#pragma once

#include "qor/multipress/ConfigKey.h"
#include "qor/multipress/MultipressServer.h"

#include <map>

namespace qor {

// The servers whose settings are complete, from one reading of the settings per process. An
// entry whose settings are missing is absent; multipressServer says why.
const std::map<ConfigKey, MultipressServer>& kMultipressServers();

// kMultipressServers()[key]; throws MultipressSettingsException naming the settings that were
// missing or malformed in that reading when the entry is missing.
const MultipressServer& multipressServer(ConfigKey key);

} // namespace qor
