#include "engine/audio/ClipLibrary.h"

#include "engine/audio/ClipSynth.h"

#include <functional>
#include <map>
#include <memory>

namespace engine {

namespace {
const std::map<std::string, std::function<AudioClip()>>& Makers() {
    static const std::map<std::string, std::function<AudioClip()>> makers{
        {"MenuLoop", [] { return ClipSynth::MenuLoop(); }},
        {"Explosion", [] { return ClipSynth::Explosion(); }},
        {"Click", [] { return ClipSynth::Click(); }},
        {"EngineHum", [] { return ClipSynth::EngineHum(); }},
    };
    return makers;
}
}  // namespace

const AudioClip* ClipLibrary::Find(const std::string& name) {
    static std::map<std::string, std::unique_ptr<AudioClip>> made;
    if (auto it = made.find(name); it != made.end()) return it->second.get();
    auto maker = Makers().find(name);
    if (maker == Makers().end()) return nullptr;
    return (made[name] = std::make_unique<AudioClip>(maker->second())).get();
}

std::vector<std::string> ClipLibrary::Names() {
    std::vector<std::string> names;
    for (const auto& [name, maker] : Makers()) names.push_back(name);
    return names;
}

}  // namespace engine
