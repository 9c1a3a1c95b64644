// HTTPS: with a certificate and key the server announces an https address and serves over TLS,
// offers TLS 1.2 only with forward-secret AEAD suites, and answers plain HTTP on its port with a
// plain 400.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "ServerHarness.h"

namespace topten::server::test {
namespace {

// A throw-away self-signed certificate for 127.0.0.1, written as PEM files.
bool WriteSelfSignedCertificate(const std::filesystem::path& certFile,
                                const std::filesystem::path& keyFile) {
    // The P-256 key makes this an ECDSA certificate, which is why the cipher table further down
    // names ECDHE-ECDSA suites. With an RSA key none of those TLS 1.2 suites could be agreed on,
    // and the rows expected to succeed would fail.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
    if (!key || !cert) {
        return false;
    }
    // The version field counts from zero, so 2 means X.509 v3.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Both offsets are seconds from now: the certificate is valid at once and for one hour.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_set_pubkey(cert.get(), key.get());
    auto* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // The issuer is a copy of the subject, so the name entry has to be added first. Signing comes
    // last because the signature covers every field set above.
    X509_set_issuer_name(cert.get(), name);
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) {
        return false;
    }
    std::unique_ptr<FILE, decltype(&fclose)> certOut(fopen(certFile.c_str(), "w"), fclose);
    std::unique_ptr<FILE, decltype(&fclose)> keyOut(fopen(keyFile.c_str(), "w"), fclose);
    // No cipher is passed for the key, so it is written unencrypted and can be loaded without a
    // passphrase. Both streams are flushed and closed when the function returns, before the caller
    // starts a server on the files.
    return certOut && keyOut && PEM_write_X509(certOut.get(), cert.get()) == 1 &&
           PEM_write_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) ==
               1;
}

TEST(TlsTest, ServesSignUpAndDatabaseOverHttps) {
    TempDirectory dir;
    const auto cert = dir.Path() / "cert.pem";
    const auto key = dir.Path() / "key.pem";
    ASSERT_TRUE(WriteSelfSignedCertificate(cert, key));
    ServerProcess server(dir.Path() / "data", {"--seed", Fixture("seed").string(), "--tls-cert",
                                               cert.string(), "--tls-key", key.string()});
    ASSERT_TRUE(server.Started());
    EXPECT_TRUE(server.Url().starts_with("https://127.0.0.1:")) << server.Url();
    Api api(server.Url());
    const auto token = api.SignUp();
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(api.Get(At("LanguageManager", token)).json["LanguageDetails"][0]["LanguageName"],
              "English");
}

// Whether a client offering only TLS versions up to `maxVersion` and, for TLS 1.2 and below,
// only `ciphers` completes a handshake with the server on `port`.
bool Handshakes(int port, int maxVersion, const char* ciphers) {
    // A client context does not verify the peer's certificate by default, so the self-signed one
    // does not by itself end the handshake.
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> ctx(SSL_CTX_new(TLS_client_method()),
                                                          SSL_CTX_free);
    SSL_CTX_set_security_level(ctx.get(), 0);  // let the client offer what the server must refuse
    // The lower bound is TLS 1.0, so a `maxVersion` of TLS 1.1 still leaves the client a range to
    // offer.
    SSL_CTX_set_min_proto_version(ctx.get(), TLS1_VERSION);
    SSL_CTX_set_max_proto_version(ctx.get(), maxVersion);
    // A suite that the local library lacks is reported as a test failure, since a bare false would
    // look like the server's refusal. The list does not touch TLS 1.3 suites, which OpenSSL
    // configures separately.
    if (SSL_CTX_set_cipher_list(ctx.get(), ciphers) != 1) {
        ADD_FAILURE() << "the client cannot offer " << ciphers;
        return false;
    }
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A failed TCP connection also leaves this false; the rows that expect success show that the
    // server can be reached.
    bool done = false;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(ctx.get()), SSL_free);
        // SSL_set_fd does not hand over the descriptor: SSL_free at the end of this block leaves
        // it open, and close below ends the connection.
        SSL_set_fd(ssl.get(), fd);
        done = SSL_connect(ssl.get()) == 1;
    }
    close(fd);
    return done;
}

