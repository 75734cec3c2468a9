// The arena. Each role climbs a ladder of its own, on which computer teams hold all but the lowest places.
#include "practice/server/features/Calendar.h"
#include "practice/server/features/Feature.h"
#include "practice/server/features/Mail.h"
#include "practice/server/features/Progress.h"
#include "practice/server/features/Stage.h"
#include "practice/server/model/ComputerTeam.h"

namespace practice {
namespace {

// Runs a private ladder for each role, on which the role's own rank is the only thing stored and
// computer teams are worked out from their place whenever they are needed. A request to challenge
// is checked against the places in reach and the fights left, then played, and a win against a
// better place moves the rank. Fights and purchases are counted in the player's today, the rank in
// the lasting counters. Prizes are mailed by a hook on a new day, and a second hook adds the
// remaining fights and purchases to the profile.
constexpr const char* kRank = "arenaRank";
constexpr const char* kFoughtToday = "arenaFought";
constexpr const char* kBoughtToday = "arenaBought";
constexpr int kOpeningLevel = 20;
constexpr int kPlaces = 1000;
// Places 996 to 1000 are vacant: a challenge there is won without a match.
constexpr int kLastTakenPlace = 995;
constexpr int kWeakestLevel = 15;
constexpr int kRankingLength = 20;
constexpr int kFreeFights = 10;
constexpr int kFightsPerPurchase = 10;
constexpr int kPurchasePrice = 50;

// Besides the podium, a role may challenge the places this far from its own.
constexpr int kReach[] = {-200, -100, -50, -20, -10, -2, -1, 1, 2};

// 0 until the role has won a place.
int rankOf(const Player& player)
{
    return countIn(player.counters, kRank);
}

// A role without a rank counts as standing at 1001, just below the ladder, so that every place is
// upwards for it.
int placeOf(const Player& player)
{
    return rankOf(player) == 0 ? kPlaces + 1 : rankOf(player);
}

// With one purchase and 12 fights today this gives 10 + 10 - 12 = 8.
int fightsLeft(const Player& player)
{
    return kFreeFights + kFightsPerPurchase * countIn(player.today, kBoughtToday) - countIn(player.today, kFoughtToday);
}

int purchasesLeft(const Player& player)
{
    return 1 + player.vipLevel - countIn(player.today, kBoughtToday);
}

// A computer team's user id is its place, far below any role's.
Player computerTeamAt(int place)
{
    const Json& cities = table("teams");
    const Json& mascots = table("arena").at("mascots");
    const std::string name = cities.at(place % cities.size()).at("name").get<std::string>() +
                             mascots.at(place % mascots.size()).get<std::string>();
    // Multiplying before dividing keeps the integer division from flattening the slope. At place
    // 995 the fraction cancels out and the level is exactly 15; it rises towards the maximum as
    // the place nears 1.
    Player team = computerTeam(name, Player::kMaxLevel - (Player::kMaxLevel - kWeakestLevel) * place / kLastTakenPlace);
    team.id = place;
    return team;
}

// An unranked role, at 1001, gets 1, 2, 3, 801, 901, 951, 981, 991, 999 and 1000. The set merges
// duplicates that come from clamping or from the podium.
std::set<int> placesInReach(const Player& player)
{
    std::set<int> places{1, 2, 3};
    for (const int distance : kReach)
        places.insert(std::clamp(placeOf(player) + distance, 1, kPlaces));
    // Removes the role's own place and vacant places below it. At 994, for instance, 995 stays and
    // 996 goes, so a vacant place can only ever be a step upwards.
    std::erase_if(places, [&](int place) {
        return place == placeOf(player) || place > std::max(placeOf(player), kLastTakenPlace);
    });
    return places;
}

// The keys that a ladder row and a profile share, and the team's totals under the keys given.
Json ownerRecord(const Player& owner, const char* attackKey, const char* defenceKey)
{
    int attack = 0;
    int defence = 0;
    for (const Card* card : owner.team()) {
        const Strength strength = strengthOf(owner, *card);
        attack += strength.attack.total();
        defence += strength.defence.total();
    }
    Json record{{"userid", owner.id},          {"nickname", owner.nickname}, {"role_level", owner.level()},
                {"vip_level", owner.vipLevel}, {attackKey, attack},          {defenceKey, defence}};
    record.update(faceRecord(owner));
    return record;
}

// The role's own rank is tested first, because a computer team would otherwise be shown at the
// place that the role has won. A vacant place keeps user id 0 and has no name or strength.
Json placeRecord(const Player& player, int place)
{
    Json record{{"userid", 0}, {"vip_level", 0}};
    if (place == rankOf(player))
        record = ownerRecord(player, "base_attack", "base_append");
    else if (place <= kLastTakenPlace)
        record = ownerRecord(computerTeamAt(place), "base_attack", "base_append");
    record["no"] = place;
    return record;
}

Json opponents(Call& call)
{
    Json records;
    for (const int place : placesInReach(call.player()))
        records.push_back(placeRecord(call.player(), place));
    return {{"arena_no", rankOf(call.player())}, {"rank_list", records}};
}

Json ranking(Call& call)
{
    Json records;
    for (int place = 1; place <= kRankingLength; ++place)
        records.push_back(placeRecord(call.player(), place));
    // A role ranked below the top 20 gets its own row at the end. An unranked one has rank 0 and
    // gets none.
    if (rankOf(call.player()) > kRankingLength)
        records.push_back(placeRecord(call.player(), rankOf(call.player())));
    return records;
}

// As the client's page of rules states them.
Items pointsFor(bool upwards, bool won)
{
    return {amount(ItemType::ArenaPoints, upwards ? (won ? 10 : 5) : (won ? 8 : 0))};
}

// The place is checked again here, since the form may hold any number. A fight is counted whether
// it is won or lost. Only an upward win changes the rank: a role at 500 that beats 498 moves to
// 498, while one that beats 501 gets its 8 points and stays.
Json challenge(Call& call)
{
    Player& player = call.player();
    const int place = call.form.number("arena_no");
    require(player.level() >= kOpeningLevel, concat("竞技场", kOpeningLevel, "级开放"));
    require(placesInReach(player).contains(place), "不能挑战这个名次");
    require(fightsLeft(player) > 0, "今日挑战次数已用完", Code::NoArenaFights);
    ++player.today[kFoughtToday];

    // Must be worked out before the rank changes, because placeOf reads the same counter.
    const bool upwards = place < placeOf(player);
    const bool vacant = place > kLastTakenPlace;
    Match match = vacant ? Match{.won = true} : playMatch(player, computerTeamAt(place), call.dice);
    match.replay["reward"] = pack(call.grant(pointsFor(upwards, match.won)));
    if (upwards && match.won)
        player.counters[kRank] = place;
    // A vacant place has no match to replay, so the answer holds just the changes, with the points
    // among them.
    return vacant ? call.changes() : battleAnswer(call, match);
}

Json buyFights(Call& call)
{
    require(purchasesLeft(call.player()) > 0, "今日已无购买次数");
    call.spend(ItemType::Diamonds, kPurchasePrice);
    ++call.player().today[kBoughtToday];
    return call.changes();
}

Json prizeList(Call&)
{
    Json records;
    for (const Json& row : table("arena").at("prizes")) {
        const int from = row.at("from");
        const int to = row.at("to");
        records.push_back({{"arena_no", from == to ? concat(from) : concat(from, "-", to)},
                           {"arena_award", pack(itemsOf(row.at("items")))}});
    }
    return records;
}

// Prizes fall due on certain evenings. A rank moves only while its role plays, so the next visit can work them out.
void mailPrize(Call& call)
{
    const int rank = rankOf(call.player());
    const std::set<int> prizeDays = table("arena").at("prizeWeekdays");
    bool isDue = false;
    for (int day = call.before().day; rank != 0 && !isDue && day < call.player().day; ++day)
        isDue = prizeDays.contains(weekdayOf(day));
    if (!isDue)
        return;
    for (const Json& row : table("arena").at("prizes"))
        if (rank >= row.at("from") && rank <= row.at("to"))
            sendMail(call, concat("你在竞技场排名第", rank, "，这是你的排名奖励。"), row.at("items"));
}

// Card id 0 means that nothing is worn, and then the keys are left out. The prefix keeps shirt and
// shorts apart in one record, as in j_id and p_id.
void addWornClothes(Json& record, const std::string& prefix, const Player& owner, int cardId)
{
    if (cardId == 0)
        return;
    const Card& card = owner.cards.at(cardId);
    const CardKind& kind = kindOf(card);
    // The client compares the id with the player's best clothes, which are a team's.
    record.update({{prefix + "id", kind.team},
                   {prefix + "pic", kind.picture},
                   {prefix + "quality", kind.quality},
                   {prefix + "level", levelOf(card)},
                   {prefix + "star", card.star}});
}

// Accepts the player's own id or a computer team's place, which serves as its user id. The two
// skip calls give a computer team the campaign and challenge progress of its level; without them
// its profile would show the very first task and rival.
Player shownTeam(Call& call)
{
    const int id = call.form.number("userid");
    if (id == call.player().id)
        return call.player();
    require(id >= 1 && id <= kLastTakenPlace, "这个位置还没有球队");
    Player team = computerTeamAt(id);
    skipCampaignToLevel(team);
    skipChallengesToLevel(team);
    return team;
}

Json teamProfile(Call& call)
{
    const Player owner = shownTeam(call);
    const Json plan = campaignPlan(owner);
    Json summary = ownerRecord(owner, "t_atk", "t_def");
    summary.update(
        {{"t_sheet", plan.at("sheet_id")}, {"t_chapter", plan.at("chapter_id")}, {"t_elite", challengeReached(owner)}});

    Json members = Json::array();
    for (const Card* card : owner.team()) {
        Json& member = members.emplace_back(cardRecord(owner, *card));
        addWornClothes(member, "j_", owner, card->shirt);
        addWornClothes(member, "p_", owner, card->shorts);
    }
    return {{"u_info", summary}, {"team", members}};
}

// Ignores the scope, so both numbers go out with partial profiles as well as whole ones.
void describe(Call& call, Json& info, Scope)
{
    info["arena_challenge_times"] = fightsLeft(call.player());
    info["today_buy_arena"] = purchasesLeft(call.player());
}

} // namespace

void addArena(Routes& routes)
{
    routes.add("/arena/index", opponents);
    routes.add("/arena/arenaList", ranking);
    routes.add("/arena/arenaFight", challenge);
    routes.add("/arena/rewardRule", prizeList);
    routes.add("/user/buyArena", buyFights);
    routes.add("/player/playerTeam", teamProfile);
    routes.onNewDay.push_back(mailPrize);
    routes.onProfile.push_back(describe);
}

} // namespace practice
