/*
 * Hands over to PublisherSettings, which passes its values to the adverts.
 */
#include "game/publisher/AdNetworkSetup.h"

#include "game/publisher/PublisherSettings.h"

namespace game {

void AdNetworkSetup::Awake() { Singleton<PublisherSettings>::Instance().ApplyToAdverts(); }

}  // namespace game
