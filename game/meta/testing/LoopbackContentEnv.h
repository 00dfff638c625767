// For meta tests: a content folder laid for the loopback server, built by the real bundler and its
// lists read, the backend pointed at that server and the store started; all undone at the end.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/assetbundles/testing/RemoteTestEnv.h"
#include "game/framework/save/SaveLoadMgr.h"

namespace testsupport {

class LoopbackContentEnv {
public:
    // `write` lays the content folder for the server at the given base address and returns it.
    explicit LoopbackContentEnv(const std::function<std::string(const std::string&)>& write)
        : content_(write(server_.Base())) {
        // Nothing loaded from another resources folder may stand in for this content's settings.
        engine::Seam<engine::Resources::State>::Reset();
        // The bundle environment begins a run of its own; the backend is pointed at the server in it.
        env_ = std::make_unique<BundleTestEnv>(content_);
        RemoteTestEnv::UseLoopbackBackend(server_.Base());
        engine::Seam<game::ABDownloadMgr::State>::Get().allowPlainHttp = true;
        server_.SetFolder(env_->ServerFolder());
        inited_ = env_->InitLists();
        game::SaveLoadMgr::Instance()->Initialize();
    }
    ~LoopbackContentEnv() {
        server_.Release();
        RemoteTestEnv::StopDownloads();
        env_.reset();
        RemoteTestEnv::LeaveLoopbackBackend();
        std::error_code ec;
        std::filesystem::remove_all(content_, ec);
    }
    LoopbackContentEnv(const LoopbackContentEnv&) = delete;
    LoopbackContentEnv& operator=(const LoopbackContentEnv&) = delete;

    bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        return engine::TestFrames::StepUntil(env_->player(), done, limit);
    }
    bool inited() const { return inited_; }
    BundleTestEnv& env() { return *env_; }
    RemoteTestServer& server() { return server_; }

private:
    // The server comes first: the content is written for its address.
    RemoteTestServer server_{TestSignValues()};
    std::string content_;
    std::unique_ptr<BundleTestEnv> env_;
    bool inited_ = false;
};

} // namespace testsupport
