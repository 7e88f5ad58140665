/*
 * Simulates an ad SDK within the process: a load is only a wait on the scheduler, and the settings
 * decide how long it takes and whether it fails. An ad object's LoadAd starts a routine, which
 * writes the result to a record shared by the ad object, LocalAds and the routine. An
 * interstitial's record also points back to its ad object so that events can be raised. The ad
 * objects keep a reference to LocalAds, so it must outlive their use.
 */
#include "engine/ads.h"

namespace engine {

// A value outside the enumerators gives an empty name, here and in the two functions below.
std::string_view ToName(AdSize size) {
  switch (size) {
    case AdSize::SmartBanner: return "SMART_BANNER";
    case AdSize::IabBanner: return "IAB_BANNER";
  }
  return {};
}

std::string_view ToName(AdPosition position) {
  switch (position) {
    case AdPosition::Top: return "TOP";
  }
  return {};
}

std::string_view LocalAds::ToName(State state) {
  switch (state) {
    case State::Loading: return "loading";
    case State::Loaded: return "loaded";
    case State::Failed: return "failed";
    case State::Shown: return "shown";
    case State::Closed: return "closed";
    case State::Destroyed: return "destroyed";
  }
  return {};
}

namespace {

// The load waits touch only the shared record (and, through it, the live handle), so a
// wait that outlives its ad or the SDK does no harm.
Routine FinishBannerLoad(Scheduler* scheduler, std::shared_ptr<LocalAds::BannerRecord> record, long long serial,
                         double seconds, bool fail) {
  co_await WaitSeconds{scheduler, seconds};
  // A newer LoadAd has raised the serial: of two loads numbered 1 and 2, the wait of the first
  // finds 2 and leaves without touching the result.
  if (record->loadSerial != serial) co_return;
  record->loaded = !fail;
}

Routine FinishInterstitialLoad(Scheduler* scheduler, std::shared_ptr<LocalAds::InterstitialRecord> record,
                               long long serial, double seconds, bool fail, std::string message) {
  co_await WaitSeconds{scheduler, seconds};
  if (record->loadSerial != serial || record->state != LocalAds::State::Loading) co_return;
  // The state changes before the event is raised, so a handler that calls IsLoaded or Show already
  // sees the result.
  record->state = fail ? LocalAds::State::Failed : LocalAds::State::Loaded;
  if (record->handle == nullptr) co_return;
  if (fail) {
    record->handle->OnAdFailedToLoad.Raise(*record->handle, AdFailedToLoadEventArgs{message});
  } else {
    record->handle->OnAdLoaded.Raise(*record->handle, AdEventArgs{});
  }
}

}  // namespace

class LocalAds::LocalBanner : public BannerView {
 public:
  LocalBanner(LocalAds& ads, std::shared_ptr<BannerRecord> record) : ads_(ads), record_(std::move(record)) {}
  void LoadAd(const AdRequest& request) override {
    record_->testDevices = request.testDevices();
    record_->requested = true;
    record_->loaded = false;
    ads_.StartBannerLoad(record_);
  }

 private:
  LocalAds& ads_;
  std::shared_ptr<BannerRecord> record_;
};

class LocalAds::LocalInterstitial : public InterstitialAd {
 public:
  LocalInterstitial(LocalAds& ads, std::shared_ptr<InterstitialRecord> record) : ads_(ads), record_(std::move(record)) {
    // The record points at this object until the destructor clears it; a load that ends later
    // still sets the state but raises nothing.
    record_->handle = this;
  }
  ~LocalInterstitial() override { record_->handle = nullptr; }

  void LoadAd(const AdRequest& request) override {
    // Destroyed is final: no method here leaves it.
    if (record_->state == State::Destroyed) return;
    record_->testDevices = request.testDevices();
    record_->state = State::Loading;
    ads_.StartInterstitialLoad(record_);
  }
  bool IsLoaded() const override { return record_->state == State::Loaded; }
  void Show() override {
    // One load allows one showing; a second needs another LoadAd.
    if (record_->state != State::Loaded) return;
    record_->state = State::Shown;
    ++ads_.shows_;
    OnAdOpening.Raise(*this, AdEventArgs{});
  }
  void Destroy() override {
    record_->state = State::Destroyed;
    ++record_->loadSerial;  // a load in flight ends unseen
  }

 private:
  LocalAds& ads_;
  std::shared_ptr<InterstitialRecord> record_;
};

LocalAds::LocalAds(Scheduler& scheduler, LocalAdsSettings settings)
    : scheduler_(scheduler), settings_(std::move(settings)) {}

LocalAds::~LocalAds() = default;

std::unique_ptr<BannerView> LocalAds::CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) {
  // LocalAds keeps just the newest banner's record; an earlier banner holds on to its own.
  banner_ = std::make_shared<BannerRecord>();
  banner_->unit = adUnitId;
  banner_->size = size;
  banner_->position = position;
  return std::make_unique<LocalBanner>(*this, banner_);
}

std::unique_ptr<InterstitialAd> LocalAds::CreateInterstitial(const std::string& adUnitId) {
  auto record = std::make_shared<InterstitialRecord>();
  record->unit = adUnitId;
  interstitials_.push_back(record);
  return std::make_unique<LocalInterstitial>(*this, record);
}

void LocalAds::StartBannerLoad(const std::shared_ptr<BannerRecord>& record) {
  const long long serial = ++record->loadSerial;
  scheduler_.Adopt(FinishBannerLoad(&scheduler_, record, serial, settings_.loadSeconds, settings_.fail));
}

void LocalAds::StartInterstitialLoad(const std::shared_ptr<InterstitialRecord>& record) {
  const long long serial = ++record->loadSerial;
  scheduler_.Adopt(FinishInterstitialLoad(&scheduler_, record, serial, settings_.loadSeconds, settings_.fail,
                                          settings_.failMessage));
}

// The pointers are borrowed from interstitials_, in order of creation.
std::vector<const LocalAds::InterstitialRecord*> LocalAds::interstitials() const {
  std::vector<const InterstitialRecord*> out;
  out.reserve(interstitials_.size());
  for (const auto& r : interstitials_) out.push_back(r.get());
  return out;
}

bool LocalAds::InterstitialShown() const {
  for (const auto& r : interstitials_) {
    if (r->state == State::Shown) return true;
  }
  return false;
}

// Closes at most one ad, the first created that is showing.
bool LocalAds::CloseShown() {
  for (const auto& r : interstitials_) {
    if (r->state != State::Shown) continue;
    r->state = State::Closed;
    if (r->handle != nullptr) r->handle->OnAdClosed.Raise(*r->handle, AdEventArgs{});
    // Leaving the loop right after the event matters: a handler may create another interstitial,
    // which grows the list being walked.
    return true;
  }
  return false;
}

}  // namespace engine
