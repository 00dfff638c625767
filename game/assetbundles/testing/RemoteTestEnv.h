// For tests of the downloads and the update check: a loopback server that serves the bundles the
// real bundler built (under "/online/remote/" and "/test/remote/"), counts the transfers open at
// once, can hold, fail, corrupt or cut them, and answers the asset-list update check after
// checking its signature as the backend does; a content folder made for the server's port; the
// bundle environment with the lists in effect and the download machinery started.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <span>

#include <string>
#include <vector>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Seam.h"
#include "engine/net/CertificatePolicy.h"
#include "engine/net/testing/TestFrames.h"
#include "engine/net/testing/TestHttpServer.h"
#include "engine/system/Aes.h"
#include "engine/system/Base64.h"
#include "engine/system/NetworkReachability.h"
#include "game/assetbundles/remote/ABDownloadMgr.h"
#include "game/assetbundles/remote/RequestSignUtil.h"
#include "game/assetbundles/testing/BundleTestEnv.h"
#include "game/framework/device/AndroidBridge.h"
#include "game/framework/device/DeviceInfo.h"
#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/framework/device/UserIdInfo.h"
#include "game/framework/net/BackendEndpoints.h"
#include "game/framework/net/FileDownloader.h"
#include "game/framework/net/HttpUtil.h"
#include "game/framework/net/NetWorkSettings.h"
#include "game/framework/testing/Forget.h"
#include "sdk/android/AndroidPluginUtil.h"

namespace testsupport {

// Test secrets of the signature; the server keeps its own copy, as a backend would.
inline game::RequestSignUtil::Values TestSignValues(const std::string& base = {}) {
    return {"TestApiKey0123456789abcdefghijklmnopqrstuvwxy", "TestAesKey012345", "TestAesIvv012345", base};
}

// The loopback server of bundle files and of the update check.
class RemoteTestServer {
public:
    static constexpr const char* kBodyKey = "K3yOfTwentyChars0123";
    static constexpr const char* kUpdatePath = "/qel/update";

    explicit RemoteTestServer(game::RequestSignUtil::Values secrets) : secrets_(std::move(secrets)) {
        auto& s = server_.server();
        s.new_task_queue = [] { return new httplib::ThreadPool(32); };
        const auto bundle = [this](const httplib::Request& req, httplib::Response& res) {
            ServeBundle(req, res);
        };
        s.Get(R"(/(online|test)/remote/(.+)\.ab)", bundle);
        s.Post(kUpdatePath,
               [this](const httplib::Request& req, httplib::Response& res) { ServeUpdate(req, res); });
        server_.Start();
    }
    ~RemoteTestServer() {
        Release();
        server_.Stop();
    }

    std::string Base() const { return server_.Url(""); }
    engine::TestHttpServer& http() { return server_; }
    void SetFolder(std::string folder) { folder_ = std::move(folder); }

    // Transfers wait until Release while holding is on.
    void Hold() {
        std::lock_guard lock(mutex_);
        hold_ = true;
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            hold_ = false;
        }
        wake_.notify_all();
    }
    // Per download key: the status to answer, bytes to serve instead of the file, or a cut body.
    void FailWith(const std::string& downloadKey, int status, int times = 1 << 30) {
        std::lock_guard lock(mutex_);
        status_[downloadKey] = {status, times};
    }
    void Corrupt(const std::string& downloadKey) {
        std::lock_guard lock(mutex_);
        corrupt_.insert(downloadKey);
    }
    void CutMidBody(const std::string& downloadKey) {
        std::lock_guard lock(mutex_);
        cut_.insert(downloadKey);
    }
    void ClearFaults() {
        std::lock_guard lock(mutex_);
        status_.clear();
        corrupt_.clear();
        cut_.clear();
    }
    int open() const { return open_; }
    int maxOpen() const { return maxOpen_; }
    int bundleRequests() const { return bundleRequests_; }
    // Waits, without stepping any frame, until `count` bundle requests have arrived; false at the limit.
    bool WaitForBundleRequests(int count, std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        return wake_.wait_for(lock, limit, [this, count] { return bundleRequests_ >= count; });
    }
    int Requests(const std::string& downloadKey) const {
        std::lock_guard lock(mutex_);
        auto it = requests_.find(downloadKey);
        return it == requests_.end() ? 0 : it->second;
    }

