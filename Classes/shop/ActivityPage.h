// The base of the activity panel's pages: a title plate under the strip, and one scrolling area below that.
#pragma once

#include "Classes/core/BaseLayout.h"
#include "engine/ui/ListView.h"

class ActivityPage : public BaseLayout {
public:
    /// The height that the panel's strip takes above the page's title.
    static constexpr float kStripRoom = 137;

    /// The page's key.
    std::string getName() const override { return name; }
    void setName(std::string key) { name = std::move(key); }
    void setScroll(bool flag) override;

protected:
    /// Returns the plate. The caption lies `drop` below its centre.
    engine::Node* addTitle(std::string_view caption, float drop = 0);
    /// Puts the player's diamonds, as they are now, and the rules button on the plate.
    static void addPurseAndRules(engine::Node& plate, engine::Callback<engine::Widget*> rulesTapped);
    engine::ScrollView* addScrollArea();
    engine::ListView* addRowList();

    /// The beat of whatever wants to be tapped.
    static engine::Action pulse();
    /// Has the strip and the bottom bar look at their red dots again.
    static void announceRedDots();

private:
    template <class View>
    View* addContent();

    std::string name;
    engine::Ref<engine::ScrollView> content;
};
