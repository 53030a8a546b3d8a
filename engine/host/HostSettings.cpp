/*
 * Turns the host settings JSON into answer tables, with an environment variable able to override
 * the reward switch. Parsing is all or nothing: the first bad field discards what was read before
 * it, and the caller gets defaults. Problems are logged rather than thrown from the checks here,
 * so the result can be used either way.
 */
#include "engine/host/HostSettings.h"

#include "engine/core/Log.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/JsonText.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace engine {

namespace {
using json = nlohmann::json;

HostSettings Rejected(const std::string& source, const std::string& why) {
    Log::Write(source + ": " + why + "; the desktop host answers nothing");
    return {};
}
}  // namespace

HostSettings HostSettings::Parse(const std::string& text, const std::string& source) {
    std::string error;
    const json doc = JsonText::Parse(text, error);
    if (doc.is_discarded()) return Rejected(source, error);
    if (!doc.is_object()) return Rejected(source, "not a JSON object");
    HostSettings settings;
    // An absent switch keeps its default of false; a number such as 1 is refused, not converted.
    if (doc.contains("answerRewards")) {
        if (!doc["answerRewards"].is_boolean()) return Rejected(source, "\"answerRewards\" must be true or false");
        settings.answerRewards = doc["answerRewards"].get<bool>();
    }
    // Each group name is paired with the map it fills, so the three groups share one set of
    // checks. A missing group leaves its map empty, and other top-level keys are ignored.
    for (auto [group, answers] : {std::pair{"rewards", &settings.rewards}, std::pair{"refusals", &settings.refusals},
                                  std::pair{"answers", &settings.answers}}) {
        if (!doc.contains(group)) continue;
        const json& entries = doc[group];
        if (!entries.is_object()) return Rejected(source, std::string("\"") + group + "\" must be an object");
        for (const auto& [action, entry] : entries.items()) {
            // Names the entry in error messages, for example "rewards"."SomeAction".
            const std::string where = std::string("\"") + group + "\".\"" + action + "\"";
            if (!entry.is_object()) return Rejected(source, where + " must be an object");
            HostAnswer answer;
            for (auto [name, field] : {std::pair{"object", &answer.object}, std::pair{"method", &answer.method},
                                       std::pair{"value", &answer.value}}) {
                // The contains test must come first: indexing a const json object with a missing
                // key is undefined behaviour.
                if (!entry.contains(name) || !entry[name].is_string())
                    return Rejected(source, where + ".\"" + name + "\" must be a string");
                *field = entry[name].get<std::string>();
            }
            // An empty value is a legitimate message, but without an object and a method there is
            // no receiver.
            if (answer.object.empty() || answer.method.empty())
                return Rejected(source, where + " needs an object and a method");
            (*answers)[action] = std::move(answer);
        }
    }
    return settings;
}

HostSettings HostSettings::FromContent() {
    const std::string path = ContentPaths::Root() + "/settings/host.json";
    HostSettings settings;
    if (const auto text = ContentPaths::ReadText(path))
        settings = Parse(*text, path);
    else
        Log::Write(path + ": missing; the desktop host answers nothing");
    // Applied after the file, so it wins even when the file is missing or rejected; with empty
    // tables, though, the switch has nothing to send. An empty variable counts as unset.
    if (const char* env = std::getenv("SITECREW_HOST_REWARDS"); env && *env) {
        const std::string value = env;
        if (value == "1" || value == "0")
            settings.answerRewards = value == "1";
        else
            Log::Write("SITECREW_HOST_REWARDS=" + value + " is neither 1 nor 0; ignored");
    }
    return settings;
}

}  // namespace engine
