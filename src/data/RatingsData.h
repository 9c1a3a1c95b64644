// Like and dislike counters of one level, kept in the database under the level's "Ratings" child.
#pragma once

namespace topten {

struct RatingsData {
    int positiveRating = 0;
    int negativeRating = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("positiveRating", self.positiveRating);
        visit("negativeRating", self.negativeRating);
    }
    bool operator==(const RatingsData&) const = default;
};

}  // namespace topten
