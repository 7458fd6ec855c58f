// The GL world's shader programs (GLSL ES 3.00): the lit, fogged world
// and the gradient sky, and how they are compiled and linked.
#pragma once
#include <GLES3/gl3.h>

#include <string>

namespace sdlfront {

// Attributes: 0 position, 1 normal, 2 colour, 3 texture coordinate (read
// only with "#define TEXTURED", which samples uTexture; "#define
// TWO_SIDED" lights back faces too); per instance 4-6
// the view-model matrix's rows, 7-9 the normal matrix's columns, 10 the
// colour, 11 the texture's scale and offset. Sources come
// without their "#version" line: LinkProgram puts it first.
extern const char* const kWorldVertex;
extern const char* const kWorldFragment;
// Attribute 0: the corner in clip space.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

// The linked program, or 0 and `why`; `defines` go right after the
// version line of both shaders.
GLuint LinkProgram(const char* vertexSource, const char* fragmentSource, std::string* why,
                   const char* defines = nullptr);

}  // namespace sdlfront
