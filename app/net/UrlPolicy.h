// Which addresses the transport may contact: http and https only, and plain http only to this
// machine, so a request never leaves the machine unencrypted.
#pragma once

#include <string>
#include <string_view>

#include "CurlHandles.h"

namespace topten {

struct CheckedUrl {
    // The parsed address; the transfer is given this very parse, so it sends what was checked.
    CurlUrlPtr url;
    bool plainHttp = false;
    // Why the address may not be contacted; empty when it may.
    std::string refusal;
};

// Plain http passes only to a loopback host (IsLoopbackHost of platform/UrlEncoding.h).
CheckedUrl CheckUrl(const std::string& url);

}  // namespace topten
