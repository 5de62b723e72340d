/*
 * Runs external tools and collects what they print. Run waits for a free slot, starts the tool
 * with its output and its errors going into one pipe, reads until that closes, and then asks for
 * the exit status. The slots are counted for the whole process, so the limit holds across threads.
 */
#include "core/Process.h"

#include <array>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/Parallel.h"
#include "core/Text.h"

namespace bake {
namespace {

/// The right to run one tool.
class Slot {
public:
    Slot() {
        std::unique_lock lock(mutex);
        freed.wait(lock, [] { return taken < JobLimit(); });
        ++taken;
    }
    ~Slot() {
        const std::lock_guard lock(mutex);
        --taken;
        freed.notify_one();
    }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

private:
    static inline std::mutex mutex;
    static inline std::condition_variable freed;
    static inline int taken = 0;
};

/// Returns 0 or an error number.
int Spawn(const Command& command, int output, pid_t& process) {
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    // A tool that asks for input meets the end of the file at once, and does not wait on the
    // terminal.
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The copies made here lose the close-on-exec flag, so the tool keeps them but not the pipe's
    // original ends.
    posix_spawn_file_actions_adddup2(&streams, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&streams, output, STDERR_FILENO);
    const int error = posix_spawnp(&process, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    return error;
}

std::string ReadToEnd(int stream) {
    std::string text;
    std::array<char, 4096> buffer;
    for (ssize_t size = 0; (size = read(stream, buffer.data(), buffer.size())) > 0;) {
        text.append(buffer.data(), size);
    }
    return text;
}

}  // namespace

Command operator+(Command command, const Command& more) {
    command.insert(command.end(), more.begin(), more.end());
    return command;
}

std::string Run(const Command& command) {
    const Slot slot;
    int ends[2];
    // The flag is set as the pipe is made, because another thread may be spawning. A tool that
    // inherited this write end would keep ReadToEnd waiting.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe for " + command[0]);

    pid_t process = 0;
    const int error = Spawn(command, ends[1], process);
    // The pipe ends only when no write end is open, ours included. Reading comes before waitpid,
    // as a tool that fills the pipe stops until somebody reads.
    close(ends[1]);
    std::string printed = ReadToEnd(ends[0]);
    close(ends[0]);
    // Without a process there is nothing to wait for, so this comes first.
    if (error) throw std::runtime_error(fmt::format("cannot run {}: {}", command[0], std::strerror(error)));

    int status = 0;
    if (waitpid(process, &status, 0) < 0 || status != 0) {
        throw std::runtime_error(fmt::format("{} failed: {}", command[0], Trim(printed)));
    }
    return printed;
}

}  // namespace bake
