/*
 * Decodes sound bytes in one pass: DecodeWav checks the header, walks the chunks, keeps the layout
 * from the format chunk and, at the first data chunk, mixes, resamples and returns. ReadWavFile
 * only loads the file, up to a size limit, and passes its bytes on. Both report failure by
 * returning false with a reason in `why`.
 */
#include "platform/audio/wav_file.h"

#include <algorithm>
#include <cstdint>

#include "platform/audio/audio_clip.h"
#include "platform/loader/data_file.h"

namespace engine {

namespace {

// The bytes are read as unsigned and lowest first, so values of 0x80 and above do not sign-extend;
// the caller makes sure four bytes exist.
uint32_t U32(const std::string& b, size_t at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
         uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t U16(const std::string& b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }

}  // namespace

bool DecodeWav(const std::string& b, const std::string& what, std::vector<float>& samples, std::string& why) {
  auto fail = [&](const std::string& reason) {
    why = what + ": " + reason;
    return false;
  };
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return fail("not a WAV file");
  int channels = 0, bits = 0;
  uint32_t rate = 0;
  bool haveFormat = false;
  size_t at = 12;
  // Eight bytes must remain for a chunk header, so `body` never passes the end and b.size() - body
  // below cannot wrap.
  while (at + 8 <= b.size()) {
    const std::string id = b.substr(at, 4);
    const uint64_t size = U32(b, at + 4);
    const size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > b.size()) return fail("damaged format chunk");
      const uint16_t format = U16(b, body);
      channels = U16(b, body + 2);
      rate = U32(b, body + 4);
      bits = U16(b, body + 14);
      if (format != 1 || bits != 16) return fail("only 16-bit PCM WAV files are read");
      if (channels <= 0 || rate == 0 || rate > 192000) return fail("damaged format chunk");
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) return fail("sound data before its format");
      // A writer that streamed the file may leave the size open: take what is there.
      const size_t bytes = size_t(std::min<uint64_t>(size, b.size() - body));
      // A partial last frame is dropped: 10 bytes of stereo make 2 frames of 4 bytes.
      const size_t frames = bytes / (size_t(channels) * 2);
      if (double(frames) / rate > AudioClip::kMaxSeconds) return fail("longer than the longest clip allowed");
      std::vector<float> mono(frames);
      for (size_t f = 0; f < frames; ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c)
          sum += float(int16_t(U16(b, body + (f * size_t(channels) + size_t(c)) * 2))) / 32768.0f;
        mono[f] = sum / float(channels);
      }
      // Earlier failures leave the caller's samples as they were; from here on they are replaced.
      samples.clear();
      if (mono.empty()) return fail("no samples");
      const double step = double(rate) / AudioClip::kSampleRate;
      const size_t count = std::max<size_t>(1, size_t(double(mono.size()) / step));
      samples.reserve(count);
      for (size_t i = 0; i < count; ++i) {
        const double pos = double(i) * step;
        // With a step of 0.5, output 3 sits at 1.5, halfway between samples 1 and 2. Clamping to
        // the last sample repeats it where there is no next one.
        const size_t a = std::min(size_t(pos), mono.size() - 1);
        const size_t n = std::min(a + 1, mono.size() - 1);
        const float t = float(pos - double(a));
        samples.push_back(mono[a] * (1 - t) + mono[n] * t);
      }
      return true;
    }
    at = body + size_t(size) + (size & 1);  // chunks are padded to even sizes
  }
  return fail(haveFormat ? "no sound data" : "no format chunk");
}

bool ReadWavFile(const std::string& path, std::vector<float>& samples, std::string& why) {
  std::string bytes;
  if (DataFileResult read = ReadDataFile(path, kMaxSoundFileBytes, bytes); !read.ok()) {
    why = path + ": " + read.why;
    return false;
  }
  return DecodeWav(bytes, path, samples, why);
}

}  // namespace engine
