// Builds a scene from its JSON file in stages, so a big scene can load over
// several frames: Begin (read, parse, assets), BuildSome (objects and
// fields, a budget at a time), Finish (references and events). The scene is
// handed over only if no stage reported an error: a bad file never
// half-loads.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/loader/json_tree_file.h"
#include "platform/loader/path_resolver.h"
#include "platform/reflect/type_info.h"

namespace engine {

class Engine;
class Scene;
class SceneObject;

class SceneBuilder {
 public:
  SceneBuilder(Engine& engine, std::string file, int buildIndex = -1);
  ~SceneBuilder();

  bool Begin();
  // True once every object exists.
  bool BuildSome(size_t budget);
  bool Finish();
  // All stages at once.
  bool BuildAll();

  float Progress() const;
  const std::string& SceneName() const { return sceneName_; }
  std::unique_ptr<Scene> TakeScene();
  // Errors with the file filled in.
  std::vector<Diagnostic> Errors() const;
  size_t ObjectCount() const { return total_; }

 private:
  struct Pending {
    JsonView json;
    SceneObject* parent;
    std::string path;
  };
  void BuildObject(const Pending& p);
  void ReadComponents(SceneObject& o, JsonView list, const std::string& path);
  size_t CountObjects(JsonView list);

  Engine& engine_;
  std::string file_;
  int buildIndex_;
  JsonTreeFile doc_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<PathResolver> resolver_;
  ReadContext ctx_{nullptr};
  std::vector<Diagnostic> fileErrors_;
  std::vector<Pending> stack_;
  std::string sceneName_;
  size_t built_ = 0, total_ = 0;
  int stage_ = 0;  // 0 new, 1 begun, 2 built, 3 finished
  bool failed_ = false;
};

}  // namespace engine
