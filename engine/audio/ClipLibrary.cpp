#include "engine/audio/ClipLibrary.h"

#include "engine/audio/ClipSynth.h"
#include "engine/platform/Platform.h"

#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>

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

// Clips being made or made, by name. Never destroyed: a worker may still be making one while
// the process exits, and nothing should wait for it then.
struct Jobs {
    std::mutex mutex;
    std::map<std::string, std::shared_future<std::shared_ptr<const AudioClip>>> byName;
};
Jobs& TheJobs() {
    static Jobs* jobs = new Jobs;
    return *jobs;
}

// The job for a clip, started if it was not; null when there is no such clip.
const std::shared_future<std::shared_ptr<const AudioClip>>* Job(const std::string& name) {
    auto maker = Makers().find(name);
    if (maker == Makers().end()) return nullptr;
    Jobs& jobs = TheJobs();
    std::lock_guard<std::mutex> lock(jobs.mutex);
    auto it = jobs.byName.find(name);
    if (it == jobs.byName.end()) {
        // The worker keeps its own copy of the maker: it may still be running while the
        // process exits and the table of makers is destroyed.
        std::function<AudioClip()> make = maker->second;
        const auto policy = Platform::HasWorkerThreads() ? std::launch::async : std::launch::deferred;
        it = jobs.byName.emplace(name, std::async(policy, [make = std::move(make)] {
                                            return std::make_shared<const AudioClip>(make());
                                        }).share())
                 .first;
    }
    // Map nodes stay put, and a job is never removed.
    return &it->second;
}
}  // namespace

const AudioClip* ClipLibrary::Find(const std::string& name) {
    const auto* job = Job(name);
    return job ? job->get().get() : nullptr;
}

bool ClipLibrary::Prepare(const std::string& name) { return Job(name) != nullptr; }

const AudioClip* ClipLibrary::FindReady(const std::string& name) {
    Jobs& jobs = TheJobs();
    std::lock_guard<std::mutex> lock(jobs.mutex);
    auto it = jobs.byName.find(name);
    if (it == jobs.byName.end()) return nullptr;
    // A deferred job (no worker threads) is made here, the first time it is asked for.
    const std::future_status status = it->second.wait_for(std::chrono::seconds(0));
    if (status == std::future_status::timeout) return nullptr;
    return it->second.get().get();
}

bool ClipLibrary::Exists(const std::string& name) { return Makers().count(name) > 0; }

std::vector<std::string> ClipLibrary::Names() {
    std::vector<std::string> names;
    for (const auto& [name, maker] : Makers()) names.push_back(name);
    return names;
}

}  // namespace engine
