// kravok-promo-tree: writes the sample cross-promotion server's tree, text
// files and drawn pictures, into a folder that any web server can serve
// (see scripts/promo-server/serve.sh).
#include <cstdio>
#include <string>
#include <string_view>

#include "content/promo/sample_promo_tree.h"

int main(int argc, char** argv) {
    std::string source = KRAVOK_SOURCE_DIR "/scripts/promo-server";
    std::string out;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--source" && i + 1 < argc) {
            source = argv[++i];
        } else if (!a.starts_with("-") && out.empty()) {
            out = a;
        } else {
            std::fprintf(stderr, "usage: kravok-promo-tree [--source DIR] OUT_FOLDER\n");
            return 64;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: kravok-promo-tree [--source DIR] OUT_FOLDER\n");
        return 64;
    }
    std::string error;
    if (!content::make_sample_promo_tree(source, out, &error)) {
        std::fprintf(stderr, "kravok-promo-tree: %s\n", error.c_str());
        return 1;
    }
    std::printf("sample cross-promotion tree written to %s\n", out.c_str());
    return 0;
}
