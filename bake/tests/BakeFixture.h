/*
 * Gives each test a scratch project to write sources into, bake and look at. Every path lies under
 * the one Scratch member.
 */
#pragma once

#include <gmock/gmock.h>
#include <zip.h>

#include "recipes/Recipes.h"

namespace bake {

/// A resources folder, a build folder and a cache, all empty.
class BakeFixture : public testing::Test {
protected:
    void Author(const std::string& name, const std::string& text) const {
        scratch.Write("resources/" + name, text);
    }
    void Discard(const std::string& name) const { fs::remove(scratch.Path("resources/" + name)); }

    // Opens the cache anew each time on the same folder, so a second call sees what the first one
    // left on disk.
    Report Bake() const {
        return BakeAll(scratch.Path("resources"), scratch.Path("build"), Cache(scratch.Path("cache")));
    }
    // A failed ASSERT leaves just this method; the test that called it goes on.
    void BakeCleanly() const { ASSERT_THAT(Bake().errors, testing::IsEmpty()); }

    std::string Output(const std::string& name) const { return scratch.Path("build/" + name); }
    Bytes Baked(const std::string& name) const { return ReadFile(Output(name)); }

    std::vector<std::string> Entries(const std::string& package) const {
        std::vector<std::string> names;
        zip_t* archive = zip_open(Output(package).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
        // A package that is absent or broken reads as one without entries.
        if (!archive) return names;
        for (int index = 0; index < zip_get_num_entries(archive, 0); ++index)
            names.emplace_back(zip_get_name(archive, index, 0));
        zip_discard(archive);
        return names;
    }

    Scratch scratch;
};

}  // namespace bake
