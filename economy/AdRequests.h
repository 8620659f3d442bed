#pragma once
// Where the board asks for advertisements: an interstitial after a merge,
// the banner hidden and shown around the full-rack rescue. Until the
// advertisement facade joins the board, requests are only counted here, in
// the running game; joined, each call goes to AdsManager (ShowInterAd with
// no callback, ShowBanner, HideBanner).
namespace Vessik::Ads {

class AdRequests {
 public:
  static AdRequests& Current();

  static void ShowInterAd() { ++Current().interstitials; }
  static void ShowBanner() { ++Current().bannerShows; }
  static void HideBanner() { ++Current().bannerHides; }

  int interstitials = 0;
  int bannerShows = 0;
  int bannerHides = 0;
};

}  // namespace Vessik::Ads
