#include "ads/network_adapter.h"

#include "engine/core/time.h"

namespace Quillborn {

AdLogContext NetworkAdapter::ContextOf(AdFormat format) {
  switch (format) {
    case AdFormat::BANNER: return AdLogContext::BANNER;
    case AdFormat::INTERSTITIAL: return AdLogContext::INTERSTITIAL;
    case AdFormat::REWARDED: return AdLogContext::REWARDED;
    case AdFormat::REWARDED_INTERSTITIAL: return AdLogContext::REWARDED_INTERSTITIAL;
    case AdFormat::APP_OPEN_AD: return AdLogContext::APP_OPEN_AD;
  }
  return AdLogContext::GENERAL;
}

void NetworkAdapter::Count(AdFormat format, Metrics::AdMetric metric) {
  Metrics& m = m_metrics[static_cast<size_t>(format)];
  m.AddMetric(metric);
  events.OnMetricsUpdated.Raise(format, m.GetValue(Metrics::AdMetric::REQUEST), m.GetValue(Metrics::AdMetric::FILL),
                                m.GetValue(Metrics::AdMetric::NOFILL));
}

void NetworkAdapter::MarkRequested(AdFormat format) {
  m_currentRequest = format;
  m_currentRequestTime = engine::Time::time();
  Count(format, Metrics::AdMetric::REQUEST);
}

std::optional<AdFormat> NetworkAdapter::TakeStaleRequest() {
  if (!m_currentRequest || engine::Time::time() - m_currentRequestTime <= kRequestTimeoutSeconds) return std::nullopt;
  const AdFormat format = *m_currentRequest;
  Log(std::string(ToString(format)) + " request got no answer in 60 s; dropped and asked again", ContextOf(format));
  m_currentRequest.reset();
  return format;
}

// --- Banner --------------------------------------------------------------------------------

void NetworkAdapter::ShowBanner(bool collapsible) {
  const AdLogContext context = AdLogContext::BANNER;
  if (!IsUsingAdFormat(AdFormat::BANNER)) return Log("Not using banners. Show banner cancelled", context);
  m_currentBanner = collapsible ? BannerType::COLLAPSIBLE : BannerType::NORMAL;
  Log("Banner ENABLED", context);
  if (!IsSDKInitialized()) return Log("SDK not initialized. Show banner cancelled", context);
  if (m_isBannerSystemRunning)
    return Log("Banner already requested (banner system running). Show banner cancelled", context);
  RequestBanner();
}

void NetworkAdapter::RequestBanner() {
  if (!IsSDKInitialized() || m_isBannerSystemRunning) return;
  m_isBannerSystemRunning = true;
  Log("Requesting banner...", AdLogContext::BANNER);
  LoadBannerAd();
  MarkRequested(AdFormat::BANNER);
}

void NetworkAdapter::OnBannerFilled() {
  Log("[Banner.OnLoadedEvent]", AdLogContext::BANNER);
  Count(AdFormat::BANNER, Metrics::AdMetric::FILL);
  m_isBannerLoaded = true;
  events.OnAdStateChanged.Raise(AdFormat::BANNER, true);
  ClearRequest(AdFormat::BANNER);
  events.OnBannerLoaded.Raise();
}

void NetworkAdapter::OnBannerNoFill(const std::string& error) {
  Log("[Banner.OnFailedToLoadEvent]: " + error, AdLogContext::BANNER);
  Count(AdFormat::BANNER, Metrics::AdMetric::NOFILL);
  ClearRequest(AdFormat::BANNER);
  events.OnBannerFailedToLoad.Raise();
  if (!m_isBannerShowing) m_bannerRequest = StartRoutine(BannerRetry());
}

engine::Routine NetworkAdapter::BannerRetry() {
  Log("Banner temporarily DISABLED", AdLogContext::BANNER);
  ResetBanner();
  events.OnAdStateChanged.Raise(AdFormat::BANNER, false);
  co_await engine::WaitSeconds(host->Configuration().m_timeBetweenBannerAdRequests);
  while (m_currentRequest) co_await engine::WaitSeconds(1);
  m_bannerRequest.reset();
  if (ShouldShowBanner()) RequestBanner();
}

void NetworkAdapter::ResetBanner() {
  m_isBannerSystemRunning = m_isBannerShowing = m_isBannerLoaded = false;
  DropBannerAd();
}

void NetworkAdapter::DestroyBanner() {
  if (m_bannerRequest) StopRoutine(*m_bannerRequest);
  m_bannerRequest.reset();
  m_currentBanner = BannerType::NONE;
  Log("Banner DISABLED", AdLogContext::BANNER);
  // A banner destroyed while it loads never answers; its request is over too.
  ClearRequest(AdFormat::BANNER);
  m_isBannerSystemRunning = m_isBannerShowing = m_isBannerLoaded = false;
  events.OnAdStateChanged.Raise(AdFormat::BANNER, false);
  if (!IsSDKInitialized()) return;
  Log("Banner destroyed", AdLogContext::BANNER);
  DropBannerAd();
}

}  // namespace Quillborn
