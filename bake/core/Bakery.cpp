/*
 * Brings a build folder in line with the jobs it is given, redoing only what changed. Planning
 * code calls Add, and Finish then drops the jobs whose outputs still carry the right key, deletes
 * outputs that nobody planned, and bakes the rest in parallel. Failures gather in the report, so
 * one bad source does not stop the others. Finish must follow the last Add, since whatever is not
 * planned by then counts as stale.
 */
#include "core/Bakery.h"

#include <algorithm>
#include <fstream>

#include <fmt/core.h>

#include "core/Error.h"
#include "core/Parallel.h"

namespace bake {
namespace {

constexpr const char* manifestName = "bake-manifest.txt";

}  // namespace

Bakery::Bakery(fs::path folder) : buildFolder(std::move(folder)) {
    std::ifstream file(buildFolder / manifestName);
    // The key ends at the first blank and the rest of the line is the path, which may therefore
    // hold spaces. Without a manifest the map stays empty.
    for (std::string key, output; file >> key >> std::ws && std::getline(file, output);)
        manifest[output] = key;
}

void Bakery::Add(Job job) {
    for (const std::string& output : job.outputs) {
        const auto [earlier, isNew] = planned.emplace(output, job.source);
        if (isNew) continue;
        report.errors.insert(fmt::format("{}: error: {} is already made from {}", job.source->location,
                                         output, earlier->second->location));
        return;
    }
    jobs.push_back(std::move(job));
}

void Bakery::Attempt(const Source& source, const std::function<void()>& step) {
    std::string message;
    try {
        step();
        return;
    } catch (const SourceError& error) {
        message = error.what();
    } catch (const std::exception& error) {
        message = fmt::format("{}: error: {}", source.location, error.what());
    }
    const std::lock_guard lock(mutex);
    report.errors.insert(message);
}

Report Bakery::Finish() {
    std::erase_if(jobs, [this](const Job& job) { return IsCurrent(job); });
    RemoveStaleOutputs();
    // An idle run leaves the manifest untouched, but a removal alone still has to be saved.
    if (jobs.empty() && report.removed == 0) return report;

    const auto saveManifest = [this] {
        std::string text;
        for (const auto& [output, key] : manifest) text += fmt::format("{} {}\n", key, output);
        WriteFile(buildFolder / manifestName, text);
    };
    // Should the bake be interrupted, no output that it was about to replace may pass for current.
    for (const Job& job : jobs) {
        // Digests print as 32 hex digits, so this word matches no key. A job that fails keeps it
        // and is tried again next time.
        for (const std::string& output : job.outputs) manifest[output] = "unfinished";
    }
    saveManifest();
    ParallelFor(jobs.size(),
                [this](size_t index) { Attempt(*jobs[index].source, [&] { Bake(jobs[index]); }); });
    saveManifest();
    return report;
}

bool Bakery::IsCurrent(const Job& job) const {
    return std::ranges::all_of(job.outputs, [&](const std::string& output) {
        const auto made = manifest.find(output);
        return made != manifest.end() && made->second == job.key.Hex() && fs::exists(buildFolder / output);
    });
}

void Bakery::Bake(const Job& job) {
    const std::vector<Bytes> results = job.make();
    for (size_t index = 0; index < job.outputs.size(); ++index) {
        WriteFile(buildFolder / job.outputs[index], results.at(index));
        // The manifest and the report are shared by the baking threads. The key goes in only once
        // its file is in place.
        const std::lock_guard lock(mutex);
        manifest[job.outputs[index]] = job.key.Hex();
        ++report.written;
    }
}

void Bakery::RemoveStaleOutputs() {
    std::erase_if(manifest, [this](const auto& made) {
        if (planned.contains(made.first)) return false;
        Remove(made.first);
        return true;
    });
}

void Bakery::Remove(const std::string& output) {
    // A folder that still holds something cannot be removed, which ends the climb: after a/b/c
    // goes a/b, then a, but never the build folder itself.
    std::error_code notEmpty;
    fs::path path = output;
    while (!path.empty() && fs::remove(buildFolder / path, notEmpty)) path = path.parent_path();
    ++report.removed;
}

}  // namespace bake
