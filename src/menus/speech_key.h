// How a line on screen finds its recorded voice. The build renders every
// line a child must read to "<key>.wav", where the key is a hash of the
// line as it is heard: markup removed, runs of white space made one
// space, ends trimmed. tools/speech_clips.py computes the same key, so a
// changed text has a new key and gets its new clip at the next build.
#pragma once
#include <string>
#include <string_view>

namespace speech {

// The line as spoken: without <tags>, white space folded, trimmed.
std::string NormaliseLine(std::string_view text);
// Whether a normalised line has anything to say (a letter or a digit).
bool IsSpeakable(std::string_view line);
// 16 lower-case hex digits: FNV-1a (64 bit) of the normalised line's bytes.
std::string LineKey(std::string_view line);
// The clip's file name for a normalised line: LineKey + ".wav".
std::string ClipFileName(std::string_view line);

}  // namespace speech
