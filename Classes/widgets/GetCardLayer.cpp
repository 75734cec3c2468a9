/*
 * Reveals an answer's gains one by one, or all at once on a tap. The reveal is a chain: showOne
 * picks the next gain, flyIn sends its picture in, and oneDone brings up the face in its place,
 * calls showOne again and lets settle clear what the landed face covers. looksOf gives both ways
 * of showing their faces and names. Until allShown is set a tap goes to showAll, which throws the
 * running reveal away; after that it closes the layer.
 */
#include "Classes/widgets/GetCardLayer.h"

#include "Classes/cards/ClothesWidget.h"
#include "Classes/cards/ShoesWidget.h"
#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/Fragments.h"
#include "Classes/data/Quality.h"
#include "Classes/widgets/GuideHooks.h"
#include "Classes/widgets/PageFrame.h"
#include "Classes/widgets/RewardTiles.h"
#include "Classes/widgets/Rewards.h"
#include "Classes/widgets/RoleWidget.h"

#include <ranges>

using namespace engine;

namespace {

constexpr char kBackground[] = "mall/getCardBg2.png";

/// How one gain is presented.
struct Looks {
    CardFace* face = nullptr; ///< null for what cannot be shown
    std::string flyingPicture;
    std::string name;
    // Copied from name when the object is made, so code that changes name later has to set this
    // too.
    std::string shortName = name; ///< for showing everything at once
    float startScale = 2.5f;
    float endScale = 1;
    float plateStretch = 1;
};

Looks looksOfItem(GetItem& item)
{
    if (item.type == ItemCode::Shoes) {
        Shoes* shoes = DataCenter::getInstance()->getShoesById(item.id);
        // Shoes that DataCenter does not know give empty looks, which both ways of showing pass
        // over.
        return shoes ? Looks{ShoesWidget::create(shoes), ShoesWidget::pictureOf(*shoes), shoes->name} : Looks{};
    }

    // Starts without a face. Only the branches below add one, so an item of any other type is not
    // shown.
    Looks tile{.flyingPicture = RewardTile::pictureOf(item.type, item.id), .name = item.text, .plateStretch = 1.4f};
    if (const FragmentKind* fragment = findFragment(item.type)) {
        tile.face = FragWidget::create(item.type, item.count);
        // Both names are set together, because shortName already holds a copy of the item's text.
        tile.name = tile.shortName =
            format("%d个%s%s碎片", item.count, quality::colourName(fragment->quality), traitsOf(fragment->card).noun);
    } else if (item.type == ItemCode::Formula || item.type == ItemCode::Props || item.type == ItemCode::Box) {
        constexpr const char* kMaterials[] = {"面料", "纤维", "强化液"};
        tile.face = ItemWidget::create(&item);
        if (item.type == ItemCode::Formula)
            tile.shortName = "配方";
        else if (item.type == ItemCode::Props)
            tile.shortName = findMaterial(item.id) ? kMaterials[item.id - 1] : "";
    }
    return tile;
}

Looks looksOf(BaseModel* gain)
{
    // The gain's class decides the looks; one that is neither a player, clothes nor an item gets
    // none.
    if (auto* role = as<RoleCard>(gain))
        return {RoleWidget::create(role), format("draw/cards/%s.png", role->card_ico.c_str()), role->card_name};
    if (auto* clothes = as<ClothesCard>(gain))
        return {.face = ClothesWidget::create(clothes),
                .flyingPicture = ClothesWidget::teamPicture(*clothes),
                .name = clothes->name,
                .startScale = 1,
                .endScale = 0.4f};
    auto* item = as<GetItem>(gain);
    return item ? looksOfItem(*item) : Looks{};
}

void addNamePlate(Node& face, const std::string& name, float x, float stretch)
{
    // Below the face's lower edge. The name is drawn there even if the plate's picture is missing.
    const Vec2 at{x, -20};
    if (Sprite* plate = face.place(Sprite::create("act_holiday/nameBg.png"), {.at = at}))
        plate->setScaleX(stretch);
    face.place(Label::create(name, font::trebuchet(28)), {.at = at});
}

} // namespace

