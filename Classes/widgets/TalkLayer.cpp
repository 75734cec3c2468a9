/*
 * Plays a dialogue by rebuilding one stage node for each line, first on entry and then as each
 * touch ends. Two speakers face each other: a change of speaker switches sides and keeps the
 * previous one in grey. After the last line the callback runs and the layer removes itself.
 * Portrait paths are collected on the way so that leaving the scene can evict their textures.
 */
#include "Classes/widgets/TalkLayer.h"

#include "Classes/core/Core.h"
#include "Classes/core/Dimmer.h"
#include "Classes/data/DataCenter.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

void TalkLayer::init(std::vector<std::string> dialogue)
{
    lines = std::move(dialogue);
    // getHeadByName looks speakers up in this table, so it is loaded before any line is shown.
    DataCenter::getInstance()->loadNameHeads();
}

void TalkLayer::setCallback(Object* target, Callback<> handler)
{
    // The handler does not use this reference; it only keeps the target alive while the layer
    // holds it.
    callbackTarget = target;
    callback = std::move(handler);
}

void TalkLayer::onEnter()
{
    Layer::onEnter();
    observe("closeTalkLayer", {this, &Node::removeFromParent});
    listenToTouches({.ended = {this, &TalkLayer::loadNext}});
    addChild(createDimmer());
    stage = place(Node::create());
    loadNext();
}

void TalkLayer::onExit()
{
    Layer::onExit();
    for (const std::string& path : headPictures)
        textures::evict(path);
}

void TalkLayer::loadNext()
{
    if (++lineIndex >= std::ssize(lines)) {
        callback();
        removeFromParent();
        return;
    }
    stage->removeAllChildren();
    if (const auto parts = split(lines[lineIndex], ':'); parts.size() == 2)
        showLine(parts[0], parts[1]);
}

void TalkLayer::showLine(const std::string& speaker, const std::string& text)
{
    // For speakers A, A, B, A: A stays on the left alone for two lines, B then appears on the
    // right with A grey on the left, and last A is lit on the left with B grey on the right. The
    // first line has no previous speaker and switches nothing.
    if (!lastSpeaker.empty() && lastSpeaker != speaker) {
        onLeft = !onLeft;
        if (Node* previousHead = addHead(lastSpeaker, !onLeft))
            previousHead->setColor({100, 100, 100});
    }
    lastSpeaker = speaker;
    addHead(speaker, onLeft);
    buildTalkBox(text);
}

std::string TalkLayer::getHeadByName(const std::string& speaker)
{
    const auto& heads = DataCenter::getInstance()->nameHeads;
    const auto found = heads.find(speaker);
    return format("draw/talk/%s.png", found == heads.end() ? "" : found->second.c_str());
}

Node* TalkLayer::addHead(const std::string& speaker, bool left)
{
    const std::string path = getHeadByName(speaker);
    Sprite* head = Sprite::create(path);
    if (!head)
        return nullptr;
    headPictures.insert(path);
    // Half the width, cut to a whole number, puts the head's outer edge at the screen's edge: a
    // head 301 wide is centred 150 from its side.
    const float inset = std::trunc(head->getWidth() / 2);
    return stage->place(head, {.at = {left ? inset : getWidth() - inset, 290}});
}

void TalkLayer::buildTalkBox(const std::string& text)
{
    // The box belongs to the stage, so the next line clears it together with the heads.
    Sprite* talkBox = page::addGround(*stage, "talk/talkBg.png", page::kNavyShade, {.anchor = Anchor::BottomLeft});
    talkBox->place(Label::create(text, font::trebuchet(28, kWhite, {584, 160})),
                   {.at = {28, 180}, .anchor = Anchor::TopLeft});
    if (Sprite* arrow = talkBox->place(Sprite::create("talk/arrow.png"), {.at = {getWidth() - 40, 40}}))
        arrow->run(forever(sequence(fadeOut(0.8f), fadeIn(0.8f))));
}
