/*
 * Fetches a group of bundle files into a cache, tests their checksums and copies them over the
 * files in use, one pooled task per group. Workers run FetchPhase and DoCover, while FrameLogic
 * polls the flags they set, moves the task from step to step and runs the callbacks. The tasks
 * share a count of download slots and a list of waiting tasks. Where two locks are needed, the
 * shared lock comes before the task's mutex_, and wakeMutex_ is taken last or alone. StopAll ends
 * the work and empties the shared state, after which Initialize can set it up again.
 */
#include "game/assetbundles/remote/ABDownloadTask.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/core/SeamImpl.h"
#include "engine/core/WorkerPool.h"
#include "engine/system/AtomicFile.h"
#include "game/assetbundles/lists/ABVersionCacheMgr.h"
#include "game/assetbundles/load/ABLoader.h"
#include "game/assetbundles/load/RemoteAssetBundleMgr.h"
#include "game/assetbundles/settings/ABEncryptUtil.h"
#include "game/framework/core/FrameHandler.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/net/FileDownloader.h"
#include "game/framework/util/ObjectPool.h"

namespace game {
namespace fs = std::filesystem;
namespace {

void LogError(const std::string& message) {
    LogUtil::LogError(message, LogModule::AssetBundle);
}

// The checksum of a whole file; nothing when it cannot be read.
std::optional<std::string> CrcOfFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Reads the file into memory in one go. An empty file still gets a checksum; only a failed
    // open or read gives nothing.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return ABEncryptUtil::GetCrcCode(bytes);
}

} // namespace

struct ABDownloadTask::State {
    // Guards loadingCount, waiting and every task's claimed_ and inWaiting_.
    std::mutex lock;
    // Counts slots, not tasks: the sum of what the tasks hold in claimed_, so both must change
    // together under the lock.
    int32_t loadingCount = 0;
    std::vector<std::shared_ptr<ABDownloadTask>> waiting;
    ObjectPool<std::shared_ptr<ABDownloadTask>> pool{POOL_CAPACITY_I,
                                                     [] { return std::make_shared<ABDownloadTask>(); }};
    FrameHandler* waitHandler = nullptr;
    std::vector<std::weak_ptr<ABDownloadTask>> live; // every task made, for StopAll

    State() { waiting.reserve(128); }
};

ABDownloadTask::State& ABDownloadTask::Class() {
    return engine::Seam<State>::Get();
}

// FetchPhase keeps its thread until the group's transfers end, so a pool too small for the slot
// limit would leave tasks queued behind sleeping ones.
engine::WorkerPool& ABDownloadTask::Workers() {
    // One thread per slot of the limit and a few for the checksum tests and copies.
    static engine::WorkerPool workers(WORKER_COUNT_I);
    return workers;
}

void ABDownloadTask::Initialize() {
    State& shared = Class();
    // A second call does nothing, so the waiting loop is registered once. StopAll clears the
    // handler, and a later call then registers it again.
    if (shared.waitHandler != nullptr) return;
    shared.waitHandler = FrameHandler::Get();
    shared.waitHandler->RegisterUpdateTimeIntervalAction(0.5f,
                                                         Callback::Bind<&ABDownloadTask::CheckWaitingLoop>());
}

std::shared_ptr<ABDownloadTask> ABDownloadTask::Get(const std::vector<ABDownloadInfo>& infos, Owner owner) {
    State& shared = Class();
    std::shared_ptr<ABDownloadTask> task = shared.pool.Get();
    // The pool hands out used tasks again, so a task already listed is not added twice. An expired
    // entry locks to null and matches no task.
    if (std::none_of(shared.live.begin(), shared.live.end(),
                     [&](const std::weak_ptr<ABDownloadTask>& w) { return w.lock() == task; }))
        shared.live.push_back(task);
    task->owner_ = std::move(owner);
    task->Initialize(infos);
    return task;
}

void ABDownloadTask::Initialize(const std::vector<ABDownloadInfo>& infos) {
    // Appends, and so relies on Release having emptied the list before the task went back to the
    // pool.
    downloadInfos_.insert(downloadInfos_.end(), infos.begin(), infos.end());
    frameHandler = FrameHandler::Get();
    frameHandler->RegisterUpdateTimeIntervalAction(0.05f, Callback::Bind<&ABDownloadTask::FrameLogic>(this));
}

