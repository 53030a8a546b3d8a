/*
 * Keeps a table with one 32-bit mask per layer, in which bit b of entry a is set while layers a
 * and b touch. Changes write both halves of a pair, so either layer can be asked first. Loading
 * checks the whole text before it changes a mask, but the new names must go in earlier because the
 * ignore pairs are looked up by name; a bad pair therefore puts the old names back.
 */
#include "engine/physics/CollisionMatrix.h"

#include "engine/core/Log.h"
#include "engine/io/JsonText.h"
#include "engine/io/ContentPaths.h"

#include <nlohmann/json.hpp>

#include <array>
#include <vector>

namespace engine {

namespace {
std::array<uint32_t, Layers::kMaxLayers>& Masks() {
    static std::array<uint32_t, Layers::kMaxLayers> masks = [] {
        std::array<uint32_t, Layers::kMaxLayers> m{};
        m.fill(0xFFFFFFFFu);
        return m;
    }();
    return masks;
}

// Guards the array index and the shifts by a layer number, which need a value below 32. Negative
// numbers, as from a failed name lookup, are refused too.
bool ValidLayer(int layer) { return layer >= 0 && layer < Layers::kMaxLayers; }
}  // namespace

bool CollisionMatrix::Collides(int a, int b) {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (Masks()[static_cast<size_t>(a)] >> b) & 1u;
}

// Clearing the pair 2 and 3 on a full table leaves entry 2 at 0xFFFFFFF7 and entry 3 at
// 0xFFFFFFFB. With a equal to b both lines touch the same bit, which is harmless.
void CollisionMatrix::SetCollides(int a, int b, bool collides) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    auto& m = Masks();
    if (collides) {
        m[static_cast<size_t>(a)] |= 1u << b;
        m[static_cast<size_t>(b)] |= 1u << a;
    } else {
        m[static_cast<size_t>(a)] &= ~(1u << b);
        m[static_cast<size_t>(b)] &= ~(1u << a);
    }
}

// An invalid layer gets an empty mask, in agreement with Collides, which answers false for it.
uint32_t CollisionMatrix::MaskFor(int layer) { return ValidLayer(layer) ? Masks()[static_cast<size_t>(layer)] : 0u; }

void CollisionMatrix::Reset() { Masks().fill(0xFFFFFFFFu); }

bool CollisionMatrix::LoadFromText(const std::string& text, const std::string& file) {
    using nlohmann::json;
    std::string error;
    json doc = JsonText::Parse(text, error);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Write(file + ": not a valid layer file (" + (error.empty() ? "JSON object expected" : error) + ")");
        return false;
    }
    std::vector<std::string> names;
    if (auto it = doc.find("layers"); it != doc.end()) {
        if (!it->is_array()) {
            Log::Write(file + ": \"layers\" must be an array of names");
            return false;
        }
        for (const json& n : *it) {
            if (!n.is_string()) {
                Log::Write(file + ": layer names must be strings");
                return false;
            }
            names.push_back(n.get<std::string>());
        }
    }
    // Taken before SetNames, as it is the only way back if an ignore pair fails below. An absent
    // or empty "layers" list leaves the current names in use.
    const std::vector<std::string> previous = Layers::Names();
    if (!names.empty() && !Layers::SetNames(names)) {
        Log::Write(file + ": too many or repeated layer names");
        return false;
    }
    std::vector<std::pair<int, int>> ignored;
    if (auto it = doc.find("ignore"); it != doc.end()) {
        bool ok = it->is_array();
        // A value that is not an array is replaced by an empty one here, so it falls through to
        // the error branch below.
        for (const json& pair : ok ? *it : json::array()) {
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
                ok = false;
                break;
            }
            const int a = Layers::NameToLayer(pair[0].get<std::string>());
            const int b = Layers::NameToLayer(pair[1].get<std::string>());
            if (a < 0 || b < 0) {
                Log::Write(file + ": unknown layer in ignore pair " + JsonText::Excerpt(pair));
                ok = false;
                break;
            }
            ignored.emplace_back(a, b);
        }
        if (!ok) {
            Layers::SetNames(previous);
            Log::Write(file + ": \"ignore\" must be a list of [layer, layer] pairs");
            return false;
        }
    }
    // Starting from a full table drops exclusions from earlier loads or SetCollides calls; without
    // an "ignore" entry every pair collides.
    Reset();
    for (const auto& [a, b] : ignored) SetCollides(a, b, false);
    return true;
}

bool CollisionMatrix::LoadFromContent() {
    const std::string path = ContentPaths::Root() + "/layers.json";
    const std::optional<std::string> text = ContentPaths::ReadText(path);
    if (!text) {
        Log::Write(path + ": missing; every layer collides with every other");
        return false;
    }
    return LoadFromText(*text, path);
}

}  // namespace engine
