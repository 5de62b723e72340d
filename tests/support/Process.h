#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace tests {

/// A child program that is spoken to line by line. It is killed if it still runs when this is destroyed.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    ~Process();

    void WriteLine(const std::string& line);
    /// Nothing once the program has closed its output.
    std::optional<std::string> ReadLine();
    /// Closes its input and waits. Answers the exit status, or 128 plus the signal that ended it.
    int Finish();
    void Kill();

private:
    pid_t pid = 0;
    std::FILE* input = nullptr;
    std::FILE* output = nullptr;
};

}  // namespace tests
