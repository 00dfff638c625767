// Runs rate-capped downloads one at a time, in the order they were appended.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "game/framework/core/Singleton.h"
#include "game/framework/net/LimitDownloader.h"
#include "game/framework/util/ObjectPool.h"

namespace game {

class DownloadQueue : public Singleton<DownloadQueue> {
public:
    static constexpr int32_t KilobytesPerSecond = 1024;

    int32_t Append(const std::string& url, const std::string& savePath, LimitDownloader::Callback callback);
    // A running download is cancelled (it reports "User cancelled." and the queue moves on); a
    // waiting one is dropped without any callback; unknown ids are ignored.
    void Cancel(int32_t id);

    int32_t curDownloadingId() const { return curDownloadingId_; }
    size_t WaitingCount() const { return waitingDict.size(); }

private:
    friend class Singleton<DownloadQueue>;
    DownloadQueue();
    void OnPrevCompleted(bool ok, const std::string& message);
    void StartEntry(int32_t id);

    ObjectPool<std::shared_ptr<LimitDownloader>> downloaderPool;
    std::map<int32_t, std::shared_ptr<LimitDownloader>> waitingDict;
    int32_t curDownloadingId_ = -1;
    int32_t nextId = 0;
};

} // namespace game
