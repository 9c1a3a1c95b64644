// TlsPolicy: what the server's TLS offers. TLS 1.2 and 1.3 only; for TLS 1.2 only suites with
// forward secrecy (ECDHE) and authenticated encryption (AES-GCM, ChaCha20-Poly1305), the usual
// "intermediate" choice minus the finite-field DHE suites, which would need parameters of their
// own. TLS 1.3's suites all qualify. The client picks among them.
#pragma once

#include <boost/asio/ssl/context.hpp>

namespace topten::server {

inline constexpr const char* kTls12Ciphers =
    "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:"
    "ECDHE-ECDSA-AES256-GCM-SHA384:ECDHE-RSA-AES256-GCM-SHA384:"
    "ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305";

// False when OpenSSL refuses the policy.
bool ApplyTlsPolicy(boost::asio::ssl::context& context);

}  // namespace topten::server
