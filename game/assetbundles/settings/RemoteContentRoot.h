// Where the remote-class bundles come from: the asset lists' own head address, a server the run
// names, or a local folder of remote bundles (on the desktop, the build's own). A local folder is
// reached through file:// addresses, which are accepted only inside it.
#pragma once

#include <string>

namespace game {

class RemoteContentRoot {
public:
    // Empty: the lists' head address. An http(s) address: that server, laid out as the lists' head
    // address is. Anything else: a folder (a path, or its file:// address) laid out as one of the
    // server's environment folders (remote/<download key>.ab). A folder that does not exist is
    // reported in one error line; downloads then fail quietly and the packed content plays on.
    static void Configure(const std::string& value);

    // The address of a bundle file, given the lists' head address and the environment folder
    // ("/online" or "/test") a server keeps it under.
    static std::string BundleAddress(const std::string& headUrl, const std::string& environment,
                                     const std::string& downloadKey);
    // The folder file:// addresses may name, resolved; empty when the root is no folder.
    static const std::string& Folder();
    // A folder was named that does not exist: nothing can be downloaded this run.
    static bool IsMissing();

    struct State {
        std::string server;
        std::string folder;
        bool missing = false;
    };
};

} // namespace game
