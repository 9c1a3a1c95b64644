// The libcurl multi-handle transport behind Rest.
#include "CurlRest.h"

#include <utility>

namespace topten {

CurlRest::CurlRest(CurlRestOptions options) : options_(std::move(options)) {
    if (global_.ok()) {
        multi_.reset(curl_multi_init());
    }
}

CurlRest::~CurlRest() {
    for (const auto& entry : running_) {
        curl_multi_remove_handle(multi_.get(), entry.first);
    }
}

void CurlRest::Send(RestRequest request, RestSuccess onSuccess, RestFailure onFailure) {
    auto transfer = std::make_unique<CurlTransfer>(std::move(request), std::move(onSuccess),
                                                   std::move(onFailure));
    std::string problem = multi_ ? transfer->Prepare(options_)
                                 : std::string("refused: libcurl could not be initialised");
    if (problem.empty() && curl_multi_add_handle(multi_.get(), transfer->easy()) != CURLM_OK) {
        problem = "refused: libcurl did not take the transfer";
    }
    if (!problem.empty()) {
        // Reported in the next Poll, like every other outcome.
        refused_.push_back({std::move(transfer), std::move(problem)});
        return;
    }
    CURL* easy = transfer->easy();
    running_.emplace(easy, std::move(transfer));
}

void CurlRest::Poll() {
    DeliverRefusals();
    DeliverFinished();
}

void CurlRest::DeliverRefusals() {
    // Callbacks may send again; those requests wait for the next Poll.
    std::vector<Refusal> due = std::exchange(refused_, {});
    for (Refusal& refusal : due) {
        refusal.transfer->Fail(refusal.problem, options_.log);
    }
}

void CurlRest::DeliverFinished() {
    if (!multi_ || running_.empty()) {
        return;
    }
    int stillRunning = 0;
    curl_multi_perform(multi_.get(), &stillRunning);

    std::vector<std::pair<std::unique_ptr<CurlTransfer>, CURLcode>> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_.get(), &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;  // the message dies with the removal
        curl_multi_remove_handle(multi_.get(), easy);
        if (const auto found = running_.find(easy); found != running_.end()) {
            finished.emplace_back(std::move(found->second), result);
            running_.erase(found);
        }
    }
    // Only now the callbacks, which may send new requests into the multi handle.
    for (auto& [transfer, result] : finished) {
        transfer->Finish(result, options_.log);
    }
}

}  // namespace topten
