#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

#include <cstdint>

namespace engine {

class Painter;
struct Affine2;

/// Base of every component the render system draws in the world. Switching the component
/// off (SetEnabled(false)) hides it.
class Renderer : public Component {
public:
    /// Sprite sorting order: higher draws later (on top).
    int sortingOrder = 0;
    /// The material's draw order, deciding between equal sorting orders: lower draws first.
    /// 3000 is where sprites go by default; 2000 puts scenery behind them.
    int drawOrder = kDefaultDrawOrder;

    static constexpr int kDefaultDrawOrder = 3000;

    /// Draws through `painter`; screenFromWorld maps world units to the target's pixels.
    /// Called only while the component is active and enabled.
    virtual void Draw(Painter& painter, const Affine2& screenFromWorld) = 0;

    /// Rises with every renderer made: the last tie-break of the drawing order.
    uint64_t CreationIndex() const { return creationIndex_; }

protected:
    Renderer();
    /// The fields every renderer shares, for the Declare of a derived type.
    template <class C>
    static void DeclareRenderer(TypeBuilder<C>& t) {
        t.Field("sortingOrder", &C::sortingOrder).Field("drawOrder", &C::drawOrder);
    }

private:
    uint64_t creationIndex_;
};

}  // namespace engine
