/*
 * Lists the bag's formulas, materials and boxes and acts on the one that was tapped.
 * itemTouchEvent hands the record to the strip, whose touchEvent opens the compounding screen for
 * a Formula2 or plays the opening of a box. A box is requested at the end of its animation, and a
 * successful answer goes through respCallback to parseData, which posts formulaChange. The page
 * observes that and builds its list and strip afresh in show.
 */
#include "Classes/compound/ItemListLayer.h"

#include "Classes/compound/CompoundLayer2.h"
#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/GetHandle.h"
#include "Classes/select/SelectItemList.h"
#include "Classes/widgets/Rewards.h"

using namespace engine;

void Pop_ItemListLayer::init()
{
    // Starts without pictures, which setInfo supplies according to the record.
    actionButton = build({"", ""}, {this, &Pop_ItemListLayer::touchEvent});
    setTouchEnabled(true); // keeps taps from the cells scrolled beneath
    nameLabel = addName();
    descriptionLabel =
        place(Label::create("", font::trebuchet(24, kBlack, {380, 80})), {.at = {36, 70}, .anchor = Anchor::TopLeft});
}

void Pop_ItemListLayer::setInfo(BaseModel* record)
{
    const auto showButton = [this](const ButtonPictures& pictures) {
        actionButton->setPictures(pictures.normal, pictures.pressed);
        page::wordsWithoutPicture(*actionButton, pictures);
    };
    // Kept for touchEvent, which decides by the record's type what the button does.
    item = record;
    // Props and Formula leave the button's pictures alone, since itemTouchEvent hides the button
    // for them.
    if (const auto* material = as<Props>(record)) {
        describe(material->name, material->desc);
    } else if (const auto* formula = as<Formula>(record)) {
        describe(formula->name, "蓝色装备升级紫色装备时必需物品");
    } else if (const auto* specific = as<Formula2>(record)) {
        describe(specific->name, "蓝色装备升级成特定紫色装备时必需物品");
        showButton({"package/hc1.png", "package/hc2.png", "去合成"});
    } else if (const auto* box = as<BoxItem>(record)) {
        describe(box->name, box->desc);
        showButton({"package/open1.png", "package/open2.png", "打开"});
    }
}

void Pop_ItemListLayer::describe(std::string name, std::string description)
{
    nameLabel->setText(std::move(name));
    descriptionLabel->setText(std::move(description));
}

void Pop_ItemListLayer::touchEvent()
{
    constexpr int kCompoundingOrder = 3;
    if (const auto* formula = as<Formula2>(item)) {
        CompoundLayer2* screen = CompoundLayer2::create(CompoundMode::Formula);
        // Set before the screen is added, because its onEnter asks for the info of formula.fid.
        screen->setFormula(*formula);
        // Goes on the page's parent: show removes the page's own children and would take the
        // screen with them.
        getParent()->getParent()->addChild(screen, kCompoundingOrder);
    } else if (const auto* box = as<BoxItem>(item)) {
        playOpening(box->id);
    }
}

void Pop_ItemListLayer::playOpening(int boxId)
{
    Sprite* box = runningScene()->place(Sprite::create(), {.at = windowSize().centre(), .scale = 0.01f});
    // Grows from 0.01 to full size in 0.1 seconds, plays the frames, then sends the request and
    // removes itself. The Ref keeps the panel alive until then, even if show has replaced it.
    box->run(sequence(scaleTo(0.1f, 1), AnimateUtil::actionWith("package/box.plist", 1 / 24.f),
                      call([panel = Ref<Pop_ItemListLayer>(this), boxId] { panel->request(boxId); }), removeSelf()));
}

void Pop_ItemListLayer::request(int boxId)
{
    // The animation plays on the scene, and can outlast the page.
    if (isRunning())
        GameRequest::getInstance()->openBox(boxId, this);
}

void Pop_ItemListLayer::respCallback(const HttpResponse& response)
{
    const auto answer = Envelope::read(response);
    if (!answer)
        return;

    if (answer->succeeded())
        parseData(answer->json);
    else if (answer->code() == ResultCode::Unreadable)
        answer->reportFailure();
    else
        Toast::show(answer->messageOrUnknown());
}

void Pop_ItemListLayer::parseData(const Json& json)
{
    // The change to the boxes rebuilds the page, this panel with it, so it is the page that tells whether the bag is
    // still on screen.
    const Ref<Node> page = getParent();
    const Ref<door::Grant> grant = GetHandle::getInstance()->updateGet(json);
    if (page && page->isRunning())
        rewards::revealEvenNothing(grant.get());
    post("formulaChange");
}

void ItemListLayer::onEnter()
{
    Layer::onEnter();
    observe("formulaChange", &ItemListLayer::show);
    show();
}

void ItemListLayer::show()
{
    // Takes the old strip away as well, so panel has to be set anew below.
    removeAllChildren();

    const DataCenter& store = *DataCenter::getInstance();
    SelectSections sections;
    records::append(sections["1配方"], store.getFormulas());
    records::append(sections["2特定配方"], store.getFormulas2());
    records::append(sections["3材料"], store.getProps());
    records::append(sections["4宝箱"], store.getBoxs());
    addList(SelectItemList::create(std::move(sections)));

    panel = Pop_ItemListLayer::create();
    panel->addTo(*this);
}

void ItemListLayer::itemTouchEvent(SelectWidget* cell)
{
    auto* record = cell->getUserObject<BaseModel>();
    panel->setInfo(record);
    // Shown for the two types that touchEvent handles.
    panel->setButton(as<Formula2>(record) || as<BoxItem>(record));
}
