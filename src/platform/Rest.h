// Rest: asynchronous HTTP requests whose callbacks run inside the frame loop (Poll), never on
// another thread. A status outside 2xx, a transport error or a time-out is a failure.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace topten {

struct RestRequest {
    std::string method;  // "GET", "POST", "PUT", "PATCH", "DELETE"
    std::string url;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
};

struct RestResponse {
    long status = 0;  // 0 when no HTTP answer arrived
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;  // names lower-cased

    // The first header of that (lower-case) name, or empty.
    std::string Header(const std::string& name) const;
};

struct RestError {
    RestError(long status = 0, std::string message = {}, std::string body = {},
              std::string retryAfter = {})
        : status(status),
          message(std::move(message)),
          body(std::move(body)),
          retryAfter(std::move(retryAfter)) {}

    long status;          // HTTP status, 0 for a transport failure or time-out
    std::string message;  // never holds the request URL's query
    std::string body;
    std::string retryAfter;  // the reply's Retry-After header, when it had one
};

using RestSuccess = std::function<void(const RestResponse&)>;
using RestFailure = std::function<void(const RestError&)>;

class Rest {
  public:
    virtual ~Rest() = default;
    virtual void Send(RestRequest request, RestSuccess onSuccess, RestFailure onFailure) = 0;
    // Delivers the replies that have arrived; called once per frame by the engine.
    virtual void Poll() = 0;
    virtual std::size_t Pending() const = 0;
};

// The in-process stand-in for unit tests: requests queue up until the test answers them.
class FakeRest : public Rest {
  public:
    struct Call {
        RestRequest request;
        RestSuccess onSuccess;
        RestFailure onFailure;
    };

    void Send(RestRequest request, RestSuccess onSuccess, RestFailure onFailure) override;
    void Poll() override {}
    std::size_t Pending() const override { return calls_.size(); }

    const std::vector<Call>& Calls() const { return calls_; }
    // Every request ever sent, answered or not.
    const std::vector<RestRequest>& History() const { return history_; }
    // Answer the oldest waiting request (or the one at `index`); false when there is none.
    // Respond routes by status like a real transport: 2xx succeeds, anything else fails;
    // Succeed is Respond without headers, Fail is a failure without an HTTP answer body.
    bool Respond(RestResponse response, std::size_t index = 0);
    bool Succeed(const std::string& body, long status = 200, std::size_t index = 0);
    bool Fail(long status, const std::string& message, std::size_t index = 0);

  private:
    std::optional<Call> TakeCall(std::size_t index);

    std::vector<Call> calls_;
    std::vector<RestRequest> history_;
};

}  // namespace topten
