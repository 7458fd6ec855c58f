/*
 * Holds back an interstitial while the start delay or the interval runs; the interval is measured
 * from the last time passed to Shown.
 */
#include "ads/full_screen_ad_pacing.h"

#include <cmath>

namespace {

std::string Seconds(double s) { return std::to_string(static_cast<long long>(std::floor(s))) + " s"; }

}  // namespace

std::string FullScreenAdPacing::HoldBackReason(double now) const {
  if (startDelaySeconds > 0 && now < startDelaySeconds)
    return "no full-screen ad in the first " + Seconds(startDelaySeconds) + " of play";
  // With an interval of 60 and an ad at 100, a request at 159 waits and one at 160 passes.
  if (minIntervalSeconds > 0 && shownOnce_ && now - lastShown_ < minIntervalSeconds)
    return Seconds(now - lastShown_) + " since the last one, at most one every " + Seconds(minIntervalSeconds);
  return {};
}

void FullScreenAdPacing::Shown(double now) {
  shownOnce_ = true;
  lastShown_ = now;
}

void FullScreenAdPacing::FromSettings(double interval, double startDelay) {
  // Keeps settings read later from replacing the scene's override.
  if (setForRun_) return;
  minIntervalSeconds = interval;
  startDelaySeconds = startDelay;
}

void FullScreenAdPacing::SetForRun(double interval, double startDelay) {
  minIntervalSeconds = interval;
  startDelaySeconds = startDelay;
  setForRun_ = true;
}
