/*
 * Turns scene and prefab JSON into live objects in two passes. The first walks the nodes depth
 * first, creating objects, writing plain values and queueing each reference field in refs_. The
 * second looks the queued paths up, so a field may name an object that appears later in the file.
 * Prefab nodes are expanded in place from parsed documents that the builder caches by name.
 * Problems are gathered in the caller's LoadReport, and the entry points at the end differ mainly
 * in where the text comes from and what happens to the finished objects.
 */
#include "engine/io/SceneLoader.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/FieldReader.h"
#include "engine/io/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string_view>

namespace engine {

using nlohmann::json;

// With file "a.json", object "Door", field "tag" and message "must be a string" the result reads:
// a.json: object "Door", field "tag": must be a string. Empty object and field parts are left out.
std::string LoadIssue::ToString() const {
    std::string s = file.empty() ? "<text>" : file;
    if (!object.empty()) s += ": object \"" + object + "\"";
    if (!field.empty()) s += ", field \"" + field + "\"";
    return s + ": " + message;
}

namespace {

// Counts prefabs inside prefabs. An instance placed in a scene is built at depth 0 and the
// prefab's own nodes at depth 1, so a prefab that contains itself stops after eight nested
// instances.
constexpr int kMaxPrefabDepth = 8;
// Counts the children arrays open at one time, across prefab boundaries. An object level costs two
// JSON levels, its braces and its children array, so a tree of 300 levels passes the parser's
// limit of 1000 and is cut here.
constexpr int kMaxNesting = 256;

/// The keys ApplyObjectKeys reads, which every object node and override may hold.
constexpr std::array<std::string_view, 7> kObjectKeys{"name", "position", "rotation", "scale",
                                                      "tag",  "layer",    "active"};

/// Builds objects from JSON nodes into a scene and resolves references once all exist.
class SceneBuilder {
public:
    SceneBuilder(Scene& scene, LoadReport& report) : scene_(scene), report_(report) {}

    /// Parses a whole file; returns a null json (and a fatal issue) when it cannot.
    json ParseFile(const std::string& text, const std::string& file) {
        std::string error;
        const json doc = JsonText::Parse(text, error);
        if (doc.is_discarded()) {
            Fatal(file, error);
            return json();
        }
        if (!doc.is_object()) {
            Fatal(file, "the file must hold a JSON object");
            return json();
        }
        // A file without "format" is accepted. One that has it must hold the integer 1; 1.0 and
        // "1" are both refused, and testing the type first keeps get from throwing on a string.
        if (auto it = doc.find("format"); it != doc.end()) {
            if (!it->is_number_integer() || it->get<long long>() != SceneLoader::kFormatVersion) {
                Fatal(file, "unknown format version " + JsonText::Excerpt(*it) + " (this build reads " +
                                std::to_string(SceneLoader::kFormatVersion) + ")");
                return json();
            }
        }
        return doc;
    }

    void BuildSceneObjects(const json& doc, const std::string& file) {
        auto it = doc.find("objects");
        // An empty array is fine and gives an empty scene, while a missing key or another type is
        // fatal.
        if (it == doc.end() || !it->is_array()) {
            Fatal(file, "a scene needs an \"objects\" array");
            return;
        }
        ReportUnknownKeys(doc, {"format", "objects"}, false, file, "");
        for (const json& node : *it) BuildNode(node, nullptr, nullptr, file, 0);
    }

    // Builds one entry and everything below it. `scope` is the prefab root under which references
    // are looked up first, and `depth` counts enclosing prefabs, not parents. A null return means
    // the entry was skipped and the cause is already in the report; its siblings carry on.
    GameObject* BuildNode(const json& node, GameObject* parent, GameObject* scope, const std::string& file,
                          int depth) {
        if (!node.is_object()) {
            Issue(file, parent ? parent->Path() : "", "", "an object entry must be a JSON object");
            return nullptr;
        }
        GameObject* object = nullptr;
        if (auto p = node.find("prefab"); p != node.end()) {
            object = BuildPrefab(node, *p, parent, file, depth);
            if (!object) return nullptr;
        } else {
            // CreateObject needs a name before the other keys can be applied, so it is read early.
            // A wrong type is reported against the default name, as there is no object path yet.
            std::string name = "GameObject";
            if (auto n = node.find("name"); n != node.end()) {
                if (n->is_string()) name = n->get<std::string>();
                else Issue(file, name, "name", "must be a string");
            }
            object = &scene_.CreateObject(name, parent);
            // Inside a prefab, "" and "." refer to the prefab's root.
            ReportUnknownKeys(node, {"components", "children"}, true, file, object->Path());
            ApplyObjectKeys(node, *object, file);
            BuildComponents(node, *object, scope, file);
            BuildChildren(node, *object, scope, file, depth);
        }
        return object;
    }

