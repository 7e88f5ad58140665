#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/timing.h"

namespace engine {

/// The size of a banner.
enum class AdSize {
  SmartBanner,  ///< as wide as the screen, height chosen by the service
  IabBanner,    ///< the IAB full-size banner, 468 x 60
};
/// Where a banner sits on the screen.
enum class AdPosition { Top };

/// "SMART_BANNER" / "IAB_BANNER".
std::string_view ToName(AdSize size);
/// "TOP".
std::string_view ToName(AdPosition position);

/// What goes with an ad load: the devices that receive test ads only.
class AdRequest {
 public:
  /// Adds one test device id; ids keep the order in which they were added.
  AdRequest& AddTestDevice(std::string deviceId) {
    testDevices_.push_back(std::move(deviceId));
    return *this;
  }
  const std::vector<std::string>& testDevices() const { return testDevices_; }

 private:
  std::vector<std::string> testDevices_;
};

/// The arguments of an ad event that carries nothing.
struct AdEventArgs {};
/// The arguments of a failed load.
struct AdFailedToLoadEventArgs {
  std::string message;  ///< the service's reason
};

class InterstitialAd;

/// One kind of event of an interstitial: handlers run in the order subscribed and get
/// the interstitial that raised it and the event's arguments.
template <class Args>
class AdEvent {
 public:
  using Handler = std::function<void(const InterstitialAd& sender, const Args& args)>;
  void Subscribe(Handler handler) { handlers_.push_back(std::move(handler)); }
  void Raise(const InterstitialAd& sender, const Args& args) const {
    const auto handlers = handlers_;  // a handler may subscribe more
    for (const auto& h : handlers) h(sender, args);
  }
  std::size_t size() const { return handlers_.size(); }

 private:
  std::vector<Handler> handlers_;
};

/// A banner ad view. Owned by whoever created it.
class BannerView {
 public:
  virtual ~BannerView() = default;
  /// Starts loading an ad into the banner.
  virtual void LoadAd(const AdRequest& request) = 0;
};

/// A full-screen ad. Owned by whoever created it; Destroy releases it on the service's
/// side, after which it loads and shows nothing.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  /// Starts loading; the loaded or the failed-to-load event follows later.
  virtual void LoadAd(const AdRequest& request) = 0;
  /// Whether a load has finished successfully and the ad was not shown yet.
  virtual bool IsLoaded() const = 0;
  /// Shows a loaded ad over the whole screen until the user closes it.
  virtual void Show() = 0;
  virtual void Destroy() = 0;

  AdEvent<AdEventArgs> OnAdLoaded;
  AdEvent<AdFailedToLoadEventArgs> OnAdFailedToLoad;
  AdEvent<AdEventArgs> OnAdOpening;
  AdEvent<AdEventArgs> OnAdClosed;
  AdEvent<AdEventArgs> OnAdLeavingApplication;
};

/// The mobile advertising SDK, as the scene uses it.
class AdsSdk {
 public:
  virtual ~AdsSdk() = default;
  /// Initialises the SDK with the app's application id.
  virtual void Initialize(const std::string& appId) = 0;
  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) = 0;
  virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
};

/// Settings of the local stand-in.
struct LocalAdsSettings {
  double loadSeconds = 0.5;  ///< how long a load takes on the frame clock
  bool fail = false;         ///< every load fails with failMessage
  std::string failMessage = "Request Error: No ad to show.";
};

/// An advertising SDK that makes no network call: a load ends on the frame clock after
/// the configured time, with an ad or with a failure; a shown interstitial covers the
/// screen until CloseShown. It keeps a record of everything it was asked to do. It must
/// outlive the banners and interstitials it created.
class LocalAds : public AdsSdk {
 public:
  enum class State { Loading, Loaded, Failed, Shown, Closed, Destroyed };
  /// "loading", "loaded", "failed", "shown", "closed", "destroyed".
  static std::string_view ToName(State state);

  struct BannerRecord {
    std::string unit;
    AdSize size = AdSize::SmartBanner;
    AdPosition position = AdPosition::Top;
    std::vector<std::string> testDevices;
    bool requested = false;    ///< a load was asked for
    bool loaded = false;       ///< the last load ended with an ad
    long long loadSerial = 0;  ///< identifies the load in flight
  };
  struct InterstitialRecord {
    std::string unit;
    std::vector<std::string> testDevices;
    /// Not loaded yet (created, or a load in flight) until a load ends.
    State state = State::Loading;
    long long loadSerial = 0;          ///< identifies the load in flight
    InterstitialAd* handle = nullptr;  ///< the live handle, or nullptr once it is gone
  };

  /// Loads wait on the scheduler's frame clock.
  LocalAds(Scheduler& scheduler, LocalAdsSettings settings);
  ~LocalAds() override;
  LocalAds(const LocalAds&) = delete;
  LocalAds& operator=(const LocalAds&) = delete;

  void Initialize(const std::string& appId) override { initializedAppId_ = appId; }
  std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) override;
  std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;

  /// The application id of the last initialisation, or none.
  const std::optional<std::string>& initializedAppId() const { return initializedAppId_; }
  /// The last banner created, or nullptr.
  const BannerRecord* banner() const { return banner_.get(); }
  /// Every interstitial created, oldest first.
  std::vector<const InterstitialRecord*> interstitials() const;
  /// How many interstitials were shown.
  int shows() const { return shows_; }
  /// Whether an interstitial covers the screen now.
  bool InterstitialShown() const;
  /// Closes the shown interstitial as the user's close button does; false when none is.
  bool CloseShown();

  const LocalAdsSettings& settings() const { return settings_; }

 private:
  class LocalBanner;
  class LocalInterstitial;

  /// Starts a load of the record; a newer load of the same record supersedes it.
  void StartBannerLoad(const std::shared_ptr<BannerRecord>& record);
  void StartInterstitialLoad(const std::shared_ptr<InterstitialRecord>& record);

  Scheduler& scheduler_;
  LocalAdsSettings settings_;
  std::optional<std::string> initializedAppId_;
  std::shared_ptr<BannerRecord> banner_;
  std::vector<std::shared_ptr<InterstitialRecord>> interstitials_;
  int shows_ = 0;
};

}  // namespace engine
