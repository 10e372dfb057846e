// Members a user makes on the job road over the default libraries read from
// disk, printed whole through the print window to PDF and read back, then
// saved and printed again by a second start of the program: a page heads
// ADOPT only where every check the standard requires was made and passed.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "DefaultBracingLibrary.h"
#include "JobRoadBracingFloor.h"
#include "NewProcess.h"
#include "PrintJobRoadTestSupport.h"
#include "ZudoVevezoMember.h"
#include "ZudoVevezoModel.h"

namespace verdict_print_road {

QString Flat(QString s) { return s.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); }

const QString kPageBreak = QStringLiteral("\n<page>\n");

class VerdictPrintRoad : public PrintJobRoadTest {
 protected:
  void SetUp() override {
    PrintJobRoadTest::SetUp();
    // The bracing library a new database folder gets with the others.
    CreateDefaultBracingLibraryFile(dataBase);
    if (!new_process::InNewProcess().isEmpty()) return;
    CreateJob(QStringLiteral("Verdicts"));
    ASSERT_TRUE(road->HasJob());
  }
  // In the second start: the saved job opened and printed whole, its pages
  // told to the first.
  void PrintSavedJob(const QString& child) {
    ASSERT_TRUE(OpenSavedJob(*road, *settings, child));
    new_process::Tell(QStringLiteral("print"), Print(QStringLiteral("again.pdf")).join(kPageBreak));
  }
  QStringList Print(const QString& name) { return PrintWholeJobToPdf(*road, *settings, root.path() + u'/' + name); }
  // Saved and closed; the pages the second start printed.
  QStringList PrintedAfterReopen() {
    EXPECT_TRUE(road->SaveJob());
    road->CloseJob(QStringLiteral("Alpha"));
    return new_process::RunInNewProcess(root.path()).value(QStringLiteral("print")).split(kPageBreak);
  }
};

// A building 15 m east-west by 4 m: its only north-south bracing wall is
// the west end wall, 1200 of the default library's structural plywood
// (3.4 kN/m, AS 1684.2 Table 8.18 (g)): 3.4 x 1.2 = 4.08 kN against 3.0 kN
// applied. The south and north walls each have 1200 of timber braces (0.8
// kN/m): 2 x 0.8 x 1.2 = 1.92 kN against 1.0 kN. The capacities hold both
// ways, but north-south the bracing walls stand 15 000 mm apart (the west
// wall to the floor's east end), more than the 9000 mm any wind class
// allows (AS 1684.2 Cl 8.3.6): the floor is not adequate, never OK.
// East-west, 4000 apart, the limit of its own wind class and ceiling depth
// is not known: not checked.
TEST_F(VerdictPrintRoad, ALongBuildingBracedAtOneEndOnlyIsNotAdequate) {
  if (const QString child = new_process::InNewProcess(); !child.isEmpty()) return PrintSavedJob(child);
  ASSERT_TRUE(AddJobRoadBracingFloor(*road->model(), settings.get(), QStringLiteral("Ground"), 3.0, 1.0,
                                     {{0, 0, 0, -4000, "Structural plywood, 3.4 kN/m", 1200, 100},
                                      {15000, 0, 15000, -4000, nullptr, 0, 0},
                                      {0, 0, 15000, 0, "Timber braces", 1200, 100},
                                      {0, -4000, 15000, -4000, "Timber braces", 1200, 100}}));
  const auto expectPlan = [](const QStringList& pages) {
    const QString all = pages.join(u'\n');
    qsizetype plan = -1;
    for (qsizetype i = 0; i < pages.size() && plan < 0; ++i)
      if (pages[i].contains(QStringLiteral("Ground bracing plan"))) plan = i;
    ASSERT_GE(plan, 0) << all.toStdString();
    const QString page = Flat(pages[plan]);
    for (const char* line : {"Applied racking force N/S = 3.00 kN", "Bracing Capacity N/S = 4.08 kN OK.",
                             "Applied racking force E/W = 1.00 kN", "Bracing Capacity E/W = 1.92 kN OK.",
                             "Bracing wall spacing N/S = 15000 mm > 9000 mm FAILED",
                             "Bracing wall spacing E/W = 4000 mm: distribution not checked for wind class and ceiling depth",
                             "NOT ADEQUATE : Ground"})
      EXPECT_TRUE(page.contains(Flat(QLatin1String(line)))) << line << "\n" << pages[plan].toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("ADOPT"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("NOT FULLY CHECKED : Ground"))) << "a failed check decides it";
  };
  {
    SCOPED_TRACE("the first print");
    expectPlan(Print(QStringLiteral("first.pdf")));
  }
  SCOPED_TRACE("printed again by a second start");
  expectPlan(PrintedAfterReopen());
}

