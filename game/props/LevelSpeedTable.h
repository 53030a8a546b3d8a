#pragma once

#include <vector>

namespace game {

class LapTimeManagerScript;

/// A prop's speed: the row for the level being played, else the prop's usual speed.
class LevelSpeedTable {
public:
    struct Row {
        int World = 0;
        int Level = 0;
        float Speed = 0.0f;
    };

    LevelSpeedTable(float usual, std::vector<Row> rows) : usual_(usual), rows_(std::move(rows)) {}

    float For(int world, int level) const;
    /// The usual speed when there is no level manager.
    float For(const LapTimeManagerScript* level) const;

private:
    float usual_;
    std::vector<Row> rows_;
};

}  // namespace game
