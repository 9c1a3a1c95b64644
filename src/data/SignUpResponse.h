// The parts of the identity service's replies that the game keeps: the anonymous sign-up's and the
// token refresh's (which names the same things in its own words).
#pragma once

#include <string>

namespace topten {

struct SignUpResponse {
    std::string idToken;       // the "auth" value of every database request
    std::string refreshToken;  // kept in the data directory, so the next start keeps the identity
    std::string localId;
    std::string expiresIn;  // the id token's lifetime in seconds, as text

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("idToken", self.idToken);
        visit("refreshToken", self.refreshToken);
        visit("localId", self.localId);
        visit("expiresIn", self.expiresIn);
    }
    bool operator==(const SignUpResponse&) const = default;
};

struct TokenRefreshResponse {
    std::string id_token;
    std::string refresh_token;
    std::string user_id;
    std::string expires_in;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("id_token", self.id_token);
        visit("refresh_token", self.refresh_token);
        visit("expires_in", self.expires_in);
        visit("user_id", self.user_id);
    }
    bool operator==(const TokenRefreshResponse&) const = default;
};

}  // namespace topten
