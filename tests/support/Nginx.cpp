/*
 * Starts an nginx process of its own for a test and waits until it accepts connections. The
 * constructor picks a port, makes the key and certificate, writes the configuration and then
 * launches the server, in that order, since nginx reads those files as it starts. Its files lie in
 * the temporary folder `prefix`.
 */
#include "support/Nginx.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/Resources.h"

namespace tests {
namespace {

/// One process in the foreground, which keeps everything under its prefix.
constexpr std::string_view configuration = R"(
daemon off; master_process off; pid nginx.pid; error_log error.log;
events {{}}
http {{
  access_log access.log;
  client_body_temp_path temp; proxy_temp_path temp; fastcgi_temp_path temp; uwsgi_temp_path temp; scgi_temp_path temp;
  server {{
    listen 127.0.0.1:{} ssl;
    ssl_certificate certificate.pem; ssl_certificate_key key.pem;
    root "{}";
  }}
}})";

int FreePort() {
    // The zeroed address leaves the port at 0, which asks the system to choose one; getsockname
    // then reads back the choice.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    const bool isBound = bind(probe, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                         getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    // The probe has to let go of the port before nginx can bind it.
    close(probe);
    if (!isBound) throw std::runtime_error("no free port");
    return ntohs(address.sin_port);
}

}  // namespace

Nginx::Nginx(const std::filesystem::path& root) : port(FreePort()) {
    MakeCertificate();
    const auto file = prefix.Write("nginx.conf", fmt::format(configuration, port, root.string()));
    // The -e option covers errors that come before the configuration has been read, so the message
    // below can quote them.
    server.emplace(
        std::vector<std::string>{"/usr/sbin/nginx", "-p", prefix.Path(), "-c", file, "-e", "error.log"});
    // The file appears once the port is open.
    for (int tries = 0; !std::filesystem::exists(prefix.Path() / "nginx.pid"); ++tries) {
        // 2000 pauses of 10 ms give nginx about 20 seconds.
        if (tries == 2000)
            throw std::runtime_error("nginx did not start: " +
                                     engine::ReadFile(prefix.Path() / "error.log").value_or(""));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void Nginx::MakeCertificate() const {
    const std::string key = prefix.Path() / "key.pem";
    const std::vector<std::string> commands[] = {
        {"openssl", "genpkey", "-algorithm", "ed25519", "-out", key},
        {"openssl", "req", "-x509", "-key", key, "-days", "2", "-subj", "/CN=Quenby test", "-addext",
         "subjectAltName=IP:127.0.0.1", "-out", Certificate()},
    };
    // The order matters, as the second command signs with the key that the first one writes.
    for (const auto& command : commands) {
        if (Process(command).Finish() != 0) throw std::runtime_error("openssl made no certificate");
    }
}

std::string Nginx::AccessLog() const {
    return engine::ReadFile(prefix.Path() / "access.log").value_or("");
}

}  // namespace tests
