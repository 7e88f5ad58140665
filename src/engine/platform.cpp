/*
 * Supplies wall-clock time in microseconds, from the machine or from fixed start times moved on by
 * the frame clock.
 */
#include "engine/platform.h"

#include <cmath>
#include <ctime>

namespace engine {

LocalTime SystemClocks::LocalNow() const {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // Shifts the count to local wall time: at two hours ahead of UTC this adds 7200 seconds.
  const auto offset = seconds{local.tm_gmtoff};
  return LocalTime{duration_cast<microseconds>(now.time_since_epoch() + offset)};
}

UtcTime SystemClocks::UtcNow() const {
  using namespace std::chrono;
  return time_point_cast<microseconds>(system_clock::now());
}

std::chrono::microseconds VirtualClocks::Elapsed() const {
  // Rounds because a sum just under 0.3 s would truncate to 299999.
  return std::chrono::microseconds{static_cast<long long>(std::llround(clock_.time * 1e6))};
}

LocalTime VirtualClocks::LocalNow() const { return localStart_ + Elapsed(); }
UtcTime VirtualClocks::UtcNow() const { return utcStart_ + Elapsed(); }

}  // namespace engine
