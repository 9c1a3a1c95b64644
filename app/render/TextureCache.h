// TextureCache: textures the renderer made once and draws many times (corner masks, label
// texts), by key. A texture left unused for a while is dropped once the cache holds more than
// its budget of pixels; a texture drawn in the current frame is never dropped.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "SdlHandles.h"

namespace topten {

struct CachedTexture {
    TexturePtr texture;
    int width = 0, height = 0;
    std::uint64_t lastFrame = 0;
};

template <class Key>
class TextureCache {
  public:
    explicit TextureCache(std::int64_t pixelBudget) : pixelBudget_(pixelBudget) {}

    // The texture under `key`, marked as drawn in this frame; null when there is none.
    const CachedTexture* Find(const Key& key) {
        auto found = entries_.find(key);
        if (found == entries_.end()) {
            return nullptr;
        }
        found->second.lastFrame = frame_;
        return &found->second;
    }

    // Keeps `texture` (may be null: a key that draws nothing is remembered too).
    const CachedTexture& Insert(Key key, TexturePtr texture, int width, int height) {
        pixels_ += static_cast<std::int64_t>(width) * height;
        CachedTexture& entry = entries_[std::move(key)];
        pixels_ -= static_cast<std::int64_t>(entry.width) * entry.height;
        entry = {std::move(texture), width, height, frame_};
        return entry;
    }

    // Ends a frame: over budget, the longest unused textures go first.
    void EndFrame() {
        if (pixels_ > pixelBudget_) {
            std::vector<std::pair<std::uint64_t, const Key*>> unused;
            for (const auto& [key, entry] : entries_) {
                if (entry.lastFrame != frame_) {
                    unused.emplace_back(entry.lastFrame, &key);
                }
            }
            std::sort(unused.begin(), unused.end());
            for (const auto& [lastFrame, key] : unused) {
                if (pixels_ <= pixelBudget_) {
                    break;
                }
                auto entry = entries_.find(*key);
                pixels_ -= static_cast<std::int64_t>(entry->second.width) * entry->second.height;
                entries_.erase(entry);
            }
        }
        ++frame_;
    }

  private:
    std::int64_t pixelBudget_;
    std::int64_t pixels_ = 0;
    std::uint64_t frame_ = 1;
    std::map<Key, CachedTexture> entries_;
};

}  // namespace topten
