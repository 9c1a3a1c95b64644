// Peers on 127.0.0.1 for the transport tests (an HTTP server with chosen replies, raw TCP
// listeners that stay silent or answer garbage) and a bounded poll loop.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "TestCertificate.h"
#include "platform/Rest.h"

namespace topten::test {

// Polls every millisecond until `done` holds or `limit` has passed; true when `done` held.
// `polling`, when given, is true exactly while Poll() runs.
bool PollUntil(Rest& rest, const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(10), bool* polling = nullptr);

// HTTP server on 127.0.0.1 with the replies the tests ask for:
//   /echo            (every method) 200 "METHOD|content-type|x-test|body", header X-Firebase-ETag
//   /status/N        status N, body "status N body"
//   /redirect        302 to /echo
//   /bytes/N         N bytes with a Content-Length
//   /chunked/N       N bytes in chunks, no length given up front
//   /gate/N          answers once N requests wait at the gate together: "together", or "alone"
//                    after five seconds
// Given a certificate it speaks https.
class ReplyServer {
  public:
    ReplyServer();
    explicit ReplyServer(const TestCertificate& certificate);
    ~ReplyServer();
    ReplyServer(const ReplyServer&) = delete;
    ReplyServer& operator=(const ReplyServer&) = delete;

    std::string Url(std::string_view pathAndQuery, std::string_view host = "127.0.0.1") const;

  private:
    ReplyServer(std::unique_ptr<httplib::Server> server, std::string scheme);

    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = 0;
    std::thread thread_;
    std::mutex gateMutex_;
    std::condition_variable gateOpened_;
    int atGate_ = 0;
};

// Raw TCP listener on 127.0.0.1: accepts every connection, writes `reply` once request bytes have
// arrived (nothing when empty), then closes the connection or keeps it open without a word.
class RawPeer {
  public:
    enum class After { Hold, Close };
    RawPeer(std::string reply, After after);
    ~RawPeer();
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    std::string Url(std::string_view pathAndQuery) const;

  private:
    void Serve();

    std::string reply_;
    After after_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::vector<int> held_;
    std::thread thread_;
};

// A loopback port on which nothing listens.
int ClosedPort();

}  // namespace topten::test
