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
//
// The ad layer (`AdsPlugin`, kept across scene loads) owns the run's
// pacing, so it counts across scenes and a new run (a new engine, the next
// script of a test run) starts from the deployment's values again.
#pragma once
#include <string>

class FullScreenAdPacing {
 public:
  double minIntervalSeconds = 0;
  double startDelaySeconds = 0;

  // The deployment's values, from the ad settings file; ignored once a
  // scene's stand-in has set the pacing for the run.
  void FromSettings(double interval, double startDelay);
  // A test or developer scene's pacing for the rest of the run (scene
  // scripts about levels play without the start delay).
  void SetForRun(double interval, double startDelay);

  // Why an interstitial requested at `now` (real seconds since the run
  // started) must be held back, or empty when it may show.
  std::string HoldBackReason(double now) const;
  // A full-screen ad opened at `now`.
  void Shown(double now);

 private:
  bool setForRun_ = false;
  bool shownOnce_ = false;
  double lastShown_ = 0;
};
