// CurlRest: the Rest transport on one libcurl multi handle. Poll() advances every transfer without
// waiting and runs the callbacks of those that ended; nothing runs on another thread of ours and no
// callback runs inside Send(). Requests still running when the transport goes are dropped
// without a callback.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "CurlHandles.h"
#include "CurlRestOptions.h"
#include "CurlTransfer.h"
#include "platform/Rest.h"

namespace topten {

class CurlRest : public Rest {
  public:
    explicit CurlRest(CurlRestOptions options = {});
    ~CurlRest() override;
    CurlRest(const CurlRest&) = delete;
    CurlRest& operator=(const CurlRest&) = delete;

    void Send(RestRequest request, RestSuccess onSuccess, RestFailure onFailure) override;
    void Poll() override;
    // Requests whose callback has not run yet, refused ones included.
    std::size_t Pending() const override { return running_.size() + refused_.size(); }

    // The engine makes its log after the transport it is given.
    void SetLog(Log* log) { options_.log = log; }

  private:
    struct Refusal {
        std::unique_ptr<CurlTransfer> transfer;
        std::string problem;
    };

    void DeliverRefusals();
    void DeliverFinished();

    CurlGlobal global_;  // first member: libcurl stays initialised until every handle is gone
    CurlRestOptions options_;
    CurlMultiPtr multi_;
    std::unordered_map<CURL*, std::unique_ptr<CurlTransfer>> running_;
    std::vector<Refusal> refused_;
};

}  // namespace topten
