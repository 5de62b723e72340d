/*
 * Measures how the time to read the story index grows with the number of chapters. It writes an
 * index of the wanted size into a temporary folder, points the resources there and parses the file
 * into a new StoryBook in each round. The book that the last round leaves shows whether the
 * reading worked.
 */
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include "engine/core/Resources.h"
#include "story/model/StoryIndexFile.h"
#include "story/model/StoryState.h"

namespace quenby {
namespace {

namespace fs = std::filesystem;

constexpr int scenesPerChapter = 20;
constexpr int languages = 21;

// Each chapter has 21 titles and 20 scenes, so 50 chapters make 1,050 titles and 1,000 scenes.
void WriteIndex(const fs::path& file, int chapters) {
    fs::create_directories(file.parent_path());
    std::ofstream index(file);
    index << "<book>\n";
    for (int chapter = 1; chapter <= chapters; ++chapter) {
        index << fmt::format("<chapter name='{}' state='Lock'><nameLanguages>\n", chapter);
        for (int i = 0; i < languages; ++i) index << fmt::format("<lang langauge='_{}'>A title</lang>\n", i);
        index << "</nameLanguages>\n";
        for (int i = 0; i < scenesPerChapter; ++i)
            index << fmt::format("<scene name='scene_{}-{}'/>\n", chapter, i);
        index << "</chapter>\n";
    }
    index << "</book>\n";
}

/// The argument is the number of chapters: 50 of them hold 1,000 scenes.
void ReadStoryIndex(benchmark::State& state) {
    // Otherwise only the largest books give their memory back each round, and pay to get it again.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // Blocks under 16 MiB come from the heap, which keeps up to 256 MiB free at its top.
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    const int chapters = static_cast<int>(state.range(0));
    const fs::path folder = fs::temp_directory_path() / fmt::format("quenby-bench-{}", getpid());
    WriteIndex(folder / "XML/StoryBook.xml", chapters);
    engine::Resources::Configure({folder}, GlobalVariables::projectName);
    for (auto _ : state) {
        // A new book each round keeps chapters from adding up over the rounds, which the check
        // after the loop would notice.
        GlobalVariables::storyBook = std::make_shared<StoryBook>();
        Parser::ReadXMLBook();
    }
    if (GlobalVariables::Book().numberOfStoryChapter != chapters)
        state.SkipWithError("the index was not read");
    // Complexity() fits the growth of the time to this number.
    state.SetComplexityN(chapters);
    GlobalVariables::storyBook.reset();
    fs::remove_all(folder);
}

BENCHMARK(ReadStoryIndex)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quenby