    // Must run after the whole tree is built. References are written in the order they were
    // queued, so an instance's override of a reference lands after the prefab's own value and
    // wins.
    void ResolveReferences() {
        for (const PendingRef& ref : refs_) Resolve(ref);
        refs_.clear();
    }

private:
    // The value and strings are copies, so the queue does not depend on the JSON node living on.
    // `component` and `scope` are plain pointers, and what they point to has to stay alive until
    // the queue is resolved.
    struct PendingRef {
        Component* component;
        const FieldInfo* field;
        json value;
        GameObject* scope;  // prefab root, or null for the scene
        std::string file, object;
    };

    // Records the failure and sets the flag, but does not stop the build; callers have to return
    // straight after it.
    void Fatal(const std::string& file, const std::string& message) {
        report_.fatal = true;
        report_.issues.push_back({file, "", "", message});
    }
    void Issue(const std::string& file, const std::string& object, const std::string& field,
               const std::string& message) {
        report_.issues.push_back({file, object, field, message});
    }
    /// Reports every key of `node` that is neither in `nodeKeys` nor, with `objectKeys`, one of
    /// the object keys: a misspelt "children" or "position" would otherwise vanish silently.
    void ReportUnknownKeys(const json& node, std::initializer_list<std::string_view> nodeKeys, bool objectKeys,
                           const std::string& file, const std::string& where) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string& key = it.key();
            if (std::find(nodeKeys.begin(), nodeKeys.end(), key) != nodeKeys.end()) continue;
            if (objectKeys && std::find(kObjectKeys.begin(), kObjectKeys.end(), key) != kObjectKeys.end()) continue;
            Issue(file, where, key, "unknown key; ignored");
        }
    }

    // Returns the parsed prefab, reading its file on first use, and sets `file` even on a cache
    // hit so that later messages can name it. A failed prefab is cached as null: ten instances of
    // a missing one cause one read attempt and one issue.
    const json* Prefab(const std::string& name, std::string& file, const std::string& fromFile,
                       const std::string& object) {
        const std::optional<std::string> path = ContentPaths::File("prefabs", name, ".json");
        if (!path) {
            Issue(fromFile, object, "prefab", "\"" + name + "\" is not a valid prefab name");
            return nullptr;
        }
        file = *path;
        if (auto it = prefabs_.find(name); it != prefabs_.end()) return it->second.is_null() ? nullptr : &it->second;
        json doc;
        if (const std::optional<std::string> text = ContentPaths::ReadText(*path)) {
            // The file is parsed against a report of its own, and only the issues are copied over.
            // The fatal flag stays behind, so a broken prefab costs its instances but not the
            // scene that uses them.
            LoadReport sub;
            SceneBuilder parser(scene_, sub);
            doc = parser.ParseFile(*text, *path);
            for (const LoadIssue& i : sub.issues) report_.issues.push_back(i);
            if (!doc.is_null() && !doc.contains("root")) {
                Issue(*path, "", "", "a prefab needs a \"root\" object");
                doc = json();
            }
            if (!doc.is_null()) ReportUnknownKeys(doc, {"format", "root"}, false, *path, "");
        } else {
            Issue(fromFile, object, "prefab", "missing prefab \"" + name + "\" (" + *path + ")");
        }
        // std::map keeps its elements in place as others are inserted. BuildPrefab depends on
        // that, because it holds a pointer into this entry while nested prefabs are loaded and
        // added.
        auto [it, inserted] = prefabs_.emplace(name, std::move(doc));
        return it->second.is_null() ? nullptr : &it->second;
    }

