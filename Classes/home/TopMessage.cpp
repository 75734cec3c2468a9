#include "Classes/home/TopMessage.h"

#include "Classes/core/Core.h"
#include "Classes/core/Session.h"
#include "Classes/data/DataCenter.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

namespace {

constexpr float kGap = 200;
constexpr float kPointsPerSecond = 60;
constexpr float kPollSeconds = 30;

/// Holds a run's labels. Only those near the strip are drawn, as a run may be thousands of labels long.
class TickerRun : public Node {
public:
    TickerRun() { skipUnseenChildren(); }
};

Vector<Broadcast>& broadcasts()
{
    return DataCenter::getInstance()->broadcasts;
}

} // namespace

bool TopMessage::init()
{
    // Without its picture the strip keeps its room, and its white words a dark ground over the screen beneath.
    constexpr char kStrip[] = "home/msgBg.png";
    setPictureOrRoom(*this, kStrip);
    page::backingWithoutPicture(*this, kStrip, page::kNightShade);
    return true;
}

void TopMessage::onEnter()
{
    Sprite::onEnter();
    place(Sprite::create("home/msgFront.png"), {.at = getCentre(), .order = 1});
    if (showDone())
        fetch();
    else
        start();
}

void TopMessage::fetch()
{
    GameRequest::getInstance()->requestBroadcasts(this);
}

void TopMessage::start()
{
    // The labels lie side by side on one run that moves as a whole. However many there are, the tree stays shallow.
    auto* run = engine::create<TickerRun>();
    float x = windowSize().width;
    const float y = getHeight() / 2 + 10;
    for (const Broadcast* broadcast : broadcasts()) {
        if (broadcast->show_times < 0)
            continue;
        Label* label =
            run->place(Label::create(broadcast->content, font::trebuchet(28)), {.at = {x, y}, .anchor = Anchor::Left});
        x += label->getWidth() + kGap;
    }
    if (run->getChildren().empty())
        return;
    const float distance = x - kGap;
    place(run)->run(sequence(moveBy(distance / kPointsPerSecond, {-distance, 0}), call({this, &TopMessage::moveDone}),
                             removeSelf()));
}

void TopMessage::moveDone()
{
    adjustCount();
    if (showDone())
        fetch();
    else
        scheduleOnce(&TopMessage::start, 0.5f);
}

void TopMessage::adjustCount()
{
    std::erase_if(broadcasts(), [](const Broadcast* broadcast) { return broadcast->show_times == 1; });
    for (Broadcast* broadcast : broadcasts())
        if (broadcast->show_times > 1)
            --broadcast->show_times;
}

bool TopMessage::showDone()
{
    return std::ranges::none_of(broadcasts(), [](const Broadcast* broadcast) { return broadcast->show_times > 0; });
}

void TopMessage::respCallback(const HttpResponse& response)
{
    const auto answer = Envelope::read(response);
    // Off stage, the player has left the game, and the store and the scene are no longer this session's.
    if (!answer || !isRunning() || !Session::isCurrent(*response.request))
        return;

    if (answer->succeeded())
        DataCenter::getInstance()->updateBroadcasts(answer->data());
    else if (answer->code() == ResultCode::SessionExpired)
        overlay::show(DialogLayer::create("您已离开一段时间，需要重新登录。", this, DialogType::OneButton));
    else if (answer->code() != ResultCode::Unreadable)
        Toast::show(answer->message());

    if (broadcasts().empty())
        scheduleOnce(&TopMessage::fetch, kPollSeconds);
    else
        start();
}

void TopMessage::DialogButtonClicked(int button, int)
{
    if (button == kConfirmButton)
        Session::expire();
}
