/*
 * Carries a replacement from the list to the server's answer, while derived classes supply the
 * list, the texts, the request and the storing. sendPick opens the wait dialog and sends,
 * storeAnswer applies the data, and parseData moves the guide on and closes the screen. Answers
 * whose tag is not the screen's own are ignored in both.
 */
#include "Classes/cards/ReplaceLayer.h"

#include "Classes/cards/CardLists.h"
#include "Classes/cards/DetailLayer.h"
#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/widgets/GuideHooks.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

namespace {

constexpr int kDetailOrder = 5;

} // namespace

SelectList* ReplaceLayer::listCards(CardKind kind, const Card* current)
{
    const auto candidates = [&](int quality) {
        // The card worn now is named by its id, or by 0 when there is none.
        const auto others =
            DataCenter::getInstance()->getCardsWithQuality(kind, quality, true, current ? current->id : 0);
        return cards::filterByType(others, cards::kNeverWorn);
    };
    return cards::createList(kind, cards::byQuality(quality::Order::OrangeFirst, candidates), cards::Picking::One);
}

void ReplaceLayer::onEnter()
{
    BaseLayer::onEnter();
    page::addTitle(*this, traits().title);
    page::addBackground(*this, page::kListBackground);
    SelectList* list = buildList();
    page::addList(*this, list);
    list->setDelegate(this);

    Node* bar = page::addBottomBar(*this, page::kListBar);
    page::addBarButton(*bar, {"replace/xq01.png", "replace/xq02.png", "详情"}, 196, {this, &ReplaceLayer::showPick});
    // Asked once, on entry; the button keeps these pictures while the screen is open.
    const Button* sendButton = page::addBarButton(*bar, replacesSomething() ? kReplacePictures : kWearPictures, 444,
                                                  {this, &ReplaceLayer::sendPick});
    // The tap alone does not move the guide on; parseData does that when the answer is in.
    guide::hook(*this, traits().sendHook, sendButton, {this, &ReplaceLayer::sendPick}, guide::Advance::Later);
}

Node* ReplaceLayer::buildDetail(BaseModel* pick) const
{
    return DetailLayer::createFor(as<Card>(pick));
}

void ReplaceLayer::showPick()
{
    // Without a pick the tap does nothing.
    if (picked)
        addChild(buildDetail(picked), kDetailOrder);
}

void ReplaceLayer::sendPick()
{
    if (!picked)
        return;
    showWaitDialog();
    send(picked);
}

void ReplaceLayer::storeAnswer(const std::string& body, const std::string& tag, const Json& json)
{
    if (tag == traits().requestTag)
        applyAnswer(body, json["data"]);
}

void ReplaceLayer::parseData(const std::string&, const std::string& tag, const Json&)
{
    // If the screen has left the stage, its data is stored all the same, but the guide must not
    // move and there is nothing to close.
    if (!isRunning() || tag != traits().requestTag)
        return;
    // Done before closing, after which this object may no longer exist.
    guide::advance();
    close();
}

void ReplaceLayer::close()
{
    // A detail screen that opened this one shows what has just been replaced, and goes too.
    Node* detail = as<DetailLayer>(getParent());
    (detail ? detail : this)->removeFromParent();
}
