/*
 * Bakes one folder into another from the command line, then prints the gathered errors and, if
 * anything changed, the counts. The exit status is 2 for a wrong number of arguments, and a
 * failure if any source failed or the bake threw.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "recipes/Recipes.h"

namespace {

constexpr const char* usage = R"(usage: quenby-bake RESOURCES BUILD

Bakes the folder RESOURCES into BUILD/resources and BUILD/server.

  QUENBY_BAKE_JOBS   how many tools run at once (default: one for each core)
  QUENBY_BAKE_CACHE  where results are kept for reuse (default: BUILD/bake-cache)
)";

bake::fs::path CacheFolder(const bake::fs::path& buildFolder) {
    const char* shared = std::getenv("QUENBY_BAKE_CACHE");
    // A variable that is set but empty counts as unset.
    return shared && *shared ? shared : buildFolder / "bake-cache";
}

}  // namespace

int main(int count, char** arguments) try {
    if (count != 3) {
        fmt::print(stderr, usage);
        return 2;
    }
    const bake::Report report =
        bake::BakeAll(arguments[1], arguments[2], bake::Cache(CacheFolder(arguments[2])));
    // Errors do not hide the counts below, since the other jobs may have been baked.
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    if (report.written + report.removed > 0) {
        fmt::print("-- Content: {} files baked, {} removed\n", report.written, report.removed);
    }
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "quenby-bake: {}\n", error.what());
    return EXIT_FAILURE;
}
