// What the large card faces share: the pictures of a quality, the stars, the experience bar, and fading as a whole.
// A face builds itself when it enters the stage, and has no size before that.
#pragma once

#include "engine/ui/ImageView.h"

class Card;
class ProgressBar;

class CardFace : public engine::ImageView {
public:
    /// Also sets every child's opacity, so that what a caller has added fades with the face.
    void setOpacity(int opacity) override;

    /// Hides the level, the bar and the values, as far as the face has them.
    void hiddenDetail();
    void hiddenBar();

protected:
    static constexpr int kFrontOrder = 1;
    static constexpr int kValueOrder = 2;

    /// The quality that pictures are chosen by: green for anything but 1 to 4.
    static int shownQuality(int quality);
    void setBackground(int quality);
    void addFront(int quality, int order = kFrontOrder);
    void addStars(int count);
    void addExpBar(const Card& card);

    /// Counts the part among those that hiddenDetail hides.
    template <class T>
    T* detail(T* part)
    {
        if (part)
            details.push_back(part);
        return part;
    }

private:
    std::vector<engine::Node*> details;
    ProgressBar* expBar = nullptr;
};
