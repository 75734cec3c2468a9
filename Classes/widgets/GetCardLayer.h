// Reveals what an answer has granted, one object after another. A first tap shows everything at once; the next closes
// the overlay and hands on to the level-up popup or the waiting guide.
#pragma once

#include "Classes/core/AnswerDoor.h"
#include "Classes/data/BaseModel.h"
#include "engine/scene/Layer.h"

#include <set>

class GetCardLayer : public engine::Layer {
public:
    /// Cards and GetItems, as GetHandle lists them.
    static GetCardLayer* create(engine::Vector<BaseModel> gains)
    {
        return engine::create<GetCardLayer>(std::move(gains));
    }

    void init(engine::Vector<BaseModel> gains);
    void onEnter() override;
    void onExit() override;

    const engine::Vector<BaseModel>& getItems() const { return items; }
    /// The request whose answer granted what it shows; 0 when that is not known.
    door::Sequence getAnswer() const { return answer; }
    void setAnswer(door::Sequence sent) { answer = sent; }

private:
    void calcPos();
    engine::Vec2 slotOf(int index) const
    {
        return slotPositions[static_cast<std::size_t>(index) % slotPositions.size()];
    }
    float faceScale() const;

    void showOne();
    bool flyIn(BaseModel* gain, int index);
    void oneDone(engine::Node* flying, engine::Node* face);
    void settle(const engine::Node& face);
    void showAll();
    engine::Node* buildWidget(BaseModel* gain);
    void close();

    void loadKeepRoles();
    void checkUnuseRole(const std::string& pictureCode);

    engine::Vector<BaseModel> items;
    door::Sequence answer = 0;
    static constexpr std::size_t kSlots = 10;
    std::array<engine::Vec2, kSlots> slotPositions;
    int revealIndex = 0;
    bool allShown = false;
    engine::Vector<engine::Node> revealNodes;
    /// The pictures of the players in the team, which other screens keep showing.
    std::set<std::string> keptCardPictures;
    /// The large pictures to drop from the cache on leaving.
    std::set<std::string> loadedPictures;
};
