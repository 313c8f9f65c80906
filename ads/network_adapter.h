// What both network adapters share: their log lines and fill counters, reported through their
// events; the host's format switches; the one outstanding load, given up when it goes unanswered
// too long; bringing the network's callbacks to the main thread; and the banner's life (wished,
// asked for, loaded, shown, retried after a failure, destroyed) around the network's own steps.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "ads/ads_types.h"
#include "ads/i_ads_system.h"
#include "engine/core/main_thread.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace Quillborn {

class NetworkAdapter : public IAdsSystem {
 public:
  // A load whose answer has not come in this many seconds of game time is given up and asked
  // again; a network sometimes never answers, and one silent load would block every other.
  static constexpr float kRequestTimeoutSeconds = 60;

  bool IsUsingAdFormat(AdFormat format) const { return host && host->Configuration().IsUsingAdFormat(format); }
  const Metrics& metrics(AdFormat format) const { return m_metrics[static_cast<size_t>(format)]; }
  std::optional<AdFormat> currentRequest() const { return m_currentRequest; }

  bool ShouldShowBanner() const override { return m_currentBanner != BannerType::NONE; }
  bool IsBannerShowing() const override { return m_isBannerShowing; }
  // The wish stays when the network is not ready yet and is acted on when it reports ready.
  void ShowBanner(bool collapsible = false) override;
  void HideBanner() override { DestroyBanner(); }
  void DestroyBanner() override;

 protected:
  static AdLogContext ContextOf(AdFormat format);
  void Log(const std::string& text, AdLogContext context) { events.OnLogSent.Raise(text, context); }
  // Counts METRIC for FORMAT and reports the counters.
  void Count(AdFormat format, Metrics::AdMetric metric);
  // FORMAT's load is the outstanding one from now; it counts a request.
  void MarkRequested(AdFormat format);
  void ClearRequest(AdFormat format) {
    if (m_currentRequest == format) m_currentRequest.reset();
  }
  // Takes off the outstanding load when it has gone unanswered too long, with one log line.
  std::optional<AdFormat> TakeStaleRequest();

  // Runs FN on ADAPTER at the start of the next frame, if the adapter still exists then: the
  // network calls back on its own thread, and everything an adapter does happens on the main one.
  template <class Adapter, class F>
  static void OnMainThread(engine::Ref<Adapter> adapter, F fn) {
    engine::MainThread::Post([adapter, fn = std::move(fn)]() mutable {
      if (Adapter* a = adapter.get()) fn(*a);
    });
  }

  // Asks the network for a banner, unless one is already on its way or up.
  void RequestBanner();
  // The network's answers to the banner request.
  void OnBannerFilled();
  void OnBannerNoFill(const std::string& error);
  // Takes the banner down, so that it can be asked for anew.
  void ResetBanner();

  // The network's own banner steps: make and load its banner (after the request is logged and
  // before it is marked), and tear that banner down, freeing the rows it kept.
  virtual void LoadBannerAd() = 0;
  virtual void DropBannerAd() = 0;

  std::optional<AdFormat> m_currentRequest;
  BannerType m_currentBanner = BannerType::NONE;  // the banner wished for
  bool m_isBannerSystemRunning = false;           // asked for and not taken down since
  bool m_isBannerLoaded = false;
  bool m_isBannerShowing = false;

 private:
  // Waits after a failure, then asks again if the banner is still wished.
  engine::Routine BannerRetry();

  float m_currentRequestTime = 0;
  std::optional<engine::RoutineHandle> m_bannerRequest;
  std::array<Metrics, kAdFormatCount> m_metrics;
};

}  // namespace Quillborn
