#pragma once

namespace game {

/// Registers the framework's components (object pool, localized texts) for scene files.
void RegisterFrameworkComponents();

}  // namespace game
