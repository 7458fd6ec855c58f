/*
 * Simulates an ad network, advanced by one hook in the input phase. A request enters through
 * StartLoad, waits in pending_ until its frame and ends in the ad's FinishLoad; events wait in
 * posted_ until DeliverPosted runs them. Ads are held as raw pointers under an id, while the
 * queues and showing_ keep only the id and look it up again, because an ad can be deleted between
 * queueing and delivery. Banner changes merely set a flag, which the hook turns into the UI's
 * reserved strip.
 */
#include "platform/ads/ads_sandbox.h"

#include <algorithm>

#include "platform/ads/ad_event.h"
#include "platform/ads/banner_view.h"
#include "platform/ads/full_screen_ad.h"
#include "platform/input/input.h"
#include "platform/runtime/engine.h"
#include "platform/ui/ui_system.h"

namespace engine {

AdsSandbox::AdsSandbox(Engine& e) : engine_(e) {}

// The game owns the ads and they may outlive the sandbox, so each is made to drop its pointer
// here; otherwise it would dangle.
AdsSandbox::~AdsSandbox() {
  for (auto& [id, ad] : ads_) ad->Detach();
}

AdsSandbox* AdsSandbox::Current() {
  Engine* e = Engine::Current();
  return e ? e->GetSystem<AdsSandbox>() : nullptr;
}

// The order matters. Loads finish before delivery so that the events they queue can go out in the
// same hook, and the strip comes after the handlers, which may show, hide or destroy banners.
void AdsSandbox::OnInput() {
  FinishDueLoads(engine_.GetTime().FrameCount());
  DeliverPosted();
  KeepBannerStripFree();
  CloseOnBackKey();
}

// The back key over a full-screen ad is the ad's, as on a phone: it closes
// the ad as its close button does, and no game button under the ad takes
// that press (BackKeyButton).
void AdsSandbox::CloseOnBackKey() {
  if (!showing_ || !engine_.GetInput().GetKeyDown(kBackKey)) return;
  if (auto* ui = engine_.GetSystem<UiSystem>()) ui->TakeBackKeyPress(engine_.GetTime().FrameCount());
  CloseFullScreenAd();
}

// A banner across the whole width takes a strip of the screen: the UI
// keeps that strip free while the banner shows (the safe area), so the
// banner never covers a title or a button. Corner placements such as the
// medium rectangle sit over a panel's free corner and take no strip.
void AdsSandbox::KeepBannerStripFree() {
  auto* ui = engine_.GetSystem<UiSystem>();
  // Without a UI system the flag stays set, so the work is done once there is one.
  if (!ui || !bannersChanged_) return;
  bannersChanged_ = false;
  ScreenInsets strip;
  for (const auto& [id, ad] : ads_) {
    const auto* b = dynamic_cast<const BannerView*>(ad);
    if (!b || !b->IsVisible()) continue;
    const Vec2 extent = b->Size().ScreenSize();
    // With a width of 1280 the limit is 1152: a 320-pixel banner is skipped, while a full-width
    // adaptive one reserves its 90 pixels.
    if (extent.x < kScreenWidth * 0.9f) continue;
    if (b->Position() == AdPosition::Top) strip.top = std::max(strip.top, extent.y);
    if (b->Position() == AdPosition::Bottom) strip.bottom = std::max(strip.bottom, extent.y);
  }
  // Called even when no banner qualifies, so that an earlier strip can be given back.
  ui->SetSafeAreaInsets("banner", strip);
}

void AdsSandbox::FinishDueLoads(uint64_t frame) {
  // Due loads are copied out first, because finishing one may start or cancel others and so change
  // pending_ during the walk.
  std::vector<PendingLoad> due;
  std::erase_if(pending_, [&](const PendingLoad& p) {
    if (p.dueFrame > frame) return false;
    due.push_back(p);
    return true;
  });
  for (const PendingLoad& p : due) {
    auto it = ads_.find(p.id);
    // An earlier load in this batch may have led to this ad's removal.
    if (it == ads_.end()) continue;
    it->second->FinishLoad(p.failure.empty(), p.failure);
    BannersChanged();
  }
}

// Events posted while these run wait for the next frame.
void AdsSandbox::DeliverPosted() {
  std::vector<Posted> batch = std::move(posted_);
  posted_.clear();
  // The id is checked just before each call, since an earlier callback may have deleted the ad. Id
  // 0 has no ad and is delivered regardless.
  for (auto& p : batch)
    if (p.id == 0 || ads_.count(p.id)) p.deliver();
}

// An empty failure text means success in PendingLoad, so an empty message has to be replaced.
void AdsSandbox::FailAllLoads(std::string message) { failAll_ = message.empty() ? "No fill" : message; }

void AdsSandbox::FailLoads(const std::string& adUnitId, std::string message) {
  failUnit_[adUnitId] = message.empty() ? "No fill" : message;
}

// Loads already under way keep the failure they were given at the start.
void AdsSandbox::ClearFailures() {
  failAll_.reset();
  failUnit_.clear();
  showFailure_.clear();
}

// Ids start at 1, which leaves 0 for the sandbox's own posts, and are not reused, so a stale id
// cannot reach a newer ad.
uint64_t AdsSandbox::Register(AdObject* ad) {
  uint64_t id = nextId_++;
  ads_[id] = ad;
  BannersChanged();
  return id;
}

// Queued events stay in posted_; DeliverPosted skips them once the id is gone.
void AdsSandbox::Unregister(uint64_t id) {
  ads_.erase(id);
  BannersChanged();
  std::erase_if(pending_, [id](const PendingLoad& p) { return p.id == id; });
  if (showing_ == id) showing_.reset();
}

// The outcome is fixed here, not when the load finishes. Asked for at frame 100 with 30 load
// frames, it is due at frame 130.
uint64_t AdsSandbox::StartLoad(AdObject& ad, const AdRequest& request) {
  const uint64_t frame = engine_.GetTime().FrameCount();
  BannersChanged();  // a reload takes the loaded banner away until it is in
  requests_.push_back({ad.Format(), ad.AdUnitId(), request, frame});
  std::string failure = failAll_.value_or("");
  // A failure set for the unit overrides the general one.
  if (auto it = failUnit_.find(ad.AdUnitId()); it != failUnit_.end()) failure = it->second;
  pending_.push_back({ad.SandboxId(), frame + uint64_t(loadFrames_), failure});
  return frame + uint64_t(loadFrames_);
}

void AdsSandbox::Post(uint64_t id, std::function<void()> deliver) { posted_.push_back({id, std::move(deliver)}); }

void AdsSandbox::BeginFullScreen(FullScreenAd& ad) { showing_ = ad.SandboxId(); }

void AdsSandbox::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
  initializeCalled_ = true;
  // Initialized() stays false until this runs from the frame hook.
  Post(0, [this, onComplete = std::move(onComplete)] {
    initialized_ = true;
    InitializationStatus status;
    // One name per adapter, by index: a fifth adapter needs a fifth name.
    const char* names[] = {"first", "second", "third", "fourth"};
    for (size_t i = 0; i < adapters_.size(); ++i) status.adapters[names[i]] = true;
    if (!onComplete) return;
    // A temporary event is used for its exception handling, so a throwing callback is logged.
    AdEvent<InitializationStatus> done;
    done.Add(onComplete);
    done.Invoke(life_, "Initialize completion", status);
  });
}

