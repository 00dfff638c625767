#include "game/framework/net/HttpUtil.h"

#include <condition_variable>
#include <mutex>

#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/net/testing/TestCertificate.h"
#include "game/framework/testing/NetTestFixture.h"

namespace game {
namespace {

struct Outcome {
    int successes = 0;
    int failures = 0;
    std::string text;
    int64_t code = -1;
};

class HttpUtilTest : public NetTestFixture {
protected:
    void SetUp() override {
        server_.server().Post(R"(/qel/(\w+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("answer of " + req.matches[1].str(), "text/plain");
        });
        server_.server().Post(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("refused", "text/plain");
        });
        server_.server().Post("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            entered_ = true;
            wake_.notify_all();
            wake_.wait(lock, [this] { return released_; });
            res.set_content("late answer", "text/plain");
        });
        server_.server().Post("/close", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(500, "text/plain",
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
        });
        server_.Start();
    }
    void TearDown() override { Release(); }
    void Release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        wake_.notify_all();
    }
    std::shared_ptr<WebRequester> Post(const std::string& path, const std::string& data, bool isJson,
                                       Outcome& out) {
        return HttpUtil::Instance().Post(
            server_.Url(path), data, isJson,
            [&out](const std::string& text) {
                ++out.successes;
                out.text = text;
            },
            [&out](int64_t code) {
                ++out.failures;
                out.code = code;
            });
    }
    bool Finished(const Outcome& out) {
        return StepUntil([&] { return out.successes + out.failures > 0; });
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool entered_ = false;
    bool released_ = false;
};

TEST_F(HttpUtilTest, BodyDecodesToTheDataAndTheDeviceRecord) {
    struct Case {
        std::string data;
        bool isJson;
        std::string expectedData; // as it stands in the decoded body
    } const cases[] = {
        {R"({"events":[1,2]})", true, R"({"events":[1,2]})"},
        {"", true, R"("")"},
        {"   ", true, R"("   ")"},
        {"", false, R"("")"},
        {R"({"a":1})", false, R"("{"a":1}")"}, // unescaped: not valid JSON, as the backend expects
        {"h\xC3\xA9llo", false, "\"h\xC3\xA9llo\""},
    };
    for (const Case& c : cases) {
        Outcome out;
        Post("/qel/dots", c.data, c.isJson, out);
        ASSERT_TRUE(Finished(out));
        EXPECT_EQ(out.successes, 1);
        EXPECT_EQ(out.text, "answer of dots");
        const engine::RecordedRequest got = server_.Requests().back();
        EXPECT_EQ(got.path, "/qel/dots");
        EXPECT_EQ(got.Header("Content-Type"), "application/json");
        const std::string device = PrivacyPolicyMgr::GetBasicInfo().ConstantInfoStr();
        EXPECT_EQ(Decode(got.body), "{\"data\":" + c.expectedData + ",\"deviceInfo\":" + device + "}")
            << c.data;
    }
}

TEST_F(HttpUtilTest, PostWithTokenAddsTheLoginToken) {
    Outcome out;
    HttpUtil::Instance().PostWithToken(server_.Url("/qel/signup"), "{}", true, "tok-1",
                                       [&](const std::string&) { ++out.successes; });
    ASSERT_TRUE(Finished(out));
    const engine::RecordedRequest got = server_.Requests().back();
    EXPECT_EQ(got.Header("loginToken"), "tok-1");
    EXPECT_EQ(got.Header("Content-Type"), "application/json");
}

TEST_F(HttpUtilTest, EncodingIsXorOverUtf8BytesThenBase64) {
    const std::string text = std::string(21, 'a') + "\xE2\x82\xAC";
    const std::string encoded = HttpUtil::EncryptWithXORAndBase64(text);
    EXPECT_EQ(encoded.size(), 4 * ((text.size() + 2) / 3));
    const auto bytes = engine::Base64::Decode(encoded);
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), text.size());
    EXPECT_EQ((*bytes)[20], static_cast<uint8_t>('a' ^ kBodyKey[0]));
    EXPECT_EQ((*bytes)[21], static_cast<uint8_t>(0xE2 ^ kBodyKey[1]));
    EXPECT_EQ(Decode(encoded), text);
}

TEST_F(HttpUtilTest, FailuresReachTheFailureCallbackOnceWithTheirCode) {
    struct Case {
        std::string url;
        int64_t code;
        bool logged;
    };
    const std::vector<Case> cases = {
        {server_.Url("/status/404"), 404, true},
        {server_.Url("/status/500"), 500, true},
        {"http://127.0.0.1:" + std::to_string(engine::UnusedLoopbackPort()) + "/qel/dots", 0, false},
        {server_.Url("/close"), 0, false},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        Outcome out;
        bool loggedBeforeCallback = false;
        HttpUtil::Instance().Post(
            c.url, "{}", true, [&](const std::string&) { ++out.successes; },
            [&](int64_t code) {
                loggedBeforeCallback = log.Contains("Request Failed");
                ++out.failures;
                out.code = code;
            });
        ASSERT_TRUE(Finished(out)) << c.url;
        player_.StepFrames(3);
        EXPECT_EQ(out.failures, 1) << c.url;
        EXPECT_EQ(out.successes, 0) << c.url;
        EXPECT_EQ(out.code, c.code) << c.url;
        EXPECT_FALSE(loggedBeforeCallback);
        const std::string line =
            "[NetworkModule]: Request Failed: " + c.url + "; ResponseCode: " + std::to_string(c.code);
        EXPECT_EQ(log.CountContaining("Request Failed"), c.logged ? 1 : 0) << c.url;
        if (c.logged) {
            EXPECT_TRUE(log.Contains(line)) << c.url;
        }
    }
}