    // The update check: the answer to send when the signature checks out, and what was received.
    void SetUpdateAnswer(std::string text, int status = 200) {
        std::lock_guard lock(mutex_);
        answer_ = std::move(text);
        answerStatus_ = status;
    }
    int updatePosts() const { return updatePosts_; }
    int badSignatures() const { return badSignatures_; }
    nlohmann::json lastUpdateData() const {
        std::lock_guard lock(mutex_);
        return lastData_;
    }

private:
    void ServeBundle(const httplib::Request& req, httplib::Response& res) {
        const std::string downloadKey = req.matches[req.matches.size() - 1];
        {
            std::lock_guard counted(mutex_);
            ++bundleRequests_;
        }
        wake_.notify_all();
        const int now = ++open_;
        for (int seen = maxOpen_; now > seen && !maxOpen_.compare_exchange_weak(seen, now);) {
        }
        std::unique_lock lock(mutex_);
        ++requests_[downloadKey];
        wake_.wait_for(lock, std::chrono::seconds(10), [this] { return !hold_; });
        int failStatus = 0;
        if (auto it = status_.find(downloadKey); it != status_.end() && it->second.second > 0) {
            failStatus = it->second.first;
            --it->second.second;
        }
        const bool corrupt = corrupt_.count(downloadKey) != 0;
        const bool cut = cut_.count(downloadKey) != 0;
        lock.unlock();
        if (failStatus != 0) {
            res.status = failStatus;
            --open_;
            return;
        }
        std::string bytes = BundleTestEnv::ReadFile(folder_ + "/remote/" + downloadKey + ".ab");
        if (bytes.empty()) bytes = BundleTestEnv::ReadFile(folder_ + "/" + downloadKey + ".ab");
        if (bytes.empty()) {
            res.status = 404;
            --open_;
            return;
        }
        if (corrupt) bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5A);
        if (cut) {
            // Announces the whole length, sends half, then drops the connection.
            auto body = std::make_shared<std::string>(std::move(bytes));
            res.set_content_provider(body->size(), "application/octet-stream",
                                     [this, body](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset == 0) sink.write(body->data(), body->size() / 2);
                                         --open_;
                                         return false;
                                     });
            return;
        }
        res.set_content(bytes, "application/octet-stream");
        --open_;
    }

    // Reads the body as the backend does and recomputes the signature from what it was sent.
    void ServeUpdate(const httplib::Request& req, httplib::Response& res) {
        ++updatePosts_;
        const auto decoded = engine::Base64::Decode(req.body);
        std::string text = decoded ? std::string(decoded->begin(), decoded->end()) : std::string();
        const std::string key = kBodyKey;
        for (size_t i = 0; i < text.size(); ++i)
            text[i] = static_cast<char>(text[i] ^ key[i % key.size()]);
        const nlohmann::json body = nlohmann::json::parse(text, nullptr, false);
        const bool shaped =
            !body.is_discarded() && body.is_object() && body.contains("data") && body["data"].is_object();
        nlohmann::json data = shaped ? body["data"] : nlohmann::json();
        bool signedWell = false;
        if (shaped && data.contains("timestamp") && data["timestamp"].is_number_integer() &&
            data.contains("pname") && data.contains("signature") && data.contains("requestPath")) {
            const std::string expected =
                Sign("requestPath=" + req.path + "&&apiKey=" + secrets_.apiKey +
                     "&&timestamp=" + std::to_string(data["timestamp"].get<int64_t>()) +
                     "&&pname=" + data["pname"].get<std::string>());
            signedWell = !expected.empty() && data["signature"] == expected &&
                         data["requestPath"] == req.path && !data.contains("apiKey");
        }
        std::lock_guard lock(mutex_);
        lastData_ = data;
        if (!signedWell) {
            ++badSignatures_;
            res.status = 401;
            return;
        }
        res.status = answerStatus_;
        res.set_content(answer_, "application/json");
    }

    // The backend's own computation: AES-128-CBC with its copy of the secrets, then Base64.
    std::string Sign(const std::string& text) const {
        const auto bytes = [](const std::string& t) {
            return std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(t.data()), t.size());
        };
        const auto encrypted =
            engine::Aes::EncryptCbc(bytes(text), bytes(secrets_.apiSecret1), bytes(secrets_.apiSecret2));
        return encrypted ? engine::Base64::Encode(std::span<const uint8_t>(*encrypted)) : std::string();
    }

    game::RequestSignUtil::Values secrets_;
    engine::TestHttpServer server_;
    std::string folder_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool hold_ = false;
    std::map<std::string, std::pair<int, int>> status_; // status, failures left
    std::set<std::string> corrupt_;
    std::set<std::string> cut_;
    std::map<std::string, int> requests_;
    std::atomic<int> open_{0};
    std::atomic<int> maxOpen_{0};
    std::atomic<int> bundleRequests_{0};
    std::string answer_ = "[]";
    int answerStatus_ = 200;
    std::atomic<int> updatePosts_{0};
    std::atomic<int> badSignatures_{0};
    nlohmann::json lastData_;
};