    // Layers an instance in order: the prefab's content, then the node's own keys, components and
    // children, then the overrides. With position [1, 0] in the prefab and [5, 0] on the node, the
    // object ends at [5, 0]. Components and children are added to those of the prefab and do not
    // replace them.
    GameObject* BuildPrefab(const json& node, const json& prefabName, GameObject* parent, const std::string& file,
                            int depth) {
        const std::string where = parent ? parent->Path() : "";
        if (!prefabName.is_string()) {
            Issue(file, where, "prefab", "must be a string");
            return nullptr;
        }
        if (depth >= kMaxPrefabDepth) {
            Issue(file, where, "prefab", "prefabs nested too deep (a prefab that contains itself?)");
            return nullptr;
        }
        std::string prefabFile;
        const json* prefab = Prefab(prefabName.get<std::string>(), prefabFile, file, where);
        if (!prefab) return nullptr;
        // operator[] on a const json requires the key to exist. Prefab ensures it by turning a
        // document without "root" into null.
        const json& rootNode = (*prefab)["root"];
        // The prefab's own references resolve inside the instance: build with a scope root.
        GameObject* root = BuildPrefabRoot(rootNode, parent, prefabFile, depth + 1);
        if (!root) return nullptr;
        ReportUnknownKeys(node, {"prefab", "components", "children", "overrides"}, true, file, root->Path());
        ApplyObjectKeys(node, *root, file);
        // What the node adds gets a null scope, so its paths are looked up in the scene and not
        // first under this instance.
        BuildComponents(node, *root, nullptr, file);
        BuildChildren(node, *root, nullptr, file, depth);
        if (auto o = node.find("overrides"); o != node.end()) ApplyOverrides(*o, *root, file);
        return root;
    }

    // Follows the plain branch of BuildNode, except that the scope for everything below is the
    // object created here, which a caller could not pass in beforehand.
    GameObject* BuildPrefabRoot(const json& rootNode, GameObject* parent, const std::string& file, int depth) {
        if (!rootNode.is_object()) {
            Issue(file, "", "root", "must be a JSON object");
            return nullptr;
        }
        // A root that is itself an instance goes back through BuildNode and BuildPrefab, where the
        // raised depth ends a chain of prefabs that refer to each other.
        if (rootNode.contains("prefab")) return BuildNode(rootNode, parent, nullptr, file, depth);
        std::string name = "GameObject";
        if (auto n = rootNode.find("name"); n != rootNode.end() && n->is_string()) name = n->get<std::string>();
        GameObject& root = scene_.CreateObject(name, parent);
        ReportUnknownKeys(rootNode, {"components", "children"}, true, file, root.Path());
        ApplyObjectKeys(rootNode, root, file);
        BuildComponents(rootNode, root, &root, file);
        BuildChildren(rootNode, root, &root, file, depth);
        return &root;
    }

    void BuildChildren(const json& node, GameObject& object, GameObject* scope, const std::string& file, int depth) {
        auto c = node.find("children");
        if (c == node.end()) return;
        if (!c->is_array()) {
            Issue(file, object.Path(), "children", "must be an array");
            return;
        }
        // A broken or generated file must not run the loader out of stack.
        if (nesting_ >= kMaxNesting) {
            Issue(file, object.Path(), "children", "objects nested too deep (more than " +
                                                       std::to_string(kMaxNesting) + " levels); skipped");
            return;
        }
        // The count is a member and not a parameter, so levels inside a prefab add to those around
        // its instance. The matching decrement lets the next sibling start from the same count.
        ++nesting_;
        for (const json& child : *c) BuildNode(child, &object, scope, file, depth);
        --nesting_;
    }

