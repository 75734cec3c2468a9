// The base of full screens and overlays. It keeps touches from what lies beneath, deals with the result codes that
// all screens share, and hands successful answers to parseData.
#pragma once

#include "Classes/core/AnswerHandler.h"
#include "Classes/core/DialogLayer.h"
#include "engine/json/Json.h"
#include "engine/net/Http.h"

struct Envelope;

class BaseLayer : public engine::Layer, public DialogButtonDelegate, public AnswerHandler {
public:
    static BaseLayer* create() { return engine::create<BaseLayer>(); }

    void onEnter() override;

    /// Centres the picture on the window, beneath the screen's other children.
    void setBackground(std::string_view name);
    void showWaitDialog();
    void closeWaitDialog();
    /// Replaces any open alert. `action` waits in dialogAction for DialogButtonClicked.
    DialogLayer* showAlertDialog(std::string message, std::string action, DialogType type);
    /// The offers behind the shared result codes, for a screen that sees the shortage before it asks the server.
    void offerRecharge();
    void offerStamina();

    /// The handler of the screen's requests. It also runs after the screen has left the stage.
    void respCallback(const engine::HttpResponse& response);
    /// Carries out the shared alerts' actions. An override hands on what it does not know.
    void DialogButtonClicked(int button, int dialogTag) override;

    void reLogin();
    /// Acts on an answer to the enter request, and returns its code.
    int handleEnter(const engine::Json& json);

protected:
    /// Whether the answer still belongs to what the screen is doing. One that does not is dropped whole, refusals too.
    virtual bool answersNow(const engine::HttpRequest&) const { return true; }
    /// Deals with a refusal in the screen's own way, and returns false to leave it to the shared handling.
    virtual bool takesRefusal(const engine::HttpRequest&, const Envelope&) { return false; }

    engine::Sprite* background = nullptr;
    std::string dialogAction;
    /// Cleared by a screen that allows one request at a time; every answer and every alert button sets it again.
    bool requestIdle = true;

private:
    void handleSuccess(const engine::HttpRequest& request, const Envelope& answer);
    void handleRefusal(const engine::HttpRequest& request, const Envelope& answer);
    void explainNoStaminaPurchases(const Envelope& answer);
    void explainNoArenaFights();
    void confirmAction();
    engine::Node* parentOrScene() const;
    void openRecharge();
    void openVip();
};
