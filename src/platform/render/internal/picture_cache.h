#pragma once
// Pictures painted in code, kept for the run by what was asked for. A
// screen asks for many alike (every button of a kind, every round badge)
// and painting goes pixel by pixel, so the same request gives the same
// picture, painted once; a level built again paints none of them anew.
// Distinct requests are few; past the cap the oldest half is let go.

#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/render/picture.h"

namespace engine {

template <class Request>
class PictureCache {
  public:
    // The picture made for `request` so far, else `paint()`'s, kept.
    template <class Paint>
    std::shared_ptr<const Picture> get(const Request& request, Paint paint) {
        std::lock_guard hold(lock_);
        for (const auto& [made, picture] : kept_)
            if (made == request) return picture;
        if (kept_.size() >= kMostKept)
            kept_.erase(kept_.begin(), kept_.begin() + static_cast<std::ptrdiff_t>(kMostKept / 2));
        return kept_.emplace_back(request, paint()).second;
    }

  private:
    static constexpr std::size_t kMostKept = 128;
    std::mutex lock_;
    std::vector<std::pair<Request, std::shared_ptr<const Picture>>> kept_;
};

}  // namespace engine
