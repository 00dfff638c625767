/*
 * Runs the client against local HTTP and TLS servers and checks the files it writes, its progress
 * and completion reports, and the part an installed certificate check plays. A helper couples a
 * client with a promise that the completion handler fills, so a test starts a transfer and then
 * blocks until its report arrives. One fixture serves a fixed payload, a 404 and an answer that
 * stalls; the other serves a short body under test certificates. Both reset the process-wide
 * certificate state afterwards, so a check or root installed by one test does not reach the next.
 */
#include "engine/net/FileTransferClient.h"

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>

#include <gtest/gtest.h>

#include "engine/core/Seam.h"
#include "engine/net/CertificatePolicy.h"
#include "engine/net/testing/TestCertificate.h"
#include "engine/net/testing/TestFrames.h"
#include "engine/net/testing/TestHttpServer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Completion {
    bool cancelled = false;
    std::string error;
};

// Runs one download and waits for its completion report (made on the network thread).
class Download {
public:
    // The handler captures this, so the object must stay alive until the report has come. A
    // promise can be fulfilled only once, which limits each Download to a single transfer.
    Download() {
        client.SetCompletedHandler([this](bool cancelled, const std::string& error) {
            done_.set_value(Completion{cancelled, error});
        });
    }
    Completion Wait() {
        auto future = done_.get_future();
        EXPECT_EQ(future.wait_for(std::chrono::seconds(20)), std::future_status::ready);
        return future.get();
    }
    FileTransferClient client;

private:
    std::promise<Completion> done_;
};

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

class FileTransferClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir_ = fs::temp_directory_path() / ("ftc_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        payload_.resize(300000);
        // The pattern repeats every 251 bytes, which does not divide power-of-two buffer sizes, so
        // a lost or swapped block of such a size changes the content. Index 1 gives 7, and index
        // 36 gives 252 % 251 = 1.
        for (size_t i = 0; i < payload_.size(); ++i)
            payload_[i] = static_cast<char>(i * 7 % 251);
        server_.server().Get("/file", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(payload_, "application/octet-stream");
        });
        server_.server().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such file", "text/plain");
        });
        server_.server().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Announces the whole length but writes 1000 bytes and then blocks until teardown,
            // which holds a transfer in the state of having some data and not being finished.
            res.set_content_provider(payload_.size(), "application/octet-stream",
                                     [this](size_t offset, size_t, httplib::DataSink& sink) {
                                         sink.write(payload_.data() + offset, 1000);
                                         std::unique_lock lock(mutex_);
                                         wake_.wait(lock, [this] { return released_; });
                                         return true;
                                     });
        });
        server_.Start();
    }
    void TearDown() override {
        {
            // A /slow handler may still be waiting at this point; it is released before the server
            // is stopped so that it can return.
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        wake_.notify_all();
        server_.Stop();
        fs::remove_all(dir_);
        engine::Seam<CertificatePolicy::State>::Reset();
    }

    fs::path dir_;
    std::string payload_;
    std::mutex mutex_;
    std::condition_variable wake_;
    // Guarded by mutex_; the wait tests it as a predicate, so a release that comes before the wait
    // is not missed.
    bool released_ = false;
    TestHttpServer server_;
};

TEST_F(FileTransferClientTest, DownloadsTheWholeAnswerWithProgress) {
    Download d;
    // Written on the network thread and read by the test, hence atomic.
    std::atomic<int64_t> lastReceived{0}, lastTotal{0};
    d.client.SetProgressHandler([&](int64_t received, int64_t total) {
        lastReceived = received;
        lastTotal = total;
    });
    std::string error;
    ASSERT_TRUE(d.client.DownloadFileAsync(server_.Url("/file"), (dir_ / "a.bin").string(), error)) << error;
    EXPECT_TRUE(d.client.isBusy());
    const Completion c = d.Wait();
    EXPECT_FALSE(c.cancelled);
    EXPECT_EQ(c.error, "");
    EXPECT_FALSE(d.client.isBusy());
    EXPECT_EQ(ReadFile(dir_ / "a.bin"), payload_);
    // The last progress report must cover the whole payload, with the total taken from the
    // announced length.
    EXPECT_EQ(lastReceived.load(), static_cast<int64_t>(payload_.size()));
    EXPECT_EQ(lastTotal.load(), static_cast<int64_t>(payload_.size()));
}

