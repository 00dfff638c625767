/*
 * Builds asset bundles from a content folder in one pass of stages, each filling or checking the
 * shared module and bundle lists that the next one reads. The early stages gather modules, find
 * bundles by folder, apply per-bundle options and check dependencies; the last empties the output
 * folders and writes zips, module lists and the manifest. A failing stage stores its message
 * through Fail and stops the chain. Sorted maps and sorted asset names keep the output independent
 * of the order in which the file system lists files.
 */
#include "tools/bundler/BundleBuilder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/BundleIndex.h"
#include "engine/system/Md5.h"
#include "tools/bundler/ZipWriter.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using nlohmann::json;
using nlohmann::ordered_json;

constexpr size_t kHeaderSize = 12;
constexpr const char* kSettingsFile = "_resources/AssetBundleSettings.asset";
constexpr const char* kOptionsFile = "bundles.json";

bool Hidden(const fs::path& p) {
    const std::string name = p.filename().string();
    return name.empty() || name[0] == '_' || name[0] == '.';
}

// An empty file gives an empty buffer, while nullopt means it could not be opened; callers rely on
// that difference, for instance to treat the options file as optional.
std::optional<Bytes> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes ToBytes(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// Hashes the parts as one continuous stream, with nothing marking where one ends, so a caller that
// needs boundaries must put them into the parts.
std::string Md5Hex(const std::vector<const Bytes*>& parts, bool upper) {
    engine::Md5 md5;
    for (const Bytes* p : parts)
        md5.Update(*p);
    std::string hex = engine::Md5::ToHex(md5.Final());
    // The unsigned char parameter matters, because std::toupper is undefined for negative char
    // values.
    if (upper)
        std::transform(hex.begin(), hex.end(), hex.begin(), [](unsigned char c) { return std::toupper(c); });
    return hex;
}

// The logical name uses the key even for a remote bundle whose file is stored under a different
// download key.
std::string ManifestName(const BundleBuilder::Bundle& b) {
    return (b.remote ? "remote/" : "local/") + b.key + ".ab";
}

// The folder error is not checked by itself: if the folder could not be made, the stream fails to
// open and the result is false.
bool WriteFile(const fs::path& p, const Bytes& bytes) {
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Empties an output folder, refusing to touch the content folder or anything above it.
bool ResetFolder(const fs::path& folder, const fs::path& content) {
    // Paths are made canonical and then compared component by component. With content at
    // /w/content, the folder /w runs out first and is refused, while /w/content2 differs in its
    // last component and is accepted. The weak form also takes output folders that do not exist
    // yet.
    std::error_code ec;
    const fs::path a = fs::weakly_canonical(folder, ec);
    const fs::path c = fs::weakly_canonical(content, ec);
    const auto [ci, ai] = std::mismatch(c.begin(), c.end(), a.begin(), a.end());
    if (ai == a.end()) return false; // the folder is the content folder or one of its parents
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    return !ec;
}

} // namespace

// A 100-byte bundle becomes 112 bytes: bytes 0 to 11, then all 100. The min keeps shorter input in
// range, so 5 bytes become 10 and empty input stays empty.
std::vector<uint8_t> BundleBuilder::StoredForm(const std::vector<uint8_t>& bundle) {
    std::vector<uint8_t> out(
        bundle.begin(), bundle.begin() + static_cast<std::ptrdiff_t>(std::min(kHeaderSize, bundle.size())));
    out.insert(out.end(), bundle.begin(), bundle.end());
    return out;
}

bool BundleBuilder::IsValidKey(const std::string& key) {
    return engine::IsPlainBundleKey(key);
}

// Returns false in every case, so a stage can report and leave with a single return statement.
bool BundleBuilder::Fail(std::string message) {
    error_ = std::move(message);
    return false;
}

// The order is fixed: content is matched against the modules, options are applied to bundles
// already found, and dependencies exist only after the options are read. WriteAll comes last
// because it empties folders, so a mistake caught by an earlier stage leaves the previous output
// in place.
bool BundleBuilder::Build() {
    error_.clear();
    bundles_.clear();
    modules_.clear();
    return ReadSettings() && ReadContent() && ReadBundleOptions() && CheckDependencies() && WriteAll();
}

bool BundleBuilder::ReadSettings() {
    const fs::path file = fs::path(options_.contentFolder) / kSettingsFile;
    auto bytes = ReadFile(file);
    if (!bytes) return Fail("missing " + file.string());
    // With exceptions turned off, bad JSON gives a discarded value; the throw below sends it down
    // the same path as a missing or wrongly typed field, so each message names the file.
    const json j = json::parse(bytes->begin(), bytes->end(), nullptr, false);
    try {
        if (j.is_discarded()) throw std::runtime_error("not JSON");
        for (const auto& m : j.at("moduleInfo")) {
            Module module{m.at("ModuleName").get<std::string>(), m.at("Version").get<int32_t>(),
                          m.at("SubVersion").get<int32_t>()};
            // A slash is refused because ReadContent compares the name with only the first segment
            // of a key, which a name like "a/b" could never equal.
            if (!IsValidKey(module.name) || module.name.find('/') != std::string::npos)
                return Fail("module name " + module.name + " is not a plain lower-case folder name");
            modules_.push_back(std::move(module));
        }
    } catch (const std::exception& e) {
        return Fail(file.string() + ": " + e.what());
    }
    return true;
}

bool BundleBuilder::ReadContent() {
    const fs::path root(options_.contentFolder);
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return Fail("no content folder " + root.string());
    // Maps a folder's relative path to its file names: common/1config/a.json is stored as "a.json"
    // under "common/1config". A folder holding only subfolders gets no entry, and the map's
    // ordering puts the bundles in key order.
    std::map<std::string, std::vector<std::string>> found;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path rel = fs::relative(it->path(), root);
        if (Hidden(it->path())) {
            // Skipping the folder alone would still walk its contents, so recursion is turned off
            // to leave out everything beneath it.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || rel.parent_path().empty()) continue; // the content folder's own files
        found[rel.parent_path().generic_string()].push_back(rel.filename().string());
    }
    // A listing error ends the loop like a normal finish, so it has to be checked here or a
    // partial listing would pass as complete.
    if (ec) return Fail("cannot list " + root.string() + ": " + ec.message());
    for (auto& [key, assets] : found) {
        if (!IsValidKey(key))
            return Fail("folder " + key + " is not a valid bundle key (lower-case plain segments)");
        std::sort(assets.begin(), assets.end());
        // WriteAll stores the bundle's index under this name in the same zip, so an asset with
        // that name would collide with it.
        for (const std::string& a : assets)
            if (a == engine::BundleIndex::kEntryName)
                return Fail(key + ": the asset name bundle.json is reserved");
        Bundle b;
        b.key = key;
        b.assets = std::move(assets);
        // For a key without a slash, find returns npos and substr yields the whole key, so files
        // directly in a module's folder also form a remote bundle.
        const std::string first = key.substr(0, key.find('/'));
        for (const Module& m : modules_) {
            if (m.name != first) continue;
            b.remote = true;
            b.module = m.name;
            b.ver = m.version;
            b.sver = m.subVersion;
        }
        // Only a default; the options file may replace it, as it may the versions taken from the
        // module.
        b.downloadKey = key;
        bundles_.push_back(std::move(b));
    }
    return true;
}

bool BundleBuilder::ReadBundleOptions() {
    const fs::path file = fs::path(options_.contentFolder) / kOptionsFile;
    auto bytes = ReadFile(file);
    // Without an options file the defaults stand: no dependencies, packed, and the module's
    // versions. A file that is present but malformed is an error.
    if (!bytes) return true;
    const json j = json::parse(bytes->begin(), bytes->end(), nullptr, false);
    try {
        if (j.is_discarded()) throw std::runtime_error("not JSON");
        headUrl_ = j.value("headUrl", std::string());
        if (!j.contains("bundles")) return true;
        for (const auto& [key, o] : j.at("bundles").items()) {
            auto it =
                std::find_if(bundles_.begin(), bundles_.end(), [&](const Bundle& b) { return b.key == key; });
            if (it == bundles_.end())
                return Fail(std::string(kOptionsFile) + " names " + key + ", which has no folder");
            it->dependencies = o.value("dependencies", std::vector<std::string>{});
            it->packed = o.value("packed", true);
            it->downloadKey = o.value("downloadKey", it->key);
            // The fallback is the current value, so an entry that leaves out "ver" keeps the
            // module's version instead of going back to 1.
            it->ver = o.value("ver", it->ver);
            it->sver = o.value("sver", it->sver);
            if (!IsValidKey(it->downloadKey))
                return Fail(key + ": download key " + it->downloadKey + " is not valid");
            // A local bundle is written only to the packed-data folder, so unpacked would leave it
            // nowhere; a remote one still has its server copy.
            if (!it->remote && !it->packed) return Fail(key + ": a local bundle is always packed");
        }
    } catch (const std::exception& e) {
        return Fail(file.string() + ": " + e.what());
    }
    return true;
}

bool BundleBuilder::CheckDependencies() {
    // The pointers refer to elements of bundles_, which must not grow or be reordered while this
    // map is in use.
    std::map<std::string, const Bundle*> byKey;
    for (const Bundle& b : bundles_)
        byKey[b.key] = &b;
    // This pass must finish before the cycle search, which looks up byKey[d] and dereferences it;
    // an unknown key would insert a null pointer there.
    for (const Bundle& b : bundles_) {
        for (const std::string& d : b.dependencies) {
            auto it = byKey.find(d);
            if (it == byKey.end()) return Fail(b.key + " depends on " + d + ", which is not a bundle");
            // The game opens every dependency from the packed local bundles.
            if (it->second->remote) return Fail(b.key + " depends on the remote-class bundle " + d);
        }
    }
    // 0 unvisited, 1 on the path, 2 done.
    std::map<std::string, int> state;
    // Depth-first search. With a -> b -> a, both are marked 1 and the return to a finds that mark,
    // which is a cycle. When b and c share d, the second visit finds 2 and passes. The reference s
    // stays valid through the recursion because inserting into a std::map does not move its
    // elements.
    std::function<bool(const Bundle&)> visit = [&](const Bundle& b) {
        int& s = state[b.key];
        if (s == 1) return Fail("dependency cycle through " + b.key);
        if (s == 2) return true;
        s = 1;
        for (const std::string& d : b.dependencies)
            if (!visit(*byKey[d])) return false;
        state[b.key] = 2;
        return true;
    };
    for (const Bundle& b : bundles_)
        if (!visit(b)) return false;
    return true;
}

bool BundleBuilder::WriteAll() {
    const fs::path content(options_.contentFolder);
    const fs::path data(options_.packedDataFolder);
    const fs::path server(options_.serverFolder);
    const fs::path resources(options_.resourcesFolder);
    for (const fs::path& out : {data, server})
        if (!ResetFolder(out, content)) return Fail("cannot prepare the output folder " + out.string());

    std::map<std::string, engine::AssetBundleManifest::BundleInfo> manifest;
    std::map<std::string, ordered_json> lists; // module -> bundleList
    for (const Bundle& b : bundles_) {
        std::vector<ZipWriter::Entry> entries;
        engine::BundleIndex index;
        index.name = ManifestName(b);
        std::vector<Bytes> files;
        for (const std::string& a : b.assets) {
            auto bytes = ReadFile(content / b.key / a);
            if (!bytes) return Fail("cannot read " + (content / b.key / a).string());
            index.assets.push_back({a, std::string(engine::AssetKindForFile(a))});
            files.push_back(std::move(*bytes));
        }
        // The names need buffers of their own because the hash list holds pointers to them; this
        // vector is filled completely before the first pointer is taken.
        std::vector<Bytes> names;
        for (const std::string& a : b.assets)
            names.push_back(ToBytes(a + '\n'));
        std::vector<const Bytes*> hashed;
        // Each name, a newline and its content go in turn, so assets a.txt "hi" and b.txt "yo"
        // hash as "a.txt\nhib.txt\nyo". Renaming an asset therefore changes the hash even if its
        // bytes do not.
        for (size_t i = 0; i < files.size(); ++i) {
            hashed.push_back(&names[i]);
            hashed.push_back(&files[i]);
        }
        // Has to be computed before the file buffers are moved into the zip entries below, since
        // the hash list points at them.
        index.hash = Md5Hex(hashed, false);
        // The fixed "local/" prefix is correct because CheckDependencies has already rejected
        // remote dependencies.
        for (const std::string& d : b.dependencies)
            index.dependencies.push_back("local/" + d + ".ab");
        entries.emplace_back(engine::BundleIndex::kEntryName, ToBytes(index.ToJson()));
        for (size_t i = 0; i < files.size(); ++i)
            entries.emplace_back(b.assets[i], std::move(files[i]));
        auto zip = ZipWriter::Write(entries, error_);
        // ZipWriter leaves its reason in error_; the longer message is built from it before Fail
        // overwrites it.
        if (!zip) return Fail(b.key + ": " + error_);
        const Bytes stored = StoredForm(*zip);
        manifest[index.name] = {index.dependencies, index.hash};
        if (!b.remote) {
            if (!WriteFile(data / "local" / (b.key + ".ab"), stored)) return Fail("cannot write " + b.key);
            continue;
        }
        // A packed remote bundle goes to both folders, an unpacked one only to the server folder,
        // and "Local" in the list entry records which it was.
        if (b.packed && !WriteFile(data / "remote" / (b.downloadKey + ".ab"), stored))
            return Fail("cannot write " + b.key);
        if (!WriteFile(server / "remote" / (b.downloadKey + ".ab"), stored))
            return Fail("cannot write " + b.key);
        ordered_json entry;
        entry["Key"] = b.key;
        entry["DownloadKey"] = b.downloadKey;
        entry["Local"] = b.packed ? 1 : 0;
        entry["Ver"] = b.ver;
        entry["Sver"] = b.sver;
        // Checksum and size describe the stored file, repeated header included, unlike index.hash,
        // which covers only asset names and contents.
        entry["Crc"] = Md5Hex({&stored}, true);
        entry["Size"] = static_cast<int32_t>(stored.size());
        lists[b.module].push_back(std::move(entry));
    }

    // Every module gets a list, even one without bundles.
    for (const Module& m : modules_) {
        ordered_json list;
        list["ver"] = m.version;
        list["sver"] = m.subVersion;
        list["headUrl"] = headUrl_;
        // The explicit array matters: a default-constructed JSON value would be written as null,
        // not as an empty list.
        list["bundleList"] = lists.count(m.name) ? lists[m.name] : ordered_json::array();
        engine::BundleIndex index;
        index.name = "remote/" + m.name + "/RemoteAssetsList.ab";
        const Bytes text = ToBytes(list.dump(1));
        index.assets.push_back({"RemoteAssetsList.json", "TextAsset"});
        index.hash = Md5Hex({&text}, false);
        auto zip = ZipWriter::Write(
            {{engine::BundleIndex::kEntryName, ToBytes(index.ToJson())}, {"RemoteAssetsList.json", text}},
            error_);
        if (!zip) return Fail(m.name + " list: " + error_);
        // For a module "map" at version 2, sub-version 5, this is
        // remote/map/V2/RemoteListSubV5/RemoteAssetsList.ab; the name inside the index leaves out
        // the version folders.
        const fs::path file = data / "remote" / m.name / ("V" + std::to_string(m.version)) /
                              ("RemoteListSubV" + std::to_string(m.subVersion)) / "RemoteAssetsList.ab";
        if (!WriteFile(file, StoredForm(*zip))) return Fail("cannot write " + file.string());
    }

    engine::BundleIndex manifestIndex;
    manifestIndex.name = "AssetBundleManifest";
    const Bytes manifestText = ToBytes(engine::AssetBundleManifest::ToJson(manifest));
    manifestIndex.assets.push_back({engine::AssetBundleManifest::kAssetName, "AssetBundleManifest"});
    manifestIndex.hash = Md5Hex({&manifestText}, false);
    auto manifestZip = ZipWriter::Write({{engine::BundleIndex::kEntryName, ToBytes(manifestIndex.ToJson())},
                                         {engine::AssetBundleManifest::kAssetName, manifestText}},
                                        error_);
    // Written as the bare zip, without the StoredForm prefix that the bundles and module lists
    // carry.
    if (!manifestZip || !WriteFile(data / "AssetBundleManifest", *manifestZip))
        return Fail("cannot write the manifest");

    std::error_code ec;
    const fs::path resourcesIn = content / "_resources";
    // Other modules place their own settings in the resources folder too: add, never empty it.
    if (fs::is_directory(resourcesIn, ec)) {
        // Overwriting lets a repeated build replace its earlier copies, and files that are not in
        // the source folder stay as they are.
        fs::create_directories(resources, ec);
        fs::copy(resourcesIn, resources, fs::copy_options::recursive | fs::copy_options::overwrite_existing,
                 ec);
        if (ec) return Fail("cannot copy the resources: " + ec.message());
    }
    return true;
}

} // namespace tools
