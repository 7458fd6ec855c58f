/*
 * Ties an ad's life to the sandbox that was current when it was made. The sandbox knows the ad by
 * id, and both Destroy and the sandbox's own end cut the link.
 */
#include "platform/ads/ad_object.h"

#include "platform/ads/ads_sandbox.h"

namespace engine {

AdObject::AdObject(AdFormat format, std::string adUnitId)
    : format_(format), adUnitId_(std::move(adUnitId)), sandbox_(AdsSandbox::Current()) {
  if (sandbox_) id_ = sandbox_->Register(this);
}

AdObject::~AdObject() { Destroy(); }

void AdObject::LoadAd(const AdRequest& request) {
  if (destroyed_ || !sandbox_ || loading_) return;
  loading_ = true;
  // A reload withdraws the ad already held until the new load finishes.
  loaded_ = false;
  dueFrame_ = sandbox_->StartLoad(*this, request);
}

void AdObject::FinishLoad(bool ok, const std::string& message) {
  loading_ = false;
  loaded_ = ok;
  OnLoadFinished(ok, message);
}

void AdObject::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  loading_ = loaded_ = false;
  // Expires the pointers from Alive(), which stops an event that is part-way through its handlers.
  life_.reset();
  if (sandbox_) sandbox_->Unregister(id_);
  sandbox_ = nullptr;
}

void AdObject::Post(std::function<void()> deliver) {
  if (sandbox_) sandbox_->Post(id_, std::move(deliver));
}

}  // namespace engine
