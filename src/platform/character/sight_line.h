// What stands between a camera and what it should see: the drawn boxes of
// the 3D world's renderers (a built-in mesh's box, a model part's mesh
// bounds, each turned into a world box) tested against a line. Colliders
// do not count here: a door's lintel or a gate's sign is drawn but has
// no collider, and it hides a character all the same.
#pragma once
#include "platform/core/math.h"

namespace engine {

class Engine;
class Renderer;
class SceneObject;
class Transform;

// The world box a renderer draws in; false for a renderer with nothing
// to draw (a model part without its mesh, an unknown kind of renderer).
bool DrawnBounds(const Renderer& r, Bounds& out);

// The box a renderer draws in before its transform; false as DrawnBounds.
bool DrawnLocalBounds(const Renderer& r, Bounds& out);

// The world box around a local box turned by `t`.
Bounds WorldBox(const Bounds& local, const Transform& t);

// Whether the line from `a` to `b` passes through the box (touching counts).
bool LineCrossesBox(Vec3 a, Vec3 b, const Bounds& box);

// The object at or above `o` that a fade treats as one thing: climbing
// while the parent draws something too (a model's parts up to the model,
// a wall's trim up to the wall).
SceneObject& DrawnWhole(SceneObject& o);

// The first enabled renderer that hides what is behind it (material alpha
// at least a half: not faded, nor half way through a fade) whose drawn box the
// line from `from` to `to` crosses, leaving out renderers on `ignore` and
// its descendants; nullptr when the line is clear.
const Renderer* OpaqueAcross(Engine& e, Vec3 from, Vec3 to, const SceneObject* ignore);

}  // namespace engine
