// One client connection: requests read one after another from a buffer that keeps whatever a
// client pipelined, each answered in order. Every wait has a deadline: the first request and each
// request's head and body must arrive within the request time-out, the next request within the
// idle time-out, and a reply must move at a minimum rate over each request time-out. A connection
// that has to end with unread input half-closes and drains what still comes for a moment, so that
// its last reply is read rather than lost to a reset.
#pragma once

#include <malloc.h>

#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>

#include <array>
#include <chrono>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "HttpWire.h"
#include "IdleConnections.h"
#include "Settings.h"
#include "Throttle.h"

namespace topten::server {

namespace beast = boost::beast;

struct SessionContext {
    const Limits& limits;
    RequestHandler& handler;
    RefusalLog& refusals;
    RateLimiter& requestsPerClient;  // every request counts, whoever sends it
    IdleConnections& idle;
    // Where requests that use the database are answered: reads apart from writes.
    boost::asio::thread_pool& reads;
    boost::asio::thread_pool& writes;
};

using PlainStream = beast::tcp_stream;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

template <class Stream>
class HttpSession : public std::enable_shared_from_this<HttpSession<Stream>> {
  public:
    HttpSession(Stream stream, std::string client, ConnectionSlots::Slot slot,
                const SessionContext& context)
        : stream_(std::move(stream)),
          client_(std::move(client)),
          slot_(std::move(slot)),
          context_(context) {}

    // A connection over a cap: it is answered `refusal` at once and closed.
    HttpSession(Stream stream, ConnectionSlots::Slot slot, HttpResponse refusal,
                const SessionContext& context)
        : HttpSession(std::move(stream), {}, std::move(slot), context) {
        refusal_ = std::move(refusal);
    }

    ~HttpSession() { context_.idle.Remove(idlePlace_); }
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    void Start() {
        SetDeadline(context_.limits.requestTimeoutSeconds);
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            // The first bytes tell a TLS handshake (a record of type 22) from plain HTTP, which
            // is answered in plain HTTP rather than with a closed connection.
            auto first = std::make_shared<std::array<char, kFirstBytes>>();
            beast::get_lowest_layer(stream_).async_read_some(
                boost::asio::buffer(*first), [self = this->shared_from_this(), first](
                                                 beast::error_code error, std::size_t size) {
                    if (error) {
                        return;
                    }
                    if ((*first)[0] != kTlsHandshakeRecord) {
                        self->RefusePlainHttp();
                        return;
                    }
                    self->stream_.async_handshake(
                        boost::asio::ssl::stream_base::server, boost::asio::buffer(*first, size),
                        [self, first](beast::error_code failed, std::size_t) {
                            if (!failed) {
                                self->Begin();
                            }
                        });
                });
        } else {
            Begin();
        }
    }

  private:
    static constexpr std::size_t kFirstBytes = 16;
    static constexpr char kTlsHandshakeRecord = 0x16;

    void RefusePlainHttp() {
        static const std::string kBody =
            R"({"error":"This port speaks HTTPS; plain HTTP is refused."})";
        static const std::string kReply =
            "HTTP/1.1 400 Bad Request\r\nContent-Type: application/json; charset=utf-8\r\n"
            "Content-Length: " +
            std::to_string(kBody.size()) + "\r\nConnection: close\r\n\r\n" + kBody;
        boost::asio::async_write(
            beast::get_lowest_layer(stream_), boost::asio::buffer(kReply),
            [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                if (error) {
                    return;
                }
                auto& lowest = beast::get_lowest_layer(self->stream_);
                beast::error_code ignored;
                lowest.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
                lowest.expires_after(kDrainTime);
                self->DiscardPlain(std::make_shared<std::array<char, 4096>>());
            });
    }

    // The rest of the plain request, read and dropped until the client closes, so that closing
    // does not reset the connection before the reply is read.
    void DiscardPlain(std::shared_ptr<std::array<char, 4096>> sink) {
        beast::get_lowest_layer(stream_).async_read_some(
            boost::asio::buffer(*sink),
            [self = this->shared_from_this(), sink](beast::error_code error, std::size_t) {
                if (!error) {
                    self->DiscardPlain(sink);
                }
            });
    }

    static constexpr std::size_t kDrainBytes = 64 * 1024 * 1024;
    static constexpr auto kDrainTime = std::chrono::seconds(2);
    static constexpr std::size_t kTrimAbove = 1024 * 1024;

    void Begin() {
        if (refusal_) {
            Send(std::move(*refusal_));
            return;
        }
        ReadHead();
    }

