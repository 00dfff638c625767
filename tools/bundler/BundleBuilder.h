// The content pipeline: turns the content folder into the packed-data folder the game reads
// (local/ and remote/ bundles in the stored layout, the plain manifest "AssetBundleManifest", one
// packed asset list per module), the built-in resources folder, and the server folder that holds
// every remote-class bundle for download. Same input, same bytes.
//
// Content layout: every folder under the content folder that holds files is a bundle whose key is
// its path ("common/1config"); its files are its assets. Names starting with "_" or "." are not
// bundles or assets: "_resources/" is copied as the built-in resources, and "bundles.json" (in
// the content folder itself) gives the download root and, per key, optional "dependencies",
// "packed", "downloadKey", "ver" and "sver". A bundle whose first folder is a module of the
// shipped bundle settings ("_resources/AssetBundleSettings.asset") is remote-class.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tools {

class BundleBuilder {
public:
    struct Options {
        std::string contentFolder;
        std::string packedDataFolder;
        std::string resourcesFolder;
        std::string serverFolder;
    };
    struct Bundle {
        std::string key;
        std::vector<std::string> assets;       // file names, in name order
        std::vector<std::string> dependencies; // keys
        bool remote = false;
        bool packed = true;
        std::string module;
        std::string downloadKey;
        int32_t ver = 1;
        int32_t sver = 1;
    };

    explicit BundleBuilder(Options options) : options_(std::move(options)) {}

    // Builds everything; false with `error()` set when the content is not valid (nothing is
    // written then) or an output cannot be written. The packed-data and server folders are
    // rebuilt from empty; the resources folder only gains the files of content/_resources.
    bool Build();
    const std::string& error() const { return error_; }
    const std::vector<Bundle>& bundles() const { return bundles_; }

    // The stored form of a bundle file: a copy of its first 12 bytes, then all of it.
    static std::vector<uint8_t> StoredForm(const std::vector<uint8_t>& bundle);
    // Lower-case plain relative key: segments of a-z, 0-9, "_", "-", "." and no "." or "..".
    static bool IsValidKey(const std::string& key);

private:
    struct Module {
        std::string name;
        int32_t version = 1;
        int32_t subVersion = 1;
    };
    bool ReadContent();
    bool ReadSettings();
    bool ReadBundleOptions();
    bool CheckDependencies();
    bool WriteAll();
    bool Fail(std::string message);

    Options options_;
    std::string error_;
    std::string headUrl_;
    std::vector<Module> modules_;
    std::vector<Bundle> bundles_; // in key order
};

} // namespace tools