TEST_F(HttpUtilTest, WithoutASoundBodyKeyNothingIsSent) {
    struct Case {
        const char* name;
        const char* key;
    } const cases[] = {
        {"missing", ""},
        {"short", "K3yOfTwentyChars012"},
        {"long", "K3yOfTwentyChars01234"},
        {"not letters and digits", "K3yOfTwentyChars012!"},
    };
    for (const Case& c : cases) {
        engine::Seam<BackendEndpoints::State>::Get().values =
            std::make_unique<BackendEndpoints::Values>(BackendEndpoints::Values{"http://127.0.0.1:1", c.key});
        testsupport::LogCapture log;
        Outcome out;
        const auto requester = Post("/qel/dots", R"({"secret":1})", true, out);
        // The refusal comes in a later frame, as every answer does, never inside the call.
        EXPECT_EQ(out.failures, 0) << c.name;
        ASSERT_NE(requester, nullptr) << c.name;
        EXPECT_TRUE(requester->Downloading()) << c.name;
        player_.StepFrames(1);
        EXPECT_EQ(out.failures, 1) << c.name;
        EXPECT_EQ(out.code, 0) << c.name;
        EXPECT_FALSE(requester->Downloading()) << c.name;
        EXPECT_EQ(log.Errors(), 1) << c.name;
        EXPECT_EQ(log.CountContaining("[NetworkModule]: Request not sent, the backend body key is missing or "
                                      "malformed: " + server_.Url("/qel/dots")),
                  1)
            << c.name;
        EXPECT_EQ(log.CountContaining(c.key[0] != '\0' ? c.key : "<none>"), 0) << "the key is never logged";
        player_.StepFrames(5);
        EXPECT_EQ(out.failures, 1) << c.name;
        EXPECT_EQ(out.successes, 0) << c.name;
    }
    EXPECT_EQ(server_.RequestCount(), 0u);
}

TEST_F(HttpUtilTest, ARefusedPostStoppedBeforeItsFailureFrameReportsOnlyTheStop) {
    engine::Seam<BackendEndpoints::State>::Get().values =
        std::make_unique<BackendEndpoints::Values>(BackendEndpoints::Values{"http://127.0.0.1:1", ""});
    Outcome out;
    int stops = 0;
    const auto requester = Post("/qel/dots", "{}", true, out);
    requester->OnStop = [&stops] { ++stops; };
    requester->StopRequest();
    player_.StepFrames(5);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(out.failures, 0);
    EXPECT_EQ(out.successes, 0);
    EXPECT_EQ(server_.RequestCount(), 0u);
}

TEST_F(HttpUtilTest, ASlowAnswerIsAwaitedWithoutATimeOfItsOwn) {
    Outcome out;
    Post("/slow", "{}", true, out);
    {
        std::unique_lock lock(mutex_);
        ASSERT_TRUE(wake_.wait_for(lock, std::chrono::seconds(20), [this] { return entered_; }));
    }
    player_.StepFrames(30);
    EXPECT_EQ(out.successes + out.failures, 0);
    Release();
    ASSERT_TRUE(Finished(out));
    EXPECT_EQ(out.successes, 1);
    EXPECT_EQ(out.text, "late answer");
}

TEST_F(HttpUtilTest, ConsentDecidesTheRecordInTheBody) {
    PrivacyPolicyMgr::Initialize();
    auto sentRecord = [&]() {
        Outcome out;
        Post("/qel/dots", "{}", true, out);
        EXPECT_TRUE(Finished(out));
        const auto body = nlohmann::json::parse(Decode(server_.Requests().back().body));
        return body["deviceInfo"];
    };
    const auto before = sentRecord();
    EXPECT_FALSE(before.contains("w1"));
    EXPECT_EQ(before["w15"], UserIdInfo::UserGuid());
    PrivacyPolicyMgr::AgreePrivacyPolicy();
    PrivacyPolicyMgr::AgreeCollectData();
    const auto agreed = sentRecord();
    EXPECT_TRUE(agreed.contains("w1"));
    EXPECT_TRUE(agreed.contains("w14"));
    EXPECT_EQ(agreed["w15"], UserIdInfo::UserGuid());
    PrivacyPolicyMgr::DisagreeCollectData();
    const auto withdrawn = sentRecord();
    EXPECT_FALSE(withdrawn.contains("w1"));
    EXPECT_FALSE(withdrawn.contains("w14"));
    EXPECT_EQ(withdrawn["w15"], "");
}

