// The browser build's node runner (`doctor` under node) decodes recorded
// sounds as the page does: the spoken lines are Ogg Vorbis there, and a
// level script plays the same lines, with the same lengths, on both. Only
// the browser build compiles it (cmake/web_targets.cmake).
#ifdef __EMSCRIPTEN__
#include "platform/audio/audio_clip.h"
#include "sdl/audio_output.h"

namespace {
[[maybe_unused]] const bool kDecoderInstalled = [] {
  engine::AudioClip::SetFileDecoder(&sdlfront::DecodeOggVorbis);
  return true;
}();
}  // namespace
#endif