void ABDownloadTask::TryDownload(const Callback& downloaded, const Callback& completed,
                                 const Callback& failed, const Progress& progress) {
    // While a download runs, the callbacks passed here are dropped; AddAction is the way to join a
    // running one.
    if (isLoading_) return;
    downloadAction.Clear();
    completedAction.Clear();
    faildAction.Clear();
    progressAction.Clear();
    AddAction(downloaded, completed, failed, progress);
    {
        std::lock_guard lock(mutex_);
        // Each start gets its own number. Jobs carry the number they were queued with, so one left
        // from run 3 ends without effect once run 4 has begun.
        ++run_;
        isLoading_ = true;
    }
    QueueFetch();
}

void ABDownloadTask::AddAction(const Callback& downloaded, const Callback& completed, const Callback& failed,
                               const Progress& progress) {
    downloadAction.Add(downloaded);
    completedAction.Add(completed);
    faildAction.Add(failed);
    progressAction.Add(progress);
}

void ABDownloadTask::RemoveAction(const Callback& downloaded, const Callback& completed,
                                  const Callback& failed, const Progress& progress) {
    downloadAction.Remove(downloaded);
    completedAction.Remove(completed);
    faildAction.Remove(failed);
    progressAction.Remove(progress);
}

void ABDownloadTask::UpdateVersion(const ABDownloadInfo& info) {
    for (const ABDownloadInfo& mine : downloadInfos_) {
        if (mine.Key == info.Key && (mine.Ver != info.Ver || mine.Sver != info.Sver)) isDone_ = false;
    }
}

// Works only until the fetch has ended. With isDone_ set, the call returns and FrameLogic carries
// the task on to its end.
void ABDownloadTask::CancelDownload() {
    if (isDone_) return;
    StopDownload();
    Release();
}

int32_t ABDownloadTask::loadingCount() {
    std::lock_guard lock(Class().lock);
    return Class().loadingCount;
}

int32_t ABDownloadTask::waitingCount() {
    std::lock_guard lock(Class().lock);
    return static_cast<int32_t>(Class().waiting.size());
}

void ABDownloadTask::QueueFetch() {
    const uint32_t run = run_;
    Workers().Enqueue([self = shared_from_this(), run] { self->FetchPhase(run); });
}

// Retries on a timer, because a task that needs more slots than are free goes back to the list,
// and no other task may be ending just then.
void ABDownloadTask::CheckWaitingLoop() {
    State& shared = Class();
    std::lock_guard lock(shared.lock);
    StartWaitingTasks(shared);
}

// The caller holds the shared lock. Slots are claimed later, in FetchPhase, so loadingCount does
// not change in this loop: one free slot is enough to queue the whole list, newest first. With a
// limit of 10 and 8 in use, a task needing 3 is queued, finds no room and joins the list again,
// while one needing 2 gets in.
void ABDownloadTask::StartWaitingTasks(State& shared) {
    while (shared.loadingCount < MAX_SIMULTANEOUS_DOWNLOADING_COUNT_I && !shared.waiting.empty()) {
        std::shared_ptr<ABDownloadTask> task = std::move(shared.waiting.back());
        shared.waiting.pop_back();
        task->inWaiting_ = false;
        task->QueueFetch();
    }
}

// Takes wakeMutex_ alone, so a downloader may call it while the task's mutex_ is held. The counter
// keeps a wake that comes before the waiter sleeps from being lost.
void ABDownloadTask::Wake() {
    {
        std::lock_guard lock(wakeMutex_);
        ++wakes_;
    }
    woken_.notify_all();
}

// Runs on the worker when the wait is over. StopDownload may get there first; whichever comes
// second finds claimed_ at zero or the run over, so slots are not returned twice.
void ABDownloadTask::GiveBackSlots(uint32_t run) {
    State& shared = Class();
    std::lock_guard lock(shared.lock);
    std::lock_guard mine(mutex_);
    // A stopped run has given its slots back already.
    if (!isLoading_ || run_ != run || claimed_ == 0) return;
    shared.loadingCount -= claimed_;
    claimed_ = 0;
    StartWaitingTasks(shared);
}

