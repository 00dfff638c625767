/*
 * Turns one configured string into a server prefix or a resolved folder, and builds bundle
 * addresses from it. Configure fills the shared seam state with at most one of the two; the other
 * methods only read it, so Configure has to run before addresses are asked for. With neither set,
 * addresses start at the caller's head address.
 */
#include "game/assetbundles/settings/RemoteContentRoot.h"

#include <filesystem>
#include <system_error>

#include "engine/core/SeamImpl.h"
#include "engine/net/LocalFileAddress.h"
#include "game/assetbundles/settings/ABPathUtil.h"
#include "game/framework/log/LogUtil.h"

namespace game {
namespace {

namespace fs = std::filesystem;

bool IsServerAddress(const std::string& value) {
    return value.rfind("https://", 0) == 0 || value.rfind("http://", 0) == 0;
}

RemoteContentRoot::State& Held() {
    return engine::Seam<RemoteContentRoot::State>::Get();
}

} // namespace

void RemoteContentRoot::Configure(const std::string& value) {
    State& s = Held();
    // Starts afresh, so a second call keeps no server, folder or missing flag from the first.
    s = State{};
    if (value.empty()) return;
    if (IsServerAddress(value)) {
        s.server = value;
        // The environment part begins with a slash, so one left here would be doubled.
        while (!s.server.empty() && s.server.back() == '/')
            s.server.pop_back();
        return;
    }
    std::string path = value;
    if (engine::LocalFileAddress::IsLocal(path)) path = path.substr(std::string(engine::LocalFileAddress::SCHEME_S).size());
    std::error_code ec;
    // canonical reports an error for a path that does not exist, and otherwise resolves links and
    // dot segments.
    const fs::path folder = fs::canonical(fs::absolute(path, ec), ec);
    if (ec || !fs::is_directory(folder, ec)) {
        s.missing = true;
        LogUtil::LogError("The remote content folder " + path +
                              " does not exist: nothing will be downloaded, the packed content plays on",
                          LogModule::AssetBundle);
        return;
    }
    s.folder = folder.string();
}

std::string RemoteContentRoot::BundleAddress(const std::string& headUrl, const std::string& environment,
                                             const std::string& downloadKey) {
    const State& s = Held();
    const std::string file = "/remote/" + downloadKey + "." + ABPathUtil::ASSETBUNDLE_VARIANT;
    // The folder already stands for one environment, so that part is left out here; a server
    // address for "/test" and key "remotemod/b0" ends in /test/remote/remotemod/b0.ab.
    if (!s.folder.empty()) return engine::LocalFileAddress::FromPath(s.folder + file);
    return (s.server.empty() ? headUrl : s.server) + environment + file;
}

const std::string& RemoteContentRoot::Folder() {
    return Held().folder;
}

bool RemoteContentRoot::IsMissing() {
    return Held().missing;
}

} // namespace game

HEXISLE_SEAM(game::RemoteContentRoot::State);
