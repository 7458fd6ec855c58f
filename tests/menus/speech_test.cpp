// Spoken lines: the build's clips are found by the line's key, a label is
// read aloud when it appears or changes, the speaker button reads it
// again, one voice speaks at a time and the music steps back meanwhile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/register.h"
#include "menus/sound_settings.h"
#include "menus/speech_clips.h"
#include "menus/speech_key.h"
#include "menus/spoken_line.h"
#include "platform/audio/audio_system.h"
#include "platform/scenario/scenario.h"
#include "support/fixture.h"

using namespace engine;

namespace {

constexpr const char* kFirstMessage = "Hello doctor! Scrape the yellow plaque off the teeth.";

// Normalising trims the ends, turns each run of spaces, tabs and line breaks into one space, and
// drops markup tags. In the first case the space, newline and space after "Done." become a single
// space. The "<3" case shows that a lone "<" is kept as text.
TEST(SpeechKey, ALineIsKeyedAsItIsHeard) {
  struct Case {
    const char* text;
    const char* heard;
  } cases[] = {
      {"  Well Done. \n cavity is out now.", "Well Done. cavity is out now."},
      {"<color=green>Test Completed</color>", "Test Completed"},
      {"a <3 and <b>bold</b>", "a <3 and bold"},
      {"tabs\tand\r\nbreaks ", "tabs and breaks"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(speech::NormaliseLine(c.text), c.heard) << c.text;
  // Dots and spaces alone give nothing to say, while a single digit is enough.
  EXPECT_FALSE(speech::IsSpeakable(" ... "));
  EXPECT_TRUE(speech::IsSpeakable("7"));
  // The build's tool computes the same key (tools/speech_clips.py).
  EXPECT_EQ(speech::LineKey(kFirstMessage), "aee0143057889d1a");
  // Punctuation is part of the key, so lines that differ only in their last mark need separate
  // clips.
  EXPECT_NE(speech::LineKey("Hello doctor!"), speech::LineKey("Hello doctor?"));
}

TEST(SpeechKey, EveryLineTheBuildRenderedHasItsClipUnderItsKey) {
  EngineOptions o;
  o.memorySettings = true;
  o.assetsDir = testing_support::SourceDir() + "/assets";
  o.echoLog = false;
  Engine e(o);
  std::string manifest;
  // The loop does not stop at a match, so if several folders hold a manifest the last one is used.
  for (const std::string& folder : speech::ClipFolders(e))
    if (std::filesystem::exists(folder + "/manifest.tsv")) manifest = folder + "/manifest.tsv";
  ASSERT_FALSE(manifest.empty()) << "the build renders the spoken lines (target speech_clips)";
  std::ifstream in(manifest);
  std::string row;
  int lines = 0;
  bool first = false;
  while (std::getline(in, row)) {
    // Empty rows and rows starting with "#" carry no line. Every other row must be a key, a tab
    // and the text; the split is at the first tab, so a later tab would stay in the text.
    if (row.empty() || row[0] == '#') continue;
    const size_t tab = row.find('\t');
    ASSERT_NE(tab, std::string::npos) << row;
    const std::string key = row.substr(0, tab), line = row.substr(tab + 1);
    EXPECT_EQ(speech::LineKey(line), key) << line;
    // The clip is looked for beside the manifest that lists it, not in the other clip folders.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(manifest).parent_path() / (key + ".wav"))) << line;
    first |= line == kFirstMessage;
    ++lines;
  }
  EXPECT_GT(lines, 20);
  EXPECT_TRUE(first) << "the clinic's first message is among the lines";
}

// Returns the first sound on the bus, or null if there is none. The pointer leads into `mix`, so
// the caller must keep the mix in a named variable for as long as it uses the result.
const PlayingSound* OnBus(const AudioMix& mix, AudioBus bus) {
  for (const auto& s : mix.sounds)
    if (s.bus == bus) return &s;
  return nullptr;
}
int CountOnBus(const AudioMix& mix, AudioBus bus) {
  int n = 0;
  for (const auto& s : mix.sounds) n += s.bus == bus;
  return n;
}
float Gain(const AudioMix& mix, AudioBus bus) { return mix.busGain[size_t(BusIndex(bus))]; }

// The runner is a member, so the engine that Run returns stays usable for the rest of the test,
// which goes on to advance it and inspect its sounds.
struct ScreenSpeech : ::testing::Test {
  static ScenarioOptions Options() {
    ScenarioOptions o;
    o.assetsDir = testing_support::SourceDir() + "/assets";
    return o;
  }
  ScenarioRunner runner{Options()};
  // Script failures are added to the test without ending it, and the last engine is returned in
  // either case. It may be null, so callers assert on it first.
  Engine* Run(const std::string& script) {
    ScenarioResult r = runner.RunText(script, "speech.scn");
    for (const auto& f : r.failures) ADD_FAILURE() << f;
    return runner.LastEngine();
  }
  static AudioSource& Voice(Engine& e) { return e.FindByPath("/Canvas/ObjectivePanel/Text")->Require<AudioSource>(); }
};

TEST_F(ScreenSpeech, TheFirstMessageIsSpokenAndTheMusicStepsBackUntilItEnds) {
  Engine* e = Run(std::string("load Hospital\nframes 10\nexpect text /Canvas/ObjectivePanel/Text \"") + kFirstMessage +
                  "\"\nexpect nolog \"stays silent\"\n");
  ASSERT_NE(e, nullptr);
  AudioSystem& audio = *e->GetSystem<AudioSystem>();
  const AudioMix mix = audio.Snapshot();
  ASSERT_EQ(CountOnBus(mix, AudioBus::Speech), 1);
  const PlayingSound& voice = *OnBus(mix, AudioBus::Speech);
  EXPECT_EQ(voice.clip->Name(), "speech:" + speech::LineKey(kFirstMessage));
  EXPECT_GT(voice.samples->size(), size_t(AudioClip::kSampleRate)) << "a sentence lasts more than a second";
  ASSERT_NE(OnBus(mix, AudioBus::Music), nullptr) << "the clinic's music plays on the music bus";
  // The source's volume and the bus gain are separate values: ducking lowers only the gain, which
  // is why the source still reads 0.35 here.
  EXPECT_FLOAT_EQ(OnBus(mix, AudioBus::Music)->volume, 0.35f) << "the music source keeps the volume it was given";
  EXPECT_FLOAT_EQ(Gain(mix, AudioBus::Music), SoundSettings::kDuckedMusic);
  EXPECT_FLOAT_EQ(Gain(mix, AudioBus::Speech), 1.0f);
  // Once the line is over the music comes back.
  e->Advance(voice.clip->Length() + 0.2);
  const AudioMix later = audio.Snapshot();
  EXPECT_EQ(OnBus(later, AudioBus::Speech), nullptr);
  EXPECT_FLOAT_EQ(Gain(later, AudioBus::Music), 1.0f);
  EXPECT_EQ(Voice(*e).PlayCount(), 1u) << "the line is spoken once while it stays the same";
}

TEST_F(ScreenSpeech, ATapOnTheSpeakerReadsTheLineAgainFromItsStart) {
  Engine* e =
      Run("load Hospital\nframes 60\nclick /Canvas/ObjectivePanel/SpeakerButton\nframes 1\n"
          "expect active /Canvas/ObjectivePanel true\n");
  ASSERT_NE(e, nullptr);
  AudioSource& voice = Voice(*e);
  // The label's appearance is the first play and the tap on the speaker is the second.
  EXPECT_EQ(voice.PlayCount(), 2u);
  EXPECT_TRUE(voice.IsPlaying());
  EXPECT_LT(voice.PlaybackTime(), 0.2f) << "from the start again";
  EXPECT_EQ(CountOnBus(e->GetSystem<AudioSystem>()->Snapshot(), AudioBus::Speech), 1) << "one voice at a time";
}

TEST_F(ScreenSpeech, TheFirstLevelsObjectiveIsSpokenOnTheHud) {
  Engine* e = Run("load Gameplay\nframes 10\nexpect active /Canvas/Objective true\nexpect nolog \"stays silent\"\n");
  ASSERT_NE(e, nullptr);
  SceneObject* label = e->FindByPath("/Canvas/Objective/Box/Text");
  ASSERT_NE(label, nullptr);
  // The expected clip is worked out from whatever the label shows, so the test does not depend on
  // the wording of the level's objective.
  const std::string line = speech::NormaliseLine(label->Require<Text>().text);
  ASSERT_TRUE(speech::IsSpeakable(line));
  const AudioMix mix = e->GetSystem<AudioSystem>()->Snapshot();
  ASSERT_NE(OnBus(mix, AudioBus::Speech), nullptr);
  EXPECT_EQ(OnBus(mix, AudioBus::Speech)->clip->Name(), "speech:" + speech::LineKey(line));
}

struct Spoken : testing_support::EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    game::RegisterGameTypes();
  }
  // Two labels with their voices; "Yes" and "No" are lines the build renders.
  void Load(const char* first, const char* second, bool secondShown = false) {
    // A has no AudioSource, so SpokenLine has to supply one, while B brings its own on the speech
    // bus. B starts inactive unless `secondShown` is set. The texts are pasted into the JSON
    // unescaped, so they must not contain quotes or backslashes.
    ASSERT_TRUE(LoadSceneText(std::string(R"({"name": "T", "objects": [
      {"name": "A", "components": [{"type": "Text", "text": ")") +
                              first + R"("}, {"type": "SpokenLine"}]},
      {"name": "B", "active": )" +
                              (secondShown ? "true" : "false") + R"(, "components": [{"type": "Text", "text": ")" +
                              second +
                              R"("}, {"type": "AudioSource", "bus": "speech", "playOnAwake": false},
        {"type": "SpokenLine"}]}]})"));
  }
  AudioSource* VoiceOf(const std::string& path) { return At(path).GetComponent<AudioSource>(); }
  // Gives the clip name of the first sound on the speech bus, or an empty string in silence. The
  // mix is held in a local because `s` points into it.
  std::string Speaking() {
    const AudioMix mix = E().GetSystem<AudioSystem>()->Snapshot();
    const PlayingSound* s = OnBus(mix, AudioBus::Speech);
    return s ? s->clip->Name() : "";
  }
  static std::string Clip(const char* line) { return "speech:" + speech::LineKey(line); }
};

