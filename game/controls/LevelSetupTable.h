#pragma once

#include <optional>
#include <string>

namespace game {

/// The per-level setup data of the HUD: which controls each vehicle kind shows, how the camera
/// frames it (with the levels that frame it differently), the levels that offer a handbrake and
/// the task text every level opens with. Pure data; the HUD applies it.
class LevelSetupTable {
public:
    /// Vehicle ids run 0 to 26: right-facing kinds 0..12, their left-facing twins 13..25 in the
    /// same order, the drone 26. The trailer (27) has no row.
    static constexpr int kVehicleCount = 27;

    /// Layouts A to H: the sets of controls shown while a vehicle of that kind is active.
    enum class Layout { A, B, C, D, E, F, G, H };

    /// What a layout shows; every control not set is hidden. The handbrake is not part of it.
    struct Controls {
        bool drive = false;        // BtnLeft, BtnRight
        bool circle = false;       // the four circle arrows
        bool grab = false;         // BtnGrabItem
        bool leftPanel = false;    // BtnLeftPanelDown/Up
        bool rightPanel = false;   // BtnRightPanelDown/Up
        bool rightPanel2 = false;  // BtnRightPanelDown2/Up2
        bool dronePanel = false;   // DroneUIPanel
        bool cranePanel = false;   // CraneUIPanel
        bool operator==(const Controls&) const = default;
    };

    /// The camera's wanted orthographic size (world units) and offset from the vehicle's
    /// camera target (world units).
    struct Framing {
        float size = 0.0f;
        float distX = 0.0f;
        float distY = 0.0f;
        bool operator==(const Framing&) const = default;
    };

    /// One vehicle id's row: its car button's field name, layout, framing, and whether the
    /// grab button's picture follows the vehicle when it becomes active.
    struct VehicleRow {
        const char* carButton = "";
        Layout layout = Layout::A;
        Framing framing;
        bool refreshGrabPicture = false;
    };

    static bool IsVehicleId(int id) { return id >= 0 && id < kVehicleCount; }
    /// The row of a vehicle id; null (and a log line) outside 0..26.
    static const VehicleRow* Row(int id);
    static Controls ControlsOf(Layout layout);
    /// The framing that replaces the vehicle's row in one level, if that level has one.
    static std::optional<Framing> CameraException(int id, int world, int level);
    static bool HasHandbrake(int id, int world, int level);
    /// The level's opening task text; empty for a level that does not exist.
    static std::string TaskText(int world, int level);
};

}  // namespace game
