// What keeping a recovery copy costs on the largest design there can be:
// the check that runs every second (comparing the design with the one kept)
// and a write (generating the design text and replacing the copy on disk,
// flushed, in the per-user data folder where the copies live).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "TestData.h"
#include "app/RecoveryStore.h"
#include "codegen/GenerateCode.h"

namespace {

void CompareLargestDesign(benchmark::State& state) {
    const zrn::Design design = zrn::test::largestDesign();
    const zrn::Design kept = design;
    for (auto _ : state) {
        bool same = design == kept;
        benchmark::DoNotOptimize(same);
    }
}
BENCHMARK(CompareLargestDesign)->Unit(benchmark::kMicrosecond);

void WriteRecoveryCopyOfLargestDesign(benchmark::State& state) {
    const zrn::Design design = zrn::test::largestDesign();
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QDir().mkpath(dataFolder);
    QTemporaryDir folder(QDir(dataFolder).filePath(QStringLiteral("zrn-recovery-bench-XXXXXX")));
    RecoveryStore store(folder.path());
    for (auto _ : state) {
        const auto output = zrn::generateCode(design, "12/15/2026 02:00:00");
        const RecoveryCopy copy{QStringLiteral("largest.zrn"),
                                QStringLiteral("/home/user/largest.bas"),
                                QStringLiteral("/home/user/largest.zrn"),
                                QDateTime::currentDateTime(),
                                QString::fromStdString(output.designText),
                                std::nullopt};
        const QString error = store.write(copy);
        if (!error.isEmpty()) state.SkipWithError(error.toStdString().c_str());
    }
    state.counters["copy_bytes"] = static_cast<double>(QFileInfo(store.ownCopyPath()).size());
}
BENCHMARK(WriteRecoveryCopyOfLargestDesign)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
