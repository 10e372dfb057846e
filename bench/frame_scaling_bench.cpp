// Frame imports grow linearly: in each of the three formats, a frame of
// 10,000 load cases is read and applied within 2.2 times one of 5,000, and a
// frame of 20,000 members within 2.2 times one of 10,000, paired round by
// round (median of 15 rounds, the order swapped every other round).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>

#include "FrameImport.h"
#include "MedianReporter.h"
#include "PairedRounds.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMicroStranModel.h"
#include "VeskCompMultiFrameModel.h"
#include "VeskCompSpaceGassModel.h"
#include "VeskMemory.h"

namespace {

// Generates frame files as text in memory, parses them, applies them to fresh frame models and
// compares the time of a large import with that of a small one. The three text makers share one
// signature, and a format number from 0 to 2 picks the maker, the parser in Import and the printed
// label, so those three orders must agree. The texts are built once, on first use, and only read
// after that. main registers the classes before it imports anything, runs the single-shot
// benchmarks, then takes the paired rounds; the verdicts are printed and do not change the exit
// code.
QByteArray N(int v) { return QByteArray::number(v); }
QByteArray Right(const QByteArray& text, int width) { return text.rightJustified(width, ' '); }

// A continuous beam of `members` spans of 1 m; every case loads one span.
QByteArray MultiFrameText(int members, int cases) {
  // There is one joint more than there are spans: 10 members write 11 joints, at 0.000 to 10.000.
  QByteArray t = "Generated frame\r\nJOINTS\r\n" + N(members + 1) + "\r\n";
  for (int j = 1; j <= members + 1; ++j)
    t += Right(N(j), 6) + Right(N(j - 1) + ".000", 12) + Right("0.000", 12) + Right("0.000", 12) + "\r\n";
  t += "MEMBERS\r\n" + N(members) + "\r\n";
  // The number fields fill 6 + 6 + 6 + 12 + 12 = 42 columns, and padding to 57 starts the section
  // name in the 58th. Right pads but never cuts, so the columns hold only while a number fits its
  // field; the largest joint number used, 20001, has five digits.
  for (int m = 1; m <= members; ++m)
    t += (Right(N(m), 6) + Right(N(m), 6) + Right(N(m + 1), 6) + Right("0", 12) + Right("0.00", 12))
             .leftJustified(57, ' ') +
         "310UB40.4\r\n";
  t += "SECTIONS\r\n1\r\n310UB40.4                 1 2 3 4 5 6 7 8 9\r\n";
  t += "RESTRAINTS\r\n2\r\n" + Right("1", 6) + Right("1", 6) + "     1     1     1     0     0     0\r\n" +
       Right("2", 6) + Right(N(members + 1), 6) + "     1     1     1     0     0     0\r\n";
  t += "LOADS\r\n" + N(cases) + "\r\n";
  // The loaded member wraps round: with 10 members, case 10 loads 1 + 9 % 10 = 10 and case 11
  // loads member 1 again, so the number stays valid for any count of cases.
  for (int c = 1; c <= cases; ++c)
    t += "LOAD CASE\r\nCASE" + N(c) + "\r\nJOINT LOAD\r\n0\r\nMEMBER LOAD\r\n1\r\n" + Right("1", 6) +
         Right(N(1 + (c - 1) % members), 6) + " 14 0.000 0.000 -2.5 -2.5\r\n";
  return t;
}

QByteArray SpaceGassText(int members, int cases) {
  QByteArray t = "SPACE GASS Text File - Version 1\r\nUNITS LENGTH:m,FORCE:kN,MOMENT:kNm\r\nNODES\r\n";
  for (int j = 1; j <= members + 1; ++j) t += N(j) + "," + N(j - 1) + ",0,0\r\n";
  t += "MEMBERS\r\n";
  // The last field alternates between the two sections listed below: member 1 gets 2, member 2
  // gets 1.
  for (int m = 1; m <= members; ++m) t += N(m) + ",0,x,x,x," + N(m) + "," + N(m + 1) + "," + N(1 + m % 2) + "\r\n";
  t += "RESTRAINTS\r\n1,FFFRRF\r\n" + N(members + 1) + ",FFFRRF\r\n";
  t += "SECTIONS\r\n1,\"310UB40.4\"\r\n2,\"250UB25.7\"\r\nTITLES\r\n";
  for (int c = 1; c <= cases; ++c) t += N(c) + ",\"CASE" + N(c) + "\"\r\n";
  t += "MEMBFORCES\r\n";
  for (int c = 1; c <= cases; ++c) t += N(c) + "," + N(1 + (c - 1) % members) + ",x,A,%,0,100,0,0,-2.0,-2.0,0,5\r\n";
  return t + "END\r\n";
}

QByteArray MicroStranText(int members, int cases) {
  QByteArray t = "* generated\r\nUNIT 1 m kN\r\n";
  for (int j = 1; j <= members + 1; ++j) t += "NODE " + N(j) + " " + N(j - 1) + " 0 0\r\n";
  for (int m = 1; m <= members; ++m) t += "MEMB " + N(m) + " " + N(m) + " " + N(m + 1) + " 0.00 1\r\n";
  t += "PROP 1 x x 310UB x 40.4\r\n  0.00521 0.0000864 0.0000045\r\nMATL 1 steel\r\n  200000 0.3\r\n";
  // Loads go on nodes here, so the wrap is over members + 1: with 10 members, case 11 loads node
  // 11 and case 12 goes back to node 1.
  for (int c = 1; c <= cases; ++c)
    t += "CASE " + N(c) + " CASE" + N(c) + "\r\nNDLD " + N(1 + (c - 1) % (members + 1)) + " 0 -10 0 0 0 0\r\n";
  return t + "END\r\n";
}

using Maker = QByteArray (*)(int, int);

// A FrameImportError is printed to stderr and goes no further, so the model is still returned and
// the run continues; such a message means that the timed import stopped early.
std::unique_ptr<VeskCompFrameModelClass> Import(int format, const QByteArray& text) {
  auto model = std::make_unique<VeskCompFrameModelClass>(nullptr);
  model->CreateModel();
  try {
    const FrameTextLines lines(text);
    const FrameImportData d = format == 0   ? ParseMultiFrameText(lines, QStringLiteral("f.txt"), QStringLiteral("F"))
                              : format == 1 ? ParseSpaceGassText(lines, nullptr)
                                            : ParseMicroStranText(lines, nullptr, QStringLiteral("r.mf"), nullptr);
    ApplyFrameImport(*model, d);
  } catch (const FrameImportError& e) {
    std::fprintf(stderr, "import refused: line %d: %s\n", e.line, qPrintable(e.what));
  }
  return model;
}

struct Frames {
  // [format][0 small cases, 1 large cases, 2 small members, 3 large members]
  QByteArray text[3][4];
  // Each pair doubles one size and keeps the other small and fixed, so its ratio shows the growth
  // in load cases alone or in members alone.
  Frames() {
    const Maker makers[3] = {MultiFrameText, SpaceGassText, MicroStranText};
    for (int f = 0; f < 3; ++f) {
      text[f][0] = makers[f](10, 5000);
      text[f][1] = makers[f](10, 10000);
      text[f][2] = makers[f](10000, 2);
      text[f][3] = makers[f](20000, 2);
    }
  }
};

const Frames& F() {
  static Frames frames;
  return frames;
}

constexpr int kRounds = 15;

const char* const kFormat[3] = {"Multiframe", "SPACE GASS", "Microstran"};

void BM_FrameImport(benchmark::State& state) {
  const int format = int(state.range(0)), which = int(state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(Import(format, F().text[format][which]).get());
}

BENCHMARK(BM_FrameImport)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(1);

}  // namespace

int main(int argc, char** argv) {
  VeskTuneAllocator();
  RegisterBeamColumnClasses();
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (int f = 0; f < 3; ++f)
    for (int pair = 0; pair < 2; ++pair) {
      // Pair 0 takes texts 0 and 1, pair 1 texts 2 and 3. Fetching them here keeps the building of
      // the texts out of the timed lambdas.
      const QByteArray& small = F().text[f][2 * pair];
      const QByteArray& large = F().text[f][2 * pair + 1];
      const double r = AlternatingPairedMedian(kRounds, [&] { return Import(f, large); }, [&] { return Import(f, small); });
      std::printf("%s frame import, %s: %.2f (at most 2.2: %s)\n", kFormat[f],
                  pair == 0 ? "10,000 / 5,000 load cases" : "20,000 / 10,000 members", r, r <= 2.2 ? "met" : "NOT met");
    }
  benchmark::Shutdown();
  return 0;
}
