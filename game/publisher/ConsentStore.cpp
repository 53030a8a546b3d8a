#include "game/publisher/ConsentStore.h"

#include "engine/ui/Toggle.h"
#include "game/framework/GamePrefs.h"
#include "game/publisher/AddressOpener.h"
#include "game/publisher/PublisherSettings.h"

#include <chrono>
#include <ctime>

namespace game {

namespace {
constexpr const char* kAdTypeKey = "ConsentAdType";
constexpr const char* kDateKey = "ConsentIsSetDate";
constexpr const char* kIsSetKey = "ConsentIsSet";
}  // namespace

void ConsentStore::Choose(engine::Toggle* chosen, engine::Toggle* other, const char* adType) {
    // Quiet changes: a handler fired by the other toggle would store the opposite choice.
    if (chosen) chosen->SetIsOn(true, false);
    if (other) other->SetIsOn(false, false);
    GamePrefs::SetString(kAdTypeKey, adType);
}

void ConsentStore::Confirm(const engine::Toggle* nonPersonal, bool firstRun) {
    GamePrefs::SetString(kAdTypeKey, nonPersonal && nonPersonal->isOn ? kNonPersonal : kPersonal);
    GamePrefs::SetString(kDateKey, LocalDateTime());
    if (firstRun) GamePrefs::SetInt(kIsSetKey, 1);
    // The player's consent is a record the publisher must be able to show; do not leave it to
    // the save at exit, which a killed process never reaches.
    GamePrefs::Save();
}

std::string ConsentStore::ShowStored(engine::Toggle* personal, engine::Toggle* nonPersonal) {
    const std::string stored = GamePrefs::GetString(kAdTypeKey, kPersonal);
    if (stored == kPersonal || stored == kNonPersonal) {
        const bool isPersonal = stored == kPersonal;
        if (personal) personal->SetIsOn(isPersonal, false);
        if (nonPersonal) nonPersonal->SetIsOn(!isPersonal, false);
    }
    return stored;
}

int ConsentStore::ConsentIsSet() { return GamePrefs::GetInt(kIsSetKey, 0); }

void ConsentStore::OpenPartnersPage() { AddressOpener::Open(Singleton<PublisherSettings>::Instance().partnersPage); }

std::string ConsentStore::LocalDateTime() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace game
