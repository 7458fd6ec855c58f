// A loaded scene: a name, its build index and its root objects.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

namespace engine {

class Engine;

class Scene {
 public:
  Scene(Engine& engine, std::string name, int buildIndex = -1);
  ~Scene();

  const std::string& Name() const { return name_; }
  int BuildIndex() const { return buildIndex_; }
  const std::string& File() const { return file_; }
  Engine& GetEngine() const { return *engine_; }
  // Live scenes run their objects; a scene being built does not yet, and
  // one being torn down no longer does (its objects' disable calls still
  // run, but SetActive there only records the wish).
  bool IsLive() const { return live_; }
  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
  // "/A/B"; null when missing. An ambiguous step (two siblings of that
  // name) takes the first.
  SceneObject* FindByPath(std::string_view path) const;

  // Takes ownership of a root object.
  SceneObject* AddRoot(std::unique_ptr<SceneObject> o);
  std::unique_ptr<SceneObject> DetachRoot(SceneObject* o);

 private:
  friend class SceneManager;
  friend class SceneBuilder;
  friend class Engine;
  Engine* engine_;
  std::string name_;
  std::string file_;
  int buildIndex_;
  bool live_ = false;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