// The downloaders' client consults the check installed by the first post.
class HttpUtilCertificateTest : public NetTestFixture {
protected:
    bool Fetch(engine::TestHttpServer& server) {
        const std::string path = folder_.path() + "/cert.bin";
        auto d = FileDownloader::Get(server.Url("/file"), path);
        d->StartRequest();
        EXPECT_TRUE(engine::TestFrames::WaitUntil([&] { return d->IsDone.load(); }));
        const bool ok = d->IsSuccess;
        d->StopRequest();
        return ok;
    }
    static void Serve(engine::TestHttpServer& server) {
        server.server().Get("/file", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("payload", "application/octet-stream");
        });
        server.Start();
    }
    void InstallByPost() {
        bool done = false;
        HttpUtil::Instance().Post("http://127.0.0.1:" + std::to_string(engine::UnusedLoopbackPort()), "",
                                  false, {}, [&](int64_t) { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
    }
};

TEST_F(HttpUtilCertificateTest, PinnedKeyIsAcceptedWhereTheChainFailsAndOtherKeysAreRefused) {
    const engine::TestCertificate self({"127.0.0.1"});
    const engine::TestCertificate other({"127.0.0.1"});
    engine::TestHttpServer tls(&self);
    Serve(tls);
    EXPECT_FALSE(Fetch(tls)); // before any post: the standard check only

    engine::Seam<NetWorkSettings::State>::Get().settings =
        std::make_unique<NetWorkSettings>(NetWorkSettings{self.publicKeyHex(), ""});
    InstallByPost();
    EXPECT_TRUE(Fetch(tls));

    engine::Seam<NetWorkSettings::State>::Get().settings =
        std::make_unique<NetWorkSettings>(NetWorkSettings{other.publicKeyHex(), ""});
    InstallByPost();
    testsupport::LogCapture log;
    EXPECT_FALSE(Fetch(tls));
    EXPECT_TRUE(log.Contains("[NetworkModule]: 【SSL Policy Error】: Please Check PublicKey!!!"));
}

TEST_F(HttpUtilCertificateTest, AnotherHostsCertificateIsAcceptedOnlyWithThePinnedKey) {
    const engine::TestCertificate authority({}, nullptr, true);
    const engine::TestCertificate otherHost({"other.example"}, &authority);
    ASSERT_TRUE(engine::CertificatePolicy::AddTrustedRoot(authority.pem()));
    engine::TestHttpServer tls(&otherHost);
    Serve(tls);
    InstallByPost(); // no pinned key
    EXPECT_FALSE(Fetch(tls));
    engine::Seam<NetWorkSettings::State>::Get().settings =
        std::make_unique<NetWorkSettings>(NetWorkSettings{otherHost.publicKeyHex(), ""});
    InstallByPost();
    EXPECT_TRUE(Fetch(tls));
}

TEST_F(HttpUtilCertificateTest, CheckOrderOfTheValidationSteps) {
    const engine::TestCertificate cert({"127.0.0.1"});
    const engine::X509Certificate x(cert.certificate());
    const engine::X509Chain emptyChain(nullptr, nullptr, nullptr, {});
    const engine::X509Chain revocationOnly(nullptr, nullptr, nullptr,
                                           {{engine::X509ChainStatusFlags::RevocationStatusUnknown, "", 0}});
    const engine::X509Chain untrusted(nullptr, nullptr, nullptr,
                                      {{engine::X509ChainStatusFlags::UntrustedRoot, "", 0}});
    using E = engine::SslPolicyErrors;
    struct Case {
        const char* name;
        std::string pinned;
        const engine::X509Chain* chain;
        E errors;
        bool accepted;
    } const cases[] = {
        {"no errors", "", &emptyChain, E::None, true},
        {"revocation unknown only", "", &revocationOnly, E::RemoteCertificateChainErrors, true},
        {"untrusted, other key", "00", &untrusted, E::RemoteCertificateChainErrors, false},
        {"untrusted, pinned key", cert.publicKeyHex(), &untrusted, E::RemoteCertificateChainErrors, true},
        {"name mismatch, other key", "00", &emptyChain, E::RemoteCertificateNameMismatch, false},
        {"name mismatch, pinned key", cert.publicKeyHex(), &emptyChain, E::RemoteCertificateNameMismatch,
         true},
        {"no settings key", "", &untrusted, E::RemoteCertificateChainErrors, false},
    };
    for (const Case& c : cases) {
        engine::Seam<NetWorkSettings::State>::Get().settings =
            std::make_unique<NetWorkSettings>(NetWorkSettings{c.pinned, ""});
        EXPECT_EQ(HttpUtil::MyRemoteCertificateValidationCallback(nullptr, x, *c.chain, c.errors), c.accepted)
            << c.name;
    }
    const engine::X509Certificate none;
    engine::Seam<NetWorkSettings::State>::Get().settings =
        std::make_unique<NetWorkSettings>(NetWorkSettings{cert.publicKeyHex(), ""});
    EXPECT_FALSE(HttpUtil::MyRemoteCertificateValidationCallback(nullptr, none, emptyChain,
                                                                 E::RemoteCertificateNotAvailable));
}

} // namespace
} // namespace game
