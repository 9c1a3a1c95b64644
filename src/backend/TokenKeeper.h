// TokenKeeper: the id token's lifetime on the game clock. An id token serves for the `expiresIn`
// seconds its sign-in named; it is renewed a while before that, so a request an hour after the
// start does not go out with a token the database would refuse.
#pragma once

#include <optional>
#include <string_view>

namespace topten {

class TokenKeeper {
  public:
    // A token arrived at game time `now` with the reply's expiresIn text (seconds); a text that
    // is not a number leaves the token without a known end (renewed only when refused).
    void Issued(double now, std::string_view expiresIn);
    void Forget() { renewAt_.reset(); }
    bool DueForRenewal(double now) const { return renewAt_ && now >= *renewAt_; }

  private:
    std::optional<double> renewAt_;
};

}  // namespace topten
