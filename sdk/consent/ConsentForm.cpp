/*
 * Shows a consent form and reports its outcome to a named receiver. RequestConsent draws the form
 * and, unless the configuration waits for a tap, schedules an answer; a button or the schedule,
 * whichever is first, reaches Answer, which logs the outcome, closes the form and delivers the
 * error text. A serial number ties an answer to its form, so a late or replaced one is ignored.
 * Receivers must be bound under the object's name before the answer arrives. The state has no
 * mutex, so calls belong on one thread.
 */
#include "sdk/consent/ConsentForm.h"

#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableSettings.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Object.h"
#include "engine/core/SeamImpl.h"
#include "engine/log/Log.h"
#include "sdk/overlay/StandInOverlay.h"

namespace sdk {

struct ConsentForm::State {
    std::unique_ptr<ConsentFormConfig> config;
    std::vector<std::string> calls;
    // Keyed by object name; the function gets the method name and the text.
    std::map<std::string, std::function<void(const std::string&, const std::string&)>> receivers;
    // Empty until a tap or the schedule makes a choice; an error leaves the previous choice in
    // place.
    std::string lastChoice;
    engine::Ref<engine::GameObject> form;
    // Raised when a form opens and again when it is answered, so at most one answer fits each
    // form. A tap that answers request 1 moves it to 2, and the scheduled answer still carrying 1
    // is dropped.
    uint64_t serial = 0;
    // Held weakly by scheduled answers, which do nothing once this state has been destroyed.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

} // namespace sdk

HEXISLE_SEAM(sdk::ConsentForm::State);

namespace sdk {
namespace {

ConsentForm::State& Held() {
    return engine::Seam<ConsentForm::State>::Get();
}

void Record(std::string call) {
    Held().calls.push_back(std::move(call));
}

ConsentFormConfig FromSettings() {
    ConsentFormConfig config;
    const auto* settings = engine::Resources::Load<engine::ScriptableSettings>("Sdk/ConsentForm");
    if (settings == nullptr || !settings->data().is_object()) {
        // Without settings there is no form, and RequestConsent returns false.
        config.available = false;
        return config;
    }
    const nlohmann::json& d = settings->data();
    try {
        config.available = d.value("available", config.available);
        const std::string answer = d.value("answer", std::string("given"));
        // An unknown word falls through to Given, the same as an absent key.
        config.answer = answer == "refused"     ? ConsentAnswer::Refused
                        : answer == "error"     ? ConsentAnswer::Error
                        : answer == "tap"       ? ConsentAnswer::Tap
                        : answer == "callFails" ? ConsentAnswer::CallFails
                                                : ConsentAnswer::Given;
        config.answerFrames = d.value("answerFrames", config.answerFrames);
        config.error = d.value("error", config.error);
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error(std::string("Sdk/ConsentForm settings: a field has the wrong type: ") + e.what());
        return ConsentFormConfig{.available = false};
    }
    return config;
}

void CloseForm() {
    // A form may never have been opened or be gone already, so only a live one is destroyed.
    if (engine::GameObject* form = Held().form.Get()) engine::Destroy(form);
    Held().form = nullptr;
}

void Deliver(const std::string& objectName, const std::string& methodName, const std::string& text) {
    ConsentForm::State& s = Held();
    const auto it = s.receivers.find(objectName);
    // As with an engine message, a missing object or method is dropped.
    if (it == s.receivers.end() || engine::GameObject::Find(objectName) == nullptr) {
        engine::Log::Warning("Consent form: no receiver " + objectName + "." + methodName);
        return;
    }
    // Copied before the call: the receiver may unbind or rebind itself, which would destroy the
    // stored function while it runs.
    const auto receiver = it->second;
    receiver(methodName, text);
}

// The form's answer to the request with this serial: the choice is the player's, the message says
// only whether the flow worked.
void Answer(uint64_t serial, const std::string& objectName, const std::string& methodName, const std::string& choice,
            const std::string& error) {
    ConsentForm::State& s = Held();
    if (s.serial != serial) return;
    ++s.serial;
    if (!choice.empty()) s.lastChoice = choice;
    Record("answer(" + (choice.empty() ? "error" : choice) + ")");
    // Closed before delivery: a receiver that asks for consent again opens a new form, which
    // closing afterwards would take down.
    CloseForm();
    // Consent and refusal both deliver an empty text; LastChoice tells them apart and is already
    // set when the receiver runs.
    if (!objectName.empty()) Deliver(objectName, methodName, error);
}

void ShowForm(uint64_t serial, const std::string& objectName, const std::string& methodName) {
    // One form at a time: a new one replaces whatever is open.
    CloseForm();
    // At least 1, so a screen that reports zero still gives positive sizes.
    const auto width = static_cast<float>(std::max(engine::Screen::width(), 1));
    const auto height = static_cast<float>(std::max(engine::Screen::height(), 1));
    engine::GameObject* root = StandInOverlay::CreateFullScreen("ConsentForm", engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    Held().form = root;
    engine::GameObject* card =
        StandInOverlay::AddCard(root->transform(), {width * 0.84f, height * 0.42f}, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    // At a height of 1000 the title has size 40, the question 20, and a button is 70 high.
    const auto size = static_cast<int32_t>(height * 0.04f);
    StandInOverlay::AddLabel(card->transform(), "Privacy choices", size, {0.06f, 0.72f}, {0.94f, 0.94f},
                             engine::Color(0.12f, 0.14f, 0.2f, 1.0f));
    StandInOverlay::AddLabel(card->transform(), "May our partners use data to show adverts that fit you?", size / 2,
                             {0.08f, 0.42f}, {0.92f, 0.7f}, engine::Color(0.3f, 0.32f, 0.4f, 1.0f));
    const glm::vec2 button{width * 0.34f, height * 0.07f};
    StandInOverlay::AddButton(card->transform(), "Consent", "Consent", {0.28f, 0.2f}, button,
                              engine::Color(0.16f, 0.45f, 0.85f, 1.0f),
                              [serial, objectName, methodName] { Answer(serial, objectName, methodName, "given", ""); });
    StandInOverlay::AddButton(card->transform(), "DoNotConsent", "Do not consent", {0.72f, 0.2f}, button,
                              engine::Color(0.45f, 0.48f, 0.55f, 1.0f), [serial, objectName, methodName] {
                                  Answer(serial, objectName, methodName, "refused", "");
                              });
}

} // namespace

bool ConsentForm::RequestConsent(const std::string& objectName, const std::string& methodName) {
    Record("requestConsent(" + objectName + ", " + methodName + ")");
    const ConsentFormConfig& config = Config();
    // Returns before the serial changes, so a form already open can still be answered, and this
    // request gets no answer.
    if (!config.available || config.answer == ConsentAnswer::CallFails) return false;
    State& s = Held();
    // Taking a new serial also cancels the answer still due to an earlier request.
    const uint64_t serial = ++s.serial;
    ShowForm(serial, objectName, methodName);
    if (config.answer == ConsentAnswer::Tap) return true;
    // An empty choice stands for the error outcome: Answer logs it as an error and keeps the
    // previous choice.
    const std::string choice = config.answer == ConsentAnswer::Given     ? "given"
                               : config.answer == ConsentAnswer::Refused ? "refused"
                                                                         : "";
    const std::string error = config.answer == ConsentAnswer::Error ? config.error : "";
    std::weak_ptr<int> alive = s.alive;
    // The form's buttons work during the wait, so a tap may answer first.
    engine::MainThread::PostAfterFrames(config.answerFrames, [alive, serial, objectName, methodName, choice, error] {
        if (alive.lock()) Answer(serial, objectName, methodName, choice, error);
    });
    return true;
}

void ConsentForm::ShowConsentForm() {
    Record("showConsentForm()");
    if (!Config().available) return;
    // Nobody hears this form's answer: it goes to no object.
    ShowForm(++Held().serial, "", "");
}

void ConsentForm::BindReceiver(const std::string& objectName,
                               std::function<void(const std::string&, const std::string&)> receiver) {
    // A second bind under the same name replaces the first.
    Held().receivers[objectName] = std::move(receiver);
}

void ConsentForm::UnbindReceiver(const std::string& objectName) {
    Held().receivers.erase(objectName);
}

const ConsentFormConfig& ConsentForm::Config() {
    State& s = Held();
    // The asset is read once, on first use; a reference returned from here ends with the next
    // SetConfig.
    if (!s.config) s.config = std::make_unique<ConsentFormConfig>(FromSettings());
    return *s.config;
}

void ConsentForm::SetConfig(ConsentFormConfig config) {
    Held().config = std::make_unique<ConsentFormConfig>(std::move(config));
}

std::vector<std::string> ConsentForm::Calls() {
    return Held().calls;
}

std::string ConsentForm::LastChoice() {
    return Held().lastChoice;
}

bool ConsentForm::FormOnScreen() {
    return Held().form.Get() != nullptr;
}

} // namespace sdk
