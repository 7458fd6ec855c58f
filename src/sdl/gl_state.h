// The GL state SDL's GLES2 renderer keeps in its cache (program, buffers,
// the texture on unit 0, framebuffers, viewport, scissor, blend, depth,
// culling, clear colour), saved on construction and put back on destruction, so SDL's cache stays
// true after the world was drawn with GL in between.
#pragma once
#include <GLES3/gl3.h>

#include <array>

namespace sdlfront {

// Works as a scope guard: the constructor reads the current context's state and the destructor
// writes it back. Both must run with the same context current, so GlWorld makes the renderer's
// context current before it declares one, and the state comes back on each way out of the scope.
class GlSavedState {
 public:
  GlSavedState() {
    glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture_);
    // A texture binding belongs to a unit, so unit 0 has to be active for the query; the unit that
    // was active is then chosen again.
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
    glGetIntegerv(GL_SCISSOR_BOX, scissor_.data());
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor_.data());
    // Kept in the argument order of glBlendFuncSeparate: source and destination for colour, then
    // for alpha.
    glGetIntegerv(GL_BLEND_SRC_RGB, &blend_[0]);
    glGetIntegerv(GL_BLEND_DST_RGB, &blend_[1]);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &blend_[2]);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &blend_[3]);
    glGetIntegerv(GL_BLEND_EQUATION_RGB, &equation_[0]);
    glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &equation_[1]);
    glGetIntegerv(GL_FRONT_FACE, &frontFace_);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask_);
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
    // The element buffer binding and the attribute pointers are part of the vertex array, so they
    // return with it and need no fields here.
    glBindVertexArray(GLuint(vertexArray_));
    glBindBuffer(GL_ARRAY_BUFFER, GLuint(arrayBuffer_));
    // Bound separately because GL_FRAMEBUFFER would set both targets to one framebuffer.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(drawFramebuffer_));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(readFramebuffer_));
    glBindRenderbuffer(GL_RENDERBUFFER, GLuint(renderbuffer_));
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    glScissor(scissor_[0], scissor_[1], scissor_[2], scissor_[3]);
    glClearColor(clearColor_[0], clearColor_[1], clearColor_[2], clearColor_[3]);
    glBlendFuncSeparate(GLenum(blend_[0]), GLenum(blend_[1]), GLenum(blend_[2]), GLenum(blend_[3]));
    glBlendEquationSeparate(GLenum(equation_[0]), GLenum(equation_[1]));
    glFrontFace(GLenum(frontFace_));
    glDepthMask(depthMask_);
    Set(GL_SCISSOR_TEST, scissorOn_);
    Set(GL_BLEND, blendOn_);
    Set(GL_DEPTH_TEST, depthOn_);
    Set(GL_CULL_FACE, cullOn_);
  }
  // A copy would put the same state back a second time, at a later moment.
  GlSavedState(const GlSavedState&) = delete;
  GlSavedState& operator=(const GlSavedState&) = delete;

  // The draw target found at construction, which GlWorld::Draw needs again after binding its own
  // framebuffer.
  GLuint DrawFramebuffer() const { return GLuint(drawFramebuffer_); }

 private:
  static void Set(GLenum cap, GLboolean on) { on ? glEnable(cap) : glDisable(cap); }
  // GLint because glGetIntegerv writes them; the destructor casts them back to names and enums.
  GLint program_ = 0, arrayBuffer_ = 0, vertexArray_ = 0, drawFramebuffer_ = 0, readFramebuffer_ = 0, renderbuffer_ = 0,
        frontFace_ = GL_CCW, activeTexture_ = GL_TEXTURE0, texture0_ = 0, unpackAlignment_ = 4;
  std::array<GLint, 4> viewport_{}, scissor_{}, blend_{};
  std::array<GLint, 2> equation_{};
  std::array<GLfloat, 4> clearColor_{};
  GLboolean depthMask_ = GL_TRUE, scissorOn_ = GL_FALSE, blendOn_ = GL_FALSE, depthOn_ = GL_FALSE, cullOn_ = GL_FALSE;
};

}  // namespace sdlfront
