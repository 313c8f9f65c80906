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

}  // namespace Quillborn
