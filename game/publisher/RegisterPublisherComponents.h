#pragma once

namespace game {

/// Registers the publisher's components (adverts, rewards, consent forms, host panels).
void RegisterPublisherComponents();

}  // namespace game