// An entry without a checksum never matches. A file that fails the test is deleted, so the fetch
// does not start with old content under that name.
bool ABDownloadTask::CachedFileMatches(const ABDownloadInfo& info) const {
    std::error_code ec;
    if (!fs::exists(info.CachePath, ec)) return false;
    const std::optional<std::string> crc = CrcOfFile(info.CachePath);
    if (crc && !info.Crc.empty() && *crc == info.Crc) return true;
    fs::remove(info.CachePath, ec);
    return false;
}

void ABDownloadTask::FetchPhase(uint32_t run) {
    if (!isLoading_ || run_ != run) return;
    const int32_t files = static_cast<int32_t>(downloadInfos_.size());
    // A group larger than the limit fetches up to the limit at once instead of never fitting.
    const int32_t slots = std::min(files, MAX_SIMULTANEOUS_DOWNLOADING_COUNT_I);
    {
        State& shared = Class();
        std::lock_guard lock(shared.lock);
        // Asked again under the lock that StopDownload holds when it clears isLoading_. Without
        // this, a task stopped just before would claim slots that nobody gives back.
        if (!isLoading_ || run_ != run) return;
        // Slots are claimed all together or not at all, so no task sits on a part of what it
        // needs. An empty group claims none and ends as a success.
        if (shared.loadingCount + slots > MAX_SIMULTANEOUS_DOWNLOADING_COUNT_I) {
            inWaiting_ = true;
            shared.waiting.push_back(shared_from_this());
            return;
        }
        shared.loadingCount += slots;
        claimed_ = slots;
    }

    std::vector<size_t> toFetch;
    // Reading whole files is slow, so no lock is held here, and the run is checked before each
    // file to let a stop take effect.
    for (size_t i = 0; i < downloadInfos_.size(); ++i) {
        if (!isLoading_ || run_ != run) return;
        if (CachedFileMatches(downloadInfos_[i]))
            ++loadedTimer_;
        else
            toFetch.push_back(i);
    }
    {
        // Files satisfied from the cache give their slots back at once.
        State& shared = Class();
        std::lock_guard lock(shared.lock);
        std::lock_guard mine(mutex_);
        if (!isLoading_ || run_ != run) return;
        // With 5 slots claimed for 5 files and 3 found in the cache, 2 are kept and 3 returned.
        // With 10 claimed for 12 files and 1 cached, 11 remain to fetch and all 10 are kept.
        const int32_t keep = std::min(claimed_, static_cast<int32_t>(toFetch.size()));
        shared.loadingCount -= claimed_ - keep;
        claimed_ = keep;
        StartWaitingTasks(shared);
    }
    if (toFetch.empty()) {
        EndFetch(run, true);
        return;
    }

    size_t next = 0;
    {
        std::lock_guard mine(mutex_);
        if (!isLoading_ || run_ != run) return;
        for (int32_t i = 0; i < claimed_ && next < toFetch.size(); ++i) {
            // A refused file has already marked the task as failed. The slots go back through
            // OnFail and StopDownload on the next FrameLogic call.
            if (!StartRequest(downloadInfos_[toFetch[next++]])) return;
        }
    }

    WaitForTransfers(run, files, toFetch, next);
    GiveBackSlots(run);
}

