/*
 * Turns stored experience, stars and training into levels, prices and match strength. Nothing
 * computed here is stored: a card's level is worked out from its experience on each call, and
 * strengthOf builds on that level, the worn cards, the shoes and the owner's tactics. Attack and
 * defence go through the same rate function, each with its own Side. All the arithmetic is in
 * integers, multiplying before dividing, so fractions are dropped late.
 */
#include "practice/server/model/Growth.h"

#include <array>

namespace practice {
namespace {

// Indexed by quality minus one, so qualities run from 1 to 4 and at() throws on others.
constexpr std::array kCapByQuality{40, 50, 60, 60};
constexpr std::array kExpPercentByQuality{100, 150, 200, 300};
constexpr std::array kPercentByStar{100, 115, 133, 153};
constexpr int kLevelsPerStar = 5;
constexpr int kRatingPerRoleLevel = 3;

const Card* findCard(const Player& owner, int id)
{
    const auto found = owner.cards.find(id);
    return found == owner.cards.end() ? nullptr : &found->second;
}

// Matching is by team, not by best player; a null card, meaning nothing worn, suits nobody.
bool suits(const Card* clothes, const CardKind& wearer)
{
    return clothes && kindOf(*clothes).team == wearer.team;
}

int shoePercent(const Card& card, ShoeEffect effect)
{
    if (card.shoes == 0)
        return 0;
    const ShoeKind& shoes = catalogue().shoes.at(card.shoes);
    return shoes.effect == effect ? shoes.percent : 0;
}

// What attack and defence each draw on.
struct Side {
    int ratio;
    const Card* clothes;
    ShoeEffect shoes;
    TacticEffect tactic;
};

Rating rate(const Player& owner, const Card& card, const Side& side)
{
    // A card at level 1 without stars has a factor of 100, so its base equals its ratio.
    Rating rating{.base = side.ratio * playerFactor(levelOf(card), card.star) / 100};
    if (side.clothes) {
        const CardKind& worn = kindOf(*side.clothes);
        const CardKind& wearer = kindOf(card);
        // The clothes' best player gains 10 percent of his base, a team mate 5 and anyone else
        // nothing.
        const int fit = worn.bestPlayer == wearer.name ? 10 : suits(side.clothes, wearer) ? 5 : 0;
        rating.clothes =
            clothesValue(levelOf(*side.clothes), worn.quality, side.clothes->star) + rating.base * fit / 100;
    }
    rating.shoes = rating.base * (shoePercent(card, side.shoes) + shoePercent(card, ShoeEffect::AllRound)) / 100;
    // Players on the bench keep 0 for level and tactics.
    if (card.position != 0) {
        rating.level = kRatingPerRoleLevel * owner.level();
        rating.tactics = rating.base * tacticPercent(owner, side.tactic) / 100;
    }
    return rating;
}

} // namespace

int expForCardLevel(int level, int quality)
{
    // Level 1 needs 0. At quality 1, level 2 needs 1 * 10 * 100 / 10 = 100 and level 3 needs 220;
    // quality 4 takes three times as much.
    return (level - 1) * (level + 8) * kExpPercentByQuality.at(quality - 1) / 10;
}

int levelCap(const Card& card)
{
    return kCapByQuality.at(kindOf(card).quality - 1) + kLevelsPerStar * card.star;
}

// Experience above the cap is not lost: it counts as soon as another star raises the cap. Cards
// that are not for play stay at level 1 whatever they hold.
int levelOf(const Card& card)
{
    const CardKind& kind = kindOf(card);
    const int cap = kind.use == CardUse::Play ? levelCap(card) : 1;
    int level = 1;
    while (level < cap && card.exp >= expForCardLevel(level + 1, kind.quality))
        ++level;
    return level;
}

int expPassedOn(const CardKind& kind)
{
    return kind.use == CardUse::Play ? 80 : 100;
}

int salePrice(const Card& card)
{
    const CardKind& kind = kindOf(card);
    // Only experience gained beyond the kind's starting amount is paid for, at half its value.
    return kind.price * (1 + card.star) + (card.exp - kind.startExp) / 2;
}

int playerFactor(int level, int star)
{
    // Level 10 with one star gives 190 * 115 / 100 = 218.
    return (90 + 10 * level) * kPercentByStar.at(star) / 100;
}

int clothesValue(int level, int quality, int star)
{
    return (quality + 1) * (level + 9) * kPercentByStar.at(star) / 100;
}

int clothesSkillBonus(const CardKind& kind)
{
    return kind.use == CardUse::Play && kind.quality > kBlue ? 2 * (kind.quality - kBlue) : 0;
}

int skillChance(int level, int skillQuality)
{
    return 15 + 5 * skillQuality + level / 5;
}

int skillBonus(int level, int skillQuality, SkillType type)
{
    // Level 30 with skill quality 1 gives 10 + 5 + 10 = 25, or 16 for a skill that raises both.
    const int bonus = 10 + 5 * skillQuality + level / 3;
    return type == SkillType::Both ? bonus * 2 / 3 : bonus;
}

int trainedRatio(int training)
{
    // Only full steps count: 2500 points of training add 4, and the last 500 wait for the next
    // step.
    return 2 * (training / kTrainingPerLevel);
}

int attackRatio(const Card& card)
{
    return kindOf(card).attackRatio + trainedRatio(card.attackTraining);
}

int defenceRatio(const Card& card)
{
    return kindOf(card).defenceRatio + trainedRatio(card.defenceTraining);
}

int tacticPercent(const Player& player, TacticEffect effect)
{
    // Each tactic level is worth one percent, and tactics with the same effect add up.
    int percent = 0;
    for (const auto& [id, level] : player.tacticLevels)
        if (catalogue().tactics.at(id).effect == effect)
            percent += level;
    return percent;
}

Strength strengthOf(const Player& owner, const Card& card)
{
    const CardKind& kind = kindOf(card);
    if (kind.type != ItemType::PlayerCard || kind.use != CardUse::Play)
        return {};

    // Card ids start at 1, so an empty slot's 0 finds no card and gives null.
    const Card* shirt = findCard(owner, card.shirt);
    const Card* shorts = findCard(owner, card.shorts);
    const int fromShirt = shirt ? clothesSkillBonus(kindOf(*shirt)) : 0;
    const int fromShorts = shorts ? clothesSkillBonus(kindOf(*shorts)) : 0;
    const int level = levelOf(card);
    const int skillQuality = kind.quality - 1;
    // The shirt adds to the attack half only and the shorts to the defence half, while both add to
    // the chance.
    const int bonus = skillBonus(level, skillQuality, kind.skillType) + shoePercent(card, ShoeEffect::SkillBonus);
    return {
        .attack = rate(owner, card, {attackRatio(card), shirt, ShoeEffect::Attack, TacticEffect::OwnAttack}),
        .defence = rate(owner, card, {defenceRatio(card), shorts, ShoeEffect::Defence, TacticEffect::OwnDefence}),
        .skillChance =
            skillChance(level, skillQuality) + fromShirt + fromShorts + shoePercent(card, ShoeEffect::SkillChance),
        .skillAttack = kind.skillType == SkillType::Defence ? 0 : bonus + fromShirt,
        .skillDefence = kind.skillType == SkillType::Attack ? 0 : bonus + fromShorts,
        .wearsBestShirt = suits(shirt, kind),
        .wearsBestShorts = suits(shorts, kind),
    };
}

} // namespace practice
