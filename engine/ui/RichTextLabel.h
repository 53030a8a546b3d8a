#pragma once

#include "engine/ui/Text.h"

namespace engine {

/// A label whose text carries <color=#rrggbb>, <b> and <i> tags: a Text with richText on by
/// default, kept as its own type so that scene data and game code can ask for a rich label.
/// Registered with Text as its base, so it has Text's fields.
class RichTextLabel : public Text {
public:
    RichTextLabel() { richText = true; }
};

}  // namespace engine
