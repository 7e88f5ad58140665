// Hands dealt per second: generated, legal, scored by the engine and written as a batch
// line, on one core; and the same with the drill's heaviest bias.
#include <benchmark/benchmark.h>

#include "generator/generator.h"

namespace {

void BM_GenerateAndScore(benchmark::State& state) {
  generator::Generator gen(1);
  for (auto _ : state) {
    generator::Dealt d = gen.Next();
    benchmark::DoNotOptimize(d);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateAndScore);

// Every rare shape raised fourfold, as the drill asks for while fu are being learnt.
void BM_GenerateBiased(benchmark::State& state) {
  generator::Generator gen(1);
  generator::Bias bias;
  bias.kans = bias.honourTriplets = bias.sevenPairs = bias.edgeClosedPairWaits = 4;
  bias.limitHands = bias.openHands = 4;
  for (auto _ : state) {
    generator::Dealt d = gen.Next(bias);
    benchmark::DoNotOptimize(d);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateBiased);

}  // namespace
