// One request on its way through libcurl: the easy handle set up from a RestRequest, the reply
// as it arrives, and the hand-over of the outcome to the caller's callback.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "CurlHandles.h"
#include "CurlRestOptions.h"
#include "platform/Rest.h"

namespace topten {

class CurlTransfer {
  public:
    CurlTransfer(RestRequest request, RestSuccess onSuccess, RestFailure onFailure);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // Checks the request and sets up the easy handle; returns why it may not be sent, or an empty
    // text. A refused request never reaches libcurl's transfer machinery.
    std::string Prepare(const CurlRestOptions& options);
    CURL* easy() const { return easy_.get(); }

    // Runs the success or failure callback for a transfer libcurl has finished.
    void Finish(CURLcode result, Log* log);
    // Runs the failure callback (status 0) and logs the problem as an error.
    void Fail(std::string_view problem, Log* log);

  private:
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);

    std::string SetUpMethodAndHeaders();
    std::string TransportProblem(CURLcode result) const;
    // "METHOD url: problem" with the URL's query and user information left out.
    std::string Describe(std::string_view problem) const;

    RestRequest request_;
    RestSuccess onSuccess_;
    RestFailure onFailure_;
    CurlUrlPtr url_;
    CurlEasyPtr easy_;
    CurlSlistPtr headerList_;
    RestResponse response_;
    std::size_t maxReplyBytes_ = 0;
    bool replyTooLarge_ = false;
    char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace topten
