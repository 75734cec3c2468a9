/*
 * Lays out the settings popup to suit the build's channel and acts on its controls. The sound
 * boxes and the movie switch write their state to the settings store, then redraw themselves. Gift
 * codes and signing out go to the server with this layer as the receiver: respCallback lets
 * through the answers of the current session, storeAnswer hands a gift to GetHandle, and parseData
 * reveals it or ends the session.
 */
#include "Classes/home/SettingLayer.h"

#include "Classes/core/BuildSettings.h"
#include "Classes/core/Core.h"
#include "Classes/core/Dimmer.h"
#include "Classes/core/Session.h"
#include "Classes/core/SettingKeys.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/GetHandle.h"
#include "Classes/widgets/PageFrame.h"
#include "Classes/widgets/PopIn.h"
#include "Classes/widgets/Rewards.h"

using namespace engine;

namespace {

constexpr char kPanel[] = "notice/bg.png";
// The title and the close button share this height.
constexpr float kTitleY = 650;

// Flushes at once, so that a choice does not wait for some later write to be saved.
void store(const char* key, bool value)
{
    settings().setBool(key, value);
    settings().flush();
}

void switchMusic(bool on)
{
    // The track is looked up at the moment of switching on, so it is the one that DataCenter names
    // then.
    if (on)
        CommonUtil::playBackgroundMusic(DataCenter::getInstance()->currentMusic, true);
    else
        audio::stopMusic();
}

/// A sound box's pictures, and the words that they carry, off and on.
struct SoundBox {
    const char* box;
    // The picture of the checked state. showSoundWords looks for this one when the box is on, and
    // for the plain box when it is off.
    const char* mark;
    const char* off;
    const char* on;
};

constexpr SoundBox kMusicBox{"setting/yy02.png", "setting/yy01.png", "音乐关", "音乐开"};
constexpr SoundBox kEffectsBox{"setting/yx02.png", "setting/yx01.png", "音效关", "音效开"};

/// Without the box's picture, words on it tell the state.
void showSoundWords(CheckBox& checkBox, const SoundBox& look, bool on)
{
    constexpr int kWordsTag = 1;
    // The old words go before the picture is looked for, so that none are left over when the new
    // state has its picture and the former one had not.
    checkBox.removeChildByTag(kWordsTag);
    if (!textures::load(on ? look.mark : look.box))
        checkBox.place(page::rimmedWords(on ? look.on : look.off, 26), {.at = checkBox.getCentre(), .tag = kWordsTag});
}

void addSoundBox(Node& parent, const SoundBox& look, Vec2 at, const char* key, Callback<bool> apply = {})
{
    CheckBox* checkBox = parent.place(CheckBox::create(look.box, look.mark), {.at = at});
    // The state is set before the handler is attached, so opening the popup neither stores
    // anything nor clicks.
    checkBox->setChecked(settings().getBool(key));
    showSoundWords(*checkBox, look, checkBox->isChecked());
    // The handler outlives this call, so it copies the look and the key's pointer; the key itself
    // must be a lasting string. The new state is stored first, so that whatever reads the setting
    // during apply or the click finds the new value.
    checkBox->onChange([=](CheckBox* changed, bool on) {
        store(key, on);
        showSoundWords(*changed, look, on);
        apply(on);
        CommonUtil::playEffect("sound/button_click.wav");
    });
}

/// The switch's picture shows its state by where the knob lies, between the words 关 and 开 on either side; without
/// it, a plain track does the same, green with the knob at 开's end when on, grey with it at 关's end when off.
void showSwitchLook(Button& button, const char* picture, bool on)
{
    constexpr int kLookTag = 2;
    constexpr Color kOnTrack{46, 160, 60};
    constexpr Color kOffTrack{140, 140, 140};
    constexpr float kMargin = 4;
    // Takes the knob along, as it is the track's child. This comes before the early return, so
    // that a plain track does not stay under a picture that has loaded.
    button.removeChildByTag(kLookTag);
    if (textures::load(picture))
        return;
    const Size room = button.getContentSize();
    Node* track = button.place(ColorLayer::create(on ? kOnTrack : kOffTrack, room),
                               {.at = {0, 0}, .anchor = Anchor::BottomLeft, .tag = kLookTag});
    // In a room of 100 by 40 the knob is 32 square, at x 4 when off and at 100 - 4 - 32 = 64 when
    // on. The floor of 0 keeps a room lower than the two margins from giving a negative side.
    const float side = std::max(room.height - 2 * kMargin, 0.f);
    track->place(ColorLayer::create(kWhite, {side, side}),
                 {.at = {on ? room.width - kMargin - side : kMargin, kMargin}, .anchor = Anchor::BottomLeft});
}

} // namespace

void SettingLayer::onEnter()
{
    Layer::onEnter(); // the listener below is the shield
    OSNative::umengEvent("enterSetting");
    // What counts is where the touch ends, not where it began. The panel is looked up at that
    // moment, so it may be built after the listener.
    listenToTouches({.ended = [this](const Touch& touch) {
        if (!panel->containsWorldPoint(touch.location))
            removeFromParent();
    }});

    addChild(createDimmer());
    // The build methods below place their parts on this panel, so it must come first.
    panel = page::addGround(*this, kPanel, page::kCreamShade, {.at = getCentre()});
    panel->place(Sprite::create("setting/sz.png"), {.at = {88, kTitleY}});
    page::placeButton(*panel, page::kCloseButton, {.at = {538, kTitleY}})->onTap({this, &Node::removeFromParent});

    const float middle = panel->getWidth() / 2;
    // On this channel giftCodeBox stays null. That does no harm to redeem, whose button is built
    // along with the box. The sound panel moves up into the free room, and the logout button gets
    // a frame of its own.
    if (BuildSettings::get().channel == "appstore") { // which allows no gift codes
        buildSoundPanel(390, 202);
        Sprite* frame = panel->place(spriteOrBlank("setting/bg03.png"), {.at = {middle, 154}});
        buildLogout(*frame, frame->getCentre());
    } else {
        buildGiftPanel();
        buildSoundPanel(280, 204);
        buildLogout(*panel, {middle, 60});
    }
    popIn(*panel);
}

