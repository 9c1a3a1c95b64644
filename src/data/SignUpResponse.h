// The part of the identity service's anonymous sign-up reply that the game keeps.
#pragma once

#include <string>

namespace topten {

struct SignUpResponse {
    std::string idToken;  // the "auth" value of every database request
    std::string localId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("idToken", self.idToken);
        visit("localId", self.localId);
    }
    bool operator==(const SignUpResponse&) const = default;
};

}  // namespace topten
