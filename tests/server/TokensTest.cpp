// Id token lifetimes, counted from the millisecond the token was issued.
#include <gtest/gtest.h>

#include "Tokens.h"

namespace topten::server::test {
namespace {

TEST(Tokens, AnIdTokenLivesItsWholeLifetimeWhateverTheMillisecondItWasIssuedIn) {
    const TokenSigner signer("secret", 1);
    // Issued late in a second: a clock counting whole seconds would end it a millisecond later.
    const auto token = signer.Issue(TokenKind::Id, "u1", 1'999);
    for (const auto& [now, check] : {std::pair{2'000, TokenCheck::Valid},
                                     {2'998, TokenCheck::Valid},
                                     {2'999, TokenCheck::Expired}}) {
        SCOPED_TRACE(now);
        EXPECT_EQ(signer.Verify(TokenKind::Id, token, now).check, check);
    }
    VerifiedIdTokens cache(signer);
    EXPECT_EQ(cache.Verify(token, 2'500).check, TokenCheck::Valid);
    EXPECT_EQ(cache.Verify(token, 2'999).check, TokenCheck::Expired);
    EXPECT_EQ(signer
                  .Verify(TokenKind::Refresh, signer.Issue(TokenKind::Refresh, "u1", 1'999),
                          1'000'000'000)
                  .check,
              TokenCheck::Valid);
}

}  // namespace
}  // namespace topten::server::test
