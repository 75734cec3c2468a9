// A short story dialogue over the running scene, one line for each tap. "closeTalkLayer" ends it without the callback.
#pragma once

#include "engine/scene/Layer.h"

#include <set>

class TalkLayer : public engine::Layer {
public:
    /// Each line is "speaker:text".
    static TalkLayer* create(std::vector<std::string> lines) { return engine::create<TalkLayer>(std::move(lines)); }

    void init(std::vector<std::string> dialogue);
    void onEnter() override;
    void onExit() override;

    /// Called after the last line. The target is kept alive until then.
    void setCallback(engine::Object* target, engine::Callback<> handler);

private:
    void loadNext();
    void showLine(const std::string& speaker, const std::string& text);
    static std::string getHeadByName(const std::string& speaker);
    engine::Node* addHead(const std::string& speaker, bool left);
    void buildTalkBox(const std::string& text);

    std::vector<std::string> lines;
    engine::Ref<engine::Object> callbackTarget;
    engine::Callback<> callback;
    int lineIndex = -1;
    /// Holds the portraits and the box of the line that is shown.
    engine::Node* stage = nullptr;
    bool onLeft = true;
    std::string lastSpeaker;
    std::set<std::string> headPictures;
};
