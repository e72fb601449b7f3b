// Serving cost of three responses of the real store, each measured beside a plain Brotli decode of
// the same stream; prints the ratio serve/decode of CPU time per response after the usual table
// (CPU time, since other builds may share the cores).
#include <benchmark/benchmark.h>
#include <brotli/decode.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "embedded_asset_store.h"
#include "serve_asset_request.h"

namespace {

constexpr std::string_view kOrigin = "lumbrasa://app";

struct Response {
  std::string label;
  std::string path;  // as requested
  std::string key;   // the key it is served from
};

std::vector<Response> measuredResponses() {
  const auto keys = lumbrasa::embeddedAssetKeys();
  const auto script = std::ranges::find_if(keys, [](std::string_view key) { return key.ends_with(".js"); });
  if (script == keys.end()) throw std::runtime_error("the store holds no script");
  return {
      {"document", "/", "/index.html"},
      {"script", std::string(*script), std::string(*script)},
      {"background", "/images/background.png", "/images/background.png"},
  };
}

void serve(benchmark::State& state, const std::string& url) {
  const lumbrasa::AssetStore& store = lumbrasa::embeddedAssetStore();
  std::size_t bodySize = 0;
  for (auto _ : state) {
    lumbrasa::AssetResponse response = lumbrasa::serveAssetRequest(store, kOrigin, url);
    bodySize = response.body.size();
    benchmark::DoNotOptimize(response.body.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bodySize));
}

// The floor: one-shot decoding into a new buffer of exactly the right size.
void decode(benchmark::State& state, std::span<const std::uint8_t> stream, std::size_t decodedSize) {
  for (auto _ : state) {
    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(decodedSize);
    std::size_t size = decodedSize;
    if (BrotliDecoderDecompress(stream.size(), stream.data(), &size, buffer.get()) !=
        BROTLI_DECODER_RESULT_SUCCESS) {
      state.SkipWithError("the stream does not decode");
    }
    benchmark::DoNotOptimize(buffer.get());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * decodedSize));
}

// Keeps the console table and remembers each benchmark's CPU time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
        nanoseconds_[run.run_name.function_name] =
            run.GetAdjustedCPUTime() * unitInNanoseconds(run.time_unit);
      }
    }
  }

  void printRatio(const std::string& label) const {
    const auto served = nanoseconds_.find("serve/" + label);
    const auto decoded = nanoseconds_.find("decode/" + label);
    if (served == nanoseconds_.end() || decoded == nanoseconds_.end()) return;
    std::printf("serve/decode %-10s %6.2f  (CPU serve %.1f us, decode %.1f us)\n", label.c_str(),
                served->second / decoded->second, served->second / 1000, decoded->second / 1000);
  }

 private:
  static double unitInNanoseconds(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kSecond:
        return 1e9;
      case benchmark::kMillisecond:
        return 1e6;
      case benchmark::kMicrosecond:
        return 1e3;
      case benchmark::kNanosecond:
        return 1;
    }
    return 1;
  }

  std::map<std::string, double> nanoseconds_;
};

// Both benchmarks of a response must handle the same bytes, or the ratio compares different work.
void registerBenchmarks(const Response& response) {
  const lumbrasa::AssetStore& store = lumbrasa::embeddedAssetStore();
  const auto stream = store.findCompressed(response.key);
  if (!stream) throw std::runtime_error("not stored: " + response.key);
  const std::string url = std::string(kOrigin) + response.path;
  const lumbrasa::AssetResponse served = lumbrasa::serveAssetRequest(store, kOrigin, url);
  std::size_t decodedSize = served.body.size();
  std::vector<std::uint8_t> decoded(decodedSize);
  if (served.status != 200 ||
      BrotliDecoderDecompress(stream->size(), stream->data(), &decodedSize, decoded.data()) !=
          BROTLI_DECODER_RESULT_SUCCESS ||
      decoded != served.body) {
    throw std::runtime_error(response.path + " is not served from " + response.key);
  }
  benchmark::RegisterBenchmark(("serve/" + response.label).c_str(), serve, url)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("decode/" + response.label).c_str(), decode, *stream, decodedSize)
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::vector<Response> responses;
  try {
    responses = measuredResponses();
    for (const Response& response : responses) registerBenchmarks(response);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lumbrasa-serving-bench: %s\n", error.what());
    return 1;
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  for (const Response& response : responses) reporter.printRatio(response.label);
  benchmark::Shutdown();
  return 0;
}