TEST_F(FileTransferClientTest, ReadsAFileAddressOnlyInsideItsFolder) {
    const fs::path folder = dir_ / "content";
    fs::create_directories(folder / "remote");
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // the download reads it.
    std::ofstream(folder / "remote" / "a.ab", std::ios::binary) << payload_;
    // This file really exists, so the refusal further down comes from the folder rule and not from
    // a missing file.
    std::ofstream(dir_ / "outside.bin", std::ios::binary) << "secret";
    const std::string inside = "file://" + (folder / "remote" / "a.ab").string();

    Download d;
    std::atomic<int64_t> lastReceived{0}, lastTotal{0};
    d.client.SetProgressHandler([&](int64_t received, int64_t total) {
        lastReceived = received;
        lastTotal = total;
    });
    d.client.SetLocalFolder(folder.string());
    std::string error;
    ASSERT_TRUE(d.client.DownloadFileAsync(inside, (dir_ / "got.bin").string(), error)) << error;
    const Completion c = d.Wait();
    EXPECT_EQ(c.error, "");
    EXPECT_EQ(ReadFile(dir_ / "got.bin"), payload_);
    EXPECT_EQ(lastReceived.load(), static_cast<int64_t>(payload_.size()));
    EXPECT_EQ(lastTotal.load(), static_cast<int64_t>(payload_.size()));

    // Outside the folder, or with no folder given, nothing starts and nothing is written.
    FileTransferClient client;
    client.SetLocalFolder(folder.string());
    EXPECT_FALSE(client.DownloadFileAsync("file://" + (dir_ / "outside.bin").string(), (dir_ / "o.bin").string(),
                                          error));
    EXPECT_NE(error.find("outside the content folder"), std::string::npos) << error;
    FileTransferClient noFolder;
    EXPECT_FALSE(noFolder.DownloadFileAsync(inside, (dir_ / "n.bin").string(), error));
    EXPECT_NE(error.find("no local content folder"), std::string::npos) << error;
    // The address is refused before the target is opened, so not even an empty file may appear.
    EXPECT_FALSE(fs::exists(dir_ / "o.bin"));
    EXPECT_FALSE(fs::exists(dir_ / "n.bin"));
}

TEST_F(FileTransferClientTest, ErrorStatusFailsTheDownload) {
    Download d;
    std::string error;
    // The start succeeds because the status is known only once the server answers; the failure
    // arrives through the completion.
    ASSERT_TRUE(d.client.DownloadFileAsync(server_.Url("/missing"), (dir_ / "m.bin").string(), error));
    const Completion c = d.Wait();
    EXPECT_FALSE(c.cancelled);
    EXPECT_NE(c.error.find("404"), std::string::npos) << c.error;
}

TEST_F(FileTransferClientTest, RefusedConnectionFails) {
    Download d;
    std::string error;
    const std::string url = "http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/file";
    // Starting does not wait for the connection, so a refused one also shows up in the completion
    // rather than in the return value.
    ASSERT_TRUE(d.client.DownloadFileAsync(url, (dir_ / "r.bin").string(), error));
    const Completion c = d.Wait();
    EXPECT_FALSE(c.cancelled);
    EXPECT_FALSE(c.error.empty());
}