    // Touches only the keys that are present, which lets one method serve new objects, instances
    // laid over a prefab root, and overrides. A value that fails its check leaves the current one
    // in place. Messages use the path from before any rename made here.
    void ApplyObjectKeys(const json& node, GameObject& object, const std::string& file) {
        const std::string where = object.Path();
        if (auto n = node.find("name"); n != node.end() && n->is_string()) object.SetName(n->get<std::string>());
        Vec2 v;
        float f = 0;
        std::string error;
        if (auto p = node.find("position"); p != node.end()) {
            if (FieldReader::ReadVec2(*p, v, error)) object.transform.SetLocalPosition(v);
            else Issue(file, where, "position", error);
        }
        if (auto r = node.find("rotation"); r != node.end()) {
            if (FieldReader::ReadFloat(*r, f, -1e6, 1e6, error)) object.transform.SetLocalRotation(f);
            else Issue(file, where, "rotation", error);
        }
        if (auto s = node.find("scale"); s != node.end()) {
            if (FieldReader::ReadVec2(*s, v, error)) object.transform.SetLocalScale(v);
            else Issue(file, where, "scale", error);
        }
        if (auto t = node.find("tag"); t != node.end()) {
            if (t->is_string()) object.SetTag(t->get<std::string>());
            else Issue(file, where, "tag", "must be a string");
        }
        if (auto l = node.find("layer"); l != node.end()) {
            // Layers are accepted by name only: a number such as 3 becomes -1 here and is
            // reported, as is a name for which NameToLayer returns a negative value.
            const int layer = l->is_string() ? Layers::NameToLayer(l->get<std::string>()) : -1;
            if (layer >= 0) object.SetLayer(layer);
            else Issue(file, where, "layer", "unknown layer " + JsonText::Excerpt(*l));
        }
        if (auto a = node.find("active"); a != node.end()) {
            if (a->is_boolean()) object.SetActive(a->get<bool>());
            else Issue(file, where, "active", "must be true or false");
        }
    }

