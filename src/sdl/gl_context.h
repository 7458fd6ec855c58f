// The GL context the front end asks SDL for: OpenGL ES 3.0 with SDL's
// GLES2 renderer on top, so SDL draws the UI and the world is drawn with
// GL in the same context (see docs/rendering.md).
#pragma once
#include <SDL.h>

#include <string>

namespace sdlfront {

// GL through EGL rather than GLX on X11, for the video subsystem started
// next (SDL reads it when the video driver starts). A GLX context that a
// broken driver cannot make is an X protocol error, which Xlib's default
// handler answers by ending the process; EGL reports it as a failure the
// window falls back from.
void PreferEgl();
// Sets the GL attributes and the render driver hint for the next window.
void RequestGlContext();
// SDL's GLES2 renderer on `window` (made with SDL_WINDOW_OPENGL), checked
// to run on OpenGL ES 3; null and `why` when it cannot be had.
SDL_Renderer* CreateGlRenderer(SDL_Window* window, std::string* why, bool vsync = false);
// Makes the GL context of a renderer made by CreateGlRenderer current
// (another one may have been made or deleted since); false for others.
bool MakeRendererContextCurrent(SDL_Renderer* renderer);

}  // namespace sdlfront