TEST_F(FileTransferClientTest, CancelReportsACancellation) {
    Download d;
    std::atomic<int64_t> received{0};
    d.client.SetProgressHandler([&](int64_t r, int64_t) { received = r; });
    std::string error;
    ASSERT_TRUE(d.client.DownloadFileAsync(server_.Url("/slow"), (dir_ / "s.bin").string(), error));
    // Waits for the first bytes, so the cancel meets a transfer under way. The stalled answer
    // cannot complete before it.
    ASSERT_TRUE(TestFrames::WaitUntil([&] { return received.load() > 0; }));
    d.client.CancelAsync();
    const Completion c = d.Wait();
    EXPECT_TRUE(c.cancelled);
}

TEST_F(FileTransferClientTest, CannotStartReportsWhyAndNothingElse) {
    struct Case {
        std::string url;
        std::string path;
    };
    // The first two addresses are unusable, and the third is a file address given to a client
    // without a folder. The last address is good, but its target folder does not exist, so it
    // fails only when the file is opened.
    const std::vector<Case> cases = {
        {"", (dir_ / "x").string()},
        {"::bad::", (dir_ / "x").string()},
        {"file:///etc/passwd", (dir_ / "x").string()},
        {server_.Url("/file"), (dir_ / "no-such-folder" / "x").string()},
    };
    for (const Case& c : cases) {
        FileTransferClient client;
        bool reported = false;
        client.SetCompletedHandler([&](bool, const std::string&) { reported = true; });
        std::string error;
        EXPECT_FALSE(client.DownloadFileAsync(c.url, c.path, error)) << c.url;
        EXPECT_FALSE(error.empty()) << c.url;
        // A failed start has to give the busy flag back, or the client could never download again.
        EXPECT_FALSE(client.isBusy());
        EXPECT_FALSE(reported);
    }
}

// The installed check sees the standard validation's verdict and decides.
class FileTransferClientTlsTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Seam<CertificatePolicy::State>::Reset(); }

    Completion Fetch(TestHttpServer& server) {
        Download d;
        std::string error;
        const fs::path path = fs::temp_directory_path() / ("ftc_tls_" + std::to_string(::getpid()));
        EXPECT_TRUE(d.client.DownloadFileAsync(server.Url("/file"), path.string(), error)) << error;
        Completion c = d.Wait();
        // A failed fetch is handed back without a content check, since several tests expect the
        // refusal.
        if (c.error.empty()) {
            EXPECT_EQ(ReadFile(path), "secret");
        }
        // Fetches in one process share this path, so the file is removed to keep one result from
        // passing for the next.
        fs::remove(path);
        return c;
    }
    static void Serve(TestHttpServer& server) {
        server.server().Get("/file", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("secret", "application/octet-stream");
        });
        server.Start();
    }
};

TEST_F(FileTransferClientTlsTest, WithoutACheckTheStandardValidationRefusesASelfSignedCertificate) {
    // The certificate names the address being fetched, so the refusal is due to its self-signature
    // and not to the name.
    const TestCertificate self({"127.0.0.1"});
    TestHttpServer server(&self);
    Serve(server);
    EXPECT_FALSE(Fetch(server).error.empty());
}

