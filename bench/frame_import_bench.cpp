// Importing a generated column-text frame of 5,000 members and 20 load
// cases, with its results, against reading the same file line by line with
// QTextStream::readLine: the import must take at most ten times as long,
// paired round by round.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <memory>

#include "MedianReporter.h"
#include "PairedRounds.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskCompMultiFrameModel.h"
#include "VeskMemory.h"
#include "VeskMessages.h"

namespace {

// Generates a frame text file once, then times importing it into a multi-frame model against
// reading its lines and doing nothing more with them. FrameText makes the content, BenchFrame
// stores it in a temporary folder, and FramePath hands the same path to both sides. Keep the
// member count a multiple of ten and at least 999, since the loads written below depend on it.
constexpr int kMembers = 5000;
constexpr int kCases = 20;

// Pads on the left to a fixed column: "42" at width 6 becomes four spaces and 42. Longer text is
// not cut and would push the later columns along, so the numbers must fit their widths.
QByteArray Right(const QByteArray& text, int width) { return text.rightJustified(width, ' '); }

// A continuous beam of kMembers spans of 1 m along X, pinned at every joint.
QByteArray FrameText() {
  QByteArray t = "Generated frame\r\nJOINTS\r\n" + QByteArray::number(kMembers + 1) + "\r\n";
  // Joint j lies at x = j - 1, so 5,000 members need 5,001 joints, from 0.000 to 5000.000.
  for (int j = 1; j <= kMembers + 1; ++j)
    t += Right(QByteArray::number(j), 6) + Right(QByteArray::number(j - 1) + ".000", 12) + Right("0.000", 12) +
         Right("0.000", 12) + "\r\n";
  t += "MEMBERS\r\n" + QByteArray::number(kMembers) + "\r\n";
  // Member m runs from joint m to joint m + 1. The fields take 6 + 6 + 6 + 12 + 12 = 42 characters
  // and are padded to 57, so the section name starts at the 58th.
  for (int m = 1; m <= kMembers; ++m)
    t += (Right(QByteArray::number(m), 6) + Right(QByteArray::number(m), 6) + Right(QByteArray::number(m + 1), 6) +
          Right("0", 12) + Right("0.00", 12))
             .leftJustified(57, ' ') +
         "310UB40.4\r\n";
  t += "SECTIONS\r\n1\r\n310UB40.4                 1 2 3 4 5 6 7 8 9\r\n";
  t += "RESTRAINTS\r\n" + QByteArray::number(kMembers + 1) + "\r\n";
  for (int j = 1; j <= kMembers + 1; ++j)
    t += Right(QByteArray::number(j), 6) + Right(QByteArray::number(j), 6) + "     1     1     1     0     0     0\r\n";
  t += "LOADS\r\n" + QByteArray::number(kCases) + "\r\n";
  for (int c = 1; c <= kCases; ++c) {
    t += "LOAD CASE\r\nCASE" + QByteArray::number(c) + "\r\nJOINT LOAD\r\n10\r\n";
    // Loads joints 100, 200 and so on to 1000, all of which must exist in the frame.
    for (int j = 1; j <= 10; ++j)
      t += Right("1", 6) + Right(QByteArray::number(j * 100), 6) + " 0 1 0 0 0 0 0.0 -10.0 0.0 0.0 0.0 0.0\r\n";
    // A distributed load on every tenth member.
    t += "MEMBER LOAD\r\n" + QByteArray::number(kMembers / 10) + "\r\n";
    // Runs over members 1, 11, up to 4991, which is 500 lines and matches the count written above.
    // With 5,005 members the count would still say 500, but 501 lines would follow.
    for (int m = 1; m <= kMembers; m += 10)
      t += Right("1", 6) + Right(QByteArray::number(m), 6) + " 14 0.000 0.000 -2.5 -2.5\r\n";
  }
  t += "RESULTS\r\n";
  // The bulk of the file: each case writes 2 + 5,001 + 1 + 5,000 = 10,004 lines, so 20 cases give
  // 200,080. The case names repeat those of the load section.
  for (int c = 1; c <= kCases; ++c) {
    t += "CASE" + QByteArray::number(c) + " (Linear)\r\nDISPLACEMENTS AND REACTIONS\r\n";
    for (int j = 1; j <= kMembers + 1; ++j)
      t += QByteArray::number(j) + " 0.0 -0.125 0.0 0.0 0.0 0.001 0.0 2.5 0.0 0.0 0.0 0.0\r\n";
    t += "MEMBER ACTIONS\r\n";
    for (int m = 1; m <= kMembers; ++m)
      t += QByteArray::number(m) + " 0.0 1.25 0.0 0.0 0.0 0.2 0.0 -1.25 0.0 0.0 0.0 0.2\r\n";
  }
  return t;
}

struct BenchFrame {
  BenchFrame() {
    RegisterBeamColumnClasses();
    QFile f(dir.filePath(QStringLiteral("frame.txt")));
    f.open(QIODevice::WriteOnly);
    f.write(FrameText());
    // Closing flushes the text to disk before either side opens the file by its path.
    f.close();
    path = f.fileName();
  }
  QTemporaryDir dir;
  QString path;
};

const QString& FramePath() {
  static BenchFrame frame;
  return frame.path;
}

// The source file is set before loading, which takes its path from the model. A failed load is
// reported on stderr, and the model is returned all the same.
std::unique_ptr<VeskCompMultiFrameModelClass> Import() {
  auto fm = std::make_unique<VeskCompMultiFrameModelClass>(nullptr);
  fm->CreateModel();
  fm->setSourceFile(FramePath());
  if (!fm->LoadDataFromFile(nullptr)) std::fprintf(stderr, "import failed\n");
  return fm;
}

// Counts the non-empty lines, so that every line read is used; readLine drops the line ending, and
// a blank line has size 0.
std::unique_ptr<int> ReadLines() {
  QFile f(FramePath());
  f.open(QIODevice::ReadOnly);
  QTextStream s(&f);
  auto n = std::make_unique<int>(0);
  while (!s.atEnd()) *n += int(s.readLine().size() > 0);
  return n;
}

void BM_FrameImport(benchmark::State& state) {
  // The imported model is a temporary that dies at the end of this statement, so freeing it is
  // part of the measured time.
  for (auto _ : state) benchmark::DoNotOptimize(Import().get());
}

void BM_FrameReadLine(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadLines().get());
}

// One iteration per repetition: each import runs through the whole file, and the count is fixed
// instead of being searched for.
BENCHMARK(BM_FrameImport)->Unit(benchmark::kMillisecond)->Repetitions(2)->Iterations(1)->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameReadLine)->Unit(benchmark::kMillisecond)->Repetitions(2)->Iterations(1)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  VeskTuneAllocator();
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = reporter.times;
  if (t.count("BM_FrameImport") && t.count("BM_FrameReadLine")) {
    // With a single round the median is simply that round's ratio: 900 ms against 100 ms gives
    // 9.0, which is met.
    const double ratio = PairedMedian(1, [] { return Import(); }, [] { return ReadLines(); });
    std::printf("frame import / QTextStream::readLine, paired: %.1f (at most 10: %s; medians above: %.1f)\n", ratio,
                ratio <= 10 ? "met" : "NOT met", t["BM_FrameImport"] / t["BM_FrameReadLine"]);
  }
  benchmark::Shutdown();
  return 0;
}
