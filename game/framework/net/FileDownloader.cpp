/*
 * Runs one file transfer per downloader and recycles the downloaders through a shared pool. Get
 * hands out a cleared one, StartRequest starts the client, and the client's callbacks update the
 * atomic flags. StopRequest gives the downloader back, so it is needed after a finished download
 * as well as for a cancel. The object's mutex guards the error text, the ended handler and the two
 * flags that decide who returns it to the pool.
 */
#include "game/framework/net/FileDownloader.h"

#include <filesystem>

#include "engine/core/SeamImpl.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/util/ObjectPool.h"

namespace game {
namespace {

using DownloaderPool = ObjectPool<std::shared_ptr<FileDownloader>>;

DownloaderPool MakePool() {
    return DownloaderPool(FileDownloader::PoolCapacity, [] { return std::make_shared<FileDownloader>(); });
}

// The mutex is needed because downloaders are taken on a caller's thread and may be given back on
// the network thread.
struct Pool {
    std::mutex mutex;
    DownloaderPool pool = MakePool();
};

} // namespace

struct FileDownloader::State {
    Pool pool;
};

namespace {
Pool& SharedPool() {
    return engine::Seam<FileDownloader::State>::Get().pool;
}

} // namespace

FileDownloader::FileDownloader() = default;
FileDownloader::~FileDownloader() = default;

std::shared_ptr<FileDownloader> FileDownloader::Get(const std::string& url, const std::string& savePath,
                                                    const std::string& localFolder) {
    std::shared_ptr<FileDownloader> d;
    {
        Pool& p = SharedPool();
        std::lock_guard lock(p.mutex);
        d = p.pool.Get();
    }
    // The pool is given no reset step, so whatever the last use left behind is cleared here.
    d->Url = url;
    d->FilePath = savePath;
    d->DownloadProgress = 0.0f;
    d->downloadSize = 0;
    d->IsDownloading = false;
    d->IsDone = false;
    d->IsSuccess = false;
    std::lock_guard lock(d->mutex_);
    d->error_.clear();
    d->localFolder_ = localFolder;
    d->returnWhenEnded_ = false;
    d->ended_ = nullptr;
    return d;
}

std::string FileDownloader::Error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

void FileDownloader::StartRequest() {
    IsDownloading = true;
    const std::filesystem::path folder = std::filesystem::path(FilePath).parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::exists(folder, ec))
        std::filesystem::create_directories(folder, ec);
    // The handlers are stored in client_, a member of this object; a shared pointer in them would
    // form a cycle and keep the downloader alive. With a weak one, a late callback finds nothing
    // and does nothing.
    const std::weak_ptr<FileDownloader> self = weak_from_this();
    client_.SetProgressHandler([self](int64_t received, int64_t total) {
        if (auto d = self.lock()) d->OnProgress(received, total);
    });
    client_.SetCompletedHandler([self](bool cancelled, const std::string& error) {
        if (auto d = self.lock()) d->OnCompleted(cancelled, error);
    });
    {
        std::lock_guard lock(mutex_);
        // Set before the transfer starts: a quick completion clears it again, and setting it
        // afterwards would leave it stuck at true.
        running_ = true;
        client_.SetLocalFolder(localFolder_);
    }
    std::string error;
    if (!client_.DownloadFileAsync(Url, FilePath, error)) {
        LogUtil::LogErrorFormat("Download failed url: {0}, error: {1}", LogModule::NetworkModule, Url, error);
        Fail(error);
    }
}

void FileDownloader::OnProgress(int64_t received, int64_t total) {
    // Divided as doubles and narrowed last: 50000 of 200000 bytes gives 0.25.
    DownloadProgress = static_cast<float>(static_cast<double>(received) / static_cast<double>(total));
    downloadSize = received;
}

void FileDownloader::OnCompleted(bool cancelled, const std::string& error) {
    // A cancel is not a failure, so it skips the error line. The error_code form of remove keeps a
    // missing file from throwing.
    if (!cancelled && !error.empty()) {
        std::error_code ec;
        std::filesystem::remove(FilePath, ec);
        LogUtil::LogErrorFormat("Download failed url: {0}, size: {1}, error: {2}", LogModule::NetworkModule,
                                Url, downloadSize.load(), error);
    }
    bool giveBack = false;
    std::function<void()> ended;
    {
        std::lock_guard lock(mutex_);
        error_ = cancelled ? std::string("Download cancelled") : error;
        // Clearing running_ and reading returnWhenEnded_ under one lock settles who returns the
        // downloader: a stop that came earlier leaves it to this method, a later one sees running_
        // false and does it itself.
        running_ = false;
        giveBack = returnWhenEnded_;
        ended = ended_;
    }
    IsSuccess = !cancelled && error.empty();
    IsDownloading = false;
    // Set last, so a poller that sees IsDone also finds IsSuccess and the error text settled.
    IsDone = true;
    // Called on a copy with the mutex released, so the handler may call Error or StopRequest
    // without a deadlock.
    if (ended) ended();
    if (giveBack) ReturnToPool(shared_from_this());
}

// The end of a download that could not start, run on the caller's own thread. The pool is not
// touched, so the caller still has to call StopRequest.
void FileDownloader::Fail(const std::string& error) {
    std::function<void()> ended;
    {
        std::lock_guard lock(mutex_);
        error_ = error;
        running_ = false;
        ended = ended_;
    }
    IsSuccess = false;
    IsDownloading = false;
    IsDone = true;
    if (ended) ended();
}

void FileDownloader::SetEndedHandler(std::function<void()> handler) {
    std::lock_guard lock(mutex_);
    ended_ = std::move(handler);
}

void FileDownloader::StopRequest() {
    IsDownloading = false;
    bool giveBackNow = false;
    {
        std::lock_guard lock(mutex_);
        // A second stop must not release the same downloader twice, or the pool could hand it to
        // two users.
        if (returnWhenEnded_) return; // already on its way back
        returnWhenEnded_ = true;
        giveBackNow = !running_;
    }
    if (giveBackNow) {
        ReturnToPool(shared_from_this());
    } else {
        // Called outside the lock, since OnCompleted takes the same mutex. That callback then
        // returns the downloader.
        client_.CancelAsync();
    }
}

void FileDownloader::ReturnToPool(std::shared_ptr<FileDownloader> downloader) {
    Pool& p = SharedPool();
    std::lock_guard lock(p.mutex);
    p.pool.Release(std::move(downloader));
}

int32_t FileDownloader::PooledCount() {
    Pool& p = SharedPool();
    std::lock_guard lock(p.mutex);
    return p.pool.CountInactive();
}

} // namespace game

HEXISLE_SEAM(game::FileDownloader::State);
