// Reads uncompressed WAV files (16-bit PCM, any rate, one or more
// channels) into the engine's mono samples at AudioClip::kSampleRate:
// channels averaged, linear resampling. Needs no decoder library, so the
// headless programs play such files too.
#pragma once
#include <string>
#include <vector>

namespace engine {

// False (and `why`, naming the file) when the file cannot be read, is not
// 16-bit PCM WAV, is damaged or longer than the longest clip allowed.
bool ReadWavFile(const std::string& path, std::vector<float>& samples, std::string& why);
// The same from bytes already in memory; `what` names them in `why`.
bool DecodeWav(const std::string& bytes, const std::string& what, std::vector<float>& samples, std::string& why);

}  // namespace engine
