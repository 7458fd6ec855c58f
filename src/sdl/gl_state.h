// The GL state SDL's GLES2 renderer keeps in its cache (program, buffers,
// the texture on unit 0, framebuffers, viewport, blend, depth, culling),
// saved on construction and put back on destruction, so SDL's cache stays
// true after the world was drawn with GL in between.
//
// It reads only what a GL client answers by itself. In a browser every
// other query (the scissor box, the clear colour, the blend factors) waits
// for the GPU process to finish all the work sent before it: one such read
// a frame cost the page most of its frame. The rest is known instead:
// SDL's renderer here blends only as SDL_BLENDMODE_BLEND (or not at all)
// and never sets the face winding or the depth mask, so those go back to
// its values; the world clears with glClearBuffer* and leaves the clear
// colour alone; the scissor box SDL is told to send again
// (ResendClipRect), as it sets its clip rectangle.
#pragma once
#include <GLES3/gl3.h>
#include <SDL.h>

#include <array>

namespace sdlfront {

class GlSavedState {
 public:
  GlSavedState() {
    glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture_);
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture0_);
    glActiveTexture(GLenum(activeTexture_));
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpackAlignment_);
    glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer_);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray_);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawFramebuffer_);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer_);
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &renderbuffer_);
    glGetIntegerv(GL_VIEWPORT, viewport_.data());
    scissorOn_ = glIsEnabled(GL_SCISSOR_TEST);
    blendOn_ = glIsEnabled(GL_BLEND);
    depthOn_ = glIsEnabled(GL_DEPTH_TEST);
    cullOn_ = glIsEnabled(GL_CULL_FACE);
  }
  ~GlSavedState() {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, GLuint(texture0_));
    glActiveTexture(GLenum(activeTexture_));
    glPixelStorei(GL_UNPACK_ALIGNMENT, unpackAlignment_);
    glUseProgram(GLuint(program_));
    glBindVertexArray(GLuint(vertexArray_));
    glBindBuffer(GL_ARRAY_BUFFER, GLuint(arrayBuffer_));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(drawFramebuffer_));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(readFramebuffer_));
    glBindRenderbuffer(GL_RENDERBUFFER, GLuint(renderbuffer_));
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
    glFrontFace(GL_CCW);
    glDepthMask(GL_TRUE);
    Set(GL_SCISSOR_TEST, scissorOn_);
    Set(GL_BLEND, blendOn_);
    Set(GL_DEPTH_TEST, depthOn_);
    Set(GL_CULL_FACE, cullOn_);
  }
  GlSavedState(const GlSavedState&) = delete;
  GlSavedState& operator=(const GlSavedState&) = delete;

  // The draw target found at construction, which GlWorld::Draw needs again after binding its own
  // framebuffer.
  GLuint DrawFramebuffer() const { return GLuint(drawFramebuffer_); }

 private:
  static void Set(GLenum cap, GLboolean on) { on ? glEnable(cap) : glDisable(cap); }
  GLint program_ = 0, arrayBuffer_ = 0, vertexArray_ = 0, drawFramebuffer_ = 0, readFramebuffer_ = 0, renderbuffer_ = 0,
        activeTexture_ = GL_TEXTURE0, texture0_ = 0, unpackAlignment_ = 4;
  std::array<GLint, 4> viewport_{};
  GLboolean scissorOn_ = GL_FALSE, blendOn_ = GL_FALSE, depthOn_ = GL_FALSE, cullOn_ = GL_FALSE;
};

// Makes SDL send its clip rectangle (the scissor box) again before its
// next drawing: SDL sends state only when it differs from what it last
// sent, so the clip goes to another rectangle and back.
inline void ResendClipRect(SDL_Renderer* renderer) {
  SDL_Rect clip{};
  const bool on = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
  SDL_RenderGetClipRect(renderer, &clip);
  const SDL_Rect other{0, 0, clip.w == 1 ? 2 : 1, 1};
  SDL_RenderSetClipRect(renderer, &other);
  SDL_RenderSetClipRect(renderer, on ? &clip : nullptr);
}

}  // namespace sdlfront
