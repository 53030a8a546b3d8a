/*
 * Translates between layer names and their indexes through one function-local table, built on
 * first use. Both lookups scan or index that table, and SetNames swaps in a whole new one only
 * after its checks pass.
 */
#include "engine/core/Layers.h"

#include <algorithm>
#include <set>

namespace engine {

namespace {
std::vector<std::string>& Table() {
    static std::vector<std::string> names{"Default", "Item", "hook", "Siipiratas", "UI"};
    return names;
}
}  // namespace

int Layers::NameToLayer(const std::string& name) {
    const auto& t = Table();
    auto it = std::find(t.begin(), t.end(), name);
    return it == t.end() ? -1 : static_cast<int>(it - t.begin());
}

std::string Layers::LayerToName(int layer) {
    const auto& t = Table();
    return layer >= 0 && layer < static_cast<int>(t.size()) ? t[static_cast<size_t>(layer)] : std::string();
}

const std::vector<std::string>& Layers::Names() { return Table(); }

bool Layers::SetNames(std::vector<std::string> names) {
    // Dropping each "Default" before inserting one fixes it at index 0 wherever the caller put it:
    // {"UI", "Default"} becomes {"Default", "UI"}.
    names.erase(std::remove(names.begin(), names.end(), "Default"), names.end());
    names.insert(names.begin(), "Default");
    if (names.size() > kMaxLayers) return false;
    if (std::set<std::string>(names.begin(), names.end()).size() != names.size()) return false;
    Table() = std::move(names);
    return true;
}

}  // namespace engine
