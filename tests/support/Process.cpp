/*
 * Spawns a program with its standard input and output joined to this process by two pipes.
 * WriteLine and ReadLine talk over them, Finish ends the talk and collects the exit status, and
 * Kill forces the end before doing the same.
 */
#include "support/Process.h"

#include <csignal>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tests {

Process::Process(std::vector<std::string> command) {
    // Writing to a child that has already exited then gives an error instead of ending the test
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    int toChild[2], fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);

    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const int error = posix_spawnp(&pid, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies. Keeping the writing end of its output open here would stop
    // ReadLine from ever seeing the end.
    close(toChild[0]);
    close(fromChild[1]);
    if (error != 0) throw std::runtime_error("cannot start " + command[0]);
    input = fdopen(toChild[1], "w");
    output = fdopen(fromChild[0], "r");
}

Process::~Process() {
    Kill();
    std::fclose(output);
}

void Process::WriteLine(const std::string& line) {
    if (!input) return;
    std::fputs((line + '\n').c_str(), input);
    std::fflush(input);
}

std::optional<std::string> Process::ReadLine() {
    char* buffer = nullptr;
    std::size_t capacity = 0;
    const ssize_t length = getline(&buffer, &capacity, output);
    const auto line = length > 0 ? std::optional(std::string(buffer, length - 1)) : std::nullopt;
    std::free(buffer);
    return line;
}

int Process::Finish() {
    // Input is closed before the wait, as a child that reads until its input ends would otherwise
    // not exit.
    if (input) std::fclose(std::exchange(input, nullptr));
    int status = 0;
    // Clearing `pid` makes a second call skip the wait and answer 0, and leaves Kill no process to
    // signal.
    if (pid != 0) waitpid(std::exchange(pid, 0), &status, 0);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

void Process::Kill() {
    if (pid != 0) kill(pid, SIGKILL);
    Finish();
}

}  // namespace tests
