// Query strings and the auth value in them: the decoder and the token check behind it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Http.h"
#include "Tokens.h"

#include <nlohmann/json.hpp>

// Looks up several names, one of them empty, in an arbitrary query string and passes each value
// found to the token check as both kinds. The same input then serves as the uid of a newly issued
// token, which must verify as its own kind and fail as the other. A broken rule traps, which the
// fuzzer reports as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string query(reinterpret_cast<const char*>(data), size);
    static const topten::server::TokenSigner signer("fuzz-signing-secret", 3600);
    for (const char* name : {"auth", "print", "shallow", "key", ""}) {
        const auto value = topten::server::QueryValue(query, name);
        if (value && value->size() > query.size()) {
            __builtin_trap();
        }
        if (value) {
            (void)signer.Verify(topten::server::TokenKind::Id, *value, 0);
            (void)signer.Verify(topten::server::TokenKind::Refresh, *value, 0);
        }
    }
    // A token the signer issued always passes, whatever uid it carries.
    bool utf8 = true;
    // dump() throws on text that is not valid UTF-8, so it serves as the test for which inputs are
    // tried as a uid.
    try {
        (void)nlohmann::json(query).dump();
    } catch (const nlohmann::json::exception&) {
        utf8 = false;
    }
    if (utf8) {
        const auto token = signer.Issue(topten::server::TokenKind::Id, query, 100);
        const auto verified = signer.Verify(topten::server::TokenKind::Id, token, 100);
        if (verified.check != topten::server::TokenCheck::Valid || verified.uid != query ||
            signer.Verify(topten::server::TokenKind::Refresh, token, 100).check ==
                topten::server::TokenCheck::Valid) {
            __builtin_trap();
        }
    }
    return 0;
}
