#include "sdl/gl_context.h"

#include <GLES3/gl3.h>

#include <cstdio>

namespace sdlfront {

void RequestGlContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  // The world has its own depth buffer in its framebuffer object.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

SDL_Renderer* CreateGlRenderer(SDL_Window* window, std::string* why, bool vsync) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  if (!r) {
    if (why) *why = std::string("no OpenGL ES renderer (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r, &info);
  const char* version = nullptr;
  if (info.name && SDL_strcmp(info.name, "opengles2") == 0) {
    SDL_RenderFlush(r);  // makes its context current
    version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  }
  int major = 0;
  if (!version || std::sscanf(version, "OpenGL ES %d", &major) != 1 || major < 3) {
    if (why) *why = std::string("OpenGL ES 3 is needed, got ") + (version ? version : info.name ? info.name : "none");
    SDL_DestroyRenderer(r);
    return nullptr;
  }
  return r;
}

}  // namespace sdlfront
