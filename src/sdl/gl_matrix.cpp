#include "sdl/gl_matrix.h"

#include <algorithm>
#include <cmath>

namespace sdlfront {

using engine::Quat;
using engine::Vec3;

Mat4 Multiply(const Mat4& a, const Mat4& b) {
  Mat4 r{};
  for (size_t c = 0; c < 4; ++c)
    for (size_t row = 0; row < 4; ++row) {
      float s = 0;
      for (size_t k = 0; k < 4; ++k) s += a[k * 4 + row] * b[c * 4 + k];
      r[c * 4 + row] = s;
    }
  return r;
}

Mat4 Affine(Vec3 x, Vec3 y, Vec3 z, Vec3 t) {
  return {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, t.x, t.y, t.z, 1};
}

Mat4 ViewMatrix(const ViewCamera& cam) {
  Quat inv = Quat::Inverse(cam.rotation);
  Vec3 t = inv * (-cam.position);
  return Affine(inv * Vec3::Right(), inv * Vec3::Up(), inv * Vec3::Forward(), t);
}

// View space looks along +z; GL's clip space along -z with depth rising
// away from the viewer, which is the same depth order here.
Mat4 Projection(const ViewCamera& cam, float aspect) {
  const float n = std::max(cam.nearClip, 1e-3f), f = std::max(cam.farClip, n + 1e-3f);
  Mat4 m{};
  if (cam.orthographic) {
    float h = std::max(cam.orthographicSize, 1e-4f);
    m[0] = 1 / (h * aspect);
    m[5] = 1 / h;
    m[10] = 2 / (f - n);
    m[14] = -(f + n) / (f - n);
    m[15] = 1;
  } else {
    float h = std::tan(cam.fieldOfView * engine::kDeg2Rad * 0.5f);
    m[0] = 1 / (h * aspect);
    m[5] = 1 / h;
    m[10] = (f + n) / (f - n);
    m[11] = 1;
    m[14] = -2 * f * n / (f - n);
  }
  return m;
}

}  // namespace sdlfront
