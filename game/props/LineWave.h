#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

#include <vector>

namespace engine {
class GameObject;
class LineRenderer;
}  // namespace engine

namespace game {

/// Where a wave line starts relative to its object.
enum class WaveOrigin : int { Start = 0, Middle = 1 };

/// A scenery line drawn as a sine wave (water, a spring): along the object's own x axis for
/// `lengh`, or from the object to `targetOptional`. It can be pinched towards its ends, swing
/// in z as a helix (z is kept for the colliders' placement and the roll; only x and y are
/// drawn), and travel along the line over time. Recomputed every frame.
class LineWave : public engine::Component {
public:
    /// A point of the wave in the object's local space.
    struct WavePoint {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
    };

    /// The line's colour (stands in for its material).
    engine::Color traceMaterial = engine::Color::White();
    /// Line width at both ends, world units.
    float traceWidth = 0.3f;
    /// When set, the line runs from this object to the target.
    engine::GameObject* targetOptional = nullptr;
    /// Extra roll about the line when a target is set, DEGREES.
    float altRotation = 0.0f;
    WaveOrigin origin = WaveOrigin::Start;
    /// Number of points; fewer than 2 count as 2.
    int size = 300;
    /// Line length, world units (spelled so in the scenes).
    float lengh = 10.0f;
    /// Wave periods along the line.
    float freq = 2.5f;
    float amp = 1.0f;
    /// Scale the amplitude by sin(freq * pi).
    bool ampByFreq = false;
    /// Centre the wave on the line; with centCrest a crest, not a node, lies at the centre.
    bool centered = true;
    bool centCrest = true;
    /// Pinch the amplitude towards the ends (warpInvert: widen instead, at half amplitude).
    bool warp = true;
    bool warpInvert = false;
    /// Extra pinch frequency; negative counts as 0.
    float warpRandom = 0.0f;
    /// Fixed phase shift, RADIANS.
    float walkManual = 0.0f;
    /// Travel speed of the wave, RADIANS per second.
    float walkAuto = 0.0f;
    /// Also swing in z (a helix).
    bool spiral = false;

    template <class C>
    static void DeclareWave(engine::TypeBuilder<C>& t) {
        t.Field("traceMaterial", static_cast<engine::Color C::*>(&LineWave::traceMaterial))
            .Field("traceWidth", static_cast<float C::*>(&LineWave::traceWidth), 0.0, 100.0)
            .Field("targetOptional", static_cast<engine::GameObject* C::*>(&LineWave::targetOptional))
            .Field("altRotation", static_cast<float C::*>(&LineWave::altRotation))
            .Field("origin", static_cast<WaveOrigin C::*>(&LineWave::origin), 0, 1)
            .Field("size", static_cast<int C::*>(&LineWave::size), -2147483648.0, kMaxPoints)
            .Field("lengh", static_cast<float C::*>(&LineWave::lengh))
            .Field("freq", static_cast<float C::*>(&LineWave::freq))
            .Field("amp", static_cast<float C::*>(&LineWave::amp))
            .Field("ampByFreq", static_cast<bool C::*>(&LineWave::ampByFreq))
            .Field("centered", static_cast<bool C::*>(&LineWave::centered))
            .Field("centCrest", static_cast<bool C::*>(&LineWave::centCrest))
            .Field("warp", static_cast<bool C::*>(&LineWave::warp))
            .Field("warpInvert", static_cast<bool C::*>(&LineWave::warpInvert))
            .Field("warpRandom", static_cast<float C::*>(&LineWave::warpRandom))
            .Field("walkManual", static_cast<float C::*>(&LineWave::walkManual))
            .Field("walkAuto", static_cast<float C::*>(&LineWave::walkAuto))
            .Field("spiral", static_cast<bool C::*>(&LineWave::spiral));
    }
    static void Declare(engine::TypeBuilder<LineWave>& t) { DeclareWave(t); }

    /// Takes the line renderer on the object and draws it in the object's local space.
    void Awake() override;
    /// The wave step.
    void Update() override;

    /// The points drawn last frame (after the end repair of an inverted warp).
    const std::vector<WavePoint>& Points() const { return points_; }
    /// The travel phase so far, radians.
    double WalkPhase() const { return walkPhase_; }

protected:
    /// A wave of more points than this is refused at load: it would only cost time.
    static constexpr int kMaxPoints = 10000;
    /// After the points of a frame are set on the line.
    virtual void OnWave(const std::vector<WavePoint>& points) { (void)points; }

private:
    void FaceTarget();
    void ComputePoints();

    engine::LineRenderer* line_ = nullptr;
    float currentAmp_ = 0.0f;
    double walkPhase_ = 0.0;
    WavePoint secondPoint_{};
    WavePoint lastPoint_{};
    std::vector<WavePoint> points_;
};

}  // namespace game
