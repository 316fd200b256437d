/*
 * Parses the command line, answers a request for help or the version on stdout, and otherwise
 * hands the options to run_game, whose result becomes the exit code. Help wins when both are asked
 * for.
 */
#include <cstdio>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/game_loop.h"
#include "platform/services/build_info.h"

int main(int argc, char** argv) {
    // Leaves out argv[0], the program's own name.
    std::vector<std::string_view> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::parse_command_line(args);
    if (!parsed.options) {
        std::fprintf(stderr, "kravok: %s\n", parsed.error.c_str());
        return 64;
    }
    const app::CommandLine& options = *parsed.options;
    if (options.help) {
        std::fputs(app::usage_text().c_str(), stdout);
        std::fputs(app::folders_text(engine::resolve_paths(app::chosen_folders(options))).c_str(),
                   stdout);
        return 0;
    }
    if (options.version) {
        std::fputs(engine::build_info_text().c_str(), stdout);
        return 0;
    }
    return app::run_game(options);
}
