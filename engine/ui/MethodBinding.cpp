/*
 * Turns binding strings from scene data into calls on live components. InvokeAll hands its entries
 * one by one to Invoke, which splits the string, finds the object and runs the method on the
 * components whose type has it. A step that fails logs a line and ends that entry only, so the
 * entries after it still run.
 */
#include "engine/ui/MethodBinding.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <charconv>

namespace engine {

namespace {

GameObject* FindTarget(const std::string& path) {
    Engine& engine = Engine::Current();
    if (path.find('/') != std::string::npos) {
        if (GameObject* o = engine.ActiveScene().FindPath(path)) return o;
        return engine.PersistentScene().FindPath(path);
    }
    if (GameObject* o = engine.Find(path)) return o;
    return engine.Find(path, true);
}

}  // namespace

void MethodBinding::InvokeAll(const std::vector<std::string>& entries, std::optional<int> value,
                              const std::string& source) {
    // A handler may rebind the list it came from; run the entries as they were when fired.
    const std::vector<std::string> snapshot = entries;
    for (const std::string& entry : snapshot) Invoke(entry, value, source);
}

bool MethodBinding::Invoke(const std::string& entry, std::optional<int> value, const std::string& source) {
    const size_t first = entry.find(':');
    const size_t second = first == std::string::npos ? std::string::npos : entry.find(':', first + 1);
    const std::string path = entry.substr(0, first);
    // "Door:Open:3" has its colons at 4 and 9, so the method is the 9 - 4 - 1 = 4 characters from
    // 5, "Open". Without a second colon the count comes out huge, and substr cuts it at the end of
    // the string.
    const std::string method = first == std::string::npos ? "" : entry.substr(first + 1, second - first - 1);
    if (path.empty() || method.empty() || !Engine::HasCurrent()) {
        Log::Write(source + ": binding \"" + entry + "\" is not ObjectPath:Method[:int]");
        return false;
    }
    MethodArg arg;
    arg.intValue = value.value_or(0);
    std::string argText;
    if (second != std::string::npos) {
        argText = entry.substr(second + 1);
        // An int written in the entry overwrites the event's value. The whole text must be used
        // up: "-3" passes, while "3x", " 3", an empty argument after the colon and a number too
        // big for int are refused before anything is called.
        const auto [end, ec] = std::from_chars(argText.data(), argText.data() + argText.size(), arg.intValue);
        if (ec != std::errc() || end != argText.data() + argText.size()) {
            Log::Write(source + ": binding \"" + entry + "\" has an argument that is not an int");
            return false;
        }
    }
    GameObject* target = FindTarget(path);
    if (!target) {
        Log::Write(source + ": binding \"" + entry + "\": no object \"" + path + "\"");
        return false;
    }
    // Collect first: a handler may add or remove components of its own object.
    std::vector<std::pair<Component*, const MethodInfo*>> calls;
    for (const auto& c : target->Components()) {
        const ComponentType* type = c->Type() ? c->Type() : ComponentRegistry::Instance().FindFor(*c);
        if (const MethodInfo* m = type ? type->FindMethod(method) : nullptr) calls.emplace_back(c.get(), m);
    }
    if (calls.empty()) {
        Log::Write(source + ": binding \"" + entry + "\": object \"" + target->Path() + "\" has no method \"" +
                   method + "\"");
        return false;
    }
    for (const auto& [component, info] : calls) {
        // Each component gets its own copy, since the kind comes from its own method. A string
        // method receives the entry's argument text, which is empty when the entry has none, even
        // if the event carried a value.
        MethodArg a = arg;
        a.kind = info->argKind;
        if (a.kind == MethodArg::Kind::String) a.stringValue = argText;
        info->invoke(*component, a);
    }
    return true;
}

}  // namespace engine
