/*
 * Converts JSON values into the typed members of a component, with an error text for each kind of
 * mismatch. ReadValue gets the member's address from the field description and picks a reader by
 * the field's kind; lists run the matching reader once per element through ReadList. Reference
 * kinds take another path: IsReference picks them out and CheckReferenceShape looks only at their
 * form, without storing anything. The readers return false with `error` set when a value is
 * refused.
 */
#include "engine/io/FieldReader.h"

#include "engine/io/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

using nlohmann::json;

namespace {
// Goes through json so that the bounds look like numbers in a JSON file, for example "[0.0, 1.0]".
std::string RangeText(double min, double max) {
    return "[" + json(min).dump() + ", " + json(max).dump() + "]";
}

// Collects the elements in a local vector and moves it to `out` only after the last one is read,
// so one bad element leaves the old list whole. The index is put before the reader's own message,
// counting from 0: "element 2: must be a string". An empty array gives an empty list.
template <class T, class ReadOne>
bool ReadList(const json& v, std::vector<T>& out, std::string& error, ReadOne readOne) {
    if (!v.is_array()) {
        error = "must be an array";
        return false;
    }
    std::vector<T> values;
    values.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        T item{};
        if (!readOne(v[i], item, error)) {
            error = "element " + std::to_string(i) + ": " + error;
            return false;
        }
        values.push_back(std::move(item));
    }
    out = std::move(values);
    return true;
}
}  // namespace

bool FieldReader::ReadInt(const json& v, int& out, double min, double max, std::string& error) {
    if (!v.is_number()) {
        error = "must be a whole number, not " + std::string(v.type_name());
        return false;
    }
    const double d = v.get<double>();
    // A number written as 3.0 is accepted as 3, while 3.5 differs from its floor and is refused.
    // Going through double loses nothing for an int, which it holds exactly.
    if (!std::isfinite(d) || d != std::floor(d)) {
        error = "must be a whole number, not " + JsonText::Excerpt(v);
        return false;
    }
    // Whatever the field's own range, the value must fit an int (list fields have no range of
    // their own). Unsigned values above 2^63 come back as huge doubles and fail here too.
    min = std::max(min, -2147483648.0);
    // A field range of 0 to 1e12 becomes 0 to 2147483647, and the message shows this narrowed
    // range. The cast below relies on it, since converting a double outside int's range is
    // undefined.
    max = std::min(max, 2147483647.0);
    if (d < min || d > max) {
        error = "value " + JsonText::Excerpt(v) + " is out of range " + RangeText(min, max);
        return false;
    }
    out = static_cast<int>(d);
    return true;
}

