// One download request: fetches every file of a group on worker threads (at most 10 files at once
// over all tasks), reuses a cached file whose checksum still matches, waits until no loaded bundle
// of the group is in use, tests each file against its checksum and puts it in place through a
// flushed temporary file, then calls back on the main thread from its frame hook. It reports to
// the manager that made it only through the hooks that manager hands it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "game/assetbundles/remote/ABDownloadInfo.h"

namespace engine {
class WorkerPool;
}

namespace game {

class FileDownloader;
class FrameHandler;

class ABDownloadTask : public std::enable_shared_from_this<ABDownloadTask> {
public:
    static constexpr int32_t MAX_SIMULTANEOUS_DOWNLOADING_COUNT_I = 10;
    static constexpr float OUT_TIME_INTERVAL_F = 180.0f;
    static constexpr int32_t POOL_CAPACITY_I = 128;
    static constexpr int32_t WORKER_COUNT_I = 16;

    using Callback = engine::Action<>;
    using Progress = engine::Action<float>;

    // What the task asks of the manager that made it: whether an address may be fetched (asked on
    // the download threads, so it reads nothing shared; none given: no address may), and that a
    // file's key leave the manager's table as the task lets the file go.
    struct Owner {
        std::function<bool(const std::string& url)> isAllowedAddress;
        std::function<void(const ABDownloadInfo& info, const ABDownloadTask* task)> release;
        // The one folder file:// addresses may read from; empty: none.
        std::string localFolder;
    };

    // Hooks the waiting loop to the frame.
    static void Initialize();
    // A task from the pool with the files and its owner's hooks, hooked to the frame.
    static std::shared_ptr<ABDownloadTask> Get(const std::vector<ABDownloadInfo>& infos, Owner owner);

    // Starts the task unless it is running; the callbacks replace the task's.
    void TryDownload(const Callback& downloaded, const Callback& completed, const Callback& failed,
                     const Progress& progress);
    void AddAction(const Callback& downloaded, const Callback& completed, const Callback& failed,
                   const Progress& progress);
    void RemoveAction(const Callback& downloaded, const Callback& completed, const Callback& failed,
                      const Progress& progress);
    // A file of the task whose versions differ from the info makes the task fetch again.
    void UpdateVersion(const ABDownloadInfo& info);
    // Stops and releases a task that has not finished fetching; nothing is called back.
    void CancelDownload();

    const std::vector<ABDownloadInfo>& downloadInfos() const { return downloadInfos_; }
    bool IsDone() const { return isDone_; }
    bool IsSuccess() const { return isSuccess_; }
    bool IsLoading() const { return isLoading_; }
    bool IsCompleted() const { return isCompleted_; }
    bool IsCovering() const { return isCovering_; }
    int32_t loadedTimer() const { return loadedTimer_; }

    // Files being fetched by all tasks, and tasks waiting for room.
    static int32_t loadingCount();
    static int32_t waitingCount();
    // Stops every task, waits for the work in flight and gives back every frame hook; the
    // class-wide tables are empty afterwards. Call while the player still runs.
    static void StopAll();
    // The threads every task fetches, tests and copies its files on: their own, since a fetch
    // phase waits on its downloaders. WaitIdle() returns once no such work is left to run.
    static engine::WorkerPool& Workers();

    // The class-wide tables of the tasks, in one object (engine::Seam<game::ABDownloadTask::State>).
    struct State;

    ABDownloadTask() = default;
    ABDownloadTask(const ABDownloadTask&) = delete;
    ABDownloadTask& operator=(const ABDownloadTask&) = delete;

private:
    static State& Class();
    static void CheckWaitingLoop();
    // Starts waiting tasks while slots are free; the caller holds the class-wide lock.
    static void StartWaitingTasks(State& shared);

    void Initialize(const std::vector<ABDownloadInfo>& infos);
    void QueueFetch();
    void FetchPhase(uint32_t run);
    // Follows the run's transfers, starting the rest of a large group as its slots free, until all
    // have ended, one fails, the task stops or the time limit passes.
    void WaitForTransfers(uint32_t run, int32_t files, const std::vector<size_t>& toFetch, size_t next);
    // The cache check of one file: true when the cached copy has the list's checksum.
    bool CachedFileMatches(const ABDownloadInfo& info) const;
    // Ends the fetch phase of the run with its outcome (the outcome is written before IsDone).
    void EndFetch(uint32_t run, bool success);
    // Starts the downloader of a file (under the task's lock); false, ending the phase in failure,
    // when its address is refused.
    bool StartRequest(const ABDownloadInfo& info);
    // Gives the run's slots back as soon as its transfers have ended, so a waiting task need not
    // wait for the frame that reports the outcome.
    void GiveBackSlots(uint32_t run);
    // Wakes the fetch phase: a transfer ended or the task stopped.
    void Wake();
    void FrameLogic();
    void OnRequestSuccess();
    void OnAbReleaseFromMemory(std::string key);
    bool AnyKeyInMemory() const;
    void QueueCover();
    void DoCover();
    bool CopyIntoPlace();
    void StopDownload();
    void OnFail();
    void Release();
    void ReportProgress(float value) const;

    std::vector<ABDownloadInfo> downloadInfos_;
    Owner owner_;
    engine::Event<float> progressAction;
    engine::Event<> downloadAction;
    engine::Event<> completedAction;
    engine::Event<> faildAction;
    std::atomic<bool> isDone_{false};
    std::atomic<bool> isSuccess_{false};
    std::atomic<bool> isLoading_{false};
    std::atomic<bool> isCompleted_{false};
    std::atomic<bool> isCovering_{false};
    std::atomic<float> downloadProgress{0.0f};
    std::atomic<int32_t> loadedTimer_{0};
    FrameHandler* frameHandler = nullptr;
    bool holding_ = false; // waits for a release of the group's bundles

    // The fetch phase's state, shared by the worker and the main thread.
    mutable std::mutex mutex_;
    // The fetch phase sleeps on this until a transfer ends, the task stops or time runs out.
    std::mutex wakeMutex_;
    std::condition_variable woken_;
    uint64_t wakes_ = 0;
    std::vector<std::shared_ptr<FileDownloader>> requesters;
    // Which run of the task a worker belongs to: a worker of an older run touches nothing.
    std::atomic<uint32_t> run_{0};
    // Slots of the limit this task holds (guarded by the class-wide lock).
    int32_t claimed_ = 0;
    bool inWaiting_ = false;
};

} // namespace game
