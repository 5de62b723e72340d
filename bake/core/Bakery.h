#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "core/Cache.h"
#include "core/Sources.h"

namespace bake {

struct Job {
    /// The file to blame when the job fails.
    const Source* source;
    /// Paths below the build folder.
    std::vector<std::string> outputs;
    Digest key;
    /// Gives the contents of each output.
    std::function<std::vector<Bytes>()> make;
};

struct Report {
    int written = 0;
    int removed = 0;
    std::set<std::string> errors;
};

/// Brings a build folder up to date. A manifest there remembers the key that each output was made with.
class Bakery {
public:
    explicit Bakery(fs::path buildFolder);

    void Add(Job job);
    /// Runs a step of planning or baking. Its failure is reported, and stops nothing else.
    void Attempt(const Source& source, const std::function<void()>& step);

    /// Runs the jobs that are out of date, and removes the outputs that no job makes any longer.
    Report Finish();

private:
    bool IsCurrent(const Job& job) const;
    void Bake(const Job& job);
    void RemoveStaleOutputs();
    void Remove(const std::string& output);

    fs::path buildFolder;
    std::vector<Job> jobs;
    std::map<std::string, const Source*> planned;
    std::map<std::string, std::string> manifest;
    Report report;
    std::mutex mutex;
};

}  // namespace bake
