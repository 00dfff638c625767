// The desktop stand-in of the platform's in-app review service: a manager is made, asked for a
// review flow and then launches it; each is an operation that finishes after a set number of
// frames with an error code and, for the request, a result. Launching can report the application's
// pause and resume around the sheet, as a real review sheet does. What it answers is set by the
// test (or the program's defaults); every call is recorded.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

enum class ReviewErrorCode : int32_t {
    NoError = 0,
    ServiceNotAvailable = 1,
    NetworkError = 2,
    InvalidRequest = 3,
    InternalError = 4,
};
std::string ReviewErrorCodeName(ReviewErrorCode code);

// What the stand-in service answers.
struct ReviewServiceConfig {
    // Making the manager raises this error text, when set.
    std::optional<std::string> createError;
    // The manager cannot be made (no error, no manager).
    bool createGivesNull = false;
    // Frames until each operation is done; a negative count never finishes.
    int32_t requestFrames = 2;
    int32_t launchFrames = 2;
    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    bool requestGivesInfo = true;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
    // When set, the launch reports a pause at once and the resume after this much unscaled time.
    std::optional<double> pauseSeconds;
};

// The result of a request, handed to the launch.
struct ReviewInfo {
    int32_t serial = 0;
};

// One asynchronous operation of the service.
class ReviewOperation {
public:
    bool isDone() const { return done_; }
    ReviewErrorCode Error() const { return error_; }
    // Only a done request that succeeded carries one.
    std::shared_ptr<ReviewInfo> GetResult() const { return result_; }

private:
    friend class ReviewManager;
    int32_t framesLeft_ = 0;
    bool done_ = false;
    ReviewErrorCode error_ = ReviewErrorCode::NoError;
    std::shared_ptr<ReviewInfo> result_;
    // What the operation answers once done.
    ReviewErrorCode finalError_ = ReviewErrorCode::NoError;
    std::shared_ptr<ReviewInfo> finalResult_;
};

class ReviewManager {
public:
    // A new manager; throws std::runtime_error with the configured text, or gives null.
    static std::unique_ptr<ReviewManager> Create();
    ~ReviewManager();
    ReviewManager(const ReviewManager&) = delete;
    ReviewManager& operator=(const ReviewManager&) = delete;

    std::shared_ptr<ReviewOperation> RequestReviewFlow();
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const std::shared_ptr<ReviewInfo>& info);

    static const ReviewServiceConfig& Config();
    static void SetConfig(ReviewServiceConfig config);
    // Every call, as "name(arguments)", in order.
    static std::vector<std::string> Calls();

    // What the stand-in keeps between calls (engine::Seam<sdk::ReviewManager::State>).
    struct State;

private:
    ReviewManager();
    static std::shared_ptr<ReviewOperation> Start(int32_t frames, ReviewErrorCode error,
                                                  std::shared_ptr<ReviewInfo> result);
    static void Finish(ReviewOperation& op);
    // One frame of the running operations and of a reported pause.
    static void Tick();
};

} // namespace sdk
