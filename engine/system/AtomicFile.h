// A file written whole or not at all: the bytes go to a temporary file in the target's folder, are
// flushed to the disk, and only then is the temporary renamed over the target.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    // Prepares a write of path; nothing touches the disk until Write or CopyFrom.
    explicit AtomicFile(std::string path);
    // A temporary that was never committed is removed, so the target keeps its old content.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Fills the temporary with the bytes and flushes it. False, with error(), on any failure.
    bool Write(std::string_view bytes);
    // Fills the temporary with the file at source and flushes it.
    bool CopyFrom(const std::string& source);
    // Renames the filled temporary over the target and flushes the folder.
    bool Commit();

    const std::string& path() const { return path_; }
    const std::string& error() const { return error_; }

    // Write and Commit in one step; the reason of a failure goes to error when it is given.
    static bool WriteWhole(const std::string& path, std::string_view bytes, std::string* error = nullptr);

private:
    int OpenTemporary();
    bool CloseFlushed(int fd);
    bool Fail(std::string what);

    std::string path_;
    std::string temp_;
    std::string error_;
    bool filled_ = false;
};

} // namespace engine
