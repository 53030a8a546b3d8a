#pragma once

#include <string>

namespace engine {
class Toggle;
}

namespace game {

/// The stored advert-consent choice shared by both consent forms: "ConsentAdType" ("Personal"
/// or "NonPersonal"), "ConsentIsSetDate" (the local date and time of the last confirm) and
/// "ConsentIsSet" (1 once the first-run form was confirmed). The two toggles act as one
/// choice: the one pressed ends on, the other off, and the stored type always matches them.
class ConsentStore {
public:
    static constexpr const char* kPersonal = "Personal";
    static constexpr const char* kNonPersonal = "NonPersonal";

    /// A toggle of the pair was pressed: `chosen` on, `other` off (quietly), `adType` stored.
    static void Choose(engine::Toggle* chosen, engine::Toggle* other, const char* adType);
    /// Confirms the choice the toggles show (non-personal only when its toggle is on) and its
    /// date; with `firstRun` also "ConsentIsSet" = 1. Written to disk at once.
    static void Confirm(const engine::Toggle* nonPersonal, bool firstRun);
    /// The stored type (default "Personal"); the toggles follow it when it is one of the two.
    static std::string ShowStored(engine::Toggle* personal, engine::Toggle* nonPersonal);
    /// "ConsentIsSet", 0 when absent.
    static int ConsentIsSet();
    /// The ad network's page on how its partners use data, in the system browser.
    static void OpenPartnersPage();
    /// Local date and time as "YYYY-MM-DD HH:MM:SS".
    static std::string LocalDateTime();
};

}  // namespace game