// A folder name of its own under the temporary folder for each test environment of this process.
inline std::string UniqueTempFolder(const std::string& prefix) {
    static int serial = 0;
    return (std::filesystem::temp_directory_path() /
            (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(serial++)))
        .string();
}

// A test content folder's bundle settings: its remote modules at one version, not the formal server.
inline void WriteModuleSettings(const std::string& folder, const std::vector<std::string>& modules,
                                int version = 1, int subVersion = 1) {
    nlohmann::json info = nlohmann::json::array();
    for (const std::string& name : modules)
        info.push_back({{"ModuleName", name}, {"Version", version}, {"SubVersion", subVersion}});
    BundleTestEnv::WriteFile(folder + "/_resources/AssetBundleSettings.asset",
                             nlohmann::json{{"formalServer", false}, {"simulator", 3}, {"moduleInfo", info}}.dump());
}

// Points a content folder's downloads at the loopback server, with the store's keys so the version
// cache can write its records.
inline void WriteServerSettings(const std::string& folder, const std::string& base) {
    BundleTestEnv::WriteFile(folder + "/_resources/AssetBundleSettings_Android.json",
                             nlohmann::json{{"AddressResUpdateLink", base + RemoteTestServer::kUpdatePath},
                                            {"RootServerUrl", base}}
                                 .dump());
    BundleTestEnv::WriteFile(folder + "/_resources/SecuritySettings.json",
                             BundleTestEnv::ReadFile(HEXISLE_BINARY_DIR "/resources/SecuritySettings.json"));
}

// Writes more of a content folder (local bundles of a test's own) before the bundler runs.
using ContentWriter = std::function<void(const std::string& folder)>;

// A content folder for the bundler: one remote module of not-packed bundles (keys "<module>/bN"
// with one text asset each of the given size, letters or any bytes) and settings that point at
// the server's test environment.
inline std::string MakeRemoteContent(const std::string& folder, const std::string& base, int bundles,
                                     size_t assetBytes = 64, bool anyBytes = false,
                                     const ContentWriter& more = {}) {
    namespace fs = std::filesystem;
    fs::remove_all(folder);
    const std::string module = "remotemod";
    nlohmann::json options;
    options["headUrl"] = base;
    for (int i = 0; i < bundles; ++i) {
        const std::string key = module + "/b" + std::to_string(i);
        std::string text(assetBytes, 'a');
        uint32_t x = 2463534242u + static_cast<uint32_t>(i);
        for (char& c : text) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            c = static_cast<char>(anyBytes ? x & 0xFF : 'a' + x % 26);
        }
        BundleTestEnv::WriteFile(folder + "/" + key + "/Cfg" + std::to_string(i) + ".txt", text);
        options["bundles"][key] = {{"packed", false}};
    }
    BundleTestEnv::WriteFile(folder + "/bundles.json", options.dump());
    WriteModuleSettings(folder, {module}, 2, 5);
    WriteServerSettings(folder, base);
    if (more) more(folder);
    return folder;
}

