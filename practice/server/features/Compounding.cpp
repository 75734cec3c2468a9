// Turning blue clothes into purple ones, and trading purple fragments for what that takes.
// "/comp" and "/frag" work with specific formulas; "/props" serves the first compounding screen's team formulas.
#include "practice/server/features/Feature.h"

namespace practice {
namespace {

// Handles two upgrade screens and the shop that supplies them. Each compound starts from a
// FormulaKind, whose target and team lead through productOf to one purple card, and ingredientsOf
// lists what the player has and needs for it. The preview routes and useIngredients both price the
// shortfall from that same list, so the price shown and the price charged agree. The shop routes
// turn purple fragments into card fragments or formulas, which compound later uses up.
constexpr int kCompoundLevel = 50;
// Holding none of them makes the diamond price 10 * 10 = 100 for this ingredient alone.
constexpr int kCardFragmentsNeeded = 10;
constexpr int kCardFragmentPrice = 10;

// In purple fragments.
constexpr int kCardFragmentCost = 3;
// With the card fragments bought here too, one specific compound takes 45 + 10 * 3 = 75 purple
// fragments, besides the materials.
constexpr int kSpecificFormulaCost = 45;
constexpr int kTeamFormulaCost = 15;

// A formula stores no card id. Its product is found as the purple clothes of its type and team.
const CardKind& productOf(const FormulaKind& formula)
{
    return catalogue().clothes(formula.makes, formula.team, kPurple);
}

// Scans the formulas and returns the first match, or nullptr when the team has none of that sort.
// The loop binds by reference, so the address returned is that of the catalogue's entry and not of
// a loop copy.
const FormulaKind* findFormula(ItemType makes, int team, bool specific)
{
    for (const auto& [id, formula] : catalogue().formulas)
        if (formula.makes == makes && formula.team == team && formula.specific == specific)
            return &formula;
    return nullptr;
}

// For callers that cannot go on without a formula: a missing one becomes a refusal, where
// offerRecord accepts nullptr.
const FormulaKind& teamFormula(ItemType makes, int team)
{
    const FormulaKind* formula = findFormula(makes, team, false);
    require(formula != nullptr, "这支球队还没有配方");
    return *formula;
}

// The formula's sort must fit the route. Otherwise a team formula could be sent to the specific
// route and skip the card fragments, since ingredientsOf looks only at the formula. A wrong sort
// is answered like an unknown id.
const FormulaKind& chosenFormula(Call& call, bool specific)
{
    const FormulaKind& formula = lookUp(catalogue().formulas, call.form.number("fid"), "没有这个配方");
    require(formula.specific == specific, "没有这个配方");
    return formula;
}

// One thing that a compound uses up, and that diamonds can stand in for.
struct Ingredient {
    // Refers to the player's own count, so useIngredients takes things away by writing here. The
    // list must not outlive the player.
    int& owned;
    int needed;
    // Diamonds for each missing piece.
    int price;
};

// The counts are indexed rather than read with countIn because each Ingredient needs a reference
// to write through, which is also why the player is not const. Every material in the catalogue is
// needed for every formula; only specific ones add the product's card fragments.
std::vector<Ingredient> ingredientsOf(Player& player, const FormulaKind& formula)
{
    std::vector<Ingredient> ingredients;
    for (const auto& [id, material] : catalogue().materials)
        ingredients.push_back({player.materials[id], material.needed, material.price});
    if (formula.specific)
        ingredients.push_back({player.cardFragments[productOf(formula).id], kCardFragmentsNeeded, kCardFragmentPrice});
    return ingredients;
}

int priceOfMissing(const std::vector<Ingredient>& ingredients)
{
    int diamonds = 0;
    // The shortfall is cut off at zero for each ingredient, so a surplus of one never pays for
    // another. With 7 of 10 card fragments at 10 diamonds, 3 * 10 = 30 is added; with 12 of 10,
    // nothing.
    for (const Ingredient& ingredient : ingredients)
        diamonds += std::max(0, ingredient.needed - ingredient.owned) * ingredient.price;
    return diamonds;
}

// The part of the answer that both screens share. Nothing is spent here; need_stone is what
// useIngredients would charge at this moment.
Json requirements(Player& player, const FormulaKind& formula)
{
    Json data{{"need_stone", priceOfMissing(ingredientsOf(player, formula))}};
    data["formula"] = formulaRecord(formula, countIn(player.formulas, formula.id));
    for (const auto& [id, material] : catalogue().materials)
        data["props"].push_back(materialRecord(material, countIn(player.materials, id)));
    return data;
}

Json specificRequirements(Call& call)
{
    const FormulaKind& formula = chosenFormula(call, true);
    const CardKind& product = productOf(formula);
    // The price from requirements already includes missing card fragments, so the block added
    // below only shows them.
    Json data = requirements(call.player(), formula);
    data["frag"] = {{"id", product.id},
                    {"name", product.name},
                    {"pic", product.picture},
                    {"num", countIn(call.player().cardFragments, product.id)},
                    {"need_num", kCardFragmentsNeeded},
                    {"price", kCardFragmentPrice}};
    return data;
}

// Opened from a card, the screen names no formula and is told which one fits.
Json teamRequirements(Call& call)
{
    if (call.form.has("fid"))
        return requirements(call.player(), chosenFormula(call, false));
    // Here 1 means a shirt and 2 shorts. The card must be the player's own and of that type, and
    // its team then decides the formula.
    const ItemType type = call.form.number("type", 1, 2) == 1 ? ItemType::Shirt : ItemType::Shorts;
    const Card& card = call.player().ownCard(call.form.number("id"), type);
    return requirements(call.player(), teamFormula(type, kindOf(card).team));
}

// Takes one formula, then the ingredients, with diamonds filling the gaps. The price has to be
// worked out before the counts are lowered, or the shortfall would be measured on what is left.
void useIngredients(Call& call, const FormulaKind& formula)
{
    require(countIn(call.player().formulas, formula.id) > 0, "配方不足");
    call.spend({{ItemType::Formula, formula.id, 1}});

    const auto ingredients = ingredientsOf(call.player(), formula);
    const int price = priceOfMissing(ingredients);
    // Diamonds are used only if the client sent buy as 1. With nothing missing either value passes
    // and the price is 0.
    require(call.form.number("buy", 0, 1) == 1 || price == 0, "材料不足");
    call.spend(ItemType::Diamonds, price);
    // Whatever was short has been paid for, so the count stops at zero: 7 owned of 10 needed
    // leaves 0, and 12 leaves 2.
    for (const Ingredient& ingredient : ingredients)
        ingredient.owned = std::max(0, ingredient.owned - ingredient.needed);
}

// The purple card keeps the blue one's experience, stars and wearer.
template <bool kSpecific>
Json compound(Call& call)
{
    Player& player = call.player();
    const FormulaKind& formula = chosenFormula(call, kSpecific);
    // A copy, because its fields are still read after addCard has changed the player's cards and
    // its id is needed up to the removal.
    const Card blue = player.ownCard(call.form.number("eid"), formula.makes);
    // Comparing with the blue clothes of the formula's type and team checks quality and team in
    // one step.
    require(blue.kind == catalogue().clothes(formula.makes, formula.team, kBlue).id, "配方和装备不匹配");
    require(levelOf(blue) >= kCompoundLevel, concat("装备需要达到", kCompoundLevel, "级"));
    useIngredients(call, formula);

    Card& purple = player.addCard(productOf(formula).id);
    purple.exp = blue.exp;
    purple.star = blue.star;
    // The wearer is found through the blue card's id, and is given the purple one before the blue
    // one goes, so that no outfit names a removed card.
    if (Card* wearer = player.wearerOf(blue.id))
        wearer->worn(formula.makes) = purple.id;
    player.removeCard(blue.id);
    return call.changes();
}

// The bounds are enum values, so this relies on PlayerCard, Shirt and Shorts being numbered
// together in ItemType.
ItemType offeredType(Call& call)
{
    return ItemType{
        call.form.number("type", static_cast<int>(ItemType::PlayerCard), static_cast<int>(ItemType::Shorts))};
}

// The default stands for player cards, the one other type that offeredType is meant to let
// through.
ItemType purpleFragmentOf(ItemType card)
{
    switch (card) {
    case ItemType::Shirt: return ItemType::PurpleShirtFragment;
    case ItemType::Shorts: return ItemType::PurpleShortsFragment;
    default: return ItemType::PurplePlayerFragment;
    }
}

// An offer bears the id of its purple card. Players have no formula.
Json offerRecord(const Player& player, const CardKind& card)
{
    // A card without a specific formula is normal here, so nullptr becomes fid 0 and a count of 0
    // instead of a refusal.
    const FormulaKind* formula = findFormula(card.type, card.team, true);
    return {
        {"id", card.id},
        {"card_ico", card.picture},
        {"f_name", card.name},
        {"need_normal", kCardFragmentCost},
        {"my_normal", countIn(player.fragments, static_cast<int>(purpleFragmentOf(card.type)))},
        {"need_frag", kCardFragmentsNeeded},
        {"my_frag", countIn(player.cardFragments, card.id)},
        {"fid", formula ? formula->id : 0},
        {"need_normal2", kSpecificFormulaCost},
        {"my_formula", formula ? countIn(player.formulas, formula->id) : 0},
    };
}

// Offers are grouped by the division of the card's team.
Json offers(Call& call)
{
    Json groups;
    for (const CardKind* card : catalogue().playing(offeredType(call), kPurple))
        groups[catalogue().teams.at(card->team).division].push_back(offerRecord(call.player(), *card));
    return groups;
}

// The id alone is not enough: type, quality and use must also fit, so only cards that the offers
// list could show are sold. The card's type then decides which fragments pay.
const CardKind& chosenOffer(Call& call)
{
    const CardKind& card = lookUp(catalogue().cards, call.form.number("id"), "没有这个兑换");
    require(card.type == offeredType(call) && card.quality == kPurple && card.use == CardUse::Play, "没有这个兑换");
    return card;
}

// Call this after spending and granting, since both the changes and the refreshed offer are read
// from the player's present state.
Json offerTaken(Call& call, const CardKind& card)
{
    Json data = call.changes();
    data["frag"] = offerRecord(call.player(), card);
    return data;
}

Json buyCardFragment(Call& call)
{
    const CardKind& card = chosenOffer(call);
    call.spend(purpleFragmentOf(card.type), kCardFragmentCost);
    ++call.player().cardFragments[card.id];
    return offerTaken(call, card);
}

Json buySpecificFormula(Call& call)
{
    const CardKind& card = chosenOffer(call);
    const FormulaKind& formula = chosenFormula(call, true);
    // The card and the formula arrive as separate ids. Without this check, fragments of one type
    // could buy a formula for another.
    require(productOf(formula).id == card.id, "配方和装备不匹配");
    call.spend(purpleFragmentOf(card.type), kSpecificFormulaCost);
    call.grant({{ItemType::Formula, formula.id, 1}});
    return offerTaken(call, card);
}

Json buyTeamFormula(Call& call)
{
    // Unlike in the other shop routes, type names the fragment that pays, not the card. Player
    // fragments are left out, as team formulas make only clothes.
    const ItemType fragment{call.form.number("type", static_cast<int>(ItemType::PurpleShirtFragment),
                                             static_cast<int>(ItemType::PurpleShortsFragment))};
    const ItemType makes = fragment == ItemType::PurpleShirtFragment ? ItemType::Shirt : ItemType::Shorts;
    const FormulaKind& formula = teamFormula(makes, call.form.number("team_id"));
    call.spend(fragment, kTeamFormulaCost);
    call.grant({{ItemType::Formula, formula.id, 1}});
    return call.changes();
}

} // namespace

void addCompounding(Routes& routes)
{
    routes.add("/comp/formula", specificRequirements);
    routes.add("/comp/compPurple", compound<true>);
    routes.add("/frag/excUi", offers);
    routes.add("/frag/excFrag", buyCardFragment);
    routes.add("/frag/excFormula", buySpecificFormula);
    routes.add("/props/index", teamRequirements);
    routes.add("/props/blueToPurple", compound<false>);
    routes.add("/props/excFormula", buyTeamFormula);
}

} // namespace practice
