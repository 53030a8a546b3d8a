// A level scene built in code around the HUD: level manager, camera, vehicles with camera
// targets, and the HUD with every button, panel, dialog and label it refers to. Host calls
// are recorded and scene loads are captured instead of carried out on real scene files.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/host/HostBridge.h"
#include "engine/host/RecordingHost.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/camera/CameraScript.h"
#include "game/controls/CarButtonBar.h"
#include "game/controls/LevelTimer.h"
#include "game/controls/PauseControl.h"
#include "game/controls/ResultDialogs.h"
#include "game/controls/TaskDialog.h"
#include "game/controls/TouchManagerScript.h"
#include "game/controls/VehicleControlPanel.h"
#include "game/framework/GamePrefs.h"
#include "game/level/LapTimeManagerScript.h"
#include "game/vehicles/BaseCarScript.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace hudtest {

// A test calls Level(), then AddCar() for its vehicles, then Begin(). AddCar() writes to the
// manager that Level() creates, and the whole tree sleeps under an inactive root until Begin(), so
// fields can still be set and components added in between. Afterwards the test drives the HUD
// through its handlers or queued input and steps time with Frames().
class HudFixture : public ::testing::Test {
protected:
    HudFixture() {
        // The process id keeps test programs that run side by side from sharing one preferences
        // file. The destructor removes the file under the same path.
        prefsPath_ = std::filesystem::temp_directory_path() / ("sitecrew-hud-" + std::to_string(::getpid()) + ".json");
        ::setenv("SITECREW_PREFS", prefsPath_.c_str(), 1);
        // Comes after the path is set and before the first use of the preferences, so a store
        // opened earlier in this process does not stay in use. DeleteAll() then gives the test an
        // empty start, which the record and progress checks depend on.
        engine::PlayerPrefs::Shutdown();
        game::GamePrefs::DeleteAll();
        auto recording = std::make_unique<engine::RecordingHost>();
        // The plain pointer has to be taken before the move below, which hands the recorder to the
        // bridge. It is a view only and must not be used once the destructor has replaced the
        // host.
        host = recording.get();
        engine::HostBridge::SetHost(std::move(recording));
        // Stands in for the scene files: it notes the name and returns an empty scene. A requested
        // load shows up in loads after the next engine.Frame(), so tests run a frame before they
        // compare the list.
        engine.SetSceneSource([this](const std::string& name, std::string&) {
            loads.push_back(name);
            return std::make_unique<engine::Scene>(name);
        });
        root_ = &scene().CreateObject("Level");
        root_->SetActive(false);  // everything is wired before the first Awake
    }
    // The preferences are cleared while the store is still open, and the store is shut down before
    // its file is removed. The engine is a member and is destroyed after this body, so its objects
    // go down with no recording host in place.
    ~HudFixture() override {
        engine::HostBridge::SetHost(nullptr);
        game::GamePrefs::DeleteAll();
        engine::PlayerPrefs::Shutdown();
        std::filesystem::remove(prefsPath_);
        ::unsetenv("SITECREW_PREFS");
    }

    // Asked for on each call and not kept, because a captured load can put another scene in place
    // of the one built here.
    engine::Scene& scene() { return engine.ActiveScene(); }

    /// The level manager, camera and HUD of world/level. Add vehicles, then Begin().
    void Level(int world, int level) {
        // The manager has to exist before AddCar() lists a vehicle on it and before BuildHud()
        // runs, because the placing of the car buttons relies on this order of creation.
        managerObject_ = &scene().CreateObject("LapTimeManager", root_);
        manager = managerObject_->AddComponent<game::LapTimeManagerScript>();
        // Set while the root is inactive, so the first Awake already finds the level's numbers.
        manager->WorldNumber = world;
        manager->LevelNumber = level;
        cameraObject = &scene().CreateObject("Main Camera", root_);
        camera = cameraObject->AddComponent<engine::Camera>();
        cameraScript = cameraObject->AddComponent<game::CameraScript>();
        BuildHud();
    }

    /// A vehicle with a camera target child, listed on the level manager in call order.
    game::BaseCarScript& AddCar(const std::string& name, int id, engine::Vec2 position = {}) {
        engine::GameObject& object = scene().CreateObject(name, root_);
        object.transform.SetPosition(position);
        auto* car = object.AddComponent<game::BaseCarScript>();
        car->Id = id;
        // The target is a child of the vehicle object, so it travels with the vehicle.
        car->CameraTarget = &scene().CreateObject("CameraTarget", &object);
        manager->ListOfActiveCarObjects.push_back(&object);
        // The first vehicle added becomes the active one and later calls leave that alone. With
        // truck, crane, van and digger added in this order, the level starts in the truck.
        if (!manager->CurrentlyActiveAndInputEnabledCar) manager->CurrentlyActiveAndInputEnabledCar = &object;
        return *car;
    }

