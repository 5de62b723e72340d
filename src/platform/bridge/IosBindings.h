#pragma once

#include <string_view>

/// The entry points of the iPhone's native plugin. On any other platform they do nothing.
namespace quenby {

struct ZorvaneCMSBinding {
    static void sendMessage(std::string_view /*text*/) {}
};

struct ZorvaneAnalyticsBinding {
    static void sendMessage(std::string_view /*text*/) {}
};

struct ZorvaneOtherMessagesBinding {
    static void sendMessage(std::string_view /*text*/) {}
};

}  // namespace quenby
