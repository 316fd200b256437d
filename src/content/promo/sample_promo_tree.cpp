/*
 * Builds the sample server's directory in two passes: the prepared text files are copied first,
 * then the posters and icons listed in pictures.json are drawn and written among them. Each step
 * that fails stops the run and leaves its reason in *error, while the files written up to then
 * stay in place. Mistakes in the list's fields gather in the DataReader, so the loops test it
 * before drawing and the last check reports it.
 */
#include "content/promo/sample_promo_tree.h"

#include <fstream>
#include <iterator>

#include "content/ui/house_ad_art.h"
#include "platform/core/data.h"
#include "platform/render/picture_encode.h"

namespace content {
namespace {

namespace fs = std::filesystem;

// The sample's posters say where they came from, so that a downloaded
// picture is never mistaken for a built-in one.
constexpr int kPortraitWidth = 450;
constexpr int kPortraitHeight = 800;

// Always returns false, so that a caller can store the reason and leave in one statement. A null
// `error` drops the message.
bool fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

bool write_jpeg(const fs::path& file, const engine::Picture& picture, std::string* error) {
    const std::vector<std::uint8_t> bytes = engine::encode_jpeg(picture, 88);
    // The result of creating the directories is not looked at: if they are missing, the stream
    // fails to open and the check below reports it.
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // An empty encoding counts as a failure too, though by now the file has been created or
    // truncated.
    if (bytes.empty() || !out) return fail(error, "cannot write " + file.string());
    return true;
}

// A picture's place in the tree: relative, and never above it.
bool inside_tree(const std::string& relative) {
    fs::path p(relative);
    // Joining an absolute path to `out` with the / operator would discard `out` altogether, so
    // such a path is refused.
    if (relative.empty() || p.is_absolute()) return false;
    for (const fs::path& part : p) {
        // Whole parts are compared: "icons/../a.jpg" is refused even though it would end up
        // inside, while "a..b.jpg" passes.
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

bool make_sample_promo_tree(const fs::path& source, const fs::path& out, std::string* error) {
    std::error_code ec;
    fs::create_directories(out, ec);
    // Running again over an existing `out` refreshes the copied files but does not remove others
    // already there. This call also resets `ec`, so the test below speaks for the copy.
    fs::copy(source / "tree", out,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) return fail(error, "cannot copy " + (source / "tree").string() + ": " + ec.message());

    const fs::path list_file = source / "pictures.json";
    std::ifstream in(list_file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    std::string parse_error;
    auto data = engine::parse_data_file(text, list_file.string(), &parse_error);
    if (!data) return fail(error, parse_error);
    engine::DataReader list(*data, list_file.string());

    // Counted up before use, so the first poster is "picture 1" and is written as 1.jpg.
    int number = 0;
    for (engine::DataReader poster : list.array("posters")) {
        ++number;
        const std::string title = poster.string("title");
        const std::string art = poster.string("art");
        // A bad field ends the loop before anything is drawn from it. The icon loop then stops at
        // its own check, and the error is returned at the end.
        if (!list.ok()) break;
        const std::string caption = "sample server - picture " + std::to_string(number);
        const PosterText words{.title = title, .caption = caption};
        const std::string name = std::to_string(number) + ".jpg";
        // Each poster is drawn twice from the same art and words, once per size. write_jpeg has
        // already filled *error, so a plain false is enough.
        if (!write_jpeg(out / "inst" / name,
                        *draw_house_poster(art, words, kPosterWidth, kPosterHeight), error) ||
            !write_jpeg(out / "potrait" / "inst" / name,
                        *draw_house_poster(art, words, kPortraitWidth, kPortraitHeight), error))
            return false;
    }
    for (engine::DataReader icon : list.array("icons")) {
        const std::string file = icon.string("file");
        const std::string art = icon.string("art");
        if (!list.ok()) break;
        // Poster names are made from a counter, but an icon's path comes from the list, so it is
        // checked before it is joined to `out`.
        if (!inside_tree(file))
            return fail(
                error, list_file.string() + ": icon file '" + file + "' must stay inside the tree");
        if (!write_jpeg(out / file, *draw_house_icon(art, kIconSize), error)) return false;
    }
    if (!list.ok()) return fail(error, list.error());
    return true;
}

}  // namespace content
