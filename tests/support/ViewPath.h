// Finding a view by path from a test, as the automation protocol does: "a/b" is the first
// descendant (depth first) named b of the first descendant named a. Header-only, so a suite
// without views need not link the engine.
#pragma once

#include <algorithm>
#include <string>

#include "platform/View.h"

namespace topten::test {

// Null when some name of the path is not found.
inline View* FindByPath(View& root, const std::string& path) {
    View* view = &root;
    std::size_t begin = 0;
    while (view && begin <= path.size()) {
        const std::size_t end = std::min(path.find('/', begin), path.size());
        view = view->Find(path.substr(begin, end - begin));
        begin = end + 1;
    }
    return view;
}

}  // namespace topten::test
