// Special training of a player's attack and defence ratios.
#include "practice/server/features/Feature.h"

namespace practice {
namespace {

constexpr int kMaxTraining = 100 * kTrainingPerLevel;
constexpr int kBurstChance = 10;
constexpr int kBurstFactor = 5;

struct Discipline {
    int Card::*training;
    int (*ratio)(const Card&);
    const char* ratioKey;
    const char* levelKey;
};

struct Course {
    Item price;
    int gain;
};

// Both are in the order of the numbers that the client sends, from 1.
constexpr Discipline kDisciplines[] = {
    {&Card::attackTraining, attackRatio, "attack_ratio", "atk_apt"},
    {&Card::defenceTraining, defenceRatio, "append_ratio", "def_apt"},
};
constexpr Course kCourses[] = {{{ItemType::Manual, 0, 1}, 300}, {{ItemType::Diamonds, 0, 50}, 500}};

Card& trainee(Call& call)
{
    Card& card = call.player().ownCard(call.form.number("id"), ItemType::PlayerCard);
    require(kindOf(card).use == CardUse::Play, "这张卡牌不能特训");
    return card;
}

Json progress(const Card& card, const Discipline& discipline)
{
    const int training = card.*discipline.training;
    return {{discipline.ratioKey, discipline.ratio(card)},
            {discipline.levelKey, training / kTrainingPerLevel},
            {"eff", trainedRatio(training)},
            {"rate", 100 * (training % kTrainingPerLevel) / kTrainingPerLevel}};
}

Json trainingData(Call& call)
{
    const Card& card = trainee(call);
    return {{"atk", progress(card, kDisciplines[0])}, {"def", progress(card, kDisciplines[1])}};
}

Json train(Call& call)
{
    Card& card = trainee(call);
    const Discipline& discipline = kDisciplines[call.form.number("type", 1, std::size(kDisciplines)) - 1];
    const Course& course = kCourses[call.form.number("use", 1, std::size(kCourses)) - 1];
    int& training = card.*discipline.training;
    require(training < kMaxTraining, "这项特训已经满级了");
    call.spend({course.price});

    const bool burst = call.dice.chance(kBurstChance);
    training = std::min(kMaxTraining, training + course.gain * (burst ? kBurstFactor : 1));

    // The client tells the two disciplines apart by the level key that is present.
    Json data = call.changes();
    data["is_burst"] = burst;
    data["role_cards"][0].update(progress(card, discipline));
    return data;
}

} // namespace

void addTraining(Routes& routes)
{
    routes.add("/train/trainData", trainingData);
    routes.add("/train/cardTrain", train);
}

} // namespace practice
