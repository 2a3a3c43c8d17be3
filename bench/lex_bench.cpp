// Lexer benchmark: lex_str on each file named on the command line and on a
// built-in one-line input, against the floor, a deep copy of the vector that
// lex_str returned. Also reports what one call holds and allocates at peak.
//
//   tolvarin_bench [--heap=fresh|warm] [benchmark flags] FILE...
//
// --heap=fresh (the default) keeps the C library's heap settings: a large
// block comes as fresh pages from the kernel on every call and goes back when
// freed. --heap=warm keeps freed memory in the process and hands it out
// again, as in a long-running program that lexes many texts.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "counting_allocator.hpp"
#include "tolvarin/lex.hpp"

namespace {

using tolvarin::Token;

const char* const short_input = "local total = count * 2 + offset -- sum\n";

struct Input {
  std::string label;
  std::string text;
};

void set_rates(benchmark::State& state, const Input& input, std::size_t tokens) {
  auto iterations = static_cast<std::int64_t>(state.iterations());
  state.SetBytesProcessed(iterations * static_cast<std::int64_t>(input.text.size()));
  state.counters["tokens"] = benchmark::Counter(static_cast<double>(tokens) * static_cast<double>(iterations),
                                                benchmark::Counter::kIsRate);
}

void lex(benchmark::State& state, const Input* input) {
  std::size_t tokens = 0;
  for (auto _ : state) {
    std::vector<Token> result = tolvarin::lex_str(input->text);
    tokens = result.size();
    benchmark::DoNotOptimize(result.data());
  }
  set_rates(state, *input, tokens);
}

void copy_floor(benchmark::State& state, const Input* input) {
  const std::vector<Token> result = tolvarin::lex_str(input->text);
  for (auto _ : state) {
    std::vector<Token> copy = result;
    benchmark::DoNotOptimize(copy.data());
  }
  set_rates(state, *input, result.size());
}

// One call, measured by the counting allocator: the bytes its result holds
// (vector and texts outside the tokens), the peak while it ran, and the
// vector's capacity against its size.
void memory(benchmark::State& state, const Input* input) {
  double held = 0, peak = 0, slack = 0;
  for (auto _ : state) {
    auto before = tolvarin::bench::heap_counts();
    tolvarin::bench::reset_peak();
    std::vector<Token> result = tolvarin::lex_str(input->text);
    auto after = tolvarin::bench::heap_counts();
    held = static_cast<double>(after.live - before.live);
    peak = static_cast<double>(after.peak - before.live);
    slack = result.empty() ? 1.0 : static_cast<double>(result.capacity()) / static_cast<double>(result.size());
  }
  state.counters["held_bytes"] = held;
  state.counters["peak_bytes"] = peak;
  state.counters["peak_per_held"] = held > 0 ? peak / held : 0;
  state.counters["capacity_per_size"] = slack;
  state.counters["sizeof_Token"] = static_cast<double>(sizeof(Token));
}

std::string read_file(const char* path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "cannot read %s\n", path);
    std::exit(2);
  }
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

// Takes --heap=... out of the arguments and sets the heap up as it asks.
// Returns false for an unknown regime.
bool set_heap_regime(int& argc, char** argv) {
  constexpr std::string_view flag = "--heap=";
  int kept = 1;
  bool ok = true;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (!arg.starts_with(flag)) {
      argv[kept++] = argv[i];
      continue;
    }
    std::string_view regime = arg.substr(flag.size());
    if (regime == "warm") {
      // Every block from the heap proper, and nothing given back.
      ok = ok && mallopt(M_MMAP_MAX, 0) == 1 && mallopt(M_TRIM_THRESHOLD, INT_MAX) == 1;
    } else if (regime != "fresh") {
      ok = false;
    }
  }
  argc = kept;
  return ok;
}

int main(int argc, char** argv) {
  if (!set_heap_regime(argc, argv)) {
    std::fprintf(stderr, "--heap takes fresh or warm\n");
    return 2;
  }
  benchmark::Initialize(&argc, argv);
  // What Initialize left are the files to lex.
  std::vector<std::unique_ptr<Input>> inputs;
  inputs.push_back(std::make_unique<Input>(Input{"short", short_input}));
  for (int i = 1; i < argc; ++i) {
    std::string path = argv[i];
    inputs.push_back(std::make_unique<Input>(Input{path.substr(path.find_last_of('/') + 1), read_file(argv[i])}));
  }
  for (const auto& input : inputs) {
    benchmark::RegisterBenchmark(("lex_str/" + input->label).c_str(), lex, input.get())->UseRealTime();
    benchmark::RegisterBenchmark(("copy_floor/" + input->label).c_str(), copy_floor, input.get())->UseRealTime();
    benchmark::RegisterBenchmark(("memory/" + input->label).c_str(), memory, input.get())->Iterations(1);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
