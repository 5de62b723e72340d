#pragma once

#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace quenby {

/// Collects the log while it is enabled, and writes it to a numbered file in the data folder when it is
/// destroyed or asked to. While the log is off it does neither.
class LogToFile final : public engine::Component {
public:
    static void Describe(engine::Type<LogToFile>& type);

    /// Drops what has been collected.
    void StartLog();
    /// May be called from any thread.
    void HandleLog(std::string_view message, std::string_view stackTrace, engine::Log::Kind kind);
    void WriteLog();

    void OnEnable() override;
    void OnDisable() override { subscription = nullptr; }
    void OnDestroy() override { WriteLog(); }

private:
    std::string TakeBuffer();

    /// Guards `stringBuilder`. Nothing is logged while it is held.
    std::mutex mutex;
    std::string stringBuilder;
    bool enableStack = false;
    int logNumber = 0;
    engine::Log::Subscription subscription;
};

}  // namespace quenby
