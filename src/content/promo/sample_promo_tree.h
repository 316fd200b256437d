#pragma once
// The sample cross-promotion server: the tree a web server serves so that
// a person (or a test) can watch the house ads fill with downloaded
// material. Its text files (link lists, the native game list and entries,
// a geolocation reply) are kept in scripts/promo-server/tree; its pictures
// are drawn here, in the house ads' style, from the list in
// scripts/promo-server/pictures.json, and written as JPEG.

#include <filesystem>
#include <string>

namespace content {

// Copies `source`/tree into `out` and draws the pictures `source`/pictures.json
// names there. False with a reason in *error when a file cannot be read or
// written or the list is broken.
bool make_sample_promo_tree(const std::filesystem::path& source, const std::filesystem::path& out,
                            std::string* error);

}  // namespace content
