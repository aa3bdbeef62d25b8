// The manifest's text form: whatever tree a manifest holds, the YAML written for it reads back
// as the same tree, so texts that look like numbers, booleans or nothing keep their quotes.
#include "FuzzCheck.h"
#include "YamlData.h"

#include <yaml-cpp/yaml.h>

using namespace qor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    YAML::Node node;
    try {
        node = loadYaml(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const YAML::Exception&) {
        return 0;
    }
    nlohmann::ordered_json tree;
    try {
        tree = yamlToJson(node);
    } catch (const YAML::Exception&) {
        return 0;
    }
    const std::string written = writeYaml(tree);
    nlohmann::ordered_json reread;
    try {
        reread = yamlToJson(YAML::Load(written));
    } catch (const YAML::Exception& error) {
        fuzz::fail("written YAML does not read", QString::fromStdString(written + "\n" + error.what()));
    }
    // Compared as text, so that a number that is not a number still equals itself.
    fuzz::check(reread.dump() == tree.dump(), "written YAML reads back different",
                QString::fromStdString(tree.dump() + "\n" + written));
    return 0;
}
