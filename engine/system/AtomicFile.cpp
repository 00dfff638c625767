/*
 * Write and CopyFrom both fill a fresh temporary through OpenTemporary and end in CloseFlushed,
 * which sets filled_; Commit refuses to rename until that has happened. A non-empty temp_ means
 * that this object still has a temporary to remove, so the destructor, Fail and a second fill all
 * unlink it. Errors are kept as text in error_.
 */
#include "engine/system/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

// One write may take fewer bytes than asked, so the loop goes on from where it stopped. On false,
// errno still holds the reason for the caller; size 0 succeeds at once.
bool WriteFully(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

std::string Folder(const std::string& path) {
    // A bare name such as "save.dat" has an empty parent, which cannot be opened as a folder; "."
    // stands for it.
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

} // namespace

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {}

AtomicFile::~AtomicFile() {
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

// Returns false so that callers can return its result directly. They build the message from temp_
// before it is cleared here.
bool AtomicFile::Fail(std::string what) {
    error_ = std::move(what);
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
    filled_ = false;
    return false;
}

int AtomicFile::OpenTemporary() {
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
    filled_ = false;
    // A unique name beside the target, so two writers never share a temporary and the rename
    // stays inside one file system.
    std::string pattern = path_ + ".XXXXXX.part";
    // The 5 is the length of ".part". mkstemps replaces the six X in place, so afterwards pattern
    // holds the real name.
    const int fd = ::mkstemps(pattern.data(), 5);
    if (fd < 0) {
        Fail("cannot create a temporary file beside " + path_ + ": " + std::strerror(errno));
        return -1;
    }
    temp_ = pattern;
    // The new file gets the old one's permissions, or the usual ones of a data file.
    struct stat old {};
    ::fchmod(fd, ::stat(path_.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
    return fd;
}

bool AtomicFile::CloseFlushed(int fd) {
    const bool synced = ::fsync(fd) == 0;
    // Saved because close, which must run even after a failed flush, may change errno.
    const int syncError = errno;
    const bool closed = ::close(fd) == 0;
    if (!synced || !closed)
        return Fail("cannot flush " + temp_ + ": " + std::strerror(synced ? errno : syncError));
    filled_ = true;
    return true;
}

bool AtomicFile::Write(std::string_view bytes) {
    const int fd = OpenTemporary();
    if (fd < 0) return false;
    if (!WriteFully(fd, bytes.data(), bytes.size())) {
        // Taken before close can overwrite it.
        const int writeError = errno;
        ::close(fd);
        return Fail("cannot write " + temp_ + ": " + std::strerror(writeError));
    }
    return CloseFlushed(fd);
}

bool AtomicFile::CopyFrom(const std::string& source) {
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        error_ = "cannot read " + source + ": " + std::strerror(errno);
        return false;
    }
    const int fd = OpenTemporary();
    if (fd < 0) {
        ::close(in);
        return false;
    }
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got == 0) break;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 || !WriteFully(fd, buffer.data(), static_cast<size_t>(got))) {
            const std::string why = std::strerror(errno);
            ::close(in);
            ::close(fd);
            return Fail("cannot copy " + source + " to " + temp_ + ": " + why);
        }
    }
    ::close(in);
    return CloseFlushed(fd);
}

bool AtomicFile::Commit() {
    if (!filled_ || temp_.empty()) {
        // The reason of an earlier failure is kept rather than replaced by this general one.
        if (error_.empty()) error_ = "nothing was written for " + path_;
        return false;
    }
    if (::rename(temp_.c_str(), path_.c_str()) != 0)
        return Fail("cannot rename " + temp_ + " to " + path_ + ": " + std::strerror(errno));
    // The temporary's name is gone after the rename, so the destructor must have nothing left to
    // unlink.
    temp_.clear();
    filled_ = false;
    // The rename itself lives in the folder; flushing it keeps the new name after a power cut.
    const int dir = ::open(Folder(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The target already has its new content here, so the result stays true even if the folder
    // cannot be opened.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool AtomicFile::WriteWhole(const std::string& path, std::string_view bytes, std::string* error) {
    AtomicFile file(path);
    const bool ok = file.Write(bytes) && file.Commit();
    if (!ok && error != nullptr) *error = file.error();
    return ok;
}

} // namespace engine
