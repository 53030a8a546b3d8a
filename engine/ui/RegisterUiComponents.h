#pragma once

namespace engine {

/// Registers the UI component types for scene files: Canvas, RectTransform, Image, Text,
/// RichTextLabel, Button, Toggle.
void RegisterUiComponents();

}  // namespace engine