TEST_F(Spoken, ALabelSpeaksWhenItAppearsAndWhenItsTextChanges) {
  Load("Yes", "No");
  Frames(2);
  ASSERT_NE(VoiceOf("/A"), nullptr) << "a label without a voice gets one";
  EXPECT_EQ(VoiceOf("/A")->bus, AudioBus::Speech);
  EXPECT_EQ(Speaking(), Clip("Yes"));
  At("/A").Require<Text>().SetText("No");
  Frames(1);
  EXPECT_EQ(Speaking(), Clip("No"));
  // One play for appearing with "Yes" and one for the change to "No".
  EXPECT_EQ(VoiceOf("/A")->PlayCount(), 2u);
  // Hidden, it falls silent; shown again, it speaks again.
  At("/A").SetActive(false);
  Frames(1);
  EXPECT_EQ(Speaking(), "");
  At("/A").SetActive(true);
  Frames(1);
  EXPECT_EQ(Speaking(), Clip("No"));
  // Showing the label again adds a third play although its text is still "No".
  EXPECT_EQ(VoiceOf("/A")->PlayCount(), 3u);
  // Markup or spacing alone is not a new line.
  At("/A").Require<Text>().SetText(" <b>No</b> ");
  Frames(1);
  // " <b>No</b> " normalises to "No", the line already spoken, so the count stays at 3.
  EXPECT_EQ(VoiceOf("/A")->PlayCount(), 3u);
  EXPECT_EQ(Errors(), 0u) << LastError();
}

