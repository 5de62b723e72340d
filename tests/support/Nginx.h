#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "support/Process.h"
#include "support/TempFolder.h"

namespace tests {

/// A real nginx that serves a folder over HTTPS on a free loopback port, with a certificate made for it.
class Nginx {
public:
    explicit Nginx(const std::filesystem::path& root);

    std::string Address() const { return "https://127.0.0.1:" + std::to_string(port); }
    /// It is its own authority.
    std::filesystem::path Certificate() const { return prefix.Path() / "certificate.pem"; }
    std::string AccessLog() const;

private:
    void MakeCertificate() const;

    TempFolder prefix;
    int port;
    std::optional<Process> server;
};

}  // namespace tests
