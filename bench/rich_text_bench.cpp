// Costs of reading text markup as it grows: every kind of input should cost the same per tag
// (or per character) at any length, so items per second stays flat from 1k to 100k.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/text/rich_text_markup.h"

namespace {

using namespace engine;

std::string Repeat(std::string_view piece, int64_t times) {
  std::string out;
  out.reserve(piece.size() * static_cast<size_t>(times));
  for (int64_t i = 0; i < times; ++i) out += piece;
  return out;
}

void ParseEach(benchmark::State& state, const std::string& markup) {
  const TextStyle base;
  for (auto _ : state) benchmark::DoNotOptimize(RichTextMarkup::Parse(markup, base));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Tags opened and never closed, each with a letter after it.
void BM_RichTextOpenTags(benchmark::State& state) { ParseEach(state, Repeat("<b>x", state.range(0))); }
BENCHMARK(BM_RichTextOpenTags)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Tags of every kind nested, then closed from the outside in.
void BM_RichTextNestedThenClosed(benchmark::State& state) {
  const int64_t n = state.range(0) / 2;
  ParseEach(state, Repeat("<size=90%><color=red>a<wiggle amp=2>b", n / 3) + Repeat("</size></color></wiggle>", n / 3));
}
BENCHMARK(BM_RichTextNestedThenClosed)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Angle brackets that never close: plain text.
void BM_RichTextUnclosedBrackets(benchmark::State& state) { ParseEach(state, Repeat("<", state.range(0))); }
BENCHMARK(BM_RichTextUnclosedBrackets)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
