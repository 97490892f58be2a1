#pragma once
// Scene and template files: JSON (comments allowed) read through the component registry, so a level
// is data and only behaviour is code. A scene file lists its roots; a template file has one root. An
// object has a name, tag, layer, active flag, placement, components with their described fields, and
// children; an object may instead be an instance of a template, with changes to its fields.
//
//   { "scene": "Level 1", "buildIndex": 7,
//     "roots": [ { "name": "Door", "position": [4, 0, 0],
//                  "components": [ { "type": "Door", "opensTo": "Key/Lock", "speed": 2.5 } ] },
//                { "template": "Prefabs/Key", "name": "Key", "position": [1, 0, 0],
//                  "overrides": [ { "object": "Lock", "type": "Lock", "fields": { "code": 3 } } ] } ] }
//
// References name an object by its path of names from the scene's roots (in a template, from its root,
// which is "."; inside a template's instance, from the instance, and from the file's top when the path
// starts with '/'). A name that is not the first among its siblings carries its place: "Row[2]".
//
// Bad input never stops a load: each problem is logged as one warning line "FILE: WHERE: WHAT" and the
// object is built without that part.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class SceneObject;
class Transform;

struct ContentProblem {
    std::string file;
    std::string where;  // the place inside the file: roots[0].children[2].components[1].speed
    std::string message;
    std::string Line() const;
};
using ContentProblems = std::vector<ContentProblem>;

class SceneFile {
public:
    ~SceneFile();
    SceneFile(const SceneFile&) = delete;
    SceneFile& operator=(const SceneFile&) = delete;

    // The file's text read as a scene or a template file; null (with the problem logged and noted)
    // when it is neither.
    static std::shared_ptr<const SceneFile> Parse(std::string_view text, std::string fileName,
                                                  ContentProblems* problems = nullptr);
    static std::shared_ptr<const SceneFile> Load(const std::string& path,
                                                 ContentProblems* problems = nullptr);

    bool isTemplate() const;
    // The scene's name, or the template's path.
    const std::string& name() const;
    // -1 when the scene is not in the build list.
    int buildIndex() const;
    const std::string& fileName() const;

    // Builds the scene's roots in `scene`; under `holder` instead when one is given (an inactive holder
    // keeps them from running, for checking).
    void BuildScene(Scene& scene, Transform* holder = nullptr, ContentProblems* problems = nullptr) const;
    // Fills a template's root, made by the world when the template is instantiated.
    void FillTemplate(SceneObject& root, ContentProblems* problems = nullptr) const;

private:
    struct Doc;
    explicit SceneFile(std::unique_ptr<Doc> doc);
    std::unique_ptr<Doc> _doc;
};

// The scene's roots (or a template's root and what is below it) as file text. What cannot be written
// (a reference out of the file, an asset not registered, a class not registered) is a problem.
std::string WriteSceneFile(const Scene& scene, int buildIndex, ContentProblems* problems = nullptr);
// The same for roots held elsewhere (built under a holder for checking), written as the scene `name`.
std::string WriteSceneFile(std::string_view name, const std::vector<const SceneObject*>& roots, int buildIndex,
                           ContentProblems* problems = nullptr);
std::string WriteTemplateFile(const SceneObject& root, std::string_view path,
                              ContentProblems* problems = nullptr);

}  // namespace engine
