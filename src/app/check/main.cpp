/*
 * Runs the content check from the command line and reports through both its output and its exit
 * code. The mistakes go to standard output, one to a line, and their count goes to standard error,
 * so the list can be piped on by itself. The code is 0 when there are none and 1 otherwise.
 */
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "story/model/Project.h"
#include "tools/content/StageCheck.h"
#include "tools/model/ContentCheck.h"

/// Checks the story as the game would play it, and lists the mistakes with their files and lines.
int main(int argc, char** argv) {
    std::filesystem::path resources;
    CLI::App commandLine("Checks the story, the stages and the interface texts for a writer's mistakes.");
    commandLine.add_option("--resources", resources, "A folder laid out like resources/, searched first");
    CLI11_PARSE(commandLine, argc, argv);

    std::vector<std::filesystem::path> folders{engine::ProgramFolder() / "resources"};
    // Folders are searched in order, so the given one must stand ahead of the program's own to
    // override it.
    if (!resources.empty()) folders.insert(folders.begin(), resources);
    engine::Resources::Configure(std::move(folders), quenby::GlobalVariables::projectName);

    const std::vector<quenby::ContentMistake> mistakes = quenby::CheckContent(quenby::CheckStages);
    for (const quenby::ContentMistake& mistake : mistakes) fmt::print("{}\n", quenby::ToString(mistake));
    if (mistakes.empty()) return 0;
    // Standard output may be buffered, so without this the count could appear ahead of the list.
    std::fflush(stdout);
    fmt::print(stderr, "{} mistake{} found\n", mistakes.size(), mistakes.size() == 1 ? "" : "s");
    return 1;
}