// Watches the transfers until the group is complete, one fails, time runs out or the run is
// stopped. The deadline is set once for the whole group, so files started late share what is left
// of it. mutex_ is held except during the sleep, which is when StopDownload can get in.
void ABDownloadTask::WaitForTransfers(uint32_t run, int32_t files, const std::vector<size_t>& toFetch, size_t next) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<float>(OUT_TIME_INTERVAL_F));
    std::unique_lock mine(mutex_);
    while (isLoading_ && run_ == run) {
        // Read before looking at the downloaders: a transfer that ends after the look raises
        // wakes_ above this value, and the wait below returns at once.
        uint64_t seen = 0;
        {
            std::lock_guard wake(wakeMutex_);
            seen = wakes_;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            // isSuccess_ is set before isDone_ here and at the other ends, because FrameLogic
            // reads the result as soon as it sees isDone_.
            isSuccess_ = false;
            isDone_ = true;
            return;
        }
        // Cached files count as finished from the start: 2 cached and 3 finished transfers
        // complete a group of 5.
        int32_t count = loadedTimer_;
        float progress = 0.0f;
        int32_t running = 0;
        for (const auto& downloader : requesters) {
            progress += downloader->DownloadProgress;
            if (!downloader->IsDone) {
                ++running;
                continue;
            }
            // One failed file fails the group. The transfers still running are stopped later by
            // OnFail, on the frame loop.
            if (!downloader->IsSuccess) {
                isSuccess_ = false;
                isDone_ = true;
                return;
            }
            ++count;
        }
        // A plain sum over the started transfers, which FrameLogic divides by their number: 0.5
        // and 1.0 give 1.5, reported as 0.75.
        downloadProgress = progress;
        if (count == files) {
            isSuccess_ = true;
            isDone_ = true;
            return;
        }
        // A large group starts its next file as one of its own slots comes free.
        for (; running < claimed_ && next < toFetch.size(); ++running) {
            if (!StartRequest(downloadInfos_[toFetch[next++]])) return;
        }
        // Asleep until a transfer ends or the task stops: the downloaders wake it when done.
        mine.unlock();
        {
            std::unique_lock wake(wakeMutex_);
            woken_.wait_until(wake, deadline, [&] { return wakes_ != seen; });
        }
        mine.lock();
    }
}

// Called with mutex_ held, which guards requesters. A task whose owner gave no address check
// refuses every address, and a refusal ends the whole group as failed.
bool ABDownloadTask::StartRequest(const ABDownloadInfo& info) {
    if (!owner_.isAllowedAddress || !owner_.isAllowedAddress(info.HttpUrl)) {
        LogError("The download address is refused, key: " + info.Key);
        isSuccess_ = false;
        isDone_ = true;
        return false;
    }
    auto downloader = FileDownloader::Get(info.HttpUrl, info.CachePath, owner_.localFolder);
    // The handler is set before the start so that a quick end is not missed. It holds the task
    // weakly, since the task owns the downloader and a strong reference would keep both alive.
    downloader->SetEndedHandler([task = weak_from_this()] {
        if (auto self = task.lock()) self->Wake();
    });
    downloader->StartRequest();
    requesters.push_back(std::move(downloader));
    return true;
}

void ABDownloadTask::EndFetch(uint32_t run, bool success) {
    std::lock_guard mine(mutex_);
    if (!isLoading_ || run_ != run) return;
    isSuccess_ = success;
    isDone_ = true;
}

void ABDownloadTask::ReportProgress(float value) const {
    progressAction.Invoke(value);
}

// The order of the tests is the order of the stages, latest first. isDone_ stays set from the end
// of the fetch, so later calls pass through here until DoCover sets isCompleted_ or clears
// isSuccess_.
void ABDownloadTask::FrameLogic() {
    if (isLoading_ && !progressAction.Empty()) {
        size_t count = 0;
        {
            std::lock_guard mine(mutex_);
            count = requesters.size();
        }
        if (count > 0) ReportProgress(downloadProgress / static_cast<float>(count));
    }
    if (!isDone_) return;
    if (isCompleted_) {
        // Versions are recorded only now, with the new files in place; a failed copy leaves the
        // recorded versions alone.
        for (const ABDownloadInfo& info : downloadInfos_)
            ABVersionCacheMgr::Instance().AddOrUpdateKey(info.Key, info.Ver, info.Sver);
        // Released before the callback, so a caller that asks again gets a new task.
        const engine::Event<> completed = completedAction;
        Release();
        completed.Invoke();
        return;
    }
    if (isCovering_) {
        // Still waiting for an open bundle to be released, or for the worker to finish the copy.
        if (isSuccess_) return;
        OnFail();
        return;
    }
    if (!isSuccess_) {
        OnFail();
        return;
    }
    // For a group served wholly from the cache this is the only progress report, as it has no
    // requesters.
    ReportProgress(1.0f);
    OnRequestSuccess();
}

