/*
 * Runs HttpResponseStream against a local HTTP server whose addresses cover a large answer, one
 * without a length, one cut short and an error status. The fixture registers the handlers and
 * starts the server; each test opens a stream and most read it through Drain, whose last result
 * tells a normal end (0) from a failure (-1). Two more tests cover a refused connection and an
 * abort midway.
 */
#include "engine/net/HttpResponseStream.h"

#include <gtest/gtest.h>

#include "engine/net/testing/TestHttpServer.h"

namespace engine {
namespace {

class HttpResponseStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 5 MiB is five times the transfer's 1 MiB stream window, so the network side cannot queue
        // the whole answer ahead of the reader.
        big_.resize(5 << 20);
        // The bytes run 0, 3, 7, 11 and so on, repeating after 2048, so a lost or misplaced piece
        // shows up in the comparison.
        for (size_t i = 0; i < big_.size(); ++i)
            big_[i] = static_cast<char>((i * 31) >> 3);
        server_.server().Get("/big", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(big_, "application/octet-stream");
        });
        server_.server().Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                // Offsets 0, 10 and 20 each send ten bytes; at 30 the answer is closed, with no
                // length ever announced.
                if (offset >= 30) {
                    sink.done();
                    return true;
                }
                sink.write("0123456789", 10);
                return true;
            });
        });
        server_.server().Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(1000, "application/octet-stream",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         // The second call gives up after 300 of the 1000
                                         // announced bytes, which the client must see as a
                                         // failure.
                                         if (offset > 0) return false;
                                         sink.write(std::string(300, 'y').data(), 300);
                                         return true;
                                     });
        });
        server_.server().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("gone", "text/plain");
        });
        server_.Start();
    }

    // Reads to the end in steps of `step` bytes; -1 in `last` when a read failed.
    static std::string Drain(HttpResponseStream& stream, size_t step, int64_t& last, std::string& error) {
        std::string out;
        std::vector<uint8_t> buffer(step);
        for (;;) {
            last = stream.Read(buffer.data(), buffer.size(), error);
            if (last <= 0) return out;
            EXPECT_LE(last, static_cast<int64_t>(step));
            out.append(reinterpret_cast<const char*>(buffer.data()), static_cast<size_t>(last));
        }
    }

    // Declared before server_ and so destroyed after it, because the /big handler reads this
    // string through the captured fixture.
    std::string big_;
    TestHttpServer server_;
};

TEST_F(HttpResponseStreamTest, ReadsALargeAnswerInBoundedSteps) {
    std::string error;
    auto stream = HttpResponseStream::Open(server_.Url("/big"), error);
    ASSERT_NE(stream, nullptr) << error;
    EXPECT_EQ(stream->statusCode(), 200);
    EXPECT_EQ(stream->contentLength(), static_cast<int64_t>(big_.size()));
    int64_t last = 0;
    EXPECT_EQ(Drain(*stream, 17476, last, error), big_);
    EXPECT_EQ(last, 0);
}

TEST_F(HttpResponseStreamTest, AnswerWithoutLengthReadsToItsEnd) {
    std::string error;
    auto stream = HttpResponseStream::Open(server_.Url("/chunked"), error);
    ASSERT_NE(stream, nullptr) << error;
    EXPECT_EQ(stream->contentLength(), -1);
    int64_t last = 0;
    EXPECT_EQ(Drain(*stream, 7, last, error), "012345678901234567890123456789");
    EXPECT_EQ(last, 0);
}

TEST_F(HttpResponseStreamTest, AnswerCutShortEndsWithAFailedRead) {
    std::string error;
    auto stream = HttpResponseStream::Open(server_.Url("/cut"), error);
    ASSERT_NE(stream, nullptr) << error;
    EXPECT_EQ(stream->contentLength(), 1000);
    int64_t last = 0;
    // Read hands out queued bytes before it reports the error, so all 300 arrive ahead of the -1.
    EXPECT_EQ(Drain(*stream, 128, last, error).size(), 300u);
    EXPECT_EQ(last, -1);
    EXPECT_FALSE(error.empty());
}

TEST_F(HttpResponseStreamTest, ErrorStatusStillOpensWithItsCode) {
    std::string error;
    auto stream = HttpResponseStream::Open(server_.Url("/missing"), error);
    ASSERT_NE(stream, nullptr) << error;
    EXPECT_EQ(stream->statusCode(), 404);
}

TEST_F(HttpResponseStreamTest, RefusedConnectionOpensNothing) {
    std::string error;
    auto stream =
        HttpResponseStream::Open("http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/", error);
    EXPECT_EQ(stream, nullptr);
    EXPECT_FALSE(error.empty());
}

TEST_F(HttpResponseStreamTest, AbortEndsAReadMidway) {
    std::string error;
    auto stream = HttpResponseStream::Open(server_.Url("/big"), error);
    ASSERT_NE(stream, nullptr);
    std::vector<uint8_t> buffer(1000);
    ASSERT_GT(stream->Read(buffer.data(), buffer.size(), error), 0);
    stream->Abort();
    int64_t last = 0;
    // Only 1000 of 5 MiB were read, so the transfer cannot have finished before Abort. Bytes
    // already queued may still come out, hence draining until the -1.
    Drain(*stream, 1 << 16, last, error);
    EXPECT_EQ(last, -1);
}

} // namespace
} // namespace engine
