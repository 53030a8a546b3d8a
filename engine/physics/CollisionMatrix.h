#pragma once

#include "engine/core/Layers.h"

#include <cstdint>
#include <string>

namespace engine {

/// Which physics layers touch which. Every pair collides unless the data says otherwise
/// (content/layers.json: {"layers": [...], "ignore": [["Item", "hook"], ...]}).
class CollisionMatrix {
public:
    static bool Collides(int layerA, int layerB);
    static void SetCollides(int layerA, int layerB, bool collides);
    /// Bit mask of the layers that `layer` collides with (for Box2D's filter).
    static uint32_t MaskFor(int layer);
    /// Everything collides again.
    static void Reset();
    /// Reads the layer names and the ignored pairs; on any error logs it, keeps the tables
    /// as they were and returns false.
    static bool LoadFromText(const std::string& text, const std::string& file);
    static bool LoadFromContent();
};

}  // namespace engine
