/*
 * Plays the part of an advert network with answers taken from the sandbox settings, so no request
 * leaves this code. A load is checked, answered on the SDK thread by AnswerLoad, and handed back
 * as an advert object or a banner on screen. Full-screen adverts go through Present, which puts up
 * the overlay, and Closed, which ends it; banners keep their data in a shared State that can
 * outlive the view. Start-up, consent and mediation values sit behind one lock reached through
 * Locked. Initialize has to finish before a load can succeed.
 */
#include "sdk/ads_sandbox/unit_ads.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/main_thread.h"
#include "engine/core/screen.h"
#include "sdk/ads_sandbox/banner_strip.h"
#include "sdk/ads_sandbox/sandbox_network.h"
#include "sdk/ads_sandbox/sdk_thread.h"
#include "sdk/ads_sandbox/test_ad_overlay.h"

namespace sdk::unitads {

using ads_sandbox::Format;
using ads_sandbox::LoadOutcome;
using ads_sandbox::SdkThread;

namespace {

constexpr const char* kVersion = "sandbox-23.6.0";
constexpr double kFormSeconds = 0.2;      // the consent form's load
constexpr double kCollapseSeconds = 3.0;  // a collapsible banner's expanded look

// What the network keeps between calls; the SDK thread and the main thread both reach it.
struct Values {
  RequestConfiguration configuration;
  bool pauseOnBackground = false;
  bool initialized = false;
  std::optional<ConsentStatus> consent;  // from the settings until the form is answered
  std::optional<ads_sandbox::ConsentAnswer> answer;
  MediatedConsent mediated;
  // Counts fills of every format together and picks the next adapter; unsigned, so overflow wraps
  // and the index stays in range.
  unsigned served = 0;
};

// Built by the first call, on whichever thread makes it, which is why Initialize and
// ConsentForm::Show call it early.
ads_sandbox::NetworkState<Values>& network() {
  static ads_sandbox::NetworkState<Values> n("unit ads");
  return n;
}

// Runs F on the values with the lock held. The plain auto return drops references, so a caller
// gets a copy and not a way into the guarded values.
template <class F>
auto Locked(F&& f) {
  return network().Locked(std::forward<F>(f));
}

// The match is exact: a word other than these three, a misspelt one included, counts as Required.
ConsentStatus StatusFromSettings() {
  const std::string& s = ads_sandbox::Settings().consent.status;
  return s == "unknown"       ? ConsentStatus::Unknown
         : s == "notRequired" ? ConsentStatus::NotRequired
         : s == "obtained"    ? ConsentStatus::Obtained
                              : ConsentStatus::Required;
}

// The mediated network that serves the next advert, in turn.
std::string NextAdapterClass() {
  static constexpr const char* kAdapters[] = {"sandbox.mediation.Direct", "sandbox.mediation.AppLovin",
                                              "sandbox.mediation.Pangle", "sandbox.mediation.Liftoff",
                                              "sandbox.mediation.Meta"};
  // The turn is read and advanced under one lock, so two loads cannot take the same one. Counts 0
  // to 4 walk the list, and 5 % 5 = 0 starts again at the first.
  return kAdapters[Locked([](Values& v) { return v.served++; }) % std::size(kAdapters)];
}

// The start-up test comes first: a malformed id sent before Initialize is done reports
// kErrorInternal, not kErrorInvalidRequest. No value means the load may go on.
std::optional<AdError> RefusedLoad(const std::string& adUnitId) {
  if (!MobileAds::IsInitialized()) return AdError{kErrorInternal, "The network has not been started"};
  if (!MobileAds::IsAdUnitId(adUnitId)) return AdError{kErrorInvalidRequest, "Invalid ad unit id '" + adUnitId + "'"};
  return std::nullopt;
}

// Called only when the outcome is not Fill; whatever is not Failure reads as no fill.
AdError LoadError(LoadOutcome outcome) {
  return outcome == LoadOutcome::Failure ? AdError{kErrorNetwork, "Network error"} : AdError{kErrorNoFill, "No fill"};
}

AdValue ValueOf(Format format) {
  return {ads_sandbox::RevenueMicros(format), ads_sandbox::Settings().currency, AdPrecision::Precise};
}

}  // namespace

AdSize AdSize::AnchoredAdaptive(int width) {
  // Keeps the 320 by 50 shape within 50 to 90 units: width 411 gives 64.2, so 64; width 728 gives
  // 113.75, rounded to 114 and cut to 90.
  const int height = std::clamp(static_cast<int>(std::lround(width * 50.0 / 320.0)), 50, 90);
  return {width, height, true};
}

AdSize AdSize::FullWidthAnchoredAdaptive() {
  // 160 dpi makes one unit one pixel. At 420 dpi the density is 2.625, so 1080 pixels are 411
  // units.
  const float density = engine::Screen::dpi() / 160.0f;
  return AnchoredAdaptive(static_cast<int>(std::lround(static_cast<float>(engine::Screen::width()) / density)));
}

void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
  Locked([&](Values& v) { v.configuration = configuration; });
}

