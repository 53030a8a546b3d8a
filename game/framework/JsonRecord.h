#pragma once

#include "engine/core/Log.h"
#include "engine/io/JsonText.h"

#include <nlohmann/json.hpp>

#include <string>
#include <tuple>

namespace game {

/// Turns plain records into JSON objects and back. A record lists its stored fields once:
///
///     struct Progress {
///         int Level = 1;
///         std::string Name;
///         static constexpr auto RecordFields() {
///             return std::make_tuple(JsonRecord::Field("Level", &Progress::Level),
///                                    JsonRecord::Field("Name", &Progress::Name));
///         }
///     };
///
/// Fields are written in the listed order under their names. Reading is forgiving: a field that
/// is missing from the JSON, or holds a value of another type, keeps the value it had.
class JsonRecord {
public:
    template <class R, class M>
    struct FieldRef {
        const char* name;
        M R::*member;
    };
    template <class R, class M>
    static constexpr FieldRef<R, M> Field(const char* name, M R::*member) {
        return {name, member};
    }

    template <class R>
    static std::string ToText(const R& record) {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        std::apply([&](const auto&... f) { ((j[f.name] = record.*(f.member)), ...); }, R::RecordFields());
        return j.dump();
    }

    /// Overwrites the fields of `record` that `text` holds. Text that is not a JSON object
    /// changes nothing and is logged.
    template <class R>
    static void ApplyText(const std::string& text, R& record) {
        std::string error;
        const auto j = engine::JsonText::Parse(text, error);
        if (!j.is_object()) {
            engine::Log::Write("JsonRecord: stored record is not a JSON object: " +
                               engine::JsonText::Excerpt(nlohmann::json(text)));
            return;
        }
        std::apply([&](const auto&... f) { (ApplyField(j, f, record), ...); }, R::RecordFields());
    }

    /// A record with default field values, overwritten by what `text` holds.
    template <class R>
    static R FromText(const std::string& text) {
        R record{};
        ApplyText(text, record);
        return record;
    }

private:
    template <class R, class M>
    static void ApplyField(const nlohmann::json& j, const FieldRef<R, M>& f, R& record) {
        const auto it = j.find(f.name);
        if (it == j.end()) return;
        try {
            M value = it->template get<M>();
            record.*(f.member) = std::move(value);
        } catch (const nlohmann::json::exception&) {
            engine::Log::Write(std::string("JsonRecord: field ") + f.name + " has the wrong type; kept");
        }
    }
};

}  // namespace game
