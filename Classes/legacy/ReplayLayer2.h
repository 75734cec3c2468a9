// The second match playback. In each round the two cards rush at each other, two bars weigh each attack against the
// other's defence, skills tip the bars, and the points fly from the bars to the scoreboard.
#pragma once

#include "Classes/legacy/CourtPlayback.h"
#include "engine/ui/Slider.h"

class ReplayLayer2 : public CourtPlayback {
public:
    static ReplayLayer2* create(Replay* replay) { return engine::create<ReplayLayer2>(replay); }

private:
    void showInfo() override;
    void showPanel(Side& side);
    void resetSliders();
    void showRush();
    void rushDone();
    void showStage1Score();
    void showStage1ScoreDone();
    void showStage2();

    void skillDone(Side& side, bool shown) override;
    void showRaises(Side& side);
    void skillScoreDone(const Side& side);
    void skillsDone() override;

    /// Moves the attack bar and then the defence bar to the bottom side's share.
    void compareValues(engine::Callback<> then);
    void moveSliderToValue(engine::Slider* slider, int value, engine::Callback<> then);
    void moveSlide();

    void flyInPoints(Side& scorer, int opacity);
    void changeScoreDone(Side& side) override;

    /// Named from the bottom side's view.
    engine::Slider* attackSlider = nullptr;
    engine::Slider* defenceSlider = nullptr;
    engine::Slider* movingSlider = nullptr;
    int sliderTarget = 0;
    engine::Callback<> sliderCallback;
};
