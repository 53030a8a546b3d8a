#pragma once

namespace engine {

/// Lower and upper limit of a hinge (degrees) or slider (world units) joint; min <= max.
struct JointLimits2D {
    float min = 0.0f;
    float max = 0.0f;
};

}  // namespace engine
