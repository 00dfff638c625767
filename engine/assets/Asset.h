// The base of every loaded asset (texts, textures, prefabs, settings, ...) and the kind names that
// the bundle index and the built-in resources give each file by its extension.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AssetBundle;

// A loaded asset. Assets are engine objects, so a Ref to one turns null when its bundle is
// unloaded with its objects.
class Asset : public Object {
public:
    explicit Asset(std::string name) : Object(std::move(name)) {}
    // The kind name the bundle index uses for this type ("TextAsset", "Prefab", ...).
    virtual const char* AssetType() const = 0;

    // The bundle the asset was loaded from, while it is loaded; null for other assets. A prefab
    // finds the mesh files it names beside itself through it.
    std::shared_ptr<AssetBundle> sourceBundle() const { return source_.lock(); }
    void SetSourceBundle(std::weak_ptr<AssetBundle> bundle) { source_ = std::move(bundle); }

private:
    std::weak_ptr<AssetBundle> source_;
};

using Bytes = std::vector<uint8_t>;

// The kind of an asset file by its extension; "TextAsset" for anything not otherwise known, so a
// bundle can carry arbitrary data files.
std::string_view AssetKindForFile(std::string_view fileName);

// A relative path of plain segments: not empty, no leading "/", no backslash, no empty, "." or
// ".." segment. Paths that come from data must pass this before they touch the file system.
bool IsPlainRelativePath(std::string_view path);
// A bundle key: a plain relative path of lower-case segments made of a-z, 0-9, "_", "-" and ".".
bool IsPlainBundleKey(std::string_view key);

// How a type is made from a file of a bundle or of the built-in resources. The asset types of this
// folder carry the three members themselves; a type of another module (a texture, a mesh) gets a
// specialisation of AssetTraits beside its own declaration.
template <class T> struct AssetTraits {
    static constexpr const char* kAssetType = T::kAssetType;
    static bool Accepts(std::string_view kind) { return T::Accepts(kind); }
    static std::shared_ptr<T> FromBytes(std::string name, Bytes bytes, std::string& error) {
        return T::FromBytes(std::move(name), std::move(bytes), error);
    }
};

// Makes an asset of type T from a file's bytes when T can be made from files of that kind;
// null with `error` set otherwise.
template <class T>
std::shared_ptr<T> MakeAsset(std::string_view kind, std::string name, Bytes bytes, std::string& error) {
    if (!AssetTraits<T>::Accepts(kind)) {
        error = "asset " + name + " is a " + std::string(kind) + ", not a " + AssetTraits<T>::kAssetType;
        return nullptr;
    }
    return AssetTraits<T>::FromBytes(std::move(name), std::move(bytes), error);
}

} // namespace engine