void GetCardLayer::init(Vector<BaseModel> gains)
{
    // The pictures to keep are collected before any reveal, because checkUnuseRole compares
    // against them.
    loadKeepRoles();
    items = std::move(gains);
    // The layout depends on the number of gains, so items has to be filled first.
    calcPos();
}

void GetCardLayer::onEnter()
{
    Layer::onEnter();
    page::addGround(*this, kBackground, page::kNavyShade, {.at = getCentre(), .order = -1});
    listenToTouches({.ended = [this] { allShown ? close() : showAll(); }, .priority = -1});
    showOne();
}

void GetCardLayer::onExit()
{
    Layer::onExit();
    // Releases what the reveal noted down; pictures of the cards found by loadKeepRoles were not
    // noted and stay loaded.
    for (const std::string& path : loadedPictures)
        textures::evict(path);
    textures::evict(kBackground);
}

/// Rows of two, three, three and two; up to six objects keep to the middle rows.
void GetCardLayer::calcPos()
{
    constexpr Size kSlot{191, 250};
    constexpr float kRaise = 12;
    const Size window = windowSize();
    // The spare room is shared out among the columns and rows. In a window of 640 by 1136 the
    // pitch is about 213 by 284, so the cell {-1, 0.5} lies near 107, 722.
    const Vec2 pitch{kSlot.width + (window.width - 3 * kSlot.width) / 3,
                     kSlot.height + (window.height - 4 * kSlot.height) / 4};
    constexpr Vec2 kGrid[] = {{-0.5f, 1.5f}, {0.5f, 1.5f}, {-1, 0.5f}, {0, 0.5f},      {1, 0.5f},
                              {-1, -0.5f},   {0, -0.5f},   {1, -0.5f}, {-0.5f, -1.5f}, {0.5f, -1.5f}};
    std::ranges::transform(kGrid, slotPositions.begin(), [&](Vec2 cell) {
        return window.centre() + Vec2{cell.x * pitch.x, cell.y * pitch.y + kRaise};
    });

    if (items.size() == 1) {
        slotPositions[0] = window.centre();
    } else if (items.size() == 2) {
        slotPositions[0] = {150, window.height / 2};
        slotPositions[1] = {window.width - 150, window.height / 2};
    } else if (items.size() <= 6) {
        // Drops the two places of the top row, so that counting starts at the first middle row.
        std::shift_left(slotPositions.begin(), slotPositions.end(), 2);
    }
}

float GetCardLayer::faceScale() const
{
    return items.size() == 1 ? 0.9f : items.size() == 2 ? 0.8f : 0.61f;
}

void GetCardLayer::showOne()
{
    // Passes over gains that cannot be shown and stops at the first that takes off; oneDone
    // carries on from there. The index moves on before flyIn, so no gain is tried twice.
    while (revealIndex < std::ssize(items)) {
        const int index = revealIndex++;
        if (flyIn(items[index], index))
            return;
    }
    allShown = true;
}

/// False when the gain cannot be shown.
bool GetCardLayer::flyIn(BaseModel* gain, int index)
{
    const Looks looks = looksOf(gain);
    Sprite* flying = Sprite::create(looks.flyingPicture);
    // Decided before anything is placed, so a refused gain leaves nothing on the stage. Clothes
    // need their picture; for the others a blank sprite stands in below, and the chain goes on.
    if (!looks.face || looks.flyingPicture.empty() || (!flying && as<ClothesCard>(gain)))
        return false;
    // Notes the pictures to release on exit. A player's go through the check for kept cards, and
    // those of reward tiles are not noted.
    if (const auto* role = as<RoleCard>(gain))
        checkUnuseRole(role->card_ico);
    else if (!as<RewardTile>(looks.face))
        loadedPictures.insert(looks.flyingPicture);

    flying = place(flying ? flying : Sprite::create(), {.at = getCentre(), .scale = looks.startScale, .opacity = 50});
    // The tag is the gain's index, from which oneDone finds the slot and settle the faces that it
    // covers.
    Node* face = place(looks.face, {.at = getCentre(), .tag = index});
    // The width is read after the face is placed, since a card face has no size before it enters
    // the stage.
    addNamePlate(*face, looks.name, face->getWidth() / 2, looks.plateStretch);
    // Comes after the name plate, so that the plate and the name are hidden and fade in with the
    // face.
    face->setOpacity(0);
    revealNodes.insert(revealNodes.end(), {flying, face});

    flying->run(sequence(ease(Ease::ExponentialInOut, parallel(scaleTo(0.5f, looks.endScale), fadeIn(0.5f))),
                         call([=, this] { oneDone(flying, face); })));
    return true;
}

