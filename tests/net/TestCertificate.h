// A self-signed certificate for "localhost", written as PEM files, for the TLS tests.
#pragma once

#include <filesystem>

namespace topten::test {

struct TestCertificate {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

// Writes cert.pem and key.pem into `directory` (made if missing); empty paths when that failed.
TestCertificate MakeLocalhostCertificate(const std::filesystem::path& directory);

}  // namespace topten::test
