#pragma once

#include "engine/ui/Selectable.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// A pressable widget with three events: down (first finger on it), up (last finger off it,
/// wherever that finger is by then) and click (that last finger came up over the button).
/// Each event calls its scene bindings ("ObjectPath:Method" or "ObjectPath:Method:3", see
/// MethodBinding) and then the callbacks added from code.
class Button : public Selectable {
public:
    std::vector<std::string> onDown;
    std::vector<std::string> onUp;
    std::vector<std::string> onClick;

    void AddOnDown(std::function<void()> callback) { downCallbacks_.push_back(std::move(callback)); }
    void AddOnUp(std::function<void()> callback) { upCallbacks_.push_back(std::move(callback)); }
    void AddOnClick(std::function<void()> callback) { clickCallbacks_.push_back(std::move(callback)); }

    static void Declare(TypeBuilder<Button>& t);

    /// Buttons whose every onClick entry calls one of these methods are hidden when they wake:
    /// the platform cannot do what they offer (a browser page cannot quit). Empty by default.
    static void HideWhenBoundTo(std::vector<std::string> methods);

    void Awake() override;

protected:
    void Pressed() override;
    void Released() override;
    void Clicked() override;

private:
    void Fire(const std::vector<std::string>& bindings, const std::vector<std::function<void()>>& callbacks,
              const char* event);

    std::vector<std::function<void()>> downCallbacks_, upCallbacks_, clickCallbacks_;
};

}  // namespace engine