    /// Wakes the scene and runs one frame of length 0: the level start.
    void Begin() {
        // Activation has to come first, since it wakes everything that was wired. The frame of
        // length 0 then runs the start without any time passing, so timer tests begin from a known
        // moment.
        root_->SetActive(true);
        engine.Frame(0.0f);
    }

    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) engine.Frame(dt);
    }

    void TouchScreen() {
        // Both events are only queued here: the tap takes effect in the next engine.Frame(), which
        // gets the press and the lift together.
        engine.GetInput().QueuePointer({engine::PointerEvent::Type::Down, 0, {640, 360}, ""});
        engine.GetInput().QueuePointer({engine::PointerEvent::Type::Up, 0, {640, 360}, ""});
    }

    int CountCalls(const std::string& action) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise. The count reaches back to the
        // creation of the fixture, calls made during Begin() included; a test interested in later
        // calls alone has to compare two counts.
        for (const auto& c : host->Calls()) n += c.action == action;
        return n;
    }

    // A null pointer counts as not shown. An object that is active itself but lies under an
    // inactive parent is not shown either.
    static bool Shown(const engine::GameObject* o) { return o && o->ActiveInHierarchy(); }
    // The object must exist and carry a Text component; neither is checked here.
    static std::string TextOf(const engine::GameObject* o) { return o->GetComponent<engine::Text>()->text; }
    static engine::Vec2 AnchoredOf(const engine::GameObject* o) {
        return o->GetComponent<engine::RectTransform>()->anchoredPosition;
    }

    engine::Engine engine;
    engine::RecordingHost* host = nullptr;
    // Scene names in the order of loading, including the ad scene that comes before a level.
    std::vector<std::string> loads;
    game::LapTimeManagerScript* manager = nullptr;
    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    game::CameraScript* cameraScript = nullptr;
    game::TouchManagerScript* hud = nullptr;

