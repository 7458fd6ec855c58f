// How often the game may cover the screen with an ad. A child's game must
// not bury play under ads: a deployment caps full-screen ads (interstitials
// and rewarded videos) to one every `minIntervalSeconds` of real time,
// counted across scenes, and shows none in the first `startDelaySeconds` of
// a run. Both are read from the ad settings file; 0 turns a rule off, and
// off is the default.
//
// Rewarded videos are chosen by a grown-up behind the parental gate, so
// they are never held back; showing one still starts the interval, so no
// interstitial follows right after it.
#pragma once
#include <string>

class FullScreenAdPacing {
 public:
  FullScreenAdPacing() = delete;

  static inline double minIntervalSeconds = 0;
  static inline double startDelaySeconds = 0;

  // The deployment's values, from the ad settings file; ignored while a
  // scene's stand-in has set the pacing for the run.
  static void FromSettings(double interval, double startDelay);
  // A test or developer scene's pacing for the rest of the run (scene
  // scripts about levels play without the start delay).
  static void SetForRun(double interval, double startDelay);
  static void ClearForRun() { setForRun_ = false; }

  // Why an interstitial requested at `now` (real seconds since the run
  // started) must be held back, or empty when it may show.
  static std::string HoldBackReason(double now);
  // A full-screen ad opened at `now`.
  static void Shown(double now);
  // A new run: nothing shown yet (the settings stay).
  static void Reset();

 private:
  static inline bool setForRun_ = false;
  static inline bool shownOnce_ = false;
  static inline double lastShown_ = 0;
};
