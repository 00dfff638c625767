// The open parameter of the download popup: the bundles to fetch as one request, the follow-up run
// when the popup closes after a success, and whether it closes by itself on success.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game {

struct DownloadUIData {
    std::vector<std::string> resAddressList;
    std::function<void()> onCloseIfSuccessed;
    bool NeedCloseWhenSuccess = false;

    DownloadUIData(std::string key, std::function<void()> followUp, bool closeWhenSuccess)
        : resAddressList{std::move(key)}, onCloseIfSuccessed(std::move(followUp)), NeedCloseWhenSuccess(closeWhenSuccess) {}
    DownloadUIData(std::vector<std::string> keys, std::function<void()> followUp, bool closeWhenSuccess)
        : resAddressList(std::move(keys)), onCloseIfSuccessed(std::move(followUp)),
          NeedCloseWhenSuccess(closeWhenSuccess) {}
};

enum class DownloadState : int32_t { DownloadReady = 0, DownloadGoing = 1, DownloadSuccessed = 2, DownloadFailed = 3 };

} // namespace game
