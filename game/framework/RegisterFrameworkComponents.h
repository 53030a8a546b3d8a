#pragma once

namespace game {

/// Registers the framework, publisher and loading-screen components for scene files.
void RegisterFrameworkComponents();

}  // namespace game
