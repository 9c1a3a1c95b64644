// A reading of the hosted database's rules language, as far as this game's rules file uses it:
// the rules a request meets on its way down the tree, and what their expressions give for the
// signed-in uid, the stored tree and the tree a write would leave. A write is allowed when a
// `.write` on the way to each changed node holds and every `.validate` on the way to it and below
// it holds where the new tree has data. Constructs the file does not use throw, so that a rule
// written with a new one gets a reading of its own before the table trusts it.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AccessRules.h"

namespace topten::server::test {

class RulesReading {
  public:
    explicit RulesReading(nlohmann::json rules);  // the file's "rules" member

    // `uid` is empty when signed out; `stored` is the whole tree as read.
    bool MayRead(const std::string& uid, const NodeKeys& keys, const nlohmann::json& stored) const;
    // The changes of one write, judged together (a PATCH makes one per member).
    bool MayWrite(const std::string& uid, const std::vector<NodeChange>& changes,
                  const nlohmann::json& stored) const;

  private:
    nlohmann::json rules_;
};

}  // namespace topten::server::test
