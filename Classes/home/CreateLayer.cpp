#include "Classes/home/CreateLayer.h"

#include "Classes/core/Core.h"
#include "Classes/core/ExitPrompt.h"
#include "Classes/core/Session.h"
#include "Classes/data/DataCenter.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

namespace {

constexpr float kFieldY = 191;

std::vector<std::string> textsOf(const Json& array)
{
    std::vector<std::string> texts;
    for (const Json& element : array.items())
        texts.push_back(element.text());
    return texts;
}

const std::string& anyOf(const std::vector<std::string>& texts)
{
    return texts[random::below(static_cast<int>(texts.size()))];
}

} // namespace

void CreateLayer::getNames()
{
    GameRequest::getInstance()->sendToServer("/login/randNickname", "nameList", door::Holdings::Unchanged, this);
}

void CreateLayer::onEnter()
{
    BaseLayer::onEnter();
    OSNative::umengEvent("enterCreate");
    page::addGround(*this, "start/bg.jpg", page::kNavyShade, {.at = getCentre()});
    place(ImageView::create("create/inputBg.png"), {.at = {268, kFieldY}});
    nameBox = place(EditBox::create({300, 60}), {.at = {318, kFieldY}});

    Button* randomButton =
        page::placeButton(*this, {"create/btn_rand.png", "create/btn_rand_f.png", "随机"}, {.at = {570, kFieldY}});
    randomButton->onTap({this, &CreateLayer::proposeName});
    randomButton->run(repeat(sequence(ease(Ease::BounceInOut, scaleBy(0.4f, 1.1f)),
                                      ease(Ease::ElasticOut, scaleBy(0.1f, 1 / 1.1f)), delay(0.5f)),
                             10));

    page::placeButton(*this, {"create/btn_ok.png", "create/btn_ok_f.png", "创建球队"}, {.at = {320, 80}})
        ->onTap({this, &CreateLayer::createRole});
}

void CreateLayer::onExit()
{
    OSNative::umengEvent("exitCreate");
    BaseLayer::onExit();
}

std::string CreateLayer::randomName()
{
    const DataCenter& store = *DataCenter::getInstance();
    if (store.nameList1.empty() || store.nameList2.empty())
        return {};
    const std::string first = anyOf(store.nameList1);
    return first + anyOf(store.nameList2);
}

void CreateLayer::proposeName()
{
    if (nameBox)
        nameBox->setText(randomName());
}

void CreateLayer::createRole()
{
    trace("touchEvent");
    if (nameBox->getText().empty()) {
        Toast::show("先取个名字吧");
        return;
    }
    GameRequest::getInstance()->sendToServer(
        "/login/createRole", "create", door::Holdings::MayChange, this,
        Form().addTyped("nickname", nameBox->getText()).add("token", DataCenter::getInstance()->token));
    newestStep = door::lastStamped();
}

void CreateLayer::enter()
{
    entering = DataCenter::getInstance()->currentServer;
    if (!entering)
        return;
    Session::chooseServer(entering);
    GameRequest::getInstance()->enterGame(this);
    newestStep = door::lastStamped();
}

bool CreateLayer::answersNow(const HttpRequest& request) const
{
    // A second tap on OK may be answered when the first has already led into the game, and an older tap's answer
    // after a newer one's would act on a name the player has replaced.
    if (!isRunning())
        return false;
    return (request.tag != "create" && request.tag != "enter") || door::current() >= newestStep;
}

bool CreateLayer::takesRefusal(const HttpRequest& request, const Envelope& answer)
{
    if (request.tag == "create" && answer.code() != ResultCode::SessionExpired) {
        // The name may be refused because the account has a role on this server already; entering then gets through
        // with it, where a screen that only asks for another name would hold the player for ever.
        answer.reportFailure();
        enter();
        return true;
    }
    // Entering after a refused name finds no role: the player picks another name here.
    return request.tag == "enter" && answer.code() == ResultCode::NoRole;
}

void CreateLayer::parseData(const std::string&, const std::string& tag, const Json& json)
{
    if (!isRunning())
        return;

    const Json& data = json["data"];
    if (tag == "nameList") {
        DataCenter::getInstance()->nameList1 = textsOf(data["n1"]);
        DataCenter::getInstance()->nameList2 = textsOf(data["n2"]);
        proposeName();
    } else if (tag == "create") {
        OSNative::setGameRoleNameAndGameLevel(nameBox->getText(), "1");
        enter();
    } else if (tag == "enter") {
        Session::enterGame(data, Session::TellHost::No, *entering);
    }
}

void CreateLayer::DialogButtonClicked(int button, int)
{
    if (button == kConfirmButton)
        ExitPrompt::quitGame();
}