TEST_F(FileTransferClientTlsTest, CheckSeesChainErrorsAndTheServerKey) {
    const TestCertificate self({"127.0.0.1"});
    TestHttpServer server(&self);
    Serve(server);
    struct Seen {
        SslPolicyErrors errors = SslPolicyErrors::None;
        std::string key;
        std::vector<X509ChainStatusFlags> statuses;
        // Starts as true, so the later check for false passes only if the callback ran and its
        // rebuild failed.
        bool rebuilt = true;
        int calls = 0;
    };
    // The installed callback stays in the process state until TearDown, after the test's locals
    // are gone, so it shares ownership of what it writes to.
    auto seen = std::make_shared<Seen>();
    // Both rounds use the same server and certificate and meet the same complaints. Only the
    // callback's answer differs, so the outcome of the download must follow it.
    for (const bool accept : {true, false}) {
        CertificatePolicy::SetServerCertificateValidationCallback(
            [seen, accept](const void* sender, const X509Certificate& cert, const X509Chain& chain,
                           SslPolicyErrors e) {
                EXPECT_NE(sender, nullptr);
                seen->errors = e;
                seen->key = cert.GetPublicKeyString();
                // Emptied on each call, so the second round cannot pass on the statuses of the
                // first.
                seen->statuses.clear();
                for (const auto& s : chain.ChainStatus())
                    seen->statuses.push_back(s.status);
                seen->rebuilt = chain.Build(true);
                ++seen->calls;
                return accept;
            });
        const Completion c = Fetch(server);
        EXPECT_EQ(c.error.empty(), accept) << c.error;
        EXPECT_EQ(seen->errors, SslPolicyErrors::RemoteCertificateChainErrors);
        EXPECT_EQ(seen->key, self.publicKeyHex());
        // Two hex digits per byte make 270 bytes: 4 for the outer header, 261 for the modulus with
        // its header and leading zero byte, and 5 for the exponent.
        EXPECT_EQ(seen->key.size(), 540u); // the DER of a 2048-bit RSA key
        EXPECT_FALSE(seen->statuses.empty());
        EXPECT_FALSE(seen->rebuilt);
    }
    // One call per fetch shows that the second handshake was checked afresh and not resumed from
    // the first.
    EXPECT_EQ(seen->calls, 2);
}

TEST_F(FileTransferClientTlsTest, CheckSeesANameMismatchOnATrustedChain) {
    // Signs both server certificates and is then trusted as a root, so the chain gives no
    // complaint and the name is the only difference between the two servers.
    const TestCertificate authority({}, nullptr, true);
    const TestCertificate other({"other.example"}, &authority);
    const TestCertificate right({"127.0.0.1"}, &authority);
    ASSERT_TRUE(CertificatePolicy::AddTrustedRoot(authority.pem()));
    auto seen = std::make_shared<std::vector<SslPolicyErrors>>();
    CertificatePolicy::SetServerCertificateValidationCallback(
        [seen](const void*, const X509Certificate&, const X509Chain& chain, SslPolicyErrors e) {
            seen->push_back(e);
            EXPECT_TRUE(chain.ChainStatus().empty());
            // Accepts only a clean verdict, so the wrong name fails the first download and the
            // matching one lets the second through.
            return e == SslPolicyErrors::None;
        });
    {
        TestHttpServer server(&other);
        Serve(server);
        EXPECT_FALSE(Fetch(server).error.empty());
    }
    {
        TestHttpServer server(&right);
        Serve(server);
        EXPECT_TRUE(Fetch(server).error.empty());
    }
    // One entry per server, in the order they were fetched; the mismatch appears without a chain
    // flag beside it.
    EXPECT_EQ(*seen, (std::vector<SslPolicyErrors>{SslPolicyErrors::RemoteCertificateNameMismatch,
                                                   SslPolicyErrors::None}));
}

TEST_F(FileTransferClientTlsTest, TransfersStartedBeforeACheckIsInstalledKeepTheStandardOne) {
    const TestCertificate self({"127.0.0.1"});
    TestHttpServer server(&self);
    Serve(server);
    // The same certificate is fetched three times: with no check, with one that accepts
    // everything, and after its removal. Each transfer uses the check present when it starts, so
    // the results are refused, accepted and refused, and the earlier acceptance must not carry
    // over to the last.
    EXPECT_FALSE(Fetch(server).error.empty());
    CertificatePolicy::SetServerCertificateValidationCallback(
        [](const void*, const X509Certificate&, const X509Chain&, SslPolicyErrors) { return true; });
    EXPECT_TRUE(Fetch(server).error.empty());
    CertificatePolicy::SetServerCertificateValidationCallback(nullptr);
    EXPECT_FALSE(Fetch(server).error.empty());
}

} // namespace
} // namespace engine
