// Entropy: random tokens from the operating system's entropy source, for identifiers that must
// differ between installations (the game's seedable Random repeats by design).
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace topten {

// `bytes` random bytes as lower-case hex (twice as many characters); nullopt when the system
// could not supply them.
std::optional<std::string> RandomHexToken(std::size_t bytes);

}  // namespace topten