void ABDownloadTask::OnRequestSuccess() {
    std::error_code ec;
    for (const ABDownloadInfo& info : downloadInfos_) {
        if (!fs::exists(info.CachePath, ec)) {
            LogError("Save assetBundle failed, key: " + info.Key);
            OnFail();
            return;
        }
    }
    isDone_ = true;
    // The downloaded callback comes before the look at open bundles: a callback that opens one of
    // the group's bundles makes the copy wait for its release instead of changing it underneath.
    const engine::Event<> downloaded = downloadAction;
    downloadAction.Clear();
    progressAction.Clear();
    const std::shared_ptr<ABDownloadTask> self = shared_from_this();
    downloaded.Invoke();
    if (!isDone_) return; // the callback cancelled the task
    // Gives back any slots still held and drops the finished downloaders before the copy, which
    // needs neither.
    StopDownload();
    isCovering_ = true;
    isSuccess_ = true;
    if (AnyKeyInMemory()) {
        holding_ = true;
        ABLoader::ReleaseAbFromMemory().Add(
            engine::Action<std::string>::Bind<&ABDownloadTask::OnAbReleaseFromMemory>(this));
    } else {
        QueueCover();
    }
}

bool ABDownloadTask::AnyKeyInMemory() const {
    return std::any_of(downloadInfos_.begin(), downloadInfos_.end(), [](const ABDownloadInfo& info) {
        return RemoteAssetBundleMgr::CheckAbInMemory(info.Key);
    });
}

// The event names one bundle, but the copy needs the whole group closed, so the name is ignored
// and every key is tested. With two bundles open, the first release changes nothing and the second
// queues the copy.
void ABDownloadTask::OnAbReleaseFromMemory(std::string) {
    if (!holding_ || AnyKeyInMemory()) return;
    holding_ = false;
    ABLoader::ReleaseAbFromMemory().Remove(
        engine::Action<std::string>::Bind<&ABDownloadTask::OnAbReleaseFromMemory>(this));
    QueueCover();
}

void ABDownloadTask::QueueCover() {
    Workers().Enqueue([self = shared_from_this()] { self->DoCover(); });
}

// Tests the whole group before copying anything, so one bad file leaves the files in use
// untouched. Here a missing checksum skips the test, whereas in CachedFileMatches it forces a new
// download.
void ABDownloadTask::DoCover() {
    for (const ABDownloadInfo& info : downloadInfos_) {
        if (info.Crc.empty()) continue;
        const std::optional<std::string> crc = CrcOfFile(info.CachePath);
        if (!crc) {
            LogError("Save assetBundle failed, key: " + info.Key +
                     ", msg: the downloaded file cannot be read");
            // isSuccess_ falls first, so FrameLogic reports the failure whether it finds
            // isCovering_ still set or already cleared.
            isSuccess_ = false;
            isCovering_ = false;
            return;
        }
        if (*crc != info.Crc) {
            LogError("Download res not match, link: " + info.HttpUrl + ", downloadCrc: " + *crc +
                     ", infoCrc: " + info.Crc);
            isSuccess_ = false;
            isCovering_ = false;
            return;
        }
    }
    if (!CopyIntoPlace()) {
        isSuccess_ = false;
        isCovering_ = false;
        return;
    }
    isCompleted_ = true;
    isCovering_ = false;
}

// Every file is first copied next to its final name and flushed; only when all copies stand are
// they renamed over the names the loaders read, so a failure leaves the old files whole.
bool ABDownloadTask::CopyIntoPlace() {
    std::vector<std::unique_ptr<engine::AtomicFile>> copies;
    for (const ABDownloadInfo& info : downloadInfos_) {
        std::error_code ec;
        fs::create_directories(fs::path(info.SavePath).parent_path(), ec);
        auto copy = std::make_unique<engine::AtomicFile>(info.SavePath);
        if (ec || !copy->CopyFrom(info.CachePath)) {
            LogError("Save assetBundle failed, key: " + info.Key + ", msg: " + (ec ? ec.message() : copy->error()));
            return false;
        }
        copies.push_back(std::move(copy));
    }
    // copies[i] belongs to downloadInfos_[i], because the loop above either adds one copy per
    // entry or returns.
    for (size_t i = 0; i < copies.size(); ++i) {
        if (!copies[i]->Commit()) {
            LogError("Save assetBundle failed, key: " + downloadInfos_[i].Key + ", msg: " + copies[i]->error());
            return false;
        }
    }
    return true;
}

