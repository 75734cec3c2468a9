/*
 * Puts up a layer that takes the touches and shows an animated figure, a loading picture and a
 * random tip. Opening and closing share one notification: show posts it before adding a new
 * dialog, so that a listening one removes itself first, while a dialog from hold has stopped
 * listening. The contents are built on entering the stage, by which time hold has set its poll.
 */
#include "Classes/core/WaitDialog.h"

#include "Classes/core/AnimateUtil.h"
#include "Classes/core/Fonts.h"
#include "Classes/core/Overlay.h"
#include "Classes/data/DataCenter.h"
#include "Classes/widgets/PageFrame.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr char kCloseNotification[] = "closeWaitDialog";

void addAnimation(Node& panel)
{
    constexpr int kSheetCount = 3;
    constexpr Vec2 kAboveCentre{0, 40};

    // The sheets count from 1: below(3) gives 0 to 2, hence wait1 to wait3.
    const std::string sheet = format("waitdialog/wait%d.plist", 1 + random::below(kSheetCount));
    auto* figure = panel.place(Sprite::create(), {.at = panel.getCentre() + kAboveCentre});
    figure->run(forever(AnimateUtil::actionWith(sheet, 0.1f)));
}

void addCaptions(Node& panel)
{
    constexpr float kLoadingY = 84;
    constexpr float kTipY = 40;
    const float middle = panel.getWidth() / 2;

    panel.place(Sprite::create("waitdialog/loading.png"), {.at = {middle, kLoadingY}});

    const auto& tips = DataCenter::getInstance()->tips;
    if (!tips.empty()) {
        const std::string& tip = tips[random::below(static_cast<int>(tips.size()))];
        panel.place(Label::create(tip, font::trebuchet(22)), {.at = {middle, kTipY}});
    }
}

} // namespace

void WaitDialog::show()
{
    close();
    overlay::show(create(), overlay::kWaitOrder);
}

void WaitDialog::close()
{
    post(kCloseNotification);
}

WaitDialog* WaitDialog::hold(Callback<> poll)
{
    auto* dialog = create();
    // init has registered the observer already; left in place, the next show or close would remove
    // this dialog too.
    removeObservers(dialog);
    dialog->poll = std::move(poll);
    return overlay::show(dialog, overlay::kWaitOrder);
}

WaitDialog::~WaitDialog()
{
    // The observer's callback captures this, so it must not outlive the dialog.
    removeObservers(this);
}

void WaitDialog::init()
{
    // Not Node::observe: the dialog listens for as long as it lives, on stage or not.
    addObserver(this, kCloseNotification, [this] { removeFromParent(); });
    DataCenter::getInstance()->loadTips();
}

void WaitDialog::onEnter()
{
    Layer::onEnter();
    shieldTouches();

    Sprite* panel = page::addGround(*this, "waitdialog/bg.png", page::kNavyShade, {.at = windowSize().centre()});
    addAnimation(*panel);
    addCaptions(*panel);
    // A dialog from show has no poll, and then no timer is scheduled.
    if (poll)
        schedule("poll", 0.5f, [this](float) { poll(); });
}
