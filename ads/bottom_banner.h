#pragma once
// The battle scenes' banner: a smart banner (full screen width) at the bottom of the
// screen, created and loaded at once. Shared by AdmobBanner and the campaign level.

#include "platform/ads/banner_view.h"

#include <memory>
#include <string>

namespace ads {

// Null when the app runs without an advertising service.
std::unique_ptr<platform::BannerView> RequestBottomBanner(const std::string& unitId);

}  // namespace ads
