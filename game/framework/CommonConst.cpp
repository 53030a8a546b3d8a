/*
 * Supplies the game's short messages, captions and unit suffixes in Chinese or English and keeps
 * the chosen language in the preferences. The constructor reads the stored index, SetLanguageIndex
 * changes and saves it, and each text method hands its two wordings, Chinese first, to Pick. Texts
 * are returned by value, so a string fetched before a language change keeps its old wording and
 * has to be fetched again.
 */
#include "game/framework/CommonConst.h"

#include "game/framework/GamePrefs.h"
#include "game/framework/LocalTextBase.h"

namespace game {

namespace {
// Shared by the constructor and SetLanguageIndex, so that the choice saved in one run is the one
// read in the next. Renaming it would lose the players' stored choice.
const char* const kLanguageKey = "UILanguage";
}  // namespace

// Only a stored 1 means English. With nothing stored the default 0 applies and the game starts in
// Chinese, as it does for any other number.
CommonConst::CommonConst() : isChinesization(GamePrefs::GetInt(kLanguageKey, 0) != 1) {}

// Any index but 1 selects Chinese, so 0 and 7 have the same effect.
void CommonConst::SetLanguageIndex(int index) {
    isChinesization = index != 1;
    // The field is set first because LanguageIndex() takes no argument and can know the new choice
    // only from the object's state. Going through it also avoids storing the raw argument.
    GamePrefs::SetInt(kLanguageKey, LanguageIndex());
    GamePrefs::Save();
    // Comes after the field has changed, so that texts localized by this call find the new
    // language.
    LocalTextBase::LocalizeAll();
}

// Ends with a space in both languages, so more text can follow directly. NotenoughFund below is
// the same message without it.
std::string CommonConst::Notenoughfunds() const { return Pick("没有足够的资金! ", "Not enough funds! "); }
std::string CommonConst::Notruck() const { return Pick("没有卡车", "No truck"); }
std::string CommonConst::YouDontvehicle() const { return Pick("你没有这辆车", "You don't own this vehicle"); }
std::string CommonConst::TransactionFailedTryAgain() const { return Pick("交易失败，请重试", "Transaction failed, try again"); }
// This and the next two name the three choices of one setting: changing, fixed day and fixed
// night.
std::string CommonConst::DynamicDayNight() const { return Pick("动态昼夜", "Dynamic day and night"); }
std::string CommonConst::AlwaysDay() const { return Pick("总是白天", "Always day"); }
std::string CommonConst::AlwaysNight() const { return Pick("总是夜晚", "Always night"); }
std::string CommonConst::TrafficOff() const { return Pick("交通关闭", "Traffic off"); }
std::string CommonConst::TrafficOn() const { return Pick("交通开启", "Traffic on"); }
std::string CommonConst::FIRES() const { return Pick("火灾", "FIRES"); }
std::string CommonConst::Buy() const { return Pick("购买", "Buy"); }
std::string CommonConst::Owned() const { return Pick("已拥有", "Owned"); }
// Unit suffixes carry their own leading space, to be put straight after a number: "450" and HP()
// give "450 HP". Adding another space at the call would double it.
std::string CommonConst::HP() const { return Pick(" 马力", " HP"); }
std::string CommonConst::Nm() const { return Pick(" 牛米", " Nm"); }
std::string CommonConst::gears() const { return Pick(" 档", " gears"); }
// Singular and plural differ only in English, as in "1 fire" and "3 fires"; the Chinese is the
// same for both. The caller chooses by the number. FIRES above has no leading space and can stand
// alone.
std::string CommonConst::fire() const { return Pick(" 火灾", " fire"); }
std::string CommonConst::fires() const { return Pick(" 火灾", " fires"); }
std::string CommonConst::km() const { return Pick(" 公里", " km"); }
std::string CommonConst::LPS() const { return Pick(" 升/秒", " LPS"); }
// A prefix: its trailing space separates it from the thing required, which the caller appends.
std::string CommonConst::Requires() const { return Pick("需要 ", "Requires "); }
std::string CommonConst::Enable() const { return Pick("启用", "Enable"); }
std::string CommonConst::Disable() const { return Pick("禁用", "Disable"); }
std::string CommonConst::fuelConsumption() const { return Pick("油耗", "Fuel consumption"); }
std::string CommonConst::finalDrive() const { return Pick("主减速比", "Final drive"); }
std::string CommonConst::shifttime() const { return Pick("换挡时间", "Shift time"); }
std::string CommonConst::RPM() const { return Pick(" 转/分", " RPM"); }
// The name of the purchase goes after this text, as with YouSellYour, so both end with a space.
std::string CommonConst::YouBought() const { return Pick("你购买了 ", "You bought "); }
std::string CommonConst::YouSellYour() const { return Pick("你卖掉了你的 ", "You sold your "); }
// Mirrors have three states, on, off and default, and so do the shadows below; the default is a
// choice of its own, not another word for off.
std::string CommonConst::ForceMirrorsOn() const { return Pick("强制开启后视镜", "Force mirrors on"); }
std::string CommonConst::ForceMirrorsOff() const { return Pick("强制关闭后视镜", "Force mirrors off"); }
std::string CommonConst::DefaultMirrors() const { return Pick("默认后视镜", "Default mirrors"); }
std::string CommonConst::ForceShadowsOn() const { return Pick("强制开启阴影", "Force shadows on"); }
std::string CommonConst::ForceShadowsOff() const { return Pick("强制关闭阴影", "Force shadows off"); }
std::string CommonConst::DefaultShadows() const { return Pick("默认阴影", "Default shadows"); }
std::string CommonConst::Dynamicrainsnow() const { return Pick("动态雨雪", "Dynamic rain and snow"); }
std::string CommonConst::Norainnosnow() const { return Pick("无雨无雪", "No rain, no snow"); }
std::string CommonConst::NotenoughFund() const { return Pick("没有足够的资金!", "Not enough funds!"); }
std::string CommonConst::Saved() const { return Pick("保存", " Saved"); }
std::string CommonConst::FuelAdded() const { return Pick("燃油已添加", "Fuel added"); }
// Offer and refusal come in pairs here and for suppressant, help and tickets: one text invites the
// player to view an ad or take the free item, the other says that it is not available.
std::string CommonConst::Viewadtoreceivefreefuel() const { return Pick("观看广告获得免费燃油", "View an ad to receive free fuel"); }
std::string CommonConst::Freefuelnotavailable() const { return Pick("暂无免费燃油", "Free fuel is not available"); }
std::string CommonConst::Viewthisadaddfuel() const { return Pick("观看此广告以添加燃油", "View this ad to add fuel"); }
std::string CommonConst::SuppressantAdded() const { return Pick("灭火剂已添加", "Suppressant added"); }
std::string CommonConst::ViewAdAddSuppressant() const { return Pick("观看广告以添加灭火剂", "View an ad to add suppressant"); }
std::string CommonConst::Freesuppressantnotavailable() const { return Pick("暂无免费灭火剂", "Free suppressant is not available"); }
std::string CommonConst::Viewaddtoreceivefreesuppressant() const { return Pick("观看广告获得免费灭火剂", "View an ad to receive free suppressant"); }
std::string CommonConst::Loading() const { return Pick(" 加载中...", "Loading..."); }
std::string CommonConst::YouhavetoStop() const { return Pick("你必须停车", "You have to stop"); }
std::string CommonConst::Extinguished() const { return Pick("已扑灭", "Extinguished"); }
std::string CommonConst::Slowdown() const { return Pick("减速", "Slow down"); }
std::string CommonConst::Viewadtoreceivefreehelp() const { return Pick("观看广告获得免费救援", "View an ad to receive free help"); }
std::string CommonConst::Freehelpnotavailable() const { return Pick("暂无免费救援", "Free help is not available"); }
std::string CommonConst::Unabletofindpathtofuelstation() const { return Pick("无法找到前往加油站的路线", "Unable to find a path to the fuel station"); }
std::string CommonConst::Deleteyourlocalandcloudsavegame() const { return Pick("删除本地和云端存档？", "Delete your local and cloud saved game?"); }
std::string CommonConst::Warning() const { return Pick("警告", "Warning"); }
std::string CommonConst::Youhavenofuelcallforhelp() const { return Pick("你没有燃油了，请呼叫救援", "You have no fuel, call for help"); }
std::string CommonConst::Info() const { return Pick("信息", "Info"); }
std::string CommonConst::Error() const { return Pick("错误", "Error"); }
// Contains a line break in both languages, so it needs room for two lines.
std::string CommonConst::Yoursessionhasexpired() const { return Pick("您的会话已过期!\n让我们重新开始游戏。", "Your session has expired!\nLet's restart the game."); }
std::string CommonConst::Unabletofindpathtofiredepot() const { return Pick("无法找到前往消防站的路线", "Unable to find a path to the fire depot"); }
std::string CommonConst::Yourvehicleisclean() const { return Pick("你的车辆很干净", "Your vehicle is clean"); }
std::string CommonConst::Nomorewater() const { return Pick("没有水了", "No more water"); }
// A suffix for an amount, like the units above.
std::string CommonConst::needed() const { return Pick(" 需要", " needed"); }
// Needs a number in front in both languages: the Chinese begins with a measure word, as in "3
// 处火灾已添加", and would not read well alone.
std::string CommonConst::firesadded() const { return Pick(" 处火灾已添加", " fires added"); }
std::string CommonConst::Pleasewait() const { return Pick("请稍候", "Please wait"); }
std::string CommonConst::Preparing() const { return Pick("准备中", "Preparing"); }
std::string CommonConst::Pay() const { return Pick("支付", "Pay"); }
std::string CommonConst::Freeticket() const { return Pick("免费票", "Free ticket"); }
std::string CommonConst::Freeticketnotavailable() const { return Pick("暂无免费票", "Free ticket is not available"); }
std::string CommonConst::ToContinueOnFerryYou() const { return Pick("要继续乘坐渡轮，你需要一张票", "To continue on the ferry you need a ticket"); }
std::string CommonConst::Tocontinueonhighwayyou() const { return Pick("要继续在高速公路上行驶，你需要一张票", "To continue on the highway you need a ticket"); }
// The Chinese words of this pair mean near and far rather than low and high, so the pair does not
// suit a plain amount or level.
std::string CommonConst::LOW() const { return Pick("近", "LOW"); }
std::string CommonConst::HIGH() const { return Pick("远", "HIGH"); }

}  // namespace game
