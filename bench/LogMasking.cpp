#include "Classes/core/Logging.h"
#include "bench/Target.h"

#include <benchmark/benchmark.h>

namespace {

/// An answer of about `size` characters: a mail whose text is all "=" and quotes, the worst that the mask meets, with
/// a token on either side.
std::string answerOf(int size)
{
    std::string text = R"({"code":0,"data":{"token":"t\"&=1","mail":")";
    for (int at = 0; text.size() < static_cast<std::size_t>(size); ++at)
        text += at % 7 == 6 ? "\\\"" : "=";
    return text + R"(","url":"/x?token=abc&id=1"}})";
}

void maskAnswer(benchmark::State& state)
{
    const std::string text = answerOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(maskSecrets(text));
    if (maskSecrets(text).find("abc") != std::string::npos)
        state.SkipWithError("the token was not masked");
}

BENCHMARK(maskAnswer)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

const bench::Target target({.description = "masking a 100,000-character answer, against one of 1,000",
                            .benchmark = "maskAnswer/100000",
                            .baseline = "maskAnswer/1000",
                            .atMost = 150});

} // namespace
