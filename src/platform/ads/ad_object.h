// Base of the ad objects the game owns (banner views, interstitials,
// rewarded ads). Each belongs to the ads sandbox of the engine that was
// running when it was made; loads finish there a number of frames later
// and its events are delivered from the sandbox's frame hook, never inside
// the call that caused them. Destroying it (or deleting it) drops every
// event not yet delivered. Made with no engine running, or once that
// engine is gone, it does nothing.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/ad_request.h"

namespace engine {

class AdsSandbox;

enum class AdFormat { Banner, Interstitial, Rewarded };

class AdObject {
 public:
  AdObject(AdFormat format, std::string adUnitId);
  virtual ~AdObject();
  AdObject(const AdObject&) = delete;
  AdObject& operator=(const AdObject&) = delete;

  const std::string& AdUnitId() const { return adUnitId_; }
  AdFormat Format() const { return format_; }

  // Starts a load unless one is under way.
  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return loaded_; }
  bool IsLoading() const { return loading_; }
  bool IsDestroyed() const { return destroyed_; }
  void Destroy();

 protected:
  friend class AdsSandbox;
  // The sandbox finishes a load in its frame hook.
  virtual void OnLoadFinished(bool ok, const std::string& message) = 0;
  // A tap on the ad (the sandbox's stand-in for the player's finger).
  virtual void OnClicked() {}
  // Delivered from the next frame hook, while the ad lives.
  void Post(std::function<void()> deliver);
  std::weak_ptr<void> Alive() const { return life_; }
  AdsSandbox* Sandbox() const { return sandbox_; }
  uint64_t SandboxId() const { return id_; }

  bool loaded_ = false;

 private:
  void FinishLoad(bool ok, const std::string& message);
  void Detach() {
    sandbox_ = nullptr;
    loading_ = false;
  }

  AdFormat format_;
  std::string adUnitId_;
  AdsSandbox* sandbox_ = nullptr;
  uint64_t id_ = 0;
  uint64_t dueFrame_ = 0;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  bool loading_ = false;
  bool destroyed_ = false;
};

}  // namespace engine