// A is speaking "Yes" when B is switched on. The two labels have separate AudioSources, so B's
// start has to stop a source that is not its own.
TEST_F(Spoken, ANewLineStopsTheOneBefore) {
  Load("Yes", "No");
  Frames(2);
  At("/B").SetActive(true);
  Frames(1);
  EXPECT_FALSE(VoiceOf("/A")->IsPlaying());
  EXPECT_TRUE(VoiceOf("/B")->IsPlaying());
  EXPECT_EQ(Speaking(), Clip("No"));
}

TEST_F(Spoken, ALineWithoutAClipStaysSilentWithOneInformationLine) {
  Load("Nobody ever recorded this line", "No");
  Frames(3);
  // Asks for the missing clip a second time; the log must still hold one entry for the line, not
  // one per attempt.
  At("/A").Require<SpokenLine>().Replay();
  Frames(2);
  EXPECT_EQ(Speaking(), "");
  EXPECT_EQ(LogCount("stays silent"), 1u);
  // Matches the same single entry again, this time with the quoted line and the start of the
  // reason.
  EXPECT_EQ(LogCount("\"Nobody ever recorded this line\" stays silent: no "), 1u);
  EXPECT_EQ(Errors(), 0u) << LastError();
}

TEST_F(Spoken, WithSpeechSwitchedOffNothingIsSpokenAndTheMusicStays) {
  // Set before the scene loads, so speech is already muted when label A first appears.
  E().Settings().SetInt(SoundSettings::kSpeechMuted, 1);
  Load("Yes", "No");
  Frames(2);
  EXPECT_EQ(Speaking(), "");
  const AudioMix mix = E().GetSystem<AudioSystem>()->Snapshot();
  // A muted line must not duck the music either, or the music would drop for a voice nobody hears.
  EXPECT_FLOAT_EQ(Gain(mix, AudioBus::Music), 1.0f);
  EXPECT_FLOAT_EQ(Gain(mix, AudioBus::Speech), 0.0f);
}

}  // namespace