void GetCardLayer::oneDone(Node* flying, Node* face)
{
    CommonUtil::playEffect("sound/draw_card.mp3");
    flying->run(sequence(fadeOut(0.2f), removeSelf()));
    // The next reveal starts as soon as this face is visible, while it is still on its way to its
    // slot. Its scale goes from 1 to faceScale, for example 0.61 with three or more gains.
    face->run(sequence(fadeIn(0.2f), call({this, &GetCardLayer::showOne}),
                       ease(Ease::SineOut, parallel(moveTo(0.2f, slotOf(face->getTag())), scaleBy(0.2f, faceScale()))),
                       call([this, face] { settle(*face); })));
}

/// A face that has come to its slot covers the one that an earlier object left there, which goes, and so does every
/// flying picture that has ended: an answer of thousands keeps a slot's worth of faces, not one for each object.
void GetCardLayer::settle(const Node& face)
{
    constexpr auto slots = static_cast<int>(kSlots);
    std::erase_if(revealNodes, [&](const Ref<Node>& node) {
        const int tag = node->getTag();
        // Only lower tags in the same slot count as covered, so a newer face that is already there
        // stays.
        const bool covered = tag >= 0 && tag < face.getTag() && tag % slots == face.getTag() % slots;
        if (covered)
            node->removeFromParent();
        // A flying picture has taken itself off the stage by now, so a missing parent marks it for
        // removal from the list.
        return covered || !node->getParent();
    });
}

void GetCardLayer::showAll()
{
    allShown = true;
    // The list is emptied before the loop, and the nodes are removed from a separate copy.
    for (Node* node : std::exchange(revealNodes, {}))
        node->removeFromParent();
    // Of the objects that share a slot the latest is drawn over the others, so only it is built: the newest object
    // with a face, for each slot.
    std::array<Node*, kSlots> faces{};
    std::vector<std::pair<int, Node*>> shown;
    // Goes from the newest gain back and stops once every slot has a face. A gain without a face
    // does not claim its slot, so an older one can still take it.
    for (int index = static_cast<int>(std::ssize(items)) - 1; index >= 0 && shown.size() < faces.size(); --index) {
        Node*& face = faces[static_cast<std::size_t>(index) % faces.size()];
        if (!face && (face = buildWidget(items[index])))
            shown.emplace_back(index, face);
    }
    // Reversed again, so that older faces are added first and newer ones lie over them.
    for (const auto& [index, face] : std::views::reverse(shown))
        place(face, {.at = slotOf(index), .scale = faceScale()});
}

Node* GetCardLayer::buildWidget(BaseModel* gain)
{
    const Looks looks = looksOf(gain);
    // The face is not on the stage yet and may have no width, so the plate is centred at a fixed
    // 156.
    if (looks.face)
        addNamePlate(*looks.face, looks.shortName, 156, 1);
    return looks.face;
}

void GetCardLayer::close()
{
    // If a level-up is shown, the guide is not started here.
    if (!rewards::showLevelUp())
        guide::startPending();
    removeFromParent();
}

void GetCardLayer::loadKeepRoles()
{
    for (const RoleCard* card : DataCenter::getInstance()->getRoleCards(true))
        keptCardPictures.insert(card->card_ico);
}

void GetCardLayer::checkUnuseRole(const std::string& pictureCode)
{
    // The kept set holds bare picture codes, so the test comes before the code is made into paths.
    if (keptCardPictures.contains(pictureCode))
        return;
    loadedPictures.insert(format("draw/cards/%s.png", pictureCode.c_str()));
    // Each quality from green to orange has an overlay picture of its own, noted along with the
    // plain one.
    for (int overlay = quality::kGreen; overlay <= quality::kOrange; ++overlay)
        loadedPictures.insert(format("draw/cards/%s_%d.png", pictureCode.c_str(), overlay));
}