// Gives each test a server of its own with a new certificate. A failed ASSERT in SetUp keeps the
// test body from running, so the bodies can use `server_` without checking it.
class TlsServer : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(WriteSelfSignedCertificate(dir_.Path() / "cert.pem", dir_.Path() / "key.pem"));
        // The server is constructed here and not with the fixture, because its certificate files
        // must exist first.
        server_.emplace(dir_.Path() / "data",
                        std::vector<std::string>{"--tls-cert", (dir_.Path() / "cert.pem").string(),
                                                 "--tls-key", (dir_.Path() / "key.pem").string()});
        ASSERT_TRUE(server_->Started());
    }

    // Declared before `server_`, so it is destroyed after it: the directory outlives the server
    // that works in it.
    TempDirectory dir_;
    std::optional<ServerProcess> server_;
};

TEST_F(TlsServer, OffersOnlyForwardSecretAeadSuitesAndNoVersionBelowTls12) {
    struct Case {
        int maxVersion;
        const char* ciphers;
        bool accepted;
    };
    // The refused TLS 1.2 suites also use ECDHE-ECDSA, so they fit the certificate and only their
    // CBC mode sets them apart from the accepted ones. The last row offers every suite the client
    // has under "ALL", which leaves the version as the reason for refusal.
    const Case cases[] = {
        {TLS1_3_VERSION, "DEFAULT", true},
        {TLS1_2_VERSION, "ECDHE-ECDSA-AES128-GCM-SHA256", true},
        {TLS1_2_VERSION, "ECDHE-ECDSA-AES256-GCM-SHA384", true},
        {TLS1_2_VERSION, "ECDHE-ECDSA-CHACHA20-POLY1305", true},
        {TLS1_2_VERSION, "ECDHE-ECDSA-AES128-SHA", false},     // CBC with SHA-1
        {TLS1_2_VERSION, "ECDHE-ECDSA-AES128-SHA256", false},  // CBC
        {TLS1_2_VERSION, "ECDHE-ECDSA-AES256-SHA384", false},  // CBC
        {TLS1_1_VERSION, "ALL", false},
    };
    for (const Case& c : cases) {
        // The version is printed in hex, as the protocol numbers it: TLS 1.2 shows as 303.
        EXPECT_EQ(Handshakes(server_->Port(), c.maxVersion, c.ciphers), c.accepted)
            << c.ciphers << " up to version " << std::hex << c.maxVersion;
    }
}

TEST_F(TlsServer, PlainHttpOnTheTlsPortIsAnsweredWithAPlain400) {
    RawConnection plain(server_->Port());
    ASSERT_TRUE(plain.Connected());
    ASSERT_TRUE(plain.Send("GET /LanguageManager.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    const std::string reply = plain.ReadFor(std::chrono::seconds(5));
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 400 Bad Request\r\n")) << reply;
    EXPECT_NE(reply.find(R"({"error":"This port speaks HTTPS; plain HTTP is refused."})"),
              std::string::npos)
        << reply;
    EXPECT_TRUE(plain.ClosedByServer());
    EXPECT_FALSE(Api(server_->Url()).SignUp().empty()) << "TLS clients are served on";
}

TEST(DualStackTest, ListeningOnTheUnspecifiedIpv6AddressTakesIpv4ClientsToo) {
    TempDirectory dir;
    ServerProcess server(dir.Path() / "data", {"--host", "::"});
    if (!server.Started()) {
        GTEST_SKIP() << "no IPv6 on this machine";
    }
    EXPECT_TRUE(server.Url().starts_with("http://[::]:")) << server.Url();
    // The announced URL names the IPv6 address, so the IPv4 one is put together by hand with the
    // same port.
    const std::string ipv4 = "http://127.0.0.1:" + std::to_string(server.Port()) + "/";
    EXPECT_FALSE(Api(ipv4).SignUp().empty());
}

}  // namespace
}  // namespace topten::server::test
