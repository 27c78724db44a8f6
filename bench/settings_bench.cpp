// A settings file of 1 MB (a thousand sections of keys, comments and stray lines, the game's
// own keys last): loading it as the game does at start-up, and one save of the best score,
// which reads the file again, merges and writes it through a temporary file.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "shell/settings_file.h"
#include "tandrel/posix/file_settings_store.h"
#include "tandrel/runtime/ini_document.h"
#include "tandrel/runtime/world.h"

namespace tandrel {
namespace {

namespace fs = std::filesystem;

std::string megabyteFile() {
    std::string text;
    for (int s = 0; text.size() < (1u << 20) - 200; ++s) {
        text += "; section " + std::to_string(s) + "\n[section" + std::to_string(s) + "]\n";
        for (int k = 0; k < 40; ++k)
            text += "key" + std::to_string(k) + " = value " + std::to_string(s * 40 + k) + "\n";
        text += "a stray line\n";
    }
    return text + "[settings]\ngame_music_on=0\ngame_touchfeed=kQ==\n[game]\nfirstrun=0\n";
}

static void BM_IniParseMegabyte(benchmark::State& state) {
    const std::string text = megabyteFile();
    for (auto _ : state) {
        IniDocument doc = IniDocument::parse(text);
        benchmark::DoNotOptimize(doc.find("settings", "game_music_on"));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_IniParseMegabyte)->Unit(benchmark::kMillisecond);

static void BM_IniSetAndSerializeMegabyte(benchmark::State& state) {
    IniDocument doc = IniDocument::parse(megabyteFile());
    int n = 0;
    for (auto _ : state) {
        doc.set("settings", "game_touchfeed", std::to_string(++n));
        benchmark::DoNotOptimize(doc.serialize());
    }
}
BENCHMARK(BM_IniSetAndSerializeMegabyte)->Unit(benchmark::kMillisecond);

class MegabyteFolder {
  public:
    MegabyteFolder()
        : dir_(fs::temp_directory_path() / ("tandrel_bench_" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
        std::ofstream(dir_ / kSettingsFileName, std::ios::binary) << megabyteFile();
    }
    ~MegabyteFolder() { fs::remove_all(dir_); }
    const fs::path& dir() const { return dir_; }

  private:
    fs::path dir_;
};

// loadini on a HeadlessPlatform whose settings store is the file store.
struct FileWorld {
    explicit FileWorld(const fs::path& dir) : store(dir) {
        Services s;
        s.settings = &store;
        world = std::make_unique<World>(s);
    }
    FileSettingsStore store;
    std::unique_ptr<World> world;
};

static void BM_LoadMegabyteSettingsFile(benchmark::State& state) {
    MegabyteFolder folder;
    FileWorld w(folder.dir());
    for (auto _ : state) loadini(*w.world);
}
BENCHMARK(BM_LoadMegabyteSettingsFile)->Unit(benchmark::kMillisecond);

static void BM_SaveBestScoreToMegabyteSettingsFile(benchmark::State& state) {
    MegabyteFolder folder;
    FileWorld w(folder.dir());
    for (auto _ : state) saveini(*w.world, 1);
}
BENCHMARK(BM_SaveBestScoreToMegabyteSettingsFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tandrel
