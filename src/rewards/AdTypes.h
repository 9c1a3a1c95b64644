// AdTypes: the kinds of advertisement and the per-platform ad-unit identifiers of one kind.
// An empty identifier means none.
#pragma once

#include <string>

namespace topten {

enum class AdType { Banner = 0, Interstitial = 1, Rewarded = 2 };

struct AdID {
    std::string Android_ID;
    std::string IOS_ID;
};

}  // namespace topten
