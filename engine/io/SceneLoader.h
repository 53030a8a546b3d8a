#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// One problem found in a scene or prefab file: where it is and what is wrong.
struct LoadIssue {
    std::string file;
    std::string object;  // path of the object in the file, empty for the file as a whole
    std::string field;   // "Component.field", "position", ... empty when not about a field
    std::string message;
    std::string ToString() const;
};

/// What a load found. A fatal issue (unreadable file, bad JSON, unknown format) means no scene;
/// other issues skip the bad part (component, field, object) and the rest still loads.
struct LoadReport {
    std::vector<LoadIssue> issues;
    bool fatal = false;
};

/// Reads the JSON scene and prefab format (content/scenes/NAME.json, content/prefabs/NAME.json).
/// Every value is checked before it reaches a component: numbers must be finite and in range,
/// types must match the declared fields, references must resolve. Nothing here throws.
class SceneLoader {
public:
    static constexpr int kFormatVersion = 1;

    static std::unique_ptr<Scene> LoadScene(const std::string& name, LoadReport& report);
    static std::unique_ptr<Scene> LoadSceneText(const std::string& name, const std::string& text,
                                                const std::string& file, LoadReport& report);
    /// Adds an instance of a prefab to a (live) scene; its hooks run once it is complete.
    static GameObject* InstantiatePrefab(Scene& scene, const std::string& prefab, GameObject* parent,
                                         LoadReport& report);
    /// The engine's scene source: loads by name and writes every issue to the log.
    static SceneSource MakeSource();
    /// The scenes of the content folder: a scene exists when its file does.
    static SceneCatalog MakeCatalog();
};

}  // namespace engine
