/*
 * Fills the placeholders of a configured answer from the call's arguments and posts the result to
 * the current engine.
 */
#include "engine/host/HostAnswer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <optional>

namespace engine {

namespace {
// "$argN" stands for argument N of the call; any other text is taken as written.
std::optional<std::string> Resolve(const std::string& text, const std::vector<std::string>& args) {
    // Exactly one digit is accepted, so "$arg10" is plain text.
    if (text.size() == 5 && text.compare(0, 4, "$arg") == 0 && text[4] >= '0' && text[4] <= '9') {
        const size_t index = static_cast<size_t>(text[4] - '0');
        // With two arguments, "$arg2" yields no value, which Post tells apart from an empty
        // string.
        if (index >= args.size()) return std::nullopt;
        return args[index];
    }
    return text;
}
}  // namespace

bool HostAnswer::Post(const std::string& action, const std::vector<std::string>& args) const {
    // The three parts are resolved before posting, so an answer goes out whole or not at all.
    const auto o = Resolve(object, args);
    const auto m = Resolve(method, args);
    const auto v = Resolve(value, args);
    if (!o || !m || !v) {
        Log::Write("Host: the answer to " + action + " refers to an argument the call did not have; not answered");
        return false;
    }
    if (!Engine::HasCurrent()) {
        Log::Write("Host: no engine to answer " + action);
        return false;
    }
    Engine::Current().PostMessage(*o, *m, *v);
    return true;
}

}  // namespace engine
