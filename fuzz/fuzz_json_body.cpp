// JSON bodies: the depth count before parsing, the key check, and the leaves the store keeps,
// which must assemble back into a value that flattens to the same leaves, and be written as text
// that reads as that value.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Tree.h"
#include "TreePath.h"

namespace {

bool SameLeaves(std::vector<topten::server::Leaf> a, std::vector<topten::server::Leaf> b) {
    const auto byPath = [](const auto& x, const auto& y) { return x.path < y.path; };
    std::sort(a.begin(), a.end(), byPath);
    std::sort(b.begin(), b.end(), byPath);
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.path == y.path && x.value == y.value;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using topten::server::Json;
    const std::string body(reinterpret_cast<const char*>(data), size);
    if (topten::server::NestingDepth(body) > topten::server::kMaxDepth) {
        return 0;
    }
    const auto value = Json::parse(body, nullptr, false);
    if (value.is_discarded() ||
        topten::server::CheckDocument(value, 1) != topten::server::DocumentCheck::Ok) {
        return 0;
    }
    std::vector<topten::server::Leaf> leaves;
    topten::server::Flatten(value, "Node", leaves);
    if (leaves.size() != topten::server::CountLeaves(value)) {
        __builtin_trap();
    }
    // The store hands leaves over in path order.
    auto ordered = leaves;
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& x, const auto& y) { return x.path < y.path; });
    topten::server::NodeBuilder builder;
    topten::server::NodeWriter writer;
    for (const auto& leaf : ordered) {
        const auto relative = std::string_view(leaf.path).substr(4 + (leaf.path.size() > 4));
        builder.Add(relative, leaf.value);
        writer.Add(relative, leaf.value);
    }
    const auto rebuilt = builder.Take();
    // The text written straight from the leaves is the value the builder assembles.
    if (Json::parse(writer.Take()) != rebuilt) {
        __builtin_trap();
    }
    std::vector<topten::server::Leaf> again;
    topten::server::Flatten(rebuilt, "Node", again);
    if (!SameLeaves(leaves, again)) {
        __builtin_trap();
    }
    (void)topten::server::Shallow(rebuilt);
    return 0;
}
