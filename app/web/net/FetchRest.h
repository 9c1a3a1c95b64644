// FetchRest: the Rest transport of the browser build, on Emscripten's fetch. The browser runs
// the requests; their outcomes wait in a queue until Poll(), so every callback runs in the
// frame loop and none inside Send(). The rules are the desktop transport's: https, or plain http
// only to this machine; the settings' time-out; a reply size limit; no query or user
// information in any message. Requests still running when the transport goes are dropped
// without a callback.
#pragma once

#include <emscripten/fetch.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "CurlRestOptions.h"
#include "platform/Rest.h"

namespace topten {

class FetchRest : public Rest {
  public:
    // The connect time-out and certificate file do not apply: the browser keeps its own.
    explicit FetchRest(CurlRestOptions options = {});
    ~FetchRest() override;
    FetchRest(const FetchRest&) = delete;
    FetchRest& operator=(const FetchRest&) = delete;

    void Send(RestRequest request, RestSuccess onSuccess, RestFailure onFailure) override;
    void Poll() override;
    // Requests whose callback has not run yet, refused ones included.
    std::size_t Pending() const override { return requests_.size(); }

    // The engine makes its log after the transport it is given.
    void SetLog(Log* log) { options_.log = log; }

  private:
    struct Request;

    static void OnDone(emscripten_fetch_t* fetch);
    void Deliver(Request& request);

    CurlRestOptions options_;
    std::vector<std::unique_ptr<Request>> requests_;  // in the order they were sent
};

}  // namespace topten
