/*
 * Gathers log messages in one string and writes them out to numbered files. `OnEnable` loads the
 * last number used, starts the string and subscribes `HandleLog`, which appends each accepted
 * message under the mutex. `WriteLog` takes the string through `TakeBuffer`, which leaves a fresh
 * dated header behind for the next file.
 */
#include "platform/logging/LogToFile.h"

#include <execinfo.h>

#include "engine/core/DateTime.h"
#include "engine/core/DurableFile.h"
#include "story/model/SaveManager.h"

using namespace engine;

namespace quenby {
namespace {

std::string StackTrace() {
    constexpr int deepest = 32;
    void* frames[deepest];
    const int count = backtrace(frames, deepest);
    // `backtrace_symbols` answers with one malloc'd block that holds both the pointers and their
    // texts, so a single `free` releases it all. It is null on failure, which gives an empty
    // trace.
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames, count), std::free);
    return names ? fmt::to_string(fmt::join(names.get(), names.get() + count, "\n")) : "";
}

}  // namespace

ENGINE_COMPONENT(LogToFile);

void LogToFile::Describe(Type<LogToFile>& type) {
    type.Field("enableStack", &LogToFile::enableStack)
        .Operation("StartLog", &LogToFile::StartLog)
        .Operation("WriteLog", &LogToFile::WriteLog);
}

void LogToFile::OnEnable() {
    logNumber = SaveManager::GetInt("latestLog");
    StartLog();
    subscription = Log::Listen([this](Log::Kind kind, std::string_view message) {
        HandleLog(message, enableStack ? StackTrace() : "", kind);
    });
}

void LogToFile::StartLog() {
    TakeBuffer();
}

std::string LogToFile::TakeBuffer() {
    std::string header = DateTime::Now().FormatLocal("%A, %d %B %Y\n%H:%M:%S\n");
    // Taking the old text and setting the new header under one lock lets no message from another
    // thread fall between the two.
    const std::lock_guard lock(mutex);
    return std::exchange(stringBuilder, std::move(header));
}

void LogToFile::HandleLog(std::string_view message, std::string_view stackTrace, Log::Kind kind) {
    if (kind == Log::Kind::Warning || !Log::IsEnabled()) return;
    const std::lock_guard lock(mutex);
    stringBuilder.append("\n\nLOG").append(33, '/').append("\n").append(message);
    if (enableStack && !stackTrace.empty()) {
        stringBuilder.append("\nSTACK").append(29, '/').append("\n").append(stackTrace);
    }
    stringBuilder.append("\n").append(40, '/');
}

void LogToFile::WriteLog() {
    Log::Info("Krece upis");
    if (!Log::IsEnabled()) return Log::Info("Log je iskljucen");
    Log::Info("Log je ukljucen");
    // Raised before use: a stored 7 gives log_8.txt. The number is saved ahead of the file, so a
    // failed write leaves it spent.
    SaveManager::SetInt("latestLog", ++logNumber);
    SaveManager::Save();
    const DurableFile file(fmt::format("Logs/log_{}.txt", logNumber));
    std::error_code error;
    Log::Info(std::filesystem::exists(file.Path().parent_path(), error) ? "Postoji direktorijum"
                                                                        : "Pravim Direktorijum");
    if (file.Write(TakeBuffer())) Log::Info("Gotov upis na putanji" + file.Path().string());
}

}  // namespace quenby
