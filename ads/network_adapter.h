// What both network adapters share: their log lines and fill counters, reported through their
// events; the host's format switches; the one outstanding load, given up when it goes unanswered
// too long; and bringing the network's callbacks to the main thread.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "ads/ads_types.h"
#include "ads/i_ads_system.h"
#include "engine/core/main_thread.h"
#include "engine/core/ref.h"

namespace Quillborn {

class NetworkAdapter : public IAdsSystem {
 public:
  // A load whose answer has not come in this many seconds of game time is given up and asked
  // again; a network sometimes never answers, and one silent load would block every other.
  static constexpr float kRequestTimeoutSeconds = 60;

  bool IsUsingAdFormat(AdFormat format) const { return host && host->Configuration().IsUsingAdFormat(format); }
  const Metrics& metrics(AdFormat format) const { return m_metrics[static_cast<size_t>(format)]; }
  std::optional<AdFormat> currentRequest() const { return m_currentRequest; }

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

  std::optional<AdFormat> m_currentRequest;

 private:
  float m_currentRequestTime = 0;
  std::array<Metrics, kAdFormatCount> m_metrics;
};

}  // namespace Quillborn
