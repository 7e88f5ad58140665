#pragma once

#include <optional>
#include <string>

#include "engine/services.h"
#include "engine/timing.h"

namespace engine {

class SoundPlayer;
class AdsSdk;

/// Sound output: plays a sound player's clip from its start.
class AudioOut {
 public:
  virtual ~AudioOut() = default;
  virtual void Play(const SoundPlayer& player) = 0;
};

/// The local and the UTC clock.
class Clocks {
 public:
  virtual ~Clocks() = default;
  virtual LocalTime LocalNow() const = 0;
  virtual UtcTime UtcNow() const = 0;
};

/// The phone's share sheet.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  /// Offers text, an address and optionally a picture address to share.
  virtual void Share(const std::string& text, const std::string& url, const std::optional<std::string>& imageUrl) = 0;
};

/// Opens a web or store address outside the app.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void Open(const std::string& url) = 0;
};

/// What the scene may call on the platform. The host fills it in; nothing here is owned.
struct Platform {
  AudioOut* audio = nullptr;
  Clocks* clocks = nullptr;
  ShareSheet* share = nullptr;
  UrlOpener* opener = nullptr;
  AdsSdk* ads = nullptr;
};

/// The real clocks of the machine.
class SystemClocks : public Clocks {
 public:
  LocalTime LocalNow() const override;
  UtcTime UtcNow() const override;
};

/// Clocks that start at given times and advance with the frame clock only.
class VirtualClocks : public Clocks {
 public:
  VirtualClocks(const FrameClock& clock, LocalTime localStart, UtcTime utcStart)
      : clock_(clock), localStart_(localStart), utcStart_(utcStart) {}
  LocalTime LocalNow() const override;
  UtcTime UtcNow() const override;

 private:
  std::chrono::microseconds Elapsed() const;
  const FrameClock& clock_;
  LocalTime localStart_;
  UtcTime utcStart_;
};

/// Silence: plays nothing. Used where no audio device is wanted.
class SilentAudio : public AudioOut {
 public:
  void Play(const SoundPlayer&) override {}
};

}  // namespace engine