// Origins are bottom-left with y up: a 320 x 50 banner at Top on 1280 x 720 starts at (480, 670).
BannerState AdsSandbox::Describe(const BannerView& b) const {
  Vec2 e = b.Size().ScreenSize();
  float left = 0, right = kScreenWidth - e.x, midX = (kScreenWidth - e.x) / 2;
  float bottom = 0, top = kScreenHeight - e.y, midY = (kScreenHeight - e.y) / 2;
  Vec2 o;
  switch (b.Position()) {
    case AdPosition::Top: o = {midX, top}; break;
    case AdPosition::Bottom: o = {midX, bottom}; break;
    case AdPosition::TopLeft: o = {left, top}; break;
    case AdPosition::TopRight: o = {right, top}; break;
    case AdPosition::BottomLeft: o = {left, bottom}; break;
    case AdPosition::BottomRight: o = {right, bottom}; break;
    case AdPosition::Center: o = {midX, midY}; break;
  }
  return {&b, b.AdUnitId(), b.Size(), b.Position(), o, e, b.IsLoaded(), b.IsVisible()};
}

std::vector<BannerState> AdsSandbox::Banners() const {
  std::vector<BannerState> out;
  for (const auto& [id, ad] : ads_)
    if (auto* b = dynamic_cast<const BannerView*>(ad)) out.push_back(Describe(*b));
  return out;
}

std::vector<BannerState> AdsSandbox::VisibleBanners() const {
  std::vector<BannerState> out = Banners();
  std::erase_if(out, [](const BannerState& s) { return !s.visible; });
  return out;
}

std::optional<ShowingAd> AdsSandbox::ShowingFullScreenAd() const {
  if (!showing_) return std::nullopt;
  auto it = ads_.find(*showing_);
  if (it == ads_.end()) return std::nullopt;
  // The cast relies on BeginFullScreen being the one place that sets showing_.
  return ShowingAd{static_cast<const FullScreenAd*>(it->second), it->second->AdUnitId(), it->second->Format()};
}

// The result points into requests_, so a later StartLoad may invalidate it.
const AdRequestRecord* AdsSandbox::LastRequest(const std::string& adUnitId) const {
  for (auto it = requests_.rbegin(); it != requests_.rend(); ++it)
    if (it->adUnitId == adUnitId) return &*it;
  return nullptr;
}

bool AdsSandbox::CloseFullScreenAd(bool grantReward) {
  if (!ShowingFullScreenAd()) return false;
  auto* ad = static_cast<FullScreenAd*>(ads_.at(*showing_));
  // Cleared before the ad is told, so it no longer counts as showing when PostClosed runs.
  showing_.reset();
  ad->PostClosed(grantReward && ad->Format() == AdFormat::Rewarded);
  return true;
}

bool AdsSandbox::TakePress(Vec2 at) {
  if (!ShowingFullScreenAd()) return false;
  const Vec2 min = CloseButtonMin(), max = CloseButtonMax();
  if (at.x >= min.x && at.x <= max.x && at.y >= min.y && at.y <= max.y) CloseFullScreenAd();
  return true;
}

bool AdsSandbox::ClickFullScreenAd() {
  if (!ShowingFullScreenAd()) return false;
  ads_.at(*showing_)->OnClicked();
  return true;
}

bool AdsSandbox::ClickBanner(const std::string& adUnitId) {
  for (auto& [id, ad] : ads_)
    if (auto* b = dynamic_cast<BannerView*>(ad); b && b->IsVisible() && b->AdUnitId() == adUnitId) {
      ad->OnClicked();
      return true;
    }
  return false;
}

}  // namespace engine