bool FieldReader::ReadFloat(const json& v, float& out, double min, double max, std::string& error) {
    if (!v.is_number()) {
        error = "must be a number, not " + std::string(v.type_name());
        return false;
    }
    const double d = v.get<double>();
    if (!std::isfinite(d)) {
        error = "must be a finite number";
        return false;
    }
    // Both bounds are included and compared as doubles, before rounding to float. With a maximum
    // of 1, the value 1.00000001 is refused although it would round to 1.0f.
    if (d < min || d > max) {
        error = "value " + JsonText::Excerpt(v) + " is out of range " + RangeText(min, max);
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool FieldReader::ReadVec2(const json& v, Vec2& out, std::string& error) {
    // Positions reach the physics: keep them well inside what it handles.
    constexpr double kLimit = 1e6;
    if (!v.is_array() || v.size() != 2) {
        error = "must be [x, y]";
        return false;
    }
    // Both coordinates go into locals first, so a good x followed by a bad y leaves `out` as it
    // was.
    float x = 0, y = 0;
    if (!ReadFloat(v[0], x, -kLimit, kLimit, error) || !ReadFloat(v[1], y, -kLimit, kLimit, error)) return false;
    out = {x, y};
    return true;
}

bool FieldReader::ReadColor(const json& v, Color& out, std::string& error) {
    if (v.is_string()) {
        if (Color::FromHex(v.get<std::string>().c_str(), out)) return true;
        error = "must be \"#rrggbb\" or \"#rrggbbaa\"";
        return false;
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        // Alpha starts at 1, so three elements give an opaque colour: [1, 0.5, 0] becomes (1, 0.5,
        // 0, 1). The array form takes components from 0 to 1, not 0 to 255.
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < v.size(); ++i)
            if (!ReadFloat(v[i], c[i], 0.0, 1.0, error)) return false;
        out = Color(c[0], c[1], c[2], c[3]);
        return true;
    }
    error = "must be a colour string or [r, g, b(, a)]";
    return false;
}

// These four kinds have no case in ReadValue, which answers "is a reference" for them. A new
// reference kind has to be added here, and to CheckReferenceShape if it is a single reference.
bool FieldReader::IsReference(FieldKind kind) {
    return kind == FieldKind::Object || kind == FieldKind::ObjectList || kind == FieldKind::ComponentRef ||
           kind == FieldKind::ComponentList;
}

// Treats every kind other than Object and ComponentRef as a list, so it is meant for fields that
// IsReference accepts. Paths are not looked up here. Null is fine as a single reference or as an
// element, but not in place of a whole list; an empty array passes.
bool FieldReader::CheckReferenceShape(const FieldInfo& field, const json& value, std::string& error) {
    auto isRef = [](const json& v) { return v.is_null() || v.is_string(); };
    if (field.kind == FieldKind::Object || field.kind == FieldKind::ComponentRef) {
        if (isRef(value)) return true;
        error = "a reference must be an object path or null";
        return false;
    }
    if (!value.is_array()) {
        error = "must be an array of object paths";
        return false;
    }
    for (const json& v : value)
        if (!isRef(v)) {
            error = "each element must be an object path or null";
            return false;
        }
    return true;
}

bool FieldReader::ReadValue(const FieldInfo& field, Component& component, const json& value, std::string& error) {
    // The address comes back untyped, and the casts below trust field.kind: a kind that doesn't
    // match the member's real type would write through the wrong pointer type.
    void* p = field.address(component);
    switch (field.kind) {
        case FieldKind::Int:
            return ReadInt(value, *static_cast<int*>(p), field.min, field.max, error);
        case FieldKind::Float:
            return ReadFloat(value, *static_cast<float*>(p), field.min, field.max, error);
        case FieldKind::Bool:
            if (!value.is_boolean()) {
                error = "must be true or false";
                return false;
            }
            *static_cast<bool*>(p) = value.get<bool>();
            return true;
        case FieldKind::String:
            if (!value.is_string()) {
                error = "must be a string";
                return false;
            }
            *static_cast<std::string*>(p) = value.get<std::string>();
            return true;
        case FieldKind::Vec2:
            return ReadVec2(value, *static_cast<Vec2*>(p), error);
        case FieldKind::Color:
            return ReadColor(value, *static_cast<Color*>(p), error);
        case FieldKind::IntList:
            // For number lists the field's min and max apply to each element, not to the length of
            // the list.
            return ReadList<int>(value, *static_cast<std::vector<int>*>(p), error,
                                 [&](const json& v, int& o, std::string& e) { return ReadInt(v, o, field.min, field.max, e); });
        case FieldKind::FloatList:
            return ReadList<float>(value, *static_cast<std::vector<float>*>(p), error,
                                   [&](const json& v, float& o, std::string& e) {
                                       return ReadFloat(v, o, field.min, field.max, e);
                                   });
        case FieldKind::StringList:
            return ReadList<std::string>(value, *static_cast<std::vector<std::string>*>(p), error,
                                         [](const json& v, std::string& o, std::string& e) {
                                             if (!v.is_string()) {
                                                 e = "must be a string";
                                                 return false;
                                             }
                                             o = v.get<std::string>();
                                             return true;
                                         });
        case FieldKind::Vec2List:
            return ReadList<Vec2>(value, *static_cast<std::vector<Vec2>*>(p), error,
                                  [](const json& v, Vec2& o, std::string& e) { return ReadVec2(v, o, e); });
        default:
            error = "is a reference";
            return false;
    }
}

}  // namespace engine