    void BuildComponents(const json& node, GameObject& object, GameObject* scope, const std::string& file) {
        auto list = node.find("components");
        if (list == node.end()) return;
        if (!list->is_array()) {
            Issue(file, object.Path(), "components", "must be an array");
            return;
        }
        // Entries are independent: one with a bad or unknown type is reported and skipped, and the
        // rest are still created.
        for (const json& entry : *list) {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                Issue(file, object.Path(), "components", "each component needs a \"type\" string");
                continue;
            }
            const std::string typeName = entry["type"].get<std::string>();
            const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
            if (!type) {
                Issue(file, object.Path(), typeName, "unknown component type \"" + typeName + "\"; skipped");
                continue;
            }
            std::unique_ptr<Component> component = type->Create();
            // AddComponent takes over the ownership, so this pointer is kept for the "enabled"
            // step and for queued references; moving the unique_ptr does not move the component.
            // Fields are applied before the component is added, so the object receives it with its
            // plain values set and its references still pending.
            Component* raw = component.get();
            ApplyFields(entry, *type, *raw, scope, file, object.Path());
            object.AddComponent(std::move(component));
            if (auto e = entry.find("enabled"); e != entry.end()) {
                if (e->is_boolean()) raw->SetEnabled(e->get<bool>());
                else Issue(file, object.Path(), typeName + ".enabled", "must be true or false");
            }
        }
    }

    // Plain values are written at once. References are only checked for shape and queued, since
    // their targets may not exist yet. A field that fails does not stop the ones after it.
    void ApplyFields(const json& entry, const ComponentType& type, Component& component, GameObject* scope,
                     const std::string& file, const std::string& where) {
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            if (it.key() == "type" || it.key() == "enabled") continue;
            const std::string fieldName = type.Name() + "." + it.key();
            const FieldInfo* field = type.FindField(it.key());
            if (!field) {
                Issue(file, where, fieldName, "no such field");
                continue;
            }
            if (FieldReader::IsReference(field->kind)) {
                std::string error;
                if (!FieldReader::CheckReferenceShape(*field, it.value(), error)) {
                    Issue(file, where, fieldName, error);
                    continue;
                }
                refs_.push_back({&component, field, it.value(), scope, file, where});
                continue;
            }
            std::string error;
            if (!FieldReader::ReadValue(*field, component, it.value(), error)) Issue(file, where, fieldName, error);
        }
    }

    void ApplyOverrides(const json& overrides, GameObject& root, const std::string& file) {
        if (!overrides.is_object()) {
            Issue(file, root.Path(), "overrides", "must be an object of paths");
            return;
        }
        // Each key is a path below the instance's root, with "" or "." for the root itself. The
        // JSON library keeps object members sorted by key, so entries apply in that order and not
        // in file order.
        for (auto it = overrides.begin(); it != overrides.end(); ++it) {
            GameObject* target = it.key().empty() || it.key() == "." ? &root : root.FindChild(it.key());
            if (!target) {
                Issue(file, root.Path(), "overrides", "no object \"" + it.key() + "\" in the prefab");
                continue;
            }
            if (!it.value().is_object()) {
                Issue(file, target->Path(), "overrides", "must be an object");
                continue;
            }
            ReportUnknownKeys(it.value(), {"fields"}, true, file, target->Path());
            ApplyObjectKeys(it.value(), *target, file);
            auto fields = it.value().find("fields");
            if (fields == it.value().end()) continue;
            if (!fields->is_object()) {
                Issue(file, target->Path(), "fields", "must map component types to their fields");
                continue;
            }
            for (auto f = fields->begin(); f != fields->end(); ++f) {
                const ComponentType* type = ComponentRegistry::Instance().Find(f.key());
                Component* component = nullptr;
                // The first matching component is taken, so when an object holds two of one type
                // the fields go to the earlier one.
                if (type)
                    for (const auto& c : target->Components())
                        if (type->IsInstance(*c)) {
                            component = c.get();
                            break;
                        }
                if (!component || !f.value().is_object()) {
                    Issue(file, target->Path(), f.key(), "no component of this type to override");
                    continue;
                }
                // The component's own Type() is used, so fields are found by what the component
                // is, whatever type name matched it.
                ApplyFields(f.value(), *component->Type(), *component, nullptr, file, target->Path());
            }
        }
    }

    // The scope is tried first, so two instances of one prefab each find their own "Door" although
    // the scene holds two. Without a match there the scene is searched, by FindPath for a path
    // with a slash and by Find for a bare name.
    GameObject* FindByPath(const std::string& path, GameObject* scope) const {
        if (scope) {
            if (path.empty() || path == ".") return scope;
            if (GameObject* o = scope->FindChild(path)) return o;
        }
        if (path.find('/') != std::string::npos) return scene_.FindPath(path);
        return scene_.Find(path, true);
    }

    // Turns one path into pointers. True means the result may be stored, and an explicit null
    // counts as success with both pointers null. False means an issue was recorded and the caller
    // must not store anything for this value.
    bool ResolveOne(const PendingRef& ref, const json& value, GameObject*& object, Component*& component) {
        object = nullptr;
        component = nullptr;
        if (value.is_null()) return true;
        // get throws on a value that is not a string, so this relies on ApplyFields queueing
        // nothing that CheckReferenceShape refused.
        const std::string path = value.get<std::string>();
        object = FindByPath(path, ref.scope);
        const std::string fieldName = ref.component->Type()->Name() + "." + ref.field->name;
        if (!object) {
            Issue(ref.file, ref.object, fieldName, "dangling reference to \"" + path + "\"");
            return false;
        }
        if (ref.field->kind == FieldKind::ComponentRef || ref.field->kind == FieldKind::ComponentList) {
            component = ref.field->findComponent(*object);
            if (!component) {
                Issue(ref.file, ref.object, fieldName, "object \"" + path + "\" has no component of the field's type");
                return false;
            }
        }
        return true;
    }

    // `field` is an untyped address, so each cast has to match the kind the field was declared
    // with. A single reference that fails keeps the value it had, while a list is replaced by the
    // entries that resolved.
    void Resolve(const PendingRef& ref) {
        void* field = ref.field->address(*ref.component);
        GameObject* object = nullptr;
        Component* component = nullptr;
        switch (ref.field->kind) {
            case FieldKind::Object:
                if (ResolveOne(ref, ref.value, object, component)) *static_cast<GameObject**>(field) = object;
                break;
            case FieldKind::ComponentRef:
                if (ResolveOne(ref, ref.value, object, component)) ref.field->storeComponent(field, 0, component);
                break;
            case FieldKind::ObjectList: {
                auto& list = *static_cast<std::vector<GameObject*>*>(field);
                list.clear();
                // A failed entry is left out, but a null entry keeps its slot: ["A", "Missing",
                // null] gives two elements, A and null.
                for (const json& v : ref.value)
                    if (ResolveOne(ref, v, object, component)) list.push_back(object);
                break;
            }
            case FieldKind::ComponentList: {
                // The list's element type is hidden behind the FieldInfo. The results are
                // therefore gathered first, the list is sized once to match, and storeComponent
                // fills each slot by index.
                std::vector<Component*> found;
                for (const json& v : ref.value)
                    if (ResolveOne(ref, v, object, component)) found.push_back(component);
                ref.field->resizeList(field, found.size());
                for (size_t i = 0; i < found.size(); ++i) ref.field->storeComponent(field, i, found[i]);
                break;
            }
            default:
                break;
        }
    }

    Scene& scene_;
    LoadReport& report_;
    std::vector<PendingRef> refs_;
    int nesting_ = 0;
    // Holds null for a prefab that failed to load. The cache lives as long as its builder, so a
    // new load reads the prefab files again.
    std::map<std::string, json> prefabs_;
};

}  // namespace

