/*
 * Keeps one download running while the others wait in a map ordered by id. The running entry stays
 * in the map until it ends; its completion callback then removes it and starts the next one.
 */
#include "game/framework/net/DownloadQueue.h"

#include "game/framework/core/GameManager.h"
#include "game/framework/log/LogUtil.h"

namespace game {

DownloadQueue::DownloadQueue()
    : downloaderPool(
          16,
          [] {
              return std::make_shared<LimitDownloader>(GameManager::Instance()->TargetFrameRate(),
                                                       KilobytesPerSecond);
          },
          {}, [](std::shared_ptr<LimitDownloader>& d) { d->Reset(); }) {}

int32_t DownloadQueue::Append(const std::string& url, const std::string& savePath,
                              LimitDownloader::Callback callback) {
    const int32_t id = nextId++;
    std::shared_ptr<LimitDownloader> downloader = downloaderPool.Get();
    downloader->Initialize(url, savePath, std::move(callback));
    waitingDict.emplace(id, downloader);
    // The running entry is counted too, so a size of 1 means that nothing else is under way.
    if (waitingDict.size() == 1) StartEntry(id);
    return id;
}

void DownloadQueue::StartEntry(int32_t id) {
    curDownloadingId_ = id;
    // A copy of the pointer, so the downloader outlives its map entry should the download end
    // inside StartDownload. The callback is added first for the same reason: an immediate end must
    // still move the queue on.
    const std::shared_ptr<LimitDownloader> downloader = waitingDict.at(id);
    downloader->AddCallback(LimitDownloader::Callback::Bind<&DownloadQueue::OnPrevCompleted>(this));
    downloader->StartDownload();
}

void DownloadQueue::OnPrevCompleted(bool, const std::string&) {
    const auto it = waitingDict.find(curDownloadingId_);
    if (it != waitingDict.end()) {
        downloaderPool.Release(it->second);
        waitingDict.erase(it);
    } else {
        LogUtil::LogError("Removed for unknown reasons.", LogModule::NetworkModule);
    }
    if (waitingDict.empty()) {
        curDownloadingId_ = -1;
        return;
    }
    // Dropped entries leave gaps in the ids: when 3 ends and 4 was dropped, the search passes over
    // 4 and starts 5.
    for (int32_t id = curDownloadingId_ + 1; id < nextId; ++id) {
        if (waitingDict.count(id) != 0) {
            StartEntry(id);
            return;
        }
    }
}

void DownloadQueue::Cancel(int32_t id) {
    const auto it = waitingDict.find(id);
    if (it == waitingDict.end()) return;
    if (id == curDownloadingId_) {
        // The entry is left in the map here, because OnPrevCompleted has to find it to release it.
        it->second->CancelDownload();
        return;
    }
    downloaderPool.Release(it->second);
    waitingDict.erase(it);
}

} // namespace game