// Slabs 200 thick over 3000 on the default decking, 1.0 kPa of added dead
// load and 3.0 kPa of live load: S1 a single span, S2 continuous over two.
// Their vertical shear is worked over internal supports only; at the end
// supports (both of S1's, the outer one of each of S2's spans) it is not:
// each reads NOT FULLY CHECKED naming the check, in its contents entry
// too, and never ADOPT.
TEST_F(VerdictPrintRoad, ASlabOfOneOrTwoSpansIsNotFullyCheckedForItsEndSupportShear) {
  if (const QString child = new_process::InNewProcess(); !child.isEmpty()) return PrintSavedJob(child);
  auto* slabs = dynamic_cast<ZudoVevezoModelClass*>(road->model()->didudiModel());
  ASSERT_TRUE(slabs);
  for (const auto& [mark, spans] : {std::pair{"S1", 1}, std::pair{"S2", 2}}) {
    ZudoVevezoMemberClass* s = slabs->CreateAndAddSlabMember();
    s->setMarkName(QLatin1String(mark));
    s->setDescription(QStringLiteral("Office floor"));
    s->setThickness(200);
    s->setSpanLength(3000);
    s->setNumberOf(spans);
    s->setDeadLoad(1.0);
    s->setLiveLoad(3.0);
    s->FixUp();
  }
  const auto expectSlabs = [](const QStringList& pages) {
    const QString all = pages.join(u'\n');
    const qsizetype s1 = all.indexOf(QStringLiteral("MARK : S1")), s2 = all.indexOf(QStringLiteral("MARK : S2"));
    ASSERT_GE(s1, 0) << all.toStdString();
    ASSERT_GT(s2, s1) << all.toStdString();
    const struct {
      const char* mark;
      QString text;
      const char* span;
    } slabs[] = {{"S1", all.mid(s1, s2 - s1), "for a span of 3000 mm"},
                 {"S2", all.mid(s2), "for a continuous span of 3000 mm"}};
    for (const auto& s : slabs) {
      SCOPED_TRACE(s.mark);
      const QString flat = Flat(s.text);
      EXPECT_TRUE(flat.contains(Flat(QStringLiteral("NOT FULLY CHECKED : 200 mm thick slab supported by a"))))
          << s.text.toStdString();
      EXPECT_TRUE(flat.contains(Flat(QLatin1String(s.span)))) << s.text.toStdString();
      EXPECT_TRUE(flat.contains(Flat(QStringLiteral("CAUTION : not fully checked - these checks were not made:"
                                                    "Vertical shear at the end supports not checked"))))
          << s.text.toStdString();
      EXPECT_TRUE(flat.contains(Flat(QStringLiteral("Vertical shear at the end supports not checked (no anchored "
                                                    "tension steel is taken there)"))))
          << s.text.toStdString();
      EXPECT_FALSE(s.text.contains(QStringLiteral("ADOPT"))) << s.text.toStdString();
      EXPECT_FALSE(s.text.contains(QStringLiteral("NOT designed"))) << s.text.toStdString();
      EXPECT_TRUE(Flat(all).contains(Flat(QLatin1String(s.mark) + QStringLiteral(" - Office floor - not fully checked"))))
          << pages.value(0).toStdString();
    }
  };
  {
    SCOPED_TRACE("the first print");
    expectSlabs(Print(QStringLiteral("first.pdf")));
  }
  SCOPED_TRACE("printed again by a second start");
  expectSlabs(PrintedAfterReopen());
}

}  // namespace verdict_print_road