std::unique_ptr<Scene> SceneLoader::LoadScene(const std::string& name, LoadReport& report) {
    const std::optional<std::string> path = ContentPaths::File("scenes", name, ".json");
    if (!path) {
        report.fatal = true;
        report.issues.push_back({"", "", "", "\"" + name + "\" is not a valid scene name"});
        return nullptr;
    }
    const std::optional<std::string> text = ContentPaths::ReadText(*path);
    if (!text) {
        report.fatal = true;
        report.issues.push_back({*path, "", "", "cannot read the scene file"});
        return nullptr;
    }
    return LoadSceneText(name, *text, *path, report);
}

// `report` should come in with `fatal` unset, because a flag left from an earlier load makes this
// one return null as well. Returning early destroys the partly built scene.
std::unique_ptr<Scene> SceneLoader::LoadSceneText(const std::string& name, const std::string& text,
                                                  const std::string& file, LoadReport& report) {
    auto scene = std::make_unique<Scene>(name);
    SceneBuilder builder(*scene, report);
    const json doc = builder.ParseFile(text, file);
    if (report.fatal) return nullptr;
    builder.BuildSceneObjects(doc, file);
    if (report.fatal) return nullptr;
    builder.ResolveReferences();
    return scene;
}

GameObject* SceneLoader::InstantiatePrefab(Scene& scene, const std::string& prefab, GameObject* parent,
                                           LoadReport& report) {
    // Hold hooks back under an inactive holder until fields and references are complete.
    GameObject& holder = scene.CreateObject("__prefab_holder");
    holder.SetActive(false);
    SceneBuilder builder(scene, report);
    // Wrapping the name in a one-key node sends it through the same checks and steps as an
    // instance written in a scene file.
    GameObject* root = builder.BuildNode(json{{"prefab", prefab}}, &holder, nullptr, "", 0);
    if (root) {
        builder.ResolveReferences();
        // The order matters: references are filled while the holder is still inactive, then the
        // root moves to its real parent, and only then is the holder destroyed, when the root is
        // no longer under it.
        root->SetParent(parent, false);
    }
    GameObject::Destroy(holder);
    return root;
}

SceneSource SceneLoader::MakeSource() {
    return [](const std::string& name, std::string& error) -> std::unique_ptr<Scene> {
        LoadReport report;
        std::unique_ptr<Scene> scene = LoadScene(name, report);
        for (const LoadIssue& issue : report.issues) Log::Write("Scene load: " + issue.ToString());
        // With a fresh report, a null scene has its fatal issue recorded first, since the fatal
        // checks run before any object is built. front() is therefore the cause.
        if (!scene) error = report.issues.empty() ? "unknown error" : report.issues.front().ToString();
        return scene;
    };
}

}  // namespace engine
