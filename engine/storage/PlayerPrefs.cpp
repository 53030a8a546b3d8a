#include "engine/storage/PlayerPrefs.h"

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

#include <memory>

namespace engine {

namespace {
// Destroyed at process exit, which saves what is still pending.
std::unique_ptr<PreferenceStore>& Instance() {
    // Statics die in reverse order of creation; the log must outlive the store, whose exit-time
    // save may write to it, so it is brought into being first.
    static const bool logFirst = (Log::RemoveListener(0), true);
    (void)logFirst;
    static std::unique_ptr<PreferenceStore> store;
    return store;
}
}  // namespace

PreferenceStore& PlayerPrefs::Store() {
    auto& store = Instance();
    if (!store) store = std::make_unique<PreferenceStore>(PreferenceStore::DefaultPath());
    return *store;
}

int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) { return Store().GetInt(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int32_t value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
bool PlayerPrefs::HasKey(const std::string& key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
bool PlayerPrefs::Save() { return Store().Save(); }
void PlayerPrefs::Shutdown() { Instance().reset(); }
void PlayerPrefs::Open(std::unique_ptr<PreferenceStore> store) { Instance() = std::move(store); }

}  // namespace engine
