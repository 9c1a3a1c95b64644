// InterstitialAd: what the level flow asks of the advertising, showing an interstitial between
// levels, and the stand-in that only records the requests until the ad manager takes over.
#pragma once

namespace topten {

class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;
    // Returns at once; whether an advertisement shows is the ad network's business.
    virtual void ShowInterstitialAd() = 0;
};

class RecordingInterstitialAd : public InterstitialAd {
  public:
    void ShowInterstitialAd() override { ++requests_; }
    int requests() const { return requests_; }

  private:
    int requests_ = 0;
};

}  // namespace topten
