#include "game/controls/LevelSetupTable.h"

#include "engine/core/Log.h"

#include <array>

namespace game {

namespace {

using Layout = LevelSetupTable::Layout;
using Framing = LevelSetupTable::Framing;

// Indexed by vehicle id.
const std::array<LevelSetupTable::VehicleRow, LevelSetupTable::kVehicleCount> kVehicles{{
    {"BtnBigTruck", Layout::B, {9.5, 2, 2}, false},  // 0
    {"BtnBulldozer", Layout::C, {9.5, 3, 2}, false},  // 1
    {"BtnCaterpillar", Layout::C, {9, 3, 2}, false},  // 2
    {"BtnCrane", Layout::G, {11, 2, -6}, true},  // 3
    {"BtnExcavatorWithGrab", Layout::E, {10, 8, 2}, false},  // 4
    {"BtnExcavatorWithHook", Layout::F, {11, 8, 2}, true},  // 5
    {"BtnExcavatorWithTelescope", Layout::F, {11, 8, 1}, true},  // 6
    {"BtnExcavatorWithWreckingBall", Layout::E, {10, 7, 3}, false},  // 7
    {"BtnForklift", Layout::B, {9, 4, 2}, false},  // 8
    {"BtnLongTruck", Layout::A, {9.5, 2, 2}, false},  // 9
    {"BtnTractor", Layout::D, {9, 5, 2}, false},  // 10
    {"BtnTruck", Layout::A, {9.5, 3, 2}, false},  // 11
    {"BtnVan", Layout::A, {9.5, 2, 2}, false},  // 12
    {"BtnBigTruckFlipped", Layout::B, {9.5, -2, 2}, false},  // 13
    {"BtnBulldozerFlipped", Layout::C, {9.5, -3, 2}, false},  // 14
    {"BtnCaterpillarFlipped", Layout::C, {9, -3, 2}, false},  // 15
    {"BtnCraneFlipped", Layout::G, {11, -2, -6}, true},  // 16
    {"BtnExcavatorWithGrabFlipped", Layout::E, {11, -5, 2}, false},  // 17
    {"BtnExcavatorWithHookFlipped", Layout::F, {11, -5, 2}, true},  // 18
    {"BtnExcavatorWithTelescopeFlipped", Layout::F, {10, -8, 2}, true},  // 19
    {"BtnExcavatorWithWreckingBallFlipped", Layout::E, {10, -5, 3}, false},  // 20
    {"BtnForkliftFlipped", Layout::B, {9, -4, 1}, false},  // 21
    {"BtnLongTruckFlipped", Layout::A, {9.5, -2, 2}, false},  // 22
    {"BtnTractorFlipped", Layout::D, {9.5, -3, 2}, false},  // 23
    {"BtnTruckFlipped", Layout::A, {9, -2, 2}, false},  // 24
    {"BtnVanFlipped", Layout::A, {9.5, -2, 2}, false},  // 25
    {"BtnDrone", Layout::H, {9.5, -2, -1}, false},  // 26
}};

struct CameraExceptionRow {
    int id, world, level;
    Framing framing;
};

const CameraExceptionRow kCameraExceptions[] = {
    {0, 4, 8, {9.5, 2, 0}},
    {0, 5, 1, {9.5, 2, 1}},
    {0, 6, 8, {9.5, -3, -1}},
    {0, 8, 10, {11, 2, -3}},
    {0, 9, 12, {9.5, -2, 3}},
    {2, 5, 10, {8.5, 5, 2}},
    {2, 6, 8, {9, 0, 3}},
    {3, 1, 4, {10, 0, -6}},
    {3, 1, 5, {10.5, 0, -6}},
    {3, 2, 6, {10, 2, -6}},
    {3, 3, 10, {10, 2, -6}},
    {3, 4, 5, {9.5, 2, -7}},
    {3, 6, 5, {9.5, 0, -5}},
    {3, 6, 12, {10.5, -1, -8}},
    {3, 7, 6, {9.5, 2, -7}},
    {3, 7, 9, {10.5, -1, -7}},
    {3, 8, 11, {9.5, 2, -7}},
    {4, 1, 8, {12, 5, 0}},
    {4, 4, 3, {10, 10, 0}},
    {4, 5, 4, {12, 5, -5}},
    {4, 5, 10, {11, 5, -2}},
    {4, 6, 10, {10, 10, -1}},
    {5, 4, 9, {10.5, 10, -0.5}},
    {5, 6, 2, {9.5, 9, 2}},
    {6, 2, 2, {11, 10, 0}},
    {6, 5, 7, {11, 10, -1}},
    {6, 6, 3, {10.5, 11, 3.5}},
    {6, 8, 12, {10.5, 8, -3}},
    {8, 1, 7, {9, 4, 1}},
    {8, 6, 9, {9, 4, -1}},
    {9, 1, 8, {9.5, 2, 5}},
    {9, 6, 10, {9.5, 2, 0}},
    {10, 6, 9, {9, 7, 3}},
    {11, 3, 12, {10, 2, 0}},
    {11, 4, 11, {9.5, 3, 1}},
    {11, 6, 2, {9.5, 1, 1}},
    {12, 3, 2, {10, 2, 0}},
    {13, 2, 8, {9.5, 2, 2}},
    {13, 7, 6, {10.5, -2, 2}},
    {14, 6, 9, {9.5, -4, 0}},
    {14, 9, 8, {9, -3, -3}},
    {15, 6, 8, {9, 0, 3}},
    {16, 1, 11, {10, -2, -6}},
    {16, 2, 8, {10, -2, -6}},
    {16, 3, 10, {10, -2, -6}},
    {16, 6, 5, {10.5, 0, -5}},
    {16, 6, 12, {11.5, -1, -5}},
    {16, 7, 11, {10, -2, -5}},
    {16, 8, 7, {10, -2, -9}},
    {16, 9, 10, {10, -2, -7}},
    {17, 1, 8, {13, -5, 2}},
    {17, 3, 7, {10, -9, -2}},
    {17, 3, 9, {10, -8, 0}},
    {17, 9, 11, {10, -9.5, -1}},
    {19, 2, 9, {10, -6, 2}},
    {19, 3, 4, {10, -10, -4}},
    {19, 3, 12, {11, -8, -4}},
    {19, 4, 6, {9.5, -8, 0}},
    {19, 5, 11, {9, -8, 2}},
    {19, 6, 11, {10, -8, -3}},
    {19, 7, 8, {10, -8, -3}},
    {19, 8, 12, {10.5, -8, -3}},
    {19, 9, 7, {10.5, -11, -4}},
    {20, 2, 9, {10, -6, 2}},
    {20, 6, 7, {10.5, -10, 0}},
    {21, 5, 10, {8.5, -6, 2}},
    {23, 4, 2, {9.5, -5, 2}},
    {23, 8, 11, {9.5, -5, 3.5}},
    {24, 6, 8, {9.5, -3, 0}},
    {24, 9, 8, {9, 2, 2}},
};

struct HandbrakeRow {
    int id, world, level;
};

const HandbrakeRow kHandbrakeLevels[] = {
    {0, 3, 9},  // BtnBigTruck
    {0, 4, 3},  // BtnBigTruck
    {0, 4, 8},  // BtnBigTruck
    {4, 3, 12},  // BtnExcavatorWithGrab
    {4, 4, 8},  // BtnExcavatorWithGrab
    {4, 5, 4},  // BtnExcavatorWithGrab
    {6, 3, 7},  // BtnExcavatorWithTelescope
    {6, 5, 7},  // BtnExcavatorWithTelescope
    {9, 5, 7},  // BtnLongTruck
    {11, 3, 12},  // BtnTruck
    {11, 4, 5},  // BtnTruck
    {11, 4, 9},  // BtnTruck
    {11, 5, 11},  // BtnTruck
    {13, 5, 4},  // BtnBigTruckFlipped
    {17, 3, 9},  // BtnExcavatorWithGrabFlipped
    {19, 4, 6},  // BtnExcavatorWithTelescopeFlipped
    {21, 4, 7},  // BtnForkliftFlipped
    {22, 3, 7},  // BtnLongTruckFlipped
    {22, 5, 5},  // BtnLongTruckFlipped
};

// Task texts T1..T35; kTaskTexts[n - 1] is text Tn.
const char* const kTaskTexts[] = {
    "将托盘装上卡车。",  // T1 load the pallet onto the truck
    "将所有板条箱装上卡车。",  // T2 load all crates onto the truck
    "将所有石头装上卡车。",  // T3 load all stones onto the truck
    "将所有集装箱移动到其指定位置。",  // T4 move all containers to their places
    "建造桥梁。",  // T5 build the bridge
    "将石头装上卡车。",  // T6 load the stones onto the truck
    "将物品装上卡车。",  // T7 load the items onto the truck
    "将集装箱装上卡车。",  // T8 load the container onto the truck
    "将所有物品移动到其指定位置。",  // T9 move all items to their places
    "将卡车开到目标位置。",  // T10 drive the truck to the target
    "将所有物品装上卡车。",  // T11 load all items onto the truck
    "将桶装上卡车。",  // T12 load the barrels onto the truck
    "将物品装上货车。",  // T13 load the items onto the van
    "将托盘上的所有物品装上卡车。",  // T14 load all items on the pallet onto the truck
    "将物品放入其轮廓位置。",  // T15 put the items into their outlines
    "将货车上的所有物品装上。",  // T16 load all items of the van
    "将物品装上另一辆卡车。",  // T17 load the items onto the other truck
    "将板条箱装上卡车。",  // T18 load the crates onto the truck
    "将所有物品移动到其轮廓位置。",  // T19 move all items into their outlines
    "将托盘移到卡车上。",  // T20 move the pallet onto the truck
    "将物品移动到其轮廓位置。",  // T21 move the items into their outlines
    "建造桥梁并将所有石头装上卡车。",  // T22 build the bridge and load all stones onto the truck
    "用石头填满洞，然后将板条箱和桶移动到目标位置。",  // T23 fill the hole with stones, then move the crates and barrels to the target
    "将板条箱移动到其轮廓位置。",  // T24 move the crates into their outlines
    "驾驶卡车到目标位置。",  // T25 drive the truck to the target
    "将容器装上卡车。",  // T26 load the container onto the truck
    "将带有物品的托盘移动到其轮廓位置。",  // T27 move the pallet with the items into its outline
    "将物品装上卡车",  // T28 load the items onto the truck (no full stop)
    "将物品和托盘装上卡车。",  // T29 load the items and the pallet onto the truck
    "将石头装上卡车",  // T30 load the stones onto the truck (no full stop)
    "将油桶和两个木箱装上卡车。",  // T31 load the oil barrel and the two wooden crates onto the truck
    "将物品装上拖车并开到目标位置。",  // T32 load the items onto the trailer and drive to the target
    "将物品装上卡车并开到目标位置。",  // T33 load the items onto the truck and drive to the target
    "将物品装上卡车和拖车并开到目标位置。",  // T34 load the items onto the truck and the trailer and drive to the target
    "将石头装上卡车和拖车并开到目标位置。",  // T35 load the stones onto the truck and the trailer and drive to the target
};

// Text number per world (rows 1..9) and level (columns 1..12); 0 where no level exists.
constexpr int kWorlds = 9;
constexpr int kLevelsPerRow = 12;
const int kTextOfLevel[kWorlds][kLevelsPerRow] = {
    {1, 2, 3, 2, 4, 5, 1, 6, 7, 8, 9, 10},
    {6, 11, 12, 13, 14, 15, 16, 17, 7, 6, 18, 19},
    {20, 21, 7, 21, 21, 2, 22, 11, 23, 21, 21, 11},
    {12, 6, 18, 11, 11, 21, 11, 11, 11, 11, 11, 11},
    {6, 7, 21, 17, 7, 7, 11, 7, 21, 24, 19, 0},
    {7, 7, 21, 7, 25, 26, 7, 17, 27, 17, 21, 28},
    {7, 7, 7, 29, 7, 21, 21, 7, 7, 21, 30, 21},
    {10, 10, 10, 7, 10, 21, 7, 31, 10, 10, 21, 21},
    {32, 32, 33, 34, 33, 34, 21, 35, 21, 34, 21, 21},
};

}  // namespace

const LevelSetupTable::VehicleRow* LevelSetupTable::Row(int id) {
    if (!IsVehicleId(id)) {
        engine::Log::Write("LevelSetupTable: no vehicle row for id " + std::to_string(id));
        return nullptr;
    }
    return &kVehicles[id];
}

LevelSetupTable::Controls LevelSetupTable::ControlsOf(Layout layout) {
    Controls c;
    switch (layout) {
        case Layout::A: c.drive = true; break;
        case Layout::B: c.drive = c.rightPanel = true; break;
        case Layout::C: c.drive = c.leftPanel = c.rightPanel = true; break;
        case Layout::D: c.drive = c.rightPanel = c.rightPanel2 = true; break;
        case Layout::E: c.drive = c.circle = c.leftPanel = true; break;
        case Layout::F: c.drive = c.circle = c.grab = c.leftPanel = true; break;
        case Layout::G: c.cranePanel = true; break;
        case Layout::H: c.dronePanel = true; break;
    }
    return c;
}

std::optional<Framing> LevelSetupTable::CameraException(int id, int world, int level) {
    for (const CameraExceptionRow& row : kCameraExceptions)
        if (row.id == id && row.world == world && row.level == level) return row.framing;
    return std::nullopt;
}

bool LevelSetupTable::HasHandbrake(int id, int world, int level) {
    for (const HandbrakeRow& row : kHandbrakeLevels)
        if (row.id == id && row.world == world && row.level == level) return true;
    return false;
}

std::string LevelSetupTable::TaskText(int world, int level) {
    if (world < 1 || world > kWorlds || level < 1 || level > kLevelsPerRow) return {};
    const int text = kTextOfLevel[world - 1][level - 1];
    return text == 0 ? std::string{} : std::string(kTaskTexts[text - 1]);
}

}  // namespace game