// Safe to repeat: once isLoading_ is down, a further call returns at once. The flag, the slots and
// the place in the waiting list change under both locks, so a worker sees the task either running
// or fully stopped.
void ABDownloadTask::StopDownload() {
    if (!isLoading_) return;
    std::vector<std::shared_ptr<FileDownloader>> stopping;
    {
        State& shared = Class();
        std::lock_guard lock(shared.lock);
        std::lock_guard mine(mutex_);
        isLoading_ = false;
        // Only what this task really holds goes back: a waiting task holds nothing.
        shared.loadingCount -= claimed_;
        claimed_ = 0;
        if (inWaiting_) {
            std::erase(shared.waiting, shared_from_this());
            inWaiting_ = false;
        }
        StartWaitingTasks(shared);
        loadedTimer_ = 0;
        stopping.swap(requesters);
    }
    // Done after both locks are released. The sleeping worker needs mutex_ to notice the stop, and
    // StopRequest should not run under locks that other tasks wait for.
    Wake();
    for (const auto& downloader : stopping)
        downloader->StopRequest();
}

void ABDownloadTask::OnFail() {
    // Copied first, because Release clears the callbacks. They run last, when the task has let go
    // of everything.
    const engine::Event<> failed = faildAction;
    StopDownload();
    Release();
    failed.Invoke();
}

// Puts every field back to its starting state, since the next Get hands out this same object. The
// pool gets the task last, after the owner has been told about each file and the list is cleared.
void ABDownloadTask::Release() {
    // The table may hold the last reference; the task lives on in the pool.
    const std::shared_ptr<ABDownloadTask> self = shared_from_this();
    StopDownload();
    if (holding_) {
        holding_ = false;
        ABLoader::ReleaseAbFromMemory().Remove(
            engine::Action<std::string>::Bind<&ABDownloadTask::OnAbReleaseFromMemory>(this));
    }
    isDone_ = false;
    isSuccess_ = false;
    isLoading_ = false;
    isCompleted_ = false;
    isCovering_ = false;
    downloadAction.Clear();
    completedAction.Clear();
    faildAction.Clear();
    progressAction.Clear();
    downloadProgress = 0.0f;
    if (owner_.release) {
        for (const ABDownloadInfo& info : downloadInfos_)
            owner_.release(info, this);
    }
    owner_ = {};
    downloadInfos_.clear();
    if (frameHandler != nullptr) {
        frameHandler->Release();
        frameHandler = nullptr;
    }
    Class().pool.Release(self);
}

// Stops each task and waits for the workers before resetting what they share. None of the tasks'
// callbacks is run.
void ABDownloadTask::StopAll() {
    State& shared = Class();
    for (const auto& weak : shared.live) {
        if (auto task = weak.lock()) {
            task->StopDownload();
            task->holding_ = false;
        }
    }
    // Must come before the lock is taken: jobs still running need that lock to finish, and waiting
    // while holding it would never end.
    Workers().WaitIdle();
    std::lock_guard lock(shared.lock);
    shared.loadingCount = 0;
    shared.waiting.clear();
    shared.pool.Clear();
    // Hooks go back to the loop of the running player, so this runs before the player goes.
    for (const auto& weak : shared.live) {
        if (auto task = weak.lock()) {
            task->downloadInfos_.clear();
            if (task->frameHandler != nullptr) task->frameHandler->Release();
            task->frameHandler = nullptr;
        }
    }
    shared.live.clear();
    if (shared.waitHandler != nullptr) shared.waitHandler->Release();
    shared.waitHandler = nullptr;
    ABLoader::ReleaseAbFromMemory().Clear();
}

} // namespace game

HEXISLE_SEAM(game::ABDownloadTask::State);
