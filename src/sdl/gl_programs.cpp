#include "sdl/gl_programs.h"

namespace sdlfront {

// Lambert light and fog per corner (a fog colour's alpha below 1 caps how
// far it covers a surface: water that tints what is far instead of hiding
// it): flat faces carry their face's normal
// at every corner, so they shade exactly as per pixel, and llvmpipe's
// fragment work stays one colour lookup.
// A textured draw (TEXTURED defined) keeps the light and the fog apart,
// so the texture's colour is lit and then fogged like the corner colour.
// Only two-sided meshes (TWO_SIDED defined) carry a second colour for
// their back faces: every value passed on is set up per triangle and
// interpolated per pixel, which is most of llvmpipe's work.
const char* const kWorldVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
// Each drawn copy's own: the rows of its view-model matrix, the columns
// of its normal matrix (into the world), its colour, its material's tiling.
layout(location = 4) in vec4 iViewModel0;
layout(location = 5) in vec4 iViewModel1;
layout(location = 6) in vec4 iViewModel2;
layout(location = 7) in vec3 iNormal0;
layout(location = 8) in vec3 iNormal1;
layout(location = 9) in vec3 iNormal2;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iUvTransform;  // scale, offset
uniform mat4 uProjection;
uniform vec3 uToLight;
uniform vec3 uLight;
uniform vec3 uAmbient;
uniform vec4 uFog;  // rgb, density (0: no fog)
uniform float uFogMost;  // the most of the fog's colour a far surface takes (the fog colour's alpha)
out vec4 vFront;
#ifdef TWO_SIDED
out vec4 vBack;  // what the back face shows
#endif
#ifdef TEXTURED
out vec2 vUv;
out float vClear;  // how much of the surface shows through the fog
#endif
vec3 Lit(vec3 base, vec3 n) { return base * min(vec3(1.0), uAmbient + uLight * max(0.0, dot(n, uToLight))); }
vec3 Shade(vec3 base, vec3 n, float fog) {
  return mix(uFog.rgb, Lit(base, n), max(fog, 1.0 - uFogMost));
}
void main() {
  vec4 p = vec4(aPosition, 1.0);
  vec4 v = vec4(dot(iViewModel0, p), dot(iViewModel1, p), dot(iViewModel2, p), 1.0);
  vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
  vec4 base = iColor * aColor;
  float fog = uFog.a > 0.0 ? clamp(exp(-uFog.a * length(v.xyz)), 0.0, 1.0) : 1.0;
#ifdef TEXTURED
  vUv = aUv * iUvTransform.xy + iUvTransform.zw;
  vClear = max(fog, 1.0 - uFogMost);
  vFront = vec4(Lit(base.rgb, n), base.a);
#ifdef TWO_SIDED
  vBack = vec4(Lit(base.rgb, -n), base.a);
#endif
#else
  vFront = vec4(Shade(base.rgb, n, fog), base.a);
#ifdef TWO_SIDED
  vBack = vec4(Shade(base.rgb, -n, fog), base.a);
#endif
#endif
  gl_Position = uProjection * v;
}
)";

const char* const kWorldFragment = R"(
precision mediump float;
in vec4 vFront;
#ifdef TWO_SIDED
in vec4 vBack;
#define LIT (gl_FrontFacing ? vFront : vBack)
#else
#define LIT vFront
#endif
out vec4 outColor;
#ifdef TEXTURED
in vec2 vUv;
in float vClear;
uniform sampler2D uTexture;
uniform highp vec4 uFog;  // as the vertex shader sees it
void main() {
  vec4 c = LIT * texture(uTexture, vUv);
  outColor = vec4(mix(uFog.rgb, c.rgb, vClear), c.a);
}
#else
void main() { outColor = LIT; }
#endif
)";

const char* const kSkyVertex = R"(
layout(location = 0) in vec2 aCorner;
out float vHeight;
void main() {
  vHeight = aCorner.y * 0.5 + 0.5;
  gl_Position = vec4(aCorner, 0.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
precision highp float;
in float vHeight;
uniform vec4 uBottom;
uniform vec4 uTop;
out vec4 outColor;
void main() { outColor = vec4(mix(uBottom.rgb, uTop.rgb, vHeight), 1.0); }
)";

namespace {

GLuint Compile(GLenum kind, const char* source, const char* defines, std::string* why) {
  GLuint s = glCreateShader(kind);
  const char* parts[] = {"#version 300 es\n", defines ? defines : "", source};
  glShaderSource(s, 3, parts, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {0};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    if (why) *why = std::string("shader does not compile: ") + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GLuint LinkProgram(const char* vs, const char* fs, std::string* why, const char* defines) {
  GLuint v = Compile(GL_VERTEX_SHADER, vs, defines, why);
  if (!v) return 0;
  GLuint f = Compile(GL_FRAGMENT_SHADER, fs, defines, why);
  if (!f) {
    glDeleteShader(v);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[512] = {0};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    if (why) *why = std::string("shaders do not link: ") + log;
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

}  // namespace sdlfront