    void SetDeadline(std::int64_t seconds) {
        beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(seconds));
    }

    // Waits for the next request's first bytes within the idle time-out, unless they are here.
    void AwaitRequest() {
        if (buffer_.size() > 0) {
            SetDeadline(context_.limits.requestTimeoutSeconds);
            ReadHead();
            return;
        }
        SetDeadline(context_.limits.idleTimeoutSeconds);
        // Waiting, it may be closed to make room for a new client.
        context_.idle.Add(idlePlace_, client_, [weak = this->weak_from_this()] {
            if (auto self = weak.lock()) {
                boost::asio::post(self->stream_.get_executor(),
                                  [self] { beast::get_lowest_layer(self->stream_).close(); });
            }
        });
        stream_.async_read_some(
            buffer_.prepare(4096),
            [self = this->shared_from_this()](beast::error_code error, std::size_t bytes) {
                self->context_.idle.Remove(self->idlePlace_);
                if (error) {
                    return;
                }
                self->buffer_.commit(bytes);
                self->SetDeadline(self->context_.limits.requestTimeoutSeconds);
                self->ReadHead();
            });
    }

    void ReadHead() {
        parser_.emplace();
        parser_->header_limit(static_cast<std::uint32_t>(context_.limits.maxHeaderBytes));
        // The body limit depends on who sends it, known only once the head is read.
        parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
        head_ = {};
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = this->shared_from_this()](
                                    beast::error_code error, std::size_t) { self->OnHead(error); });
    }

    void OnHead(beast::error_code error) {
        if (error == http::error::header_limit) {
            Refuse("an oversized request head",
                   ErrorReply(431, "Request header fields too large."));
            return;
        }
        if (error) {
            // A client that closed or ran out of time gets no reply; a malformed request does.
            if (error != http::error::end_of_stream && error != beast::error::timeout &&
                error != boost::asio::error::eof &&
                error != boost::asio::error::operation_aborted) {
                Refuse("a malformed request", ErrorReply(400, "Request refused (HTTP 400)."));
            }
            return;
        }
        const auto& wire = parser_->get();
        head_ = HeadOf(wire, client_);
        const auto declared = parser_->content_length();
        const auto length = declared ? std::optional<std::uint64_t>(*declared) : std::nullopt;
        if (auto refusal = CheckFraming(wire, parser_->chunked(), length)) {
            Refuse("a badly framed request", std::move(*refusal));
            return;
        }
        const bool bodyFollows = parser_->chunked() || length.value_or(0) > 0;
        const auto now = std::chrono::steady_clock::now();
        if (!context_.requestsPerClient.Allow(client_, now)) {
            context_.refusals.Note(client_, "requests over the rate of an address", now);
            auto refusal = TooManyRequests(context_.requestsPerClient.SecondsToWait());
            refusal.close = bodyFollows;
            Send(std::move(refusal));
            return;
        }
        auto admission = Guarded([&] { return context_.handler.Admit(head_); },
                                 [](HttpResponse failure) {
                                     return Admission{failure, 0};
                                 });
        if (admission.reply) {
            admission.reply->close = admission.reply->close || bodyFollows;
            Send(std::move(*admission.reply));
            return;
        }
        if (length.value_or(0) > admission.bodyLimit) {
            Refuse("an oversized body", BodyTooLarge());
            return;
        }
        parser_->body_limit(admission.bodyLimit);
        if (bodyFollows && beast::iequals(wire[http::field::expect], "100-continue")) {
            interim_.emplace(http::status::continue_, wire.version());
            http::async_write(
                stream_, *interim_,
                [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                    if (!error) {
                        self->ReadBody();
                    }
                });
            return;
        }
        ReadBody();
    }

    // Reads the body piece by piece, so that a chunked body's framing is judged as it comes.
    void ReadBody() {
        if (parser_->is_done()) {
            OnBody({});
            return;
        }
        if (parser_->chunked() && HasBareLineFeed(buffer_.data())) {
            OnBody(http::error::bad_chunk);
            return;
        }
        // Eager, the parser takes all it can, so what it leaves starts where a line is due.
        parser_->eager(true);
        http::async_read_some(
            stream_, buffer_, *parser_,
            [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                if (error) {
                    self->OnBody(error);
                    return;
                }
                self->ReadBody();
            });
    }

    // Whether the unparsed rest of a chunked body, which starts at a chunk's size line or a
    // trailer, ends a line with a bare LF: the parser would wait for a CRLF that never comes.
    static bool HasBareLineFeed(boost::asio::const_buffer unparsed) {
        std::string_view rest(static_cast<const char*>(unparsed.data()), unparsed.size());
        if (rest.starts_with("\r\n")) {
            rest.remove_prefix(2);
        }
        const auto end = rest.find('\n');
        return end != std::string_view::npos && (end == 0 || rest[end - 1] != '\r');
    }

    void OnBody(beast::error_code error) {
        if (error == http::error::body_limit) {
            Refuse("an oversized body", BodyTooLarge());
            return;
        }
        if (error == beast::error::timeout) {
            return;
        }
        if (error) {
            auto reply = ErrorReply(400, "The request body could not be read.");
            reply.close = true;
            Send(std::move(reply));
            return;
        }
        head_.body = std::move(parser_->get().body());
        handledBytes_ = head_.body.size();
        if (!context_.handler.UsesDatabase(head_)) {
            auto reply = Guarded([&] { return context_.handler.Answer(head_); },
                                 [](HttpResponse failure) { return failure; });
            head_.body = {};
            Send(std::move(reply));
            return;
        }
        // The database's threads answer; this one goes on serving the other sockets meanwhile.
        const bool reads = head_.method == "GET" || head_.method == "HEAD";
        boost::asio::post(
            reads ? context_.reads : context_.writes, [self = this->shared_from_this()] {
                auto reply = Guarded([&] { return self->context_.handler.Answer(self->head_); },
                                     [](HttpResponse failure) { return failure; });
                self->head_.body = {};
                boost::asio::post(
                    self->stream_.get_executor(),
                    [self, reply = std::move(reply)]() mutable { self->Send(std::move(reply)); });
            });
    }

    // The service's answer; a failure inside it (the database's disk, say) answers 500.
    template <class Call, class OnFailure>
    static auto Guarded(Call call, OnFailure onFailure) -> decltype(call()) {
        try {
            return call();
        } catch (const std::exception& e) {
            std::cerr << "topten-server: request failed: " << e.what() << "\n";
        }
        return onFailure(ErrorReply(500, "Internal server error."));
    }

    void Refuse(std::string_view what, HttpResponse reply) {
        context_.refusals.Note(client_, what, std::chrono::steady_clock::now());
        reply.close = true;
        Send(std::move(reply));
    }

    void Send(HttpResponse reply) {
        const bool gotHead = parser_ && parser_->is_header_done();
        const unsigned version = gotHead ? parser_->get().version() : 11;
        const bool keepAlive = gotHead && parser_->get().keep_alive() && !reply.close;
        handledBytes_ += SharedTextBody::size(reply.body);
        response_.emplace(ToWire(reply, head_, version, keepAlive));
        // A reply to a request whose body was not read ends the connection.
        closeAfter_ = !keepAlive || !parser_ || !parser_->is_done();
        serializer_.emplace(*response_);
        StartWindow();
        WriteMore();
    }

    // A reply may take as long as it needs while the client keeps reading: each window of the
    // request time-out must carry the minimum rate's worth, or the connection is cut.
    void StartWindow() {
        windowBytes_ = 0;
        SetDeadline(context_.limits.requestTimeoutSeconds);
    }

    void WriteMore() {
        http::async_write_some(
            stream_, *serializer_,
            [self = this->shared_from_this()](beast::error_code error, std::size_t bytes) {
                if (error) {
                    self->OnSent(error);
                    return;
                }
                self->windowBytes_ += bytes;
                const auto& limits = self->context_.limits;
                if (self->windowBytes_ >=
                    limits.minReplyBytesPerSecond *
                        static_cast<std::size_t>(limits.requestTimeoutSeconds)) {
                    self->StartWindow();
                }
                if (self->serializer_->is_done()) {
                    self->OnSent({});
                    return;
                }
                self->WriteMore();
            });
    }

    void OnSent(beast::error_code error) {
        serializer_.reset();
        response_.reset();
        // What a big request or reply took goes back to the system rather than staying in the
        // allocator's free lists.
        if (std::exchange(handledBytes_, 0) > kTrimAbove) {
            malloc_trim(0);
        }
        if (error) {
            return;
        }
        if (closeAfter_) {
            Drain();
            return;
        }
        parser_.reset();
        AwaitRequest();
    }

    // Half-closes and reads what the client still sends, for a short while, then closes.
    void Drain() {
        beast::error_code ignored;
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            beast::get_lowest_layer(stream_).expires_after(kDrainTime);
            stream_.async_shutdown([self = this->shared_from_this()](beast::error_code) {});
            return;
        } else {
            stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
            beast::get_lowest_layer(stream_).expires_after(kDrainTime);
            buffer_.clear();
            DrainMore();
        }
    }

    void DrainMore() {
        stream_.async_read_some(
            buffer_.prepare(16 * 1024),
            [self = this->shared_from_this()](beast::error_code error, std::size_t bytes) {
                self->drained_ += bytes;
                if (!error && self->drained_ < kDrainBytes) {
                    self->DrainMore();
                }
            });
    }

    Stream stream_;
    std::string client_;
    ConnectionSlots::Slot slot_;
    const SessionContext& context_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    HttpRequest head_;
    std::optional<http::response<http::empty_body>> interim_;
    std::optional<WireResponse> response_;
    std::optional<http::response_serializer<SharedTextBody>> serializer_;
    std::size_t windowBytes_ = 0;  // reply bytes sent since the deadline was last moved
    bool closeAfter_ = false;
    std::size_t drained_ = 0;
    std::size_t handledBytes_ = 0;  // the body and reply of the request in hand
    std::optional<HttpResponse> refusal_;
    IdleConnections::Place idlePlace_;
};

}  // namespace topten::server
