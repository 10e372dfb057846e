// A beam/column member of 9 spans with 40 loads and 20 holes: its snapshot
// copy (Duplicate) against an XML save and load of it, paired round by
// round. A figure only: the snapshot holds every object the member has,
// the XML only what differs from the defaults.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "MedianReporter.h"
#include "PairedRounds.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskCompMember.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskMemory.h"
#include "VeskReadObject.h"
#include "VeskStream.h"
#include "VeskXMLWriter.h"

namespace {

constexpr int kSpans = 9;
constexpr int kLoads = 40;
constexpr int kHoles = 20;
// Nine spans of 1200 make the member 10800 long. The last load sits at 100 + 39 * 250 = 9850 and
// the last hole at 300 + 19 * 500 = 9800, so a higher count or a shorter span can push them past
// the end.
constexpr double kSpan = 1200;

TPoint3D Along(double x) { return TPoint3D{float(x), 0, 0}; }

std::unique_ptr<VeskCompMemberClass> MakeMember() {
  RegisterBeamColumnClasses();
  auto m = VeskCompMemberClass::CreateMember(nullptr);
  m->setMarkName(QStringLiteral("B9"));
  for (int i = 0; i < kSpans; ++i) m->CreateAndAddMemberSpan(true, Along(i * kSpan), Along((i + 1) * kSpan));
  // Runs one step further than the spans, giving ten supports from 0 to 10800, so both ends of
  // every span are supported.
  for (int i = 0; i <= kSpans; ++i) m->CreateAndAddMemberSupport(true, Along(i * kSpan));
  for (int i = 0; i < kLoads; ++i) {
    VeskCompMemberLoadClass* load = m->memberLoadsX()->CreateAndAddMemberLoad();
    // The load cases cycle from 2 to 15: load 13 gets 15 and load 14 starts again at 2.
    load->setLoadCase(QString::number(2 + i % 14));
    load->setLoadType(i % 2 ? QStringLiteral("P") : QStringLiteral("U"));
    load->setMagnitude(QString::number(0.5 + i * 0.25));
    load->setLocation(QString::number(100 + i * 250));
  }
  for (int i = 0; i < kHoles; ++i) m->CreateAndAddMemberHole(Along(300 + i * 500))->setDepth(40 + i);
  return m;
}

VeskCompMemberClass& Member() {
  // Built on the first call and kept until the process ends, so both ways of copying work on the
  // same member and its classes are registered by then.
  static std::unique_ptr<VeskCompMemberClass> m = MakeMember();
  return *m;
}

std::unique_ptr<VeskObjectClass> CopyBySnapshot() { return Member().Duplicate(nullptr); }

std::unique_ptr<VeskObjectClass> CopyByXML() {
  VeskXMLWriter writer;
  writer.StartDocument();
  Member().SaveToXML(writer);
  writer.EndDocument();
  const QString& text = writer.text();
  // The text is UTF-16, so the byte count is twice the number of code units: 1,000 units give
  // 2,000 bytes. The array takes its own copy, which is timed as part of the XML way.
  const QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  auto reader = ParseModelStream(bytes, nullptr, nullptr, nullptr, nullptr, QString());
  // Ownership leaves the reader here, since the reader is destroyed on return while the copy goes
  // on to the caller.
  std::unique_ptr<VeskObjectClass> top = reader->TakeTopObject();
  top->RenumberComponents();
  top->FixUp();
  return top;
}

void BM_MemberDuplicate(benchmark::State& state) {
  // The copy is a temporary that dies at the end of the statement, so freeing it is timed too,
  // here and in the XML benchmark.
  for (auto _ : state) benchmark::DoNotOptimize(CopyBySnapshot().get());
}

void BM_MemberXMLSaveAndLoad(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(CopyByXML().get());
}

BENCHMARK(BM_MemberDuplicate)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MemberXMLSaveAndLoad)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

double PairedSpeedUp(int rounds) {
  // The XML way goes first because the result is printed as XML time over Duplicate time: a figure
  // above 1 means that Duplicate is faster.
  return PairedMedian(rounds, [] { return CopyByXML(); }, [] { return CopyBySnapshot(); });
}

}  // namespace

int main(int argc, char** argv) {
  VeskTuneAllocator();
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = reporter.times;
  // A benchmark filter can leave either one out. Then there is no median to divide, and the paired
  // rounds and the size are skipped as well.
  if (t.count("BM_MemberDuplicate") && t.count("BM_MemberXMLSaveAndLoad")) {
    const double speedup = PairedSpeedUp(51);
    std::printf("member XML save and load / Duplicate, paired: %.1f (medians above: %.1f)\n", speedup,
                t["BM_MemberXMLSaveAndLoad"] / t["BM_MemberDuplicate"]);
    VeskMemoryStream snapshot;
    Member().SaveIt(snapshot);
    std::printf("member snapshot: %lld bytes\n", static_cast<long long>(snapshot.size()));
  }
  benchmark::Shutdown();
  return 0;
}