RequestConfiguration MobileAds::GetRequestConfiguration() {
  return Locked([](Values& v) { return v.configuration; });
}

void MobileAds::SetiOSAppPauseOnBackground(bool pause) {
  Locked([pause](Values& v) { v.pauseOnBackground = pause; });
}

bool MobileAds::iOSAppPauseOnBackground() {
  return Locked([](Values& v) { return v.pauseOnBackground; });
}

void MobileAds::Initialize(std::function<void()> done) {
  network();  // made here, on the main thread, before the SDK thread reaches it
  ads_sandbox::AnswerInitialization([done = std::move(done)] {
    // Set before DONE runs, so that DONE can load adverts straight away.
    Locked([](Values& v) { v.initialized = true; });
    if (done) done();
  });
}

bool MobileAds::IsInitialized() {
  return Locked([](Values& v) { return v.initialized; });
}

std::string MobileAds::Version() { return kVersion; }

bool MobileAds::IsAdUnitId(const std::string& id) {
  constexpr std::string_view kPrefix = "ca-app-pub-";
  // The length, 11 + 16 + 1 + 10 = 38, is tested first, which keeps the indexing below in range.
  if (id.size() != kPrefix.size() + 16 + 1 + 10 || id.compare(0, kPrefix.size(), kPrefix) != 0) return false;
  // Index 27: digits are wanted at 11 to 26 and at 28 to 37.
  const size_t slash = kPrefix.size() + 16;
  for (size_t i = kPrefix.size(); i < id.size(); ++i)
    if (i == slash ? id[i] != '/' : !std::isdigit(static_cast<unsigned char>(id[i]))) return false;
  return true;
}

// --- Full-screen adverts -------------------------------------------------------------------

FullScreenAd::FullScreenAd(Format format) : format_(format) {}

// Speaks for this advert alone: Present can still fail because another one is on screen.
bool FullScreenAd::CanShowAd() const {
  std::lock_guard lock(mutex_);
  return !destroyed_ && !used_;
}

// Only sets the flag and leaves the overlay up. Callbacks already queued are stopped too, as Raise
// looks at the flag when they run.
void FullScreenAd::Destroy() {
  std::lock_guard lock(mutex_);
  destroyed_ = true;
}

template <class F, class... A>
void FullScreenAd::Raise(F FullScreenAd::*member, A... args) {
  // Holding self keeps the advert alive until the task runs, even if the game has dropped it. This
  // needs an advert owned by a shared_ptr, as LoadFullScreen makes them.
  SdkThread::After(0, [self = shared_from_this(), member, args...] {
    F fn;
    {
      // The callback is copied under the lock but called after it is released, so it may itself
      // call CanShowAd or Destroy, which take the same mutex.
      std::lock_guard lock(self->mutex_);
      if (self->destroyed_ && !self->presenting_) return;
      fn = (*self).*member;
    }
    if (fn) fn(args...);
  });
}

// The one load path of the four full-screen kinds. FORMAT only picks the settings for the answer,
// while the advert's own format comes from its constructor, so the two must agree. DONE is called
// untested and must not be empty.
template <class Ad>
void LoadFullScreen(Format format, const std::string& adUnitId,
                    std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)> done) {
  if (auto refused = RefusedLoad(adUnitId)) {
    // Even an immediate refusal goes through the SDK thread, so the caller hears of it the same
    // way as of a late answer.
    SdkThread::After(0, [done = std::move(done), error = *refused] { done(nullptr, error); });
    return;
  }
  ads_sandbox::AnswerLoad(format, [done = std::move(done), adUnitId](LoadOutcome outcome) {
    if (outcome != LoadOutcome::Fill) {
      done(nullptr, LoadError(outcome));
      return;
    }
    auto ad = std::make_shared<Ad>();
    // An adapter's turn is used up only by a fill; failed loads do not advance it.
    ad->response_ = {NextAdapterClass(), adUnitId};
    done(std::move(ad), std::nullopt);
  });
}

