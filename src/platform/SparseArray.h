// SparseArray: an array whose elements may be empty, kept in the tree database, which stores no
// empty array: [["A"], [], ["B"]] comes back as {"0": ["A"], "2": ["B"]}, and [["A"], []] as
// [["A"]]. The record mapping reads it from either shape, a missing index becoming a default
// element, and writes it as a plain array.
#pragma once

#include <vector>

namespace topten {

template <class T>
struct SparseArray {
    std::vector<T> elements;
    bool operator==(const SparseArray&) const = default;
};

}  // namespace topten
