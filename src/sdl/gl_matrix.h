// Column-major 4 x 4 matrices for the GL world: model, view (camera space
// x right, y up, z forward, as the engine's Camera) and projection.
#pragma once
#include <array>

#include "platform/core/math.h"
#include "sdl/world_raster.h"

namespace sdlfront {

using Mat4 = std::array<float, 16>;

Mat4 Multiply(const Mat4& a, const Mat4& b);
// Columns x, y, z (scaled axes), then the translation.
Mat4 Affine(engine::Vec3 x, engine::Vec3 y, engine::Vec3 z, engine::Vec3 t);
Mat4 ViewMatrix(const ViewCamera& cam);
// GL clip space with depth rising away from the viewer; `aspect` is the
// viewport's width over its height.
Mat4 Projection(const ViewCamera& cam, float aspect);

}  // namespace sdlfront