private:
    engine::GameObject* Widget(const std::string& name, engine::GameObject* parent, engine::Vec2 size = {100, 100}) {
        engine::GameObject& o = scene().CreateObject(name, parent);
        o.AddComponent<engine::RectTransform>()->sizeDelta = size;
        return &o;
    }
    engine::GameObject* Label(const std::string& name, engine::GameObject* parent, float width) {
        engine::GameObject* o = Widget(name, parent, {width, 200});
        o->AddComponent<engine::Text>();
        return o;
    }

    void BuildHud() {
        // Created after the level manager, so its Start places the buttons the manager collected.
        hudObject_ = &scene().CreateObject("TouchManager", root_);
        // All parts of the HUD sit on this one object; tests get back to them through hud, for
        // example with hud->Pause().
        hud = hudObject_->AddComponent<game::TouchManagerScript>();
        game::CarButtonBar& c = *hudObject_->AddComponent<game::CarButtonBar>();
        game::VehicleControlPanel& v = *hudObject_->AddComponent<game::VehicleControlPanel>();
        game::TaskDialog& t = *hudObject_->AddComponent<game::TaskDialog>();
        hudObject_->AddComponent<game::LevelTimer>();
        game::ResultDialogs& r = *hudObject_->AddComponent<game::ResultDialogs>();
        game::PauseControl& p = *hudObject_->AddComponent<game::PauseControl>();
        engine::GameObject* canvas = &scene().CreateObject("Canvas", hudObject_);
        canvas->AddComponent<engine::Canvas>();
        // No field is set here, yet a test expects hud->btnRate to be filled in, so the HUD finds
        // this object by itself. Keep its name and its Button component.
        Widget("btnRate", canvas)->AddComponent<engine::Button>();
        // The table holds the addresses of the pointer fields, so the loop below can create a
        // button and store it in one go. It has 13 vehicles, the same 13 flipped and the drone, 27
        // in all. The order matches the vehicle ids used in the tests: index 11 is the truck,
        // index 5 the excavator with hook.
        engine::GameObject** carButtons[] = {
            &c.BtnBigTruck, &c.BtnBulldozer, &c.BtnCaterpillar, &c.BtnCrane, &c.BtnExcavatorWithGrab,
            &c.BtnExcavatorWithHook, &c.BtnExcavatorWithTelescope, &c.BtnExcavatorWithWreckingBall, &c.BtnForklift,
            &c.BtnLongTruck, &c.BtnTractor, &c.BtnTruck, &c.BtnVan, &c.BtnBigTruckFlipped, &c.BtnBulldozerFlipped,
            &c.BtnCaterpillarFlipped, &c.BtnCraneFlipped, &c.BtnExcavatorWithGrabFlipped,
            &c.BtnExcavatorWithHookFlipped, &c.BtnExcavatorWithTelescopeFlipped,
            &c.BtnExcavatorWithWreckingBallFlipped, &c.BtnForkliftFlipped, &c.BtnLongTruckFlipped,
            &c.BtnTractorFlipped, &c.BtnTruckFlipped, &c.BtnVanFlipped, &c.BtnDrone};
        int id = 0;
        for (engine::GameObject** field : carButtons) {
            *field = Widget("CarButton" + std::to_string(id++), canvas);
            (*field)->SetActive(false);  // the level manager shows the level's ones
        }
        // Pairs the address of a HUD field with the name of the object that will fill it.
        struct Named {
            engine::GameObject** field;
            const char* name;
        };
        const Named widgets[] = {
            {&v.BtnLeft, "BtnLeft"}, {&v.BtnRight, "BtnRight"}, {&v.BtnCircleDown, "BtnCircleDown"},
            {&v.BtnCircleLeft, "BtnCircleLeft"}, {&v.BtnCircleRight, "BtnCircleRight"},
            {&v.BtnCircleUp, "BtnCircleUp"}, {&v.BtnLeftPanelDown, "BtnLeftPanelDown"},
            {&v.BtnLeftPanelUp, "BtnLeftPanelUp"}, {&v.BtnRightPanelDown, "BtnRightPanelDown"},
            {&v.BtnRightPanelUp, "BtnRightPanelUp"}, {&v.BtnRightPanelDown2, "BtnRightPanelDown2"},
            {&v.BtnRightPanelUp2, "BtnRightPanelUp2"}, {&v.BtnGrabItem, "BtnGrabItem"},
            {&v.BtnHandbrake, "BtnHandbrake"}, {&v.DroneUIPanel, "DroneUIPanel"}, {&v.CraneUIPanel, "CraneUIPanel"},
            {&c.BtnDestroy, "BtnDestroy"}, {&c.destroyBtnAnim, "destroyBtnAnim"}, {&p.ImgPaused, "ImgPaused"},
            {&r.DlgGoalBGImg, "DlgGoalBGImg"}, {&r.DlgGoalBtnBack, "DlgGoalBtnBack"},
            {&r.DlgGoalBtnAgain, "DlgGoalBtnAgain"}, {&r.DlgGoalBtnNext, "DlgGoalBtnNext"},
            {&r.DlgFailBGImg, "DlgFailBGImg"}, {&r.DlgFailBtnAgain, "DlgFailBtnAgain"},
            {&r.DlgFailBtnExit, "DlgFailBtnExit"}};
        // Creates the widget and writes it into its field. A widget field added to the HUD needs a
        // row in the table above, otherwise nothing is wired to it here.
        for (const Named& w : widgets) *w.field = Widget(w.name, canvas);
        // Must follow the loop, which fills in the two button fields used here.
        v.BtnGrabItemSourceImage = v.BtnGrabItem->AddComponent<engine::Image>();
        v.BtnHandbrakeSourceImage = v.BtnHandbrake->AddComponent<engine::Image>();
        v.TextureGrabOpen = "GrabOpen";
        v.TextureGrabClosed = "GrabClosed";
        v.TextureHandbrakeOff = "HandbrakeOff";
        v.TextureHandbrakeOn = "HandbrakeOn";
        const Named labels[] = {{&t.txtWorldLevel, "txtWorldLevel"},
                                {&r.DlgGoalLblText, "DlgGoalLblText"},
                                {&r.DlgGoalLblTimeText, "DlgGoalLblTimeText"},
                                {&r.DlgGoalLblTimeDigitsText, "DlgGoalLblTimeDigitsText"},
                                {&r.DlgGoalLblTimeNewRecordText, "DlgGoalLblTimeNewRecordText"},
                                {&r.DlgFailLblText, "DlgFailLblText"}};
        for (const Named& l : labels) *l.field = Label(l.name, canvas, 400);
        engine::GameObject** dialogs[] = {&t.DlgLevelInfoOneRow, &t.DlgLevelInfoTwoRow, &t.DlgLevelInfoThreeRow,
                                          &t.DlgLevelInfoFourRow};
        engine::GameObject** rows[] = {&t.LblLevelInfoOneRow, &t.LblLevelInfoTwoRow, &t.LblLevelInfoThreeRow,
                                       &t.LblLevelInfoFourRow};
        // Entry i is the dialog for i + 1 rows of text. Its label is a child of the dialog, so
        // hiding the dialog hides the text as well.
        for (int i = 0; i < 4; ++i) {
            *dialogs[i] = Widget("DlgLevelInfo" + std::to_string(i + 1), canvas, {kInfoWidth, 300});
            *rows[i] = Label("LblLevelInfo" + std::to_string(i + 1), *dialogs[i], kInfoWidth);
        }
    }

public:
    /// Width of the task-text fields in reference pixels.
    static constexpr float kInfoWidth = 600.0f;

private:
    std::filesystem::path prefsPath_;
    engine::GameObject* root_ = nullptr;
    engine::GameObject* managerObject_ = nullptr;
    engine::GameObject* hudObject_ = nullptr;
};

}  // namespace hudtest
