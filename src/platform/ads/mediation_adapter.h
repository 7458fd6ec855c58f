// The consent settings handed to one mediation partner network. The game
// speaks to the four partners it mediates through For(partner); the ads
// sandbox keeps what each one was told, for tests to read.
#pragma once
#include <optional>
#include <string>

namespace engine {

enum class MediationPartner { First, Second, Third, Fourth };

class MediationAdapter {
 public:
  explicit MediationAdapter(MediationPartner p = MediationPartner::First) : partner_(p) {}
  // The running engine's adapter for the partner; with no engine running,
  // one that remembers but reaches no sandbox.
  static MediationAdapter& For(MediationPartner p);

  void Initialize() { initialized_ = true; }
  void SetUserConsent(bool consent) { userConsent_ = consent; }
  void SetGdprApplies(bool applies) { gdprApplies_ = applies; }
  // Consent as the partner's string form, such as "1" or "0".
  void SetConsentString(std::string consent) { consentString_ = std::move(consent); }

  MediationPartner Partner() const { return partner_; }
  bool Initialized() const { return initialized_; }
  std::optional<bool> UserConsent() const { return userConsent_; }
  std::optional<bool> GdprApplies() const { return gdprApplies_; }
  std::optional<std::string> ConsentString() const { return consentString_; }

 private:
  MediationPartner partner_;
  bool initialized_ = false;
  std::optional<bool> userConsent_, gdprApplies_;
  std::optional<std::string> consentString_;
};

}  // namespace engine