class RemoteTestEnv {
public:
    explicit RemoteTestEnv(int bundles = 4, size_t assetBytes = 64, bool anyBytes = false,
                           const ContentWriter& more = {})
        : content_(MakeRemoteContent(UniqueTempFolder("hexisle-remote"), server_.Base(), bundles, assetBytes,
                                     anyBytes, more)) {
        // Nothing loaded from another resources folder may stand in for this content's settings.
        engine::Seam<engine::Resources::State>::Reset();
        // The bundle environment begins a run of its own; the backend is pointed at the server in it.
        env_ = std::make_unique<BundleTestEnv>(content_);
        UseLoopbackBackend(server_.Base());
        engine::Seam<game::ABDownloadMgr::State>::Get().allowPlainHttp = true;
        server_.SetFolder(env_->ServerFolder());
        inited_ = env_->InitLists();
    }
    ~RemoteTestEnv() {
        server_.Release();
        StopDownloads();
        env_.reset();
        LeaveLoopbackBackend();
        std::error_code ec;
        std::filesystem::remove_all(content_, ec);
    }
    RemoteTestEnv(const RemoteTestEnv&) = delete;
    RemoteTestEnv& operator=(const RemoteTestEnv&) = delete;

    // Points the backend, signing, reachability and settings at a loopback server at `base`, in the
    // run under way (a new run forgets the signing and the settings).
    static void UseLoopbackBackend(const std::string& base) {
        ResetNet();
        engine::Seam<game::BackendEndpoints::State>::Get().values =
            std::make_unique<game::BackendEndpoints::Values>(
                game::BackendEndpoints::Values{base, RemoteTestServer::kBodyKey});
        engine::Seam<game::NetWorkSettings::State>::Get().settings =
            std::make_unique<game::NetWorkSettings>(game::NetWorkSettings{});
        sdk::AndroidPluginUtil::SetConfig({.answersAdvertisingId = false});
        engine::Seam<game::RequestSignUtil::State>::Reset();
        engine::Seam<game::RequestSignUtil::State>::Get().given = TestSignValues(base);
        engine::Seam<engine::NetworkReachability::State>::Get().fixed =
            engine::NetworkReachabilityKind::ReachableViaLocalAreaNetwork;
    }
    static void StopDownloads() {
        game::ABDownloadMgr::StopAll();
        engine::Seam<game::ABDownloadMgr::State>::Reset();
        engine::Seam<game::ABDownloadTask::State>::Reset();
    }
    static void LeaveLoopbackBackend() {
        ResetNet();
        engine::Seam<engine::NetworkReachability::State>::Get().fixed = std::nullopt;
    }

    static void ResetNet() {
        engine::Seam<sdk::AndroidPluginUtil::State>::Reset();
        engine::Seam<game::AndroidBridge::State>::Reset();
        engine::Seam<game::DeviceInfo::State>::Reset();
        engine::Seam<game::UserIdInfo::State>::Reset();
        engine::Seam<game::PrivacyPolicyMgr::State>::Reset();
        engine::Seam<game::BackendEndpoints::State>::Reset();
        engine::Seam<game::NetWorkSettings::State>::Reset();
        testsupport::Forget<game::HttpUtil>();
        engine::Seam<game::FileDownloader::State>::Reset();
        engine::Seam<game::RequestSignUtil::State>::Reset();
        engine::Seam<engine::CertificatePolicy::State>::Reset();
    }

    // Frames (with a short real pause, the transfers run on other threads) until the condition holds.
    bool StepUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        return engine::TestFrames::StepUntil(env_->player(), done, limit);
    }

    bool inited() const { return inited_; }
    BundleTestEnv& env() { return *env_; }
    RemoteTestServer& server() { return server_; }
    static std::string Key(int i) { return "remotemod/b" + std::to_string(i); }

private:
    RemoteTestServer server_{TestSignValues()};
    std::string content_;
    std::unique_ptr<BundleTestEnv> env_;
    bool inited_ = false;
};

} // namespace testsupport