void FullScreenAd::Present(std::function<void(Reward)> onReward) {
  std::optional<AdError> refused;
  {
    std::lock_guard lock(mutex_);
    if (destroyed_) refused = AdError{kErrorNotReady, "The ad was destroyed"};
    // For an advert both destroyed and shown, this later assignment wins and the code is
    // kErrorAlreadyUsed.
    if (used_) refused = AdError{kErrorAlreadyUsed, "The ad has already been shown"};
  }
  if (refused) {
    Raise(&FullScreenAd::OnAdFullScreenContentFailed, *refused);
    return;
  }
  const ads_sandbox::FormatSettings& s = ads_sandbox::Settings()[format_];
  // Both overlay callbacks hold this pointer, so the advert lives on while they do, even if the
  // game lets go of it.
  auto self = std::static_pointer_cast<FullScreenAd>(shared_from_this());
  auto* overlay = ads_sandbox::TestAdOverlay::Show(
      {kNetworkName, format_, s.seconds, s.closableAfterSeconds}, [self] { self->Raise(&FullScreenAd::OnAdClicked); },
      [self, onReward = std::move(onReward)](bool watched) { self->Closed(watched, onReward); });
  // used_ is still false here, so an advert turned away by another one can be shown later.
  if (!overlay) {
    Raise(&FullScreenAd::OnAdFullScreenContentFailed, AdError{kErrorAnotherAdShowing, "Another ad is showing"});
    return;
  }
  {
    // Set before the events are raised: with presenting_ true, a Destroy right after Show does not
    // silence them.
    std::lock_guard lock(mutex_);
    used_ = presenting_ = true;
  }
  Raise(&FullScreenAd::OnAdFullScreenContentOpened);
  Raise(&FullScreenAd::OnAdImpressionRecorded);
  Raise(&FullScreenAd::OnAdPaid, ValueOf(format_));
}

// Ends a showing in one task: clear presenting_, pay the reward, then tell of the close. It does
// not use Raise, whose destroyed_ test could swallow the close. A rewarded advert watched to its
// end pays the default Reward, 1 "coins", before OnAdFullScreenContentClosed runs.
void FullScreenAd::Closed(bool watchedToEnd, std::function<void(Reward)> onReward) {
  SdkThread::After(0, [self = shared_from_this(), watchedToEnd, onReward = std::move(onReward)] {
    std::function<void()> closed;
    {
      std::lock_guard lock(self->mutex_);
      // An advert on screen still tells its end, even when it was destroyed meanwhile.
      self->presenting_ = false;
      closed = self->OnAdFullScreenContentClosed;
    }
    // A rewarded advert closed before its end pays nothing.
    if (watchedToEnd && onReward) onReward(Reward{});
    if (closed) closed();
  });
}

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest&,
                          std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)> done) {
  LoadFullScreen<InterstitialAd>(Format::Interstitial, adUnitId, std::move(done));
}

// The empty reward callback makes Closed skip the payment, even when the advert was watched to its
// end.
void InterstitialAd::Show() { Present(nullptr); }

void RewardedAd::Load(const std::string& adUnitId, const AdRequest&,
                      std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)> done) {
  LoadFullScreen<RewardedAd>(Format::Rewarded, adUnitId, std::move(done));
}

void RewardedAd::Show(std::function<void(Reward)> onReward) { Present(std::move(onReward)); }

void RewardedInterstitialAd::Load(
    const std::string& adUnitId, const AdRequest&,
    std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::optional<AdError>)> done) {
  LoadFullScreen<RewardedInterstitialAd>(Format::RewardedInterstitial, adUnitId, std::move(done));
}

void RewardedInterstitialAd::Show(std::function<void(Reward)> onReward) { Present(std::move(onReward)); }

void AppOpenAd::Load(const std::string& adUnitId, ScreenOrientation, const AdRequest&,
                     std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)> done) {
  LoadFullScreen<AppOpenAd>(Format::AppOpen, adUnitId, std::move(done));
}

void AppOpenAd::Show() { Present(nullptr); }

// --- Banners -------------------------------------------------------------------------------

