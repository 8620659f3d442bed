// The cost of one stored change and one load of a small asset (the settings,
// a 3-byte payload), beside their floor: the PBKDF2 derivation every save and
// load pays once (Nettle's, as the game derives keys), and OpenSSL's raw
// derivation that it replaced. Save/0 skips the syncs, Save/1 syncs the file
// and the folder as the game does.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <filesystem>
#include <memory>
#include <random>

#include "foundation/Settings.h"
#include "foundation/StorageSettings.h"
#include "platform/crypto/Encryption.h"
#include "platform/crypto/KeyDerivation.h"
#include "platform/engine/Game.h"

namespace {

using namespace Vessik;

constexpr const char* Password = "bench-password-of-fifty-printable-characters-0123";

struct BenchGame {
  explicit BenchGame(bool durable)
      : folder(std::filesystem::temp_directory_path() / ("vessik-bench-" + std::to_string(std::random_device{}()))) {
    Engine::GameOptions options;
    options.dataFolder = folder;
    options.durableWrites = durable;
    game = std::make_unique<Engine::Game>(options);
    game->Assets().Add<Core::StorageSettings>(Core::StorageSettings::AssetName, {{"password", Password}, {"fcTag", 42}});
    settings = &game->Assets().Add<Core::Settings>("Settings");
  }
  ~BenchGame() {
    game.reset();
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder;
  std::unique_ptr<Engine::Game> game;
  Core::Settings* settings = nullptr;
};

void BM_SaveSmallAsset(benchmark::State& state) {
  BenchGame bench(state.range(0) != 0);
  for (auto _ : state) bench.settings->ToggleSound();
}
BENCHMARK(BM_SaveSmallAsset)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LoadSmallAsset(benchmark::State& state) {
  BenchGame bench(false);
  bench.settings->ToggleSound();
  for (auto _ : state) bench.settings->OnEnabled();  // the enable step: paths, read, decrypt, reader
}
BENCHMARK(BM_LoadSmallAsset)->Unit(benchmark::kMicrosecond);

void BM_KeyDerivationFloor(benchmark::State& state) {
  const unsigned char salt[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  for (auto _ : state) {
    benchmark::DoNotOptimize(Engine::KeyDerivation::Pbkdf2HmacSha1(Password, salt, Engine::Encryption::KeyIterations, 32));
  }
}
BENCHMARK(BM_KeyDerivationFloor)->Unit(benchmark::kMicrosecond);

void BM_RawOpenSslPbkdf2HmacSha1(benchmark::State& state) {
  unsigned char salt[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  unsigned char key[32];
  for (auto _ : state) {
    PKCS5_PBKDF2_HMAC(Password, 50, salt, sizeof salt, Engine::Encryption::KeyIterations, EVP_sha1(), sizeof key, key);
    benchmark::DoNotOptimize(key);
  }
}
BENCHMARK(BM_RawOpenSslPbkdf2HmacSha1)->Unit(benchmark::kMicrosecond);

}  // namespace
