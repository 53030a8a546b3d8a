/*
 * Enters the publisher's component classes in the shared registry under fixed names. The panels at
 * the end share the class PressPanel and differ only in their name and actions.
 */
#include "game/publisher/RegisterPublisherComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/publisher/ADVideoLock.h"
#include "game/publisher/Add30AD.h"
#include "game/publisher/AddADManager.h"
#include "game/publisher/AdNetworkSetup.h"
#include "game/publisher/Ads.h"
#include "game/publisher/ButtonOpenAD.h"
#include "game/publisher/Consent.h"
#include "game/publisher/Consent2.h"
#include "game/publisher/EmailManager.h"
#include "game/publisher/Interstitial.h"
#include "game/publisher/InterstitialAndRating.h"
#include "game/publisher/JumpSceneOpenAD.h"
#include "game/publisher/PressPanel.h"
#include "game/publisher/RatingScreen.h"

namespace game {

void RegisterPublisherComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    // The names are also used as text elsewhere: PublisherReceivers lists "ADVideoLock",
    // "Add30AD", "AddADManager", "JumpSceneOpenAD" and "EmailManager", so a name changed here must
    // change there too.
    registry.Register<InterstitialAndRating>("InterstitialAndRating");
    registry.Register<Ads>("Ads");
    registry.Register<Interstitial>("Interstitial");
    registry.Register<RatingScreen>("RatingScreen");
    registry.Register<ADVideoLock>("ADVideoLock");
    registry.Register<Add30AD>("Add30AD");
    registry.Register<AddADManager>("AddADManager");
    registry.Register<AdNetworkSetup>("AdNetworkSetup");
    registry.Register<ButtonOpenAD>("ButtonOpenAD");
    registry.Register<JumpSceneOpenAD>("JumpSceneOpenAD");
    registry.Register<Consent>("Consent");
    registry.Register<Consent2>("Consent2");
    registry.Register<EmailManager>("EmailManager");
    // The actions also fix the method name the panel answers to: kMoreGame gives "MoreGameManager"
    // the method "setMoreGame", the same pair that PublisherReceivers declares.
    PressPanel::Register("MoreGameManager", PressPanel::kMoreGame);
    PressPanel::Register("PolicyManager", PressPanel::kPolicy);
    PressPanel::Register("ZhuxiaoManager", PressPanel::kZhuxiao);
}

}  // namespace game