struct BannerView::State : std::enable_shared_from_this<BannerView::State> {
  // Null both silences the callbacks and makes Refresh take the strip down.
  BannerView* view = nullptr;  // cleared when the view goes; guarded by mutex
  std::mutex mutex;
  // The unit, strip id, size and position are set in the constructor and not changed after, so
  // they are read without the mutex.
  std::string unit;
  std::string stripId;
  AdSize size;
  AdPosition position;
  bool collapsible = false;
  // Stays true after the first fill: a later load that fails leaves the banner up.
  bool loaded = false;
  bool hidden = false;
  ResponseInfo response;

  // Runs the view's callback MEMBER on the SDK thread, while the view lives.
  template <class F, class... A>
  static void Raise(const std::shared_ptr<State>& state, F BannerView::*member, A... args) {
    // The task holds the State, not the view, which may be gone by then. Copying the callback
    // under the mutex makes ~BannerView wait in Destroy until the copy is done, before its members
    // go.
    SdkThread::After(0, [state, member, args...] {
      F fn;
      {
        std::lock_guard lock(state->mutex);
        if (!state->view) return;
        fn = (*state->view).*member;
      }
      if (fn) fn(args...);
    });
  }
  // Left and right make no difference, and Center is not top.
  bool top() const {
    return position == AdPosition::Top || position == AdPosition::TopLeft || position == AdPosition::TopRight;
  }
  // 50 units at 420 dpi are 131.25 pixels; the result is not rounded.
  float height() const { return static_cast<float>(size.height) * engine::Screen::dpi() / 160.0f; }
  // On the main thread: the banner on screen when it is loaded, not hidden and not destroyed.
  void Refresh() {
    // Worked out afresh from the flags, so Show, Hide and the load may come in whatever order: a
    // banner hidden before it loads stays off until Show.
    bool visible;
    {
      std::lock_guard lock(mutex);
      visible = view && loaded && !hidden;
    }
    if (visible)
      ads_sandbox::BannerStrip::Show(stripId, kNetworkName, height(), top(),
                                     [self = shared_from_this()] { Raise(self, &BannerView::OnAdClicked); });
    else
      ads_sandbox::BannerStrip::Hide(stripId);
  }
};

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position) : state_(std::make_shared<State>()) {
  static unsigned views = 0;
  state_->view = this;
  state_->unit = std::move(adUnitId);
  // Numbers are not reused, so a late Refresh of a destroyed banner cannot touch the strip of a
  // newer one.
  state_->stripId = "unitads." + std::to_string(++views);
  state_->size = size;
  state_->position = position;
}

// Destroy has to run before the callback members are destroyed; calling it a second time does no
// harm.
BannerView::~BannerView() { Destroy(); }

void BannerView::LoadAd(const AdRequest& request) {
  std::shared_ptr<State> state = state_;
  if (auto refused = RefusedLoad(state->unit)) {
    State::Raise(state, &BannerView::OnBannerAdLoadFailed, *refused);
    return;
  }
  // Only the presence of the key counts, not its value.
  const bool collapsible = request.extras.count("collapsible") > 0;
  {
    std::lock_guard lock(state->mutex);
    state->collapsible = collapsible;
  }
  // The value and the collapsible flag are fixed when the load starts, so a later LoadAd does not
  // change this one's events.
  ads_sandbox::AnswerLoad(Format::Banner, [state, collapsible, value = ValueOf(Format::Banner)](LoadOutcome outcome) {
    if (outcome != LoadOutcome::Fill) {
      State::Raise(state, &BannerView::OnBannerAdLoadFailed, LoadError(outcome));
      return;
    }
    {
      std::lock_guard lock(state->mutex);
      state->loaded = true;
      // NextAdapterClass takes the network lock while the State mutex is held. Keep that order:
      // code run inside Locked must not take a State mutex.
      state->response = {NextAdapterClass(), state->unit};
    }
    // The network draws on the app's main thread, as a phone's views are.
    engine::MainThread::Post([state] { state->Refresh(); });
    // Drawing is posted to another thread and these events do not wait for it.
    State::Raise(state, &BannerView::OnBannerAdLoaded);
    State::Raise(state, &BannerView::OnAdImpressionRecorded);
    State::Raise(state, &BannerView::OnAdPaid, value);
    // A collapsible banner opens expanded and collapses a moment later.
    if (collapsible) {
      // Only the two events play the expansion; the strip keeps its height. If the view goes
      // within the three seconds, the closing event is dropped.
      State::Raise(state, &BannerView::OnAdFullScreenContentOpened);
      SdkThread::After(kCollapseSeconds, [state] { State::Raise(state, &BannerView::OnAdFullScreenContentClosed); });
    }
  });
}