void SettingLayer::onExit()
{
    BaseLayer::onExit();
    textures::evict(kPanel);
}

void SettingLayer::buildGiftPanel()
{
    constexpr char kField[] = "setting/shuru.png";
    Sprite* gift = panel->place(spriteOrBlank("setting/bg01.png"), {.at = {panel->getWidth() / 2, 524}});
    gift->place(Sprite::create("setting/t.png"), {.at = {96, 112}});
    // This sprite is made just to be measured. The box is a little smaller than its picture, and
    // the floor of 0 covers a picture with no size.
    const Size field = spriteOrBlank(kField)->getContentSize();
    giftCodeBox = gift->place(
        EditBox::create({std::max(field.width - 4, 0.f), std::max(field.height - 6, 0.f)}, kField), {.at = {206, 50}});
    giftCodeBox->setStyle(font::trebuchet(26, kBlack));
    page::placeButton(*gift, {"setting/dui01.png", "setting/dui02.png", "兑换"}, {.at = {448, 50}})
        ->onTap({this, &SettingLayer::redeem});
}

// The first height places the panel on the popup, the second the two boxes within the panel.
void SettingLayer::buildSoundPanel(float y, float boxesY)
{
    constexpr float kSwitchY = 40;
    Sprite* sound = panel->place(spriteOrBlank("setting/bg02.png"), {.at = {panel->getWidth() / 2, y}});
    sound->place(Sprite::create("setting/tt.png"), {.at = {12, 292}, .anchor = Anchor::Left});
    addSoundBox(*sound, kMusicBox, {162, boxesY}, setting::kMusic, switchMusic);
    addSoundBox(*sound, kEffectsBox, {338, boxesY}, setting::kEffects);

    sound->place(Sprite::create("setting/skipTitle.png"), {.at = {12, 104}, .anchor = Anchor::Left});
    movieSwitch = sound->place(Button::create(), {.at = {sound->getWidth() / 2, kSwitchY}});
    movieSwitch->onTap({this, &SettingLayer::setShowSkill});
    // The switch was created bare; this gives it the picture of the stored state, and so must
    // follow its creation.
    handleButtonStatus();
    sound->place(Label::create("关", font::trebuchet(26, {20, 20, 20})), {.at = {140, kSwitchY}});
    sound->place(Label::create("开", font::trebuchet(26, {20, 20, 20})), {.at = {360, kSwitchY}});
}

void SettingLayer::buildLogout(Node& parent, Vec2 at)
{
    // The tap merely sends the request. The session ends in parseData, once the answer arrives.
    page::placeButton(parent, {"setting/zx01.png", "setting/zx02.png", "注销账号"}, {.at = at})->onTap([this] {
        GameRequest::getInstance()->logout(this);
    });
}

void SettingLayer::setShowSkill()
{
    // The default of true must match the one in handleButtonStatus: with nothing stored, the
    // switch shows on and the first tap stores off.
    store(setting::kShowSkillMovies, !settings().getBool(setting::kShowSkillMovies, true));
    handleButtonStatus();
}

void SettingLayer::handleButtonStatus()
{
    // Reads the state back from the store, so the look follows what was saved.
    const bool shown = settings().getBool(setting::kShowSkillMovies, true);
    const char* picture = shown ? "setting/on.png" : "setting/off.png";
    movieSwitch->setPictures(picture, picture);
    showSwitchLook(*movieSwitch, picture, shown);
}

void SettingLayer::redeem()
{
    std::string code = giftCodeBox->getText();
    if (code.empty())
        return;
    // Raises plain a to z by the fixed distance between the cases, so 'g' (103) becomes 'G' (71).
    // Digits, spaces and the bytes of other scripts pass unchanged. It works on a copy, so the box
    // keeps what was typed.
    for (char& letter : code)
        if (letter >= 'a' && letter <= 'z')
            letter += 'A' - 'a';
    GameRequest::getInstance()->giftCode(code, this);
}

void SettingLayer::respCallback(const HttpResponse& response)
{
    if (Session::isCurrent(*response.request))
        BaseLayer::respCallback(response);
}

void SettingLayer::storeAnswer(const std::string&, const std::string& tag, const Json& json)
{
    // There is no test for a running popup here, unlike in parseData: the gift is recorded even if
    // the popup has been closed meanwhile.
    if (tag == "giftCode")
        GetHandle::getInstance()->updateGet(json);
}

void SettingLayer::parseData(const std::string&, const std::string& tag, const Json&)
{
    // Signing out takes effect even if the popup has gone by now, whereas a gift is revealed only
    // while it is on stage.
    if (tag == "logout")
        Session::logOut();
    else if (tag == "giftCode" && isRunning())
        rewards::reveal(door::grant().get(), 0, [] { Toast::show("兑换成功"); });
}
