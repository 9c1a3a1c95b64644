// HTTPS: with a certificate and key the server announces an https address and serves over TLS.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>
#include <memory>

#include "ServerHarness.h"

namespace topten::server::test {
namespace {

// A throw-away self-signed certificate for 127.0.0.1, written as PEM files.
bool WriteSelfSignedCertificate(const std::filesystem::path& certFile,
                                const std::filesystem::path& keyFile) {
    // The smart pointers free the key and the certificate on every return, including the early
    // ones after a failed step.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
    if (!key || !cert) {
        return false;
    }
    // The version field counts from zero, so 2 means X.509 version 3.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Both offsets are seconds from now: the certificate is valid at once and for 3600 seconds,
    // one hour.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_set_pubkey(cert.get(), key.get());
    auto* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // The issuer equals the subject, which is what self-signed means. It has to be set before
    // signing, because the signature covers every field filled in above.
    X509_set_issuer_name(cert.get(), name);
    // X509_sign returns the size of the signature, so 0 is its failure value.
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) {
        return false;
    }
    // The files are closed, and so flushed, when the function returns; the server started
    // afterwards reads them complete.
    std::unique_ptr<FILE, decltype(&fclose)> certOut(fopen(certFile.c_str(), "w"), fclose);
    std::unique_ptr<FILE, decltype(&fclose)> keyOut(fopen(keyFile.c_str(), "w"), fclose);
    // Both files are checked before either write, as PEM_write must not get a null FILE. The null
    // cipher leaves the key unencrypted, so no passphrase is needed to load it.
    return certOut && keyOut && PEM_write_X509(certOut.get(), cert.get()) == 1 &&
           PEM_write_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) ==
               1;
}

TEST(TlsTest, ServesSignUpAndDatabaseOverHttps) {
    // Declared before the server, so it is destroyed after it and the data directory outlives the
    // process that uses it.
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

}  // namespace
}  // namespace topten::server::test