// The lock must be released before Refresh, which takes the same non-recursive mutex; Hide and
// Destroy follow the same pattern.
void BannerView::Show() {
  {
    std::lock_guard lock(state_->mutex);
    state_->hidden = false;
  }
  state_->Refresh();
}

void BannerView::Hide() {
  {
    std::lock_guard lock(state_->mutex);
    state_->hidden = true;
  }
  state_->Refresh();
}

// Final: nothing sets the view pointer again, so a later Show or a load still under way cannot
// bring the banner back.
void BannerView::Destroy() {
  {
    std::lock_guard lock(state_->mutex);
    state_->view = nullptr;
  }
  state_->Refresh();
}

float BannerView::GetHeightInPixels() const { return state_->height(); }

// Holds the last fill, and a failed load after it changes nothing.
ResponseInfo BannerView::GetResponseInfo() const {
  std::lock_guard lock(state_->mutex);
  return state_->response;
}

// Follows the latest accepted request, filled or not; a refused load leaves it as it was.
bool BannerView::IsCollapsible() const {
  std::lock_guard lock(state_->mutex);
  return state_->collapsible;
}

// --- Consent -------------------------------------------------------------------------------

std::string ToString(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown: return "UNKNOWN";
    case ConsentStatus::NotRequired: return "NOT_REQUIRED";
    case ConsentStatus::Required: return "REQUIRED";
    case ConsentStatus::Obtained: return "OBTAINED";
  }
  return "UNKNOWN";
}

ConsentStatus ConsentInformation::GetConsentStatus() {
  // Read before the lock is taken, and used only until the form has been answered.
  const ConsentStatus fromSettings = StatusFromSettings();
  return Locked([fromSettings](Values& v) { return v.consent.value_or(fromSettings); });
}

std::optional<ads_sandbox::ConsentAnswer> ConsentInformation::Answer() {
  return Locked([](Values& v) { return v.answer; });
}

void ConsentForm::Load(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done) {
  // Read when Load is called, so a settings change during the wait does not alter the outcome.
  const bool fails = ads_sandbox::Settings().consent.formFails;
  SdkThread::After(kFormSeconds, [done = std::move(done), fails] {
    if (fails)
      done(nullptr, FormError{1, "The consent form could not be loaded"});
    else
      done(std::make_shared<ConsentForm>(), std::nullopt);
  });
}

void ConsentForm::Show(std::function<void(std::optional<FormError>)> done) {
  network();  // made here, on the main thread, before the SDK thread reaches it
  // A copy, for the same reason. The task does not hold the form, so the form may be dropped
  // before the answer comes.
  const ads_sandbox::ConsentSettings s = ads_sandbox::Settings().consent;
  SdkThread::After(s.answerSeconds, [done = std::move(done), s] {
    if (s.formFails) {
      if (done) done(FormError{2, "The consent form could not be shown"});
      return;
    }
    Locked([&s](Values& v) {
      // Obtained means the form was answered, whatever the answer was. Both values change under
      // one lock and before DONE, which can therefore read them.
      v.consent = ConsentStatus::Obtained;
      v.answer = s.answer;
    });
    if (done) done(std::nullopt);
  });
}

void MediatedNetworks::SetAppLovinHasUserConsent(bool consent) {
  // An unset field in the record means the call was never made, which differs from a false one.
  Locked([consent](Values& v) { v.mediated.appLovinHasUserConsent = consent; });
}

void MediatedNetworks::SetAppLovinIsAgeRestrictedUser(bool restricted) {
  Locked([restricted](Values& v) { v.mediated.appLovinIsAgeRestrictedUser = restricted; });
}

void MediatedNetworks::SetPangleGdprConsent(int consent) {
  Locked([consent](Values& v) { v.mediated.pangleGdprConsent = consent; });
}

void MediatedNetworks::SetLiftoffConsent(LiftoffConsent status, const std::string& messageVersion) {
  Locked([&](Values& v) {
    v.mediated.liftoffStatus = status;
    v.mediated.liftoffMessageVersion = messageVersion;
  });
}

void MediatedNetworks::SetMetaDataProcessingOptions(const std::vector<std::string>& options) {
  // An empty list is recorded too, and differs from no call at all.
  Locked([&options](Values& v) { v.mediated.metaDataProcessingOptions = options; });
}

// A copy taken under the lock, so its fields belong to the same moment.
MediatedConsent MediatedNetworks::Received() {
  return Locked([](Values& v) { return v.mediated; });
}

}  // namespace sdk::unitads
