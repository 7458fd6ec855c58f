#include "sdl/gl_context.h"

#include <GLES3/gl3.h>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#include <link.h>
#endif

#include <cstdio>
#include <cstring>

namespace sdlfront {

namespace {

constexpr const char* kContextKey = "doctor.glcontext";

// Mesa's driver libraries stay loaded once a context was made: the next
// context starts faster, and the leak checker can still name them at exit
// (Mesa keeps some allocations for the life of the process).
void PinGlDrivers() {
#ifndef __EMSCRIPTEN__  // a page has no driver libraries
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const char* name = info->dlpi_name;
        if (name && *name &&
            (std::strstr(name, "_dri") || std::strstr(name, "gallium") || std::strstr(name, "LLVM") ||
             std::strstr(name, "mesa") || std::strstr(name, "glapi"))) {
          // The handle is kept on purpose: RTLD_NODELETE pins the library.
          (void)dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
#endif
}

}  // namespace

// Allocations Mesa keeps for the life of the process are not ours to free.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:libglapi\n";
}

void PreferEgl() { SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1"); }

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
    // The renderer has just made its context and made it current.
    SDL_SetWindowData(window, kContextKey, SDL_GL_GetCurrentContext());
    PinGlDrivers();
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

bool MakeRendererContextCurrent(SDL_Renderer* renderer) {
  SDL_Window* window = renderer ? SDL_RenderGetWindow(renderer) : nullptr;
  void* context = window ? SDL_GetWindowData(window, kContextKey) : nullptr;
  if (!context) return false;
  return SDL_GL_GetCurrentContext() == context || SDL_GL_MakeCurrent(window, context) == 0;
}

}  // namespace sdlfront
