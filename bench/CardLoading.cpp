/*
 * Times the parsing of a large card collection alone and again with storing, so that the target
 * can bound what storing adds. Both benchmarks build the same text before their timed loop, which
 * keeps its cost out of the figures.
 */
#include "Classes/data/DataCenter.h"
#include "bench/Target.h"
#include "engine/base/Strings.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

constexpr int kCards = 2000;

/// A collection of player cards with every key that the server sends.
std::string collectionText()
{
    // The pieces join into one literal, so each must end in a space or two keys would merge.
    const auto numbers =
        split("id card_id userid card_pos card_level card_total_exp card_total_coin jacket_id pants_id "
              "shoes_id card_quality init_skill base_attack base_append star exp_exchange attack_ratio "
              "append_ratio best_jacket j_isbest best_pants p_isbest type t_atk b_atk j_atk x_atk l_atk "
              "z_atk t_def b_def p_def x_def l_def z_def v_rate v_atk v_def card_ico",
              ' ');
    std::string text = "[";
    // Each number is the card's own, sent as quoted text: card 7 has "id":"7". The ids are thus
    // distinct, and all 2,000 cards should be stored.
    for (int card = 1; card <= kCards; ++card) {
        text += R"({"card_name":"岩峰立远","card_desc":"擅长中距离跳投的得分后卫","best_pos":"后卫",)"
                R"("best_jacket_name":"澄南","best_pants_name":"澄南")";
        for (const std::string& key : numbers)
            text += format(R"(,"%s":"%d")", key.c_str(), card);
        text += card < kCards ? "}," : "}]";
    }
    return text;
}

void parseCards(benchmark::State& state)
{
    const std::string text = collectionText();
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::parse(text));
}

void parseAndStoreCards(benchmark::State& state)
{
    const std::string text = collectionText();
    // One store serves all passes: the first fills it, and later ones update cards it already
    // holds.
    DataCenter store;
    for (auto _ : state)
        store.updateRoleCards(Json::parse(text));
    if (store.roleCards.size() != kCards)
        state.SkipWithError("the cards were not stored");
}

BENCHMARK(parseCards)->Unit(benchmark::kMillisecond);
BENCHMARK(parseAndStoreCards)->Unit(benchmark::kMillisecond);

// Parsing is in both figures, so a bound of 2 lets storing cost about as much as parsing.
const bench::Target target({.description = "parsing and storing 2,000 cards, against parsing alone",
                            .benchmark = "parseAndStoreCards",
                            .baseline = "parseCards",
                            .atMost = 2});

} // namespace
