#pragma once

namespace game {

/// Registers the framework components for scene files.
void RegisterFrameworkComponents();

}  // namespace game
