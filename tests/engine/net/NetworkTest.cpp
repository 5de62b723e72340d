/*
 * Runs the engine's HTTP client and package cache against real servers on the loopback address.
 * The fixture serves a temporary folder and a few awkward routes; Fetch and Download send a
 * request, let Http::Wait drive it to its end and hand it back for checks. The user agent and the
 * CA file are settings shared by all requests, so the tests that change them put them back.
 * Handlers run on server threads, so what they change for a test to see is atomic or under a
 * mutex.
 */
#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <zip.h>

#include "engine/core/DataFolder.h"
#include "engine/core/Fault.h"
#include "engine/core/Resources.h"
#include "engine/net/Http.h"
#include "engine/net/PackageCache.h"
#include "engine/net/PackageRequest.h"
#include "support/QuirkyServer.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"

namespace {

using namespace engine;
using testing::HasSubstr;

/// Serves on loopback while it lives.
class Serving {
public:
    // Binding comes before the thread starts, so the port is known and can be const. The server is
    // only referred to and must outlive this object.
    explicit Serving(httplib::Server& server) : port(server.bind_to_any_port("127.0.0.1")), server(server) {
        server.set_keep_alive_max_count(1);
        // The constructor then waits until the server runs, so that no test connects too early and
        // the destructor's stop finds something to stop.
        thread = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // After this the jthread member joins as it is destroyed, so the listening thread has ended
    // before the owner destroys the server.
    ~Serving() { server.stop(); }

    const int port;

private:
    httplib::Server& server;
    std::jthread thread;
};

std::shared_ptr<HttpRequest> Fetch(const std::string& url, const HttpOptions& options = {}) {
    auto request = Http::Get(url, options);
    // Even a malformed or refused address is reported only while waiting, not by Get itself.
    EXPECT_FALSE(request->IsDone());
    Http::Wait(20'000);
    EXPECT_TRUE(request->IsDone());
    return request;
}

class NetworkTest : public testing::Test {
protected:
    NetworkTest() {
        DataFolder::Open(data.Path());
        files.Write("page", "hello");
        server.set_mount_point("/", files.Path(), {{"X-Served", "yes"}});
        // Without a url parameter it redirects to itself, an endless loop that the client has to
        // break off.
        server.Get("/to", [](const auto& request, auto& answer) {
            answer.set_redirect(request.has_param("url") ? request.get_param_value("url") : "/to");
        });
        server.Get("/slow",
                   [](const auto&, auto&) { std::this_thread::sleep_for(std::chrono::milliseconds(400)); });
        server.Get("/stops", [this](const auto&, auto& answer) {
            answer.set_content_provider(
                100'000, "application/zip",
                [this](std::size_t sent, std::size_t, auto& sink) { return Trickle(sent, sink); });
        });
        // The routes must be in place before the server's thread starts to read them.
        serving.emplace(server);
    }
    ~NetworkTest() override {
        // Releases Trickle, which could otherwise sleep for up to 1000 * 20 ms = 20 s and hold up
        // the end of the server.
        isGivenUp = true;
        DataFolder::Close();
    }

    std::string Url(std::string_view path) const {
        return fmt::format("http://127.0.0.1:{}/{}", serving->port, path);
    }

    /// Puts a package of one entry on the server, and answers its bytes.
    std::string Publish(const std::string& name, std::string_view content, int method = ZIP_CM_STORE) const {
        // libzip reads the content only in zip_close, so it has to live until then, and the final
        // 0 leaves its memory with the caller. Stored without compression, the text stands
        // readable in the answered bytes, where the cache test alters a letter.
        zip_t* archive = zip_open((files.Path() / name).c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        zip_file_add(archive, "0-0.ogg", zip_source_buffer(archive, content.data(), content.size(), 0), 0);
        zip_set_file_compression(archive, 0, method, 1);
        zip_close(archive);
        return *ReadFile(files.Path() / name);
    }

    static PackageRequest Download(const std::string& url, int version = 1) {
        PackageRequest request(url, version);
        Http::Wait(20'000);
        EXPECT_TRUE(request.IsDone());
        return request;
    }

    using Clock = std::chrono::steady_clock;

    /// Sends a little now and then, slowly but never standing still long, and then nothing at all.
    bool Trickle(std::size_t sent, httplib::DataSink& sink) {
        // The three pieces leave at about 0, 1.5 and 3 s; after that the connection stays open and
        // silent until the test gives up.
        constexpr std::size_t piece = 100, pieces = 3;
        if (sent < piece * pieces) {
            if (sent > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            const bool isSent = sink.write(std::string(piece, 'P').data(), piece);
            lastSent = Clock::now();
            return isSent;
        }
        for (int wait = 0; wait < 1000 && !isGivenUp; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return false;
    }

    tests::TempFolder files, data;
    std::atomic<Clock::time_point> lastSent;
    std::atomic<bool> isGivenUp = false;
    httplib::Server server;
    // Declared last and so destroyed first: the server stops while the folder and flags that its
    // handlers use still exist.
    std::optional<Serving> serving;
};

TEST_F(NetworkTest, FollowsARedirectAndPassesNoProxyOnLoopback) {
    // Port 1 stands for a proxy that does not answer, so a client that used it would fail to fetch
    // the page.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    const auto request = Fetch(Url("to?url=/page"));
    unsetenv("http_proxy");
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Body(), "hello");
    EXPECT_EQ(request->Header("x-served"), "yes");
    // The headers kept are those of the final answer, not of the redirect.
    EXPECT_FALSE(request->Header("Location"));

    const auto head = Http::Head(Url("page"));
    Http::Wait(20'000);
    EXPECT_EQ(head->Status(), 200);
    EXPECT_EQ(head->Body(), "");
}

TEST_F(NetworkTest, EveryFailureSaysWhy) {
    const struct {
        std::string url, reason;
        HttpOptions options;
    } failures[] = {{Url("absent"), "HTTP 404"},
                    {Url("slow"), "timed out", {.timeout = 0.05}},
                    {Url("page"), "larger", {.maxBytes = 4}},
                    {Url("to"), "redirects"},
                    {Url("to?url=http://example.invalid/"), "refused"},
                    {"http://127.0.0.1.example.invalid/", "refused"},
                    {"http://127.0.0.1@example.invalid/", "refused"},
                    {"file:///etc/hostname", "refused"},
                    {"no address", "malformed"},
                    {"http://127.0.0.1:1/", "connect"}};
    for (const auto& [url, reason, options] : failures)
        EXPECT_THAT(Fetch(url, options)->Error(), HasSubstr(reason));
}

// Connected and sent when it is asked for, a request to a server on this machine is answered by the next
// frame.
TEST_F(NetworkTest, ARequestIsOnItsWayAsSoonAsItIsSent) {
    const auto request = Http::Get(Url("page"));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // This single Update has to be enough; a client that only began to connect here would not be
    // done yet.
    Http::Update();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Body(), "hello");
}

TEST_F(NetworkTest, DroppingARequestCancelsIt) {
    // std::ignore keeps nothing, so the returned pointer dies with this statement, well before the
    // answer that takes 400 ms.
    std::ignore = Http::Get(Url("slow"));
    Http::Update();
    EXPECT_EQ(Http::Pending(), 0);
}

TEST_F(NetworkTest, CompressionIsAskedForAndUndoneWhetherAskedOrNot) {
    std::mutex mutex;
    std::vector<std::string> asked;
    const tests::QuirkyServer packing(files.Path(), [&](const httplib::Request& request, auto& answer) {
        const std::lock_guard lock(mutex);
        asked.push_back(request.get_header_value("Accept-Encoding"));
        // 100,000 zero bytes pack into far fewer than 1000, so the limit has to count the unpacked
        // bytes.
        const std::string content = request.path == "/bomb" ? std::string(100'000, '\0') : R"({"a": 1})";
        answer.set_content(tests::Gzip(content), "application/json");
        answer.set_header("Content-Encoding", "gzip");
        return true;
    });
    EXPECT_EQ(Fetch(packing.Address() + "Config.json")->Body(), R"({"a": 1})");
    EXPECT_THAT(Fetch(packing.Address() + "bomb", {.maxBytes = 1000})->Error(), HasSubstr("larger"));
    const std::lock_guard lock(mutex);
    for (const std::string& encodings : asked) EXPECT_THAT(encodings, HasSubstr("gzip"));
}

TEST_F(NetworkTest, EveryRequestNamesTheApp) {
    const tests::QuirkyServer firewall(files.Path(), [](const httplib::Request& request, auto& answer) {
        // Answering false leaves the request to the ordinary serving of files.
        if (request.get_header_value("User-Agent") == "Quenby/25.0") return false;
        answer.status = 403;
        return true;
    });
    EXPECT_EQ(Fetch(firewall.Address() + "page")->Error(), "HTTP 403");
    Http::SetUserAgent("Quenby/25.0");
    EXPECT_EQ(Fetch(firewall.Address() + "page")->Body(), "hello");
    Http::SetUserAgent({});
}

TEST_F(NetworkTest, ACertificateMustBeTrustedAndNameTheHost) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"),
                               -1, -1, 0);
    // Being its own issuer, the certificate can also serve as the CA file that vouches for it.
    X509_set_issuer_name(certificate, name);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    // The signature covers the names, dates and key, so it is made after they are set.
    X509_sign(certificate, key, EVP_sha256());
    BIO* file = BIO_new_file((data.Path() / "ca.pem").c_str(), "w");
    PEM_write_bio_X509(file, certificate);
    BIO_free(file);
    httplib::SSLServer secure(certificate, key);
    // The server holds its own references by now, so these can go.
    X509_free(certificate);
    EVP_PKEY_free(key);
    secure.set_mount_point("/", files.Path());
    const Serving secureServing(secure);
    const auto fetch = [&](const char* host) {
        return Fetch(fmt::format("https://{}:{}/page", host, secureServing.port));
    };

    // First the issuer is unknown, then the CA file makes the same server acceptable. The last
    // fetch trusts the issuer too and still fails, because the certificate names localhost and not
    // 127.0.0.1.
    EXPECT_THAT(fetch("localhost")->Error(), HasSubstr("certificate"));
    Http::SetCaFile(data.Path() / "ca.pem");
    EXPECT_EQ(fetch("localhost")->Body(), "hello");
    EXPECT_THAT(fetch("127.0.0.1")->Error(), HasSubstr("certificate"));
    Http::SetCaFile({});
}

TEST_F(NetworkTest, APackageIsCachedByExactNameAndVersion) {
    Publish("scene_12", "a spoken line");
    const Asset<Package> package = Download(Url("scene_12")).Result();
    ASSERT_TRUE(package);
    EXPECT_EQ(package->Name(), "scene_12");
    EXPECT_EQ(package->Bytes("0-0"), "a spoken line");
    EXPECT_FALSE(package->Clip("0-1"));

    // The server has no such file, so this must come from the cache, which goes by the last part
    // of the path and the version. Version 2 is not held, so the server is asked and answers 404.
    EXPECT_TRUE(Download(Url("elsewhere/scene_12")).Result());
    EXPECT_EQ(Download(Url("elsewhere/scene_12"), 2).Error(), "HTTP 404");
    EXPECT_FALSE(PackageCache::Contains("scene_1", 1));
}

TEST_F(NetworkTest, OnlyWholePackagesEnterOrStayInTheCache) {
    const std::string whole = Publish("good", "a spoken line");
    std::string flipped = whole;
    // One letter changes and the length stays, so the archive's structure is intact and only the
    // entry's CRC-32 gives it away.
    flipped[flipped.find("spoken")] = 'S';
    // 40 MiB of zeros deflate to a small fraction of that, so the size of the download does not
    // show what it unpacks to.
    const std::string bomb = Publish("bomb", std::string(40 << 20, '\0'), ZIP_CM_DEFLATE);

    for (const std::string& bad :
         {flipped, whole.substr(0, whole.size() / 2), bomb, std::string("<html>"), {}}) {
        files.Write("bad", bad);
        EXPECT_THAT(Download(Url("bad")).Error(), HasSubstr("package"));
        EXPECT_FALSE(std::filesystem::exists(PackageCache::Folder() / "bad.1.zip"));

        ASSERT_TRUE(Download(Url("good")).Result());
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before Contains looks. Contains also deletes what it rejects, which leaves the folder
        // empty and makes the next round download the good package again.
        std::ofstream(PackageCache::Folder() / "good.1.zip") << bad;
        EXPECT_FALSE(PackageCache::Contains("good", 1));
        EXPECT_TRUE(std::filesystem::is_empty(PackageCache::Folder()));
    }
    for (const char* name : {"", "..", "../prefs", "a\\b"})
        EXPECT_THROW(PackageCache::Store(name, 1, whole), Fault);
}

// A download may be slow; it has stalled only once nothing has come for 5 s.
TEST_F(NetworkTest, AStallIsFoundFiveSecondsAfterTheLastByte) {
    // The last byte leaves at about 3 s, so the stall is due at about 8 s. A limit counted from
    // the start would strike at 5 s, only 2 s after that byte, and fall short of the 4.9 below.
    PackageRequest request(Url("stops"), 1);
    Http::Wait(20'000);
    const Clock::time_point found = Clock::now();
    isGivenUp = true;
    ASSERT_TRUE(request.IsDone());
    EXPECT_THAT(request.Error(), HasSubstr("stalled"));
    const std::chrono::duration<double> sinceLastByte = found - lastSent.load();
    EXPECT_GE(sinceLastByte.count(), 4.9);
    EXPECT_LE(sinceLastByte.count(), 7);
}

TEST_F(NetworkTest, APackageThatFindsNoRoomSaysSo) {
    if (!tests::SmallDisk::CanMount()) GTEST_SKIP() << "mounting a small disk needs root";
    Publish("scene_12", std::string(4096, 'a'));
    const tests::SmallDisk disk(PackageCache::Folder());
    // A missing file must not pass for a lack of room, even on a small disk.
    EXPECT_FALSE(Download(Url("absent")).LacksRoom());
    disk.Fill();
    const PackageRequest full = Download(Url("scene_12"));
    EXPECT_FALSE(full.Result());
    EXPECT_TRUE(full.LacksRoom());
    EXPECT_THAT(full.Error(), HasSubstr("scene_12"));
    disk.Free();
    EXPECT_TRUE(Download(Url("scene_12")).Result());
}

}  // namespace
