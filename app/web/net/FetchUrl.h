// Which addresses the browser build may fetch, decided on the browser's own parse of the URL
// (the one fetch will use): https anywhere, plain http only to this machine.
#pragma once

#include <string>

namespace topten {

struct FetchUrl {
    std::string href;     // the browser's parse, which is what is sent
    std::string refusal;  // why it may not be fetched; empty when it may
};

FetchUrl CheckFetchUrl(const std::string& url);

}  // namespace topten
