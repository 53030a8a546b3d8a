#pragma once

#include <string>
#include <vector>

namespace engine {

/// The named physics layers. Index 0 is "Default"; the game's layers follow. The table is
/// data (content/layers.json) and may be replaced before any scene loads.
class Layers {
public:
    static constexpr int kMaxLayers = 32;

    /// Index of the layer, or -1 when there is none of that name.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    static const std::vector<std::string>& Names();
    /// Replaces the table; "Default" is kept at index 0. Returns false (table unchanged) when
    /// there are more than kMaxLayers names or a name repeats.
    static bool SetNames(std::vector<std::string> names);
};

}  // namespace engine
