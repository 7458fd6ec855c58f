/*
 * Turns a normalised line into a clip: the line's key names both the asset and the files to look
 * for, and the first file that decodes is registered, so later calls find it without touching the
 * disk.
 */
#include "menus/speech_clips.h"

#include <filesystem>
#include <memory>

#include "menus/speech_key.h"
#include "platform/assets/asset_db.h"
#include "platform/audio/wav_file.h"

namespace speech {

std::vector<std::string> ClipFolders(const engine::Engine& e) {
  std::vector<std::string> out;
  if (!e.Options().assetsDir.empty()) out.push_back(e.Options().assetsDir + "/speech");
#ifdef DOCTOR_SPEECH_DIR
  out.emplace_back(DOCTOR_SPEECH_DIR);
#endif
  return out;
}

engine::AudioClip* FindClip(engine::Engine& e, const std::string& line, std::string& why) {
  // A failed search leaves no asset behind, so the next call for the same line searches the
  // folders again.
  const std::string name = "speech:" + LineKey(line);
  if (auto* known = e.Assets().Find<engine::AudioClip>(name)) return known;
  // A clip is a WAV file, or Ogg Vorbis where the download is smaller.
  const std::string wav = ClipFileName(line);
  const std::string ogg = LineKey(line) + ".ogg";
  std::string broken;
  // Folder order outranks format: an Ogg file in the first folder wins over a WAV file in the
  // second.
  for (const std::string& folder : ClipFolders(e)) {
    for (const std::string* file : {&wav, &ogg}) {
      const std::string path = folder + "/" + *file;
      std::error_code ec;
      if (!std::filesystem::is_regular_file(path, ec)) continue;
      std::vector<float> samples;
      std::string reason;
      const bool read = file == &wav ? engine::ReadWavFile(path, samples, reason)
                                     : engine::AudioClip::DecodeFile(path, samples, reason);
      auto clip = std::make_unique<engine::AudioClip>();
      if (!read || !clip->SetSamples(std::move(samples))) {
        // Keeps the first broken file's reason and goes on, since a later candidate may still
        // load.
        if (broken.empty()) broken = reason.empty() ? path + ": no samples" : reason;
        continue;
      }
      clip->SetName(name);
      clip->file = path;
      return static_cast<engine::AudioClip*>(e.Assets().Add(std::move(clip)));
    }
  }
  why = broken.empty() ? "no " + wav + " in the speech folders" : broken;
  return nullptr;
}

}  // namespace speech
