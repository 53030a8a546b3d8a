#pragma once

#include "game/framework/Singleton.h"

#include <string>

namespace game {

/// The language switch and the bilingual constant texts. Each text property returns its Chinese
/// text while isChinesization holds and its English one otherwise, exactly as written (some begin
/// with a space in one language only). Reached through Singleton<CommonConst>::Instance().
class CommonConst : public Singleton<CommonConst> {
public:
    /// Chinese texts are chosen unless the player picked English in the options (stored under
    /// "UILanguage": 0 Chinese, 1 English).
    bool isChinesization = true;

    /// The index into a text table entry's languages: 0 Chinese, 1 English.
    int LanguageIndex() const { return isChinesization ? 0 : 1; }
    /// The player's choice: stored at once, and every text on the screen follows it.
    void SetLanguageIndex(int index);

    std::string Notenoughfunds() const;
    std::string Notruck() const;
    std::string YouDontvehicle() const;
    std::string TransactionFailedTryAgain() const;
    std::string DynamicDayNight() const;
    std::string AlwaysDay() const;
    std::string AlwaysNight() const;
    std::string TrafficOff() const;
    std::string TrafficOn() const;
    std::string FIRES() const;
    std::string Buy() const;
    std::string Owned() const;
    std::string HP() const;
    std::string Nm() const;
    std::string gears() const;
    std::string fire() const;
    std::string fires() const;
    std::string km() const;
    std::string LPS() const;
    std::string Requires() const;
    std::string Enable() const;
    std::string Disable() const;
    std::string fuelConsumption() const;
    std::string finalDrive() const;
    std::string shifttime() const;
    std::string RPM() const;
    std::string YouBought() const;
    std::string YouSellYour() const;
    std::string ForceMirrorsOn() const;
    std::string ForceMirrorsOff() const;
    std::string DefaultMirrors() const;
    std::string ForceShadowsOn() const;
    std::string ForceShadowsOff() const;
    std::string DefaultShadows() const;
    std::string Dynamicrainsnow() const;
    std::string Norainnosnow() const;
    std::string NotenoughFund() const;
    std::string Saved() const;
    std::string FuelAdded() const;
    std::string Viewadtoreceivefreefuel() const;
    std::string Freefuelnotavailable() const;
    std::string Viewthisadaddfuel() const;
    std::string SuppressantAdded() const;
    std::string ViewAdAddSuppressant() const;
    std::string Freesuppressantnotavailable() const;
    std::string Viewaddtoreceivefreesuppressant() const;
    std::string Loading() const;
    std::string YouhavetoStop() const;
    std::string Extinguished() const;
    std::string Slowdown() const;
    std::string Viewadtoreceivefreehelp() const;
    std::string Freehelpnotavailable() const;
    std::string Unabletofindpathtofuelstation() const;
    std::string Deleteyourlocalandcloudsavegame() const;
    std::string Warning() const;
    std::string Youhavenofuelcallforhelp() const;
    std::string Info() const;
    std::string Error() const;
    std::string Yoursessionhasexpired() const;
    std::string Unabletofindpathtofiredepot() const;
    std::string Yourvehicleisclean() const;
    std::string Nomorewater() const;
    std::string needed() const;
    std::string firesadded() const;
    std::string Pleasewait() const;
    std::string Preparing() const;
    std::string Pay() const;
    std::string Freeticket() const;
    std::string Freeticketnotavailable() const;
    std::string ToContinueOnFerryYou() const;
    std::string Tocontinueonhighwayyou() const;
    std::string LOW() const;
    std::string HIGH() const;

private:
    friend class Singleton<CommonConst>;
    CommonConst();
    std::string Pick(const char* chinese, const char* english) const { return isChinesization ? chinese : english; }
};

}  // namespace game
