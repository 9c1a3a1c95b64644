// Rest: response header lookup and the in-process FakeRest.
#include "platform/Rest.h"

#include <algorithm>
#include <cctype>

namespace topten {

// Letter case is ignored on both sides, and the lengths must agree: "retry" does not find
// "retry-after". The bytes are compared as unsigned char because std::tolower is undefined for
// negative values.
std::string RestResponse::Header(const std::string& name) const {
    auto sameName = [&name](const auto& header) {
        return std::equal(
            header.first.begin(), header.first.end(), name.begin(), name.end(),
            [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
    };
    auto found = std::find_if(headers.begin(), headers.end(), sameName);
    return found == headers.end() ? std::string() : found->second;
}

void FakeRest::Send(RestRequest request, RestSuccess onSuccess, RestFailure onFailure) {
    // Copy first, move second: in the other order the history would record an emptied request.
    history_.push_back(request);
    calls_.push_back({std::move(request), std::move(onSuccess), std::move(onFailure)});
}

// The call leaves the queue before its callback runs, so the callback may send again.
std::optional<FakeRest::Call> FakeRest::TakeCall(std::size_t index) {
    if (index >= calls_.size()) {
        return std::nullopt;
    }
    Call call = std::move(calls_[index]);
    // Later calls move down one place, so an index counts waiting calls only: after answering 0,
    // the next oldest is 0 again.
    calls_.erase(calls_.begin() + static_cast<std::ptrdiff_t>(index));
    return call;
}

// True means a call was waiting and is now used up, even when the callback it would have run is
// empty.
bool FakeRest::Respond(RestResponse response, std::size_t index) {
    auto call = TakeCall(index);
    if (!call) {
        return false;
    }
    if (response.status >= 200 && response.status < 300) {
        if (call->onSuccess) {
            call->onSuccess(response);
        }
    } else if (call->onFailure) {
        call->onFailure({response.status, "HTTP " + std::to_string(response.status), response.body,
                         response.Header("retry-after")});
    }
    return true;
}

// The status still decides the route: Succeed("", 404) runs onFailure.
bool FakeRest::Succeed(const std::string& body, long status, std::size_t index) {
    return Respond({status, body, {}}, index);
}

// The status is passed on unchecked, so even Fail(200, "x") runs onFailure.
bool FakeRest::Fail(long status, const std::string& message, std::size_t index) {
    auto call = TakeCall(index);
    if (!call) {
        return false;
    }
    if (call->onFailure) {
        call->onFailure({status, message, {}, {}});
    }
    return true;
}

}  // namespace topten
