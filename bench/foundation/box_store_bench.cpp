#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "foundation/store/box_database.h"
#include "foundation/utils/crypto.h"

namespace corvane::store {
namespace {

// One committed, encrypted set of a small record-sized value: what a
// setting change or a server edit costs on the UI thread.
void BM_BoxSet(benchmark::State& state) {
    QTemporaryDir dir;
    BoxDatabase db(dir.path().toStdString());
    auto box = db.openBox("setting", crypto::randomBytes(32));
    const Value value(Map{{"name", "server-1"}, {"port", 22}, {"tags", List{"a", "b"}}});
    std::int64_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(box->put("k" + std::to_string(i++ % 64), value));
}
BENCHMARK(BM_BoxSet);

void BM_BoxGet(benchmark::State& state) {
    QTemporaryDir dir;
    BoxDatabase db(dir.path().toStdString());
    auto box = db.openBox("setting", crypto::randomBytes(32));
    box->put("timeOut", 5);
    for (auto _ : state)
        benchmark::DoNotOptimize(box->get("timeOut"));
}
BENCHMARK(BM_BoxGet);

} // namespace
} // namespace corvane::store
