#pragma once

#include "engine/core/ComponentType.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {

/// Reads declared field values from JSON, checking type, finiteness and range before
/// anything is written. On failure the field keeps its value and `error` says why.
class FieldReader {
public:
    static bool ReadValue(const FieldInfo& field, Component& component, const nlohmann::json& value,
                          std::string& error);
    static bool IsReference(FieldKind kind);
    /// A reference is a path string or null; a list of references an array of those.
    static bool CheckReferenceShape(const FieldInfo& field, const nlohmann::json& value, std::string& error);

    static bool ReadInt(const nlohmann::json& v, int& out, double min, double max, std::string& error);
    static bool ReadFloat(const nlohmann::json& v, float& out, double min, double max, std::string& error);
    static bool ReadVec2(const nlohmann::json& v, Vec2& out, std::string& error);
    static bool ReadColor(const nlohmann::json& v, Color& out, std::string& error);
};

}  // namespace engine
