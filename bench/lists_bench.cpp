// The lists: one frame of a listbox and of an extended listbox of 100 and of 100,000 rows,
// scrolled half-way (the cost follows the rows on screen, not the row count), and the wrap of
// a 1 MB and a 4 MB memo (linear in the text's length).

#include <benchmark/benchmark.h>

#include <string>

#include "tandrel/headless/headless_platform.h"
#include "tandrel/kit/kit_pictures.h"
#include "tandrel/kit/ui_listbox.h"
#include "tandrel/kit/ui_listbox_ext.h"

namespace {

using namespace tandrel;

template <class T>
struct ListWorld {
    HeadlessPlatform p;
    T* list = nullptr;
    explicit ListWorld(int rows) {
        addKitPictures(p.world.pictures());
        list = &p.world.create<T>(100, 100);
        list->uiSetWidth = 240;
        list->uiSetHeight = 300;
        list->applySizeRequests();
        for (int i = 0; i < rows; ++i) list->items.push_back("row number " + std::to_string(i));
        list->itemindex = rows / 2 + 3;
        p.frame();
        list->drawy = -list->lineheight * (rows / 2);
        p.frames(2);
    }
};

template <class T>
void BM_ListFrame(benchmark::State& state) {
    ListWorld<T> w(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        w.list->drawy = -w.list->lineheight * static_cast<double>(state.range(0) / 2);
        w.p.frame();
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ListFrame<ui_listbox>)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListFrame<ui_listbox_ext>)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Words of 1 to 9 letters with a line break now and then.
std::string memoText(std::size_t bytes) {
    std::string s;
    s.reserve(bytes + 16);
    for (std::size_t i = 0; s.size() < bytes; ++i) {
        s.append(1 + i % 9, static_cast<char>('a' + i % 26));
        s += i % 37 == 36 ? '\n' : ' ';
    }
    return s;
}

void BM_MemoWrap(benchmark::State& state) {
    ListWorld<ui_listbox> w(0);
    const std::string text = memoText(static_cast<std::size_t>(state.range(0)) << 20);
    for (auto _ : state) {
        w.list->uiMemo = text;
        w.list->wrapMemo();
        benchmark::DoNotOptimize(w.list->items.data());
    }
    state.counters["rows"] = static_cast<double>(w.list->items.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_MemoWrap)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
