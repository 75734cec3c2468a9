// What the playbacks with speed and skip controls share: the record, the music, the two buttons and their requests,
// the balance bar, and the hand-over to the result screen.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "Classes/data/Replay.h"
#include "engine/ui/Slider.h"

class PlaybackLayer : public BaseLayer {
public:
    void init(Replay* replay);
    void onEnter() override;
    void onExit() override;

    Replay* getRepInfo() const { return repInfo; }
    void setRepInfo(Replay* replay) { repInfo = replay; }

    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void DialogButtonClicked(int button, int dialogTag) override;

protected:
    /// A base time, or a whole action, at the present speed. What is already running keeps its pace.
    float paced(float seconds) const { return seconds / static_cast<float>(speed); }
    engine::Action paced(engine::Action action) const;

    void showBg();
    void showButtons(int order);

    /// The bar starts level. Its blue part, from the left, is team 1's share.
    void showSlider(engine::Vec2 at, int order);
    /// Sends the bar to team 1's share of the totals, one point every `interval`.
    void moveSlider(int team1Total, int team2Total, float interval);

    /// Puts the result screen in the playback's place.
    void allFightDidFinish();

    engine::Ref<Replay> repInfo;

private:
    bool isOnlyPlayback() const;
    void onKeyReleased();
    void touchEvent(engine::Widget* sender);
    std::string speedPicture() const;
    /// What that picture says.
    std::string speedWords() const;
    void toggleSpeed();
    void askToSkip();
    void closeSkipDialog();
    void leaveToRecharge();
    void moveSlideAnimation();

    int speed = 1; ///< 1 or 2
    engine::Button* speedButton = nullptr;
    engine::Button* skipButton = nullptr;
    /// A skip tap is being handled. A skip that fails without a dialog leaves it set for the rest of the match.
    bool skipPending = false;
    engine::Ref<DialogLayer> skipDialog;
    engine::Slider* powerSlider = nullptr;
    float sliderTarget = 0; ///< in percent
};
