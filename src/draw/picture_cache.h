#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "draw/painter.h"
#include "engine/ui.h"

namespace art {
struct Picture;
}

namespace scene {
class Assets;
}

namespace draw {

/// Rendered pictures of the scene's assets, drawn the first time they are shown and kept.
/// A picture asked for at another pixel size (the window was resized) is drawn again at
/// that size and replaces the kept one. The pictures kept are bounded by a byte budget:
/// past it, the pictures shown longest ago are let go, to be drawn again if they come
/// back (a few milliseconds), so a long session does not hold every page in memory. The
/// pictures next to the one shown in its list (the previous and the next page) can be
/// drawn ahead, when the host has time, so that paging finds them ready. Pictures are
/// kept by the asset's name and revision, never by its address: an asset whose content
/// changed (a new revision) is drawn again, and a failure is retried.
class PictureCache {
 public:
  /// What a phone can spare: three lesson pages at the design size (5 MB each), the page
  /// shown and the two next to it.
  static constexpr std::size_t kDefaultBudget = 16u << 20;

  explicit PictureCache(const scene::Assets& assets, std::size_t byteBudget = kDefaultBudget)
      : assets_(assets), budget_(byteBudget) {}

  /// The asset's picture at width × height pixels, made by `host`, or nullptr with the
  /// reason when the asset has no description or its content is bad. A failure is
  /// remembered, so a bad picture costs one attempt and one error, not one per frame.
  /// The image stays valid until the next call.
  const Image* Get(Painter& host, const engine::ImageAsset& asset, int width, int height, std::string& error);

  /// Notes the pictures next to `asset` in its list (lesson/26 and lesson/28 for
  /// lesson/27) to be drawn ahead at width × height; they replace the ones noted before.
  void WantNeighbours(const engine::ImageAsset& asset, int width, int height);
  /// Notes one more picture to be drawn ahead at width × height, unless it is kept at
  /// that size already (or failed); `first` puts it before those noted (a picture about
  /// to be shown), otherwise it comes after them, once. Returns whether it is noted.
  bool Want(const engine::ImageAsset& asset, int width, int height, bool first = false);
  /// Draws one noted picture that is not kept yet; false when none is left.
  bool Prefetch(Painter& host);
  /// Whether a noted picture is still to be drawn.
  bool prefetchPending() const { return !wanted_.empty(); }

  /// The description of the asset's picture when it is to be drawn at width × height:
  /// neither kept at that size nor failed. For a host that draws it on a thread of its
  /// own and hands it back with Keep; nullptr otherwise, and for an asset without a
  /// description (which Get reports).
  const art::Picture* ToDraw(const engine::ImageAsset& asset, int width, int height) const;
  /// Lets go of the pictures used longest ago until one of width × height fits in the
  /// budget beside them: before a host draws the asset's picture elsewhere, so that the
  /// pictures held never pass the budget while it is drawn.
  void MakeRoom(const engine::ImageAsset& asset, int width, int height);
  /// Keeps the asset's picture drawn elsewhere from the description ToDraw gave for
  /// `revision` (or its failure, as Get would), making room for it. A picture of an older
  /// revision, or of a size or revision kept since, is dropped.
  void Keep(const engine::ImageAsset& asset, unsigned revision, int width, int height, std::unique_ptr<Image> image,
            const std::string& error);

  /// Lets go of every kept picture (the output's size changed, so none fits any more).
  /// Failures stay remembered.
  void Release();

  /// Number of pictures kept.
  std::size_t size() const;
  /// Bytes of pixels kept.
  std::size_t bytes() const { return bytes_; }
  /// How many times a picture was rasterised.
  std::size_t renders() const { return renders_; }

 private:
  struct Entry {
    unsigned revision = 0;  ///< the asset's revision it was drawn from
    std::unique_ptr<Image> image;
    int width = 0;
    int height = 0;
    std::string error;
    unsigned long long lastUse = 0;
  };
  // Lets go of the pictures used longest ago (never `keep`, never the one on screen)
  // until `incoming` more bytes fit in the budget.
  void Trim(const std::string& keep, std::size_t incoming = 0);
  // The kept entry drawn from this revision of the asset at this size (or failed), or
  // nullptr.
  const Entry* Current(const engine::ImageAsset& asset, int width, int height) const;
  // Draws (or finds) the asset's picture; `shown` marks it as the one on screen.
  Entry& Fetch(Painter& host, const engine::ImageAsset& asset, int width, int height, bool shown);

  struct Wanted {
    const engine::ImageAsset* asset;  ///< one of the scene's assets, which live as long as it
    int width, height;
  };

  const scene::Assets& assets_;
  std::size_t budget_;
  std::map<std::string, Entry, std::less<>> entries_;  ///< by the asset's name
  std::size_t bytes_ = 0;
  std::size_t renders_ = 0;
  unsigned long long clock_ = 0;
  std::string shown_;  ///< the name of the picture on screen, never let go to make room
  std::vector<Wanted> wanted_;
};

}  // namespace draw
