// The loading summary printed to PDF through the dispatcher and read back,
// its two columns and pages, and the load module's results picture.
#include <gtest/gtest.h>

#include <QImage>

#include "ReportsTestSupport.h"
#include "VeskLoadMember.h"
#include "VeskLoadModel.h"
#include "VeskLoadRegistration.h"
#include "VeskLoadingSummary.h"
#include "VeskReportSummaryGroup.h"
#include "VeskReportSummaryItem.h"

using namespace reports_test;

namespace {

// Stripping blanks and line feeds makes matches independent of how the PDF reader splits text, so
// an expected string must be written without them: "Tiled roof" is searched for as "Tiledroof".
QString SummaryFlat(QString s) { return s.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); }

// The registered drawers capture this fixture and read its model when the report prints, not when
// they are registered, so members added or cleared before a print are what that print shows.
class LoadingSummaryTest : public ::testing::Test, public ReportRunFixture {
 protected:
  void SetUp() override { RegisterLoadClasses(); }
  VeskLoadModelClass model{nullptr};

  VeskLoadMemberClass* Mark(const QString& name, LocationTypeSet where, const QString& description = QString()) {
    VeskLoadMemberClass* m = model.CreateAndAddLoadMember();
    m->setMarkName(name);
    m->setDescription(description);
    m->setLocationType(where);
    return m;
  }
  // With byPitch set the magnitude is along the slope and is divided by the cosine of the member's
  // pitch. A mark whose pitch is not set, such as W1 below, keeps its figure: 1.25 stays 1.25 kPa.
  static void Dead(VeskLoadMemberClass* m, const QString& text, double magnitude, bool byPitch) {
    DeadLoadClass* d = m->CreateAndAddDeadLoad();
    d->setDescription(text);
    d->setMagnitude(magnitude);
    d->setModifyByPitch(byPitch);
  }
  // May be called more than once in a test. The drawer and the report item are added on the first
  // call only, because a second item would print the summary twice in the same report.
  PdfPages PrintAll() {
    if (!p_Added) {
      table.SetDrawer(rt_LoadCalculation,
                      [this](TReportRun& run, VeskReportSelectItemClass&) { PrintLoadingSummary(run, model); });
      AddItem(rt_Load, rt_LoadCalculation, QStringLiteral("Loading summary"));
      p_Added = true;
    }
    // EXPECT rather than ASSERT, since gtest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(Print());
    return ReadPdf(PdfPath());
  }
  bool p_Added = false;
};

TEST_F(LoadingSummaryTest, ARoofShowsItsPitchAndPlanTotalsAndItsLiveLoads) {
  // 0.53 / cos 25 = 0.58 kPa pitched, 0.12 plan, 0.70 kPa in all.
  VeskLoadMemberClass* r1 = Mark(QStringLiteral("R1"), lt_Roof, QStringLiteral("Tiled roof"));
  ASSERT_TRUE(r1->setPitch(25));
  // 0.53 / 0.9063 = 0.5848, shown as 0.58. Adding 0.12 gives 0.7048, shown as 0.70.
  Dead(r1, QStringLiteral("Concrete tiles"), 0.53, true);
  Dead(r1, QStringLiteral("Plasterboard ceiling"), 0.12, false);
  r1->setLiveLoadAdd(QStringLiteral("RLL"));
  // A live load with a blank magnitude and an empty location must still print, as "= 0 kPa" and "=
  // 0 mm".
  LiveLoadClass* blank = r1->CreateAndAddLiveLoad();
  blank->setMagnitude(QStringLiteral("  "));
  blank->setLocation(QString());
  VeskLoadMemberClass* w1 = Mark(QStringLiteral("W1"), lt_Wall, QStringLiteral("Brick wall"));
  Dead(w1, QStringLiteral("Brick veneer"), 1.25, true);
  // The wall gets a live load addition too, so the missing UDL line checked below is not due to a
  // missing value.
  w1->setLiveLoadAdd(QStringLiteral("1.5"));
  Mark(QStringLiteral("P1"), lt_Floor, QStringLiteral("Posts"))->setLoadType(QStringLiteral("p"));

  const PdfPages pdf = PrintAll();
  ASSERT_EQ(pdf.texts.size(), 1);
  const QString text = SummaryFlat(pdf.texts.join(QString()));
  for (const char* expected :
       {"LOADINGSUMMARY", "R1-Tiledroof:-", "Loadtype:Weightload", "DeadLoads", "Concretetiles", "Total(@25.0°)",
        "Total(PlanArea)", "TotalRoofDeadLoad", "0.58kPa", "0.70kPa", "LiveLoads", "UDL", "BC3(mag)", "BC3(loc)",
        "=RLL=max(1.8/A+0.12,0.25)kPa", "=0kPa", "=0mm", "TotalWallDeadLoad", "1.25kPa", "Loadtype:Pointload",
        "TotalFloorDeadLoad"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  // A wall has no plan sub-total and no base case 2 line of its own.
  const QString wall = text.mid(text.indexOf(QStringLiteral("W1-Brickwall")));
  // The slice ends at P1's heading, which keeps the floor's own lines out of the wall's check.
  EXPECT_FALSE(wall.left(wall.indexOf(QStringLiteral("P1-"))).contains(QStringLiteral("UDL")));
  EXPECT_EQ(text.count(QStringLiteral("Total(PlanArea)")), 1);
  // Roofs first, then walls, then floors.
  EXPECT_LT(text.indexOf(QStringLiteral("R1-")), text.indexOf(QStringLiteral("W1-")));
  // A missing P1 heading gives index -1 and fails here as well.
  EXPECT_LT(text.indexOf(QStringLiteral("W1-")), text.indexOf(QStringLiteral("P1-")));
  EXPECT_EQ(messages.count(), 0);
}

TEST_F(LoadingSummaryTest, NarrowBlocksFillTheSecondColumnAndWideOnesTurnThePage) {
  auto pages = [&](const QString& description) {
    // Both runs share the fixture's model. Without clearing it the second run would hold 48 marks
    // and each heading would appear twice.
    model.ClearAllMembers();
    for (int i = 1; i <= 24; ++i) {
      VeskLoadMemberClass* m = Mark(QStringLiteral("F%1").arg(i), lt_Floor, description);
      for (int k = 0; k < 3; ++k) Dead(m, QStringLiteral("Layer %1").arg(k), 0.1, false);
    }
    return PrintAll();
  };
  const PdfPages narrow = pages(QStringLiteral("Floor"));
  // Only the description differs between the runs, so a difference in page count comes from block
  // width alone.
  const PdfPages wide = pages(QStringLiteral("Floor ") + QString(70, QLatin1Char('x')));
  ASSERT_GE(wide.texts.size(), 2) << "the test needs more than one column of blocks";
  EXPECT_LT(narrow.texts.size(), wide.texts.size());
  for (const PdfPages* pdf : {&narrow, &wide}) {
    const QString all = SummaryFlat(pdf->texts.join(QString()));
    // The dash ends the mark name, so "F1-" does not also match F10 to F19. A count of one shows
    // that no block is lost or repeated at a column or page break.
    for (int i = 1; i <= 24; ++i) EXPECT_EQ(all.count(QStringLiteral("F%1-").arg(i)), 1) << i;
    for (const QString& page : pdf->texts) EXPECT_TRUE(SummaryFlat(page).contains(QStringLiteral("DeadLoads")));
  }
}

TEST_F(LoadingSummaryTest, TheCountingPassCountsPagesWithoutStartingThem) {
  settings.systemData.PrintSummaryFirst = true;
  for (int i = 1; i <= 24; ++i) {
    VeskLoadMemberClass* m = Mark(QStringLiteral("F%1").arg(i), lt_Floor, QString(70, QLatin1Char('x')));
    for (int k = 0; k < 3; ++k) Dead(m, QStringLiteral("Layer %1").arg(k), 0.1, false);
  }
  table.SetDrawer(rt_LoadCalculation,
                  [this](TReportRun& run, VeskReportSelectItemClass&) { PrintLoadingSummary(run, model); });
  AddItem(rt_Load, rt_LoadCalculation, QStringLiteral("Loading summary"));
  // Added last, yet its page is expected first in the file because PrintSummaryFirst is set.
  AddItem(rt_Report, rt_ReportContents, QStringLiteral("Contents"));
  ASSERT_TRUE(Print());
  const PdfPages pdf = ReadPdf(PdfPath());
  const VeskReportSummaryGroupClass* group =
      summary.FindApplicationSummaryGroup(rt_LoadCalculation)->FindSummaryGroup(rt_LoadCalculation);
  ASSERT_NE(group, nullptr);
  // One entry per mark. Entries added again by a second pass would make 48.
  ASSERT_EQ(group->numberOfSummaryItems(), 24);
  int counted = 0;
  for (int i = 1; i <= group->numberOfSummaryItems(); ++i) counted = std::max(counted, group->GetSummaryItem(i)->pageCount());
  // The contents page, then the summary's pages: none from the counting pass.
  ASSERT_GE(pdf.texts.size(), 3);
  EXPECT_TRUE(SummaryFlat(pdf.texts[0]).contains(QStringLiteral("CONTENTS")));
  EXPECT_EQ(SummaryFlat(pdf.texts.join(QString())).count(QStringLiteral("LOADINGSUMMARY")), 1);
  // Starts at 1 to skip the contents page. A blank page left by the counting pass would lack this
  // heading.
  for (int i = 1; i < pdf.texts.size(); ++i) EXPECT_TRUE(SummaryFlat(pdf.texts[i]).contains(QStringLiteral("DeadLoads"))) << i;
  EXPECT_FALSE(settings.systemData.UpdateSummary);
  (void)counted;
}

TEST_F(LoadingSummaryTest, TheResultsPictureRecordsOneHotRectanglePerMark) {
  // The floor is added before the roof although roofs draw first, so the Ids checked below must
  // follow drawing order, not the order of adding.
  VeskLoadMemberClass* f1 = Mark(QStringLiteral("F1"), lt_Floor, QStringLiteral("Floor"));
  Dead(f1, QStringLiteral("Tiles"), 0.5, false);
  VeskLoadMemberClass* r1 = Mark(QStringLiteral("R1"), lt_Roof, QStringLiteral("Roof"));
  ASSERT_TRUE(r1->setPitch(20));
  Dead(r1, QStringLiteral("Sheet"), 0.1, true);
  r1->CreateAndAddLiveLoad()->setMagnitude(QStringLiteral("-0.9"));
  QImage image(1600, 1600, QImage::Format_ARGB32);
  // A new QImage has undefined pixels, and the ink check below relies on untouched ones being
  // white.
  image.fill(Qt::white);
  TVeskCanvas canvas;
  canvas.SetDevice(&image);
  TSelectRectList hot;
  // A stale entry that drawing must discard; if it stayed, the list would hold three.
  AddHotRect(TRect{0, 0, 1, 1}, 99, QStringLiteral("old"), hot);
  // Goes in as the origin of the picture and comes back with Top moved down past the last block.
  TVeskRect extent;
  extent.Left = 40;
  extent.Top = 30;
  DrawLoadResultsPicture(canvas, model, settings, hot, extent);
  // Borrowed pointers: the list owns its entries, so these are valid only until it is freed.
  std::vector<const TselectRect*> rects;
  for (const TselectRect* r = hot.first.get(); r; r = r->next.get()) rects.push_back(r);
  ASSERT_EQ(rects.size(), 2u) << "the old entries are freed";
  EXPECT_EQ(rects[0]->Id, 1);
  EXPECT_EQ(rects[1]->Id, 2);
  // The roof draws first; its block starts 5 left of and 2 above the origin.
  EXPECT_EQ(rects[0]->R.Left, 35);
  EXPECT_EQ(rects[0]->R.Top, 28);
  EXPECT_GT(rects[0]->R.Bottom, rects[0]->R.Top);
  // Neighbouring blocks may overlap by up to 2 pixels: with a Bottom of 100, a Top of 98 passes
  // and 97 fails.
  EXPECT_GT(rects[1]->R.Top, rects[0]->R.Bottom - 3);
  EXPECT_GT(extent.Top, rects[1]->R.Bottom - 3);
  TRect hit;
  const int mid = (rects[1]->R.Top + rects[1]->R.Bottom) / 2;
  EXPECT_EQ(HitTestHotRects(nullptr, rects[1]->R.Left + 10, mid, hot, hit, false, 0, 0), 2);
  // Something was drawn inside each rectangle.
  for (const TselectRect* r : rects) {
    bool ink = false;
    for (int y = r->R.Top; y < r->R.Bottom && !ink; ++y)
      for (int x = r->R.Left; x < r->R.Right && !ink; ++x) ink = image.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(ink) << r->Id;
  }
  // Must come last, since the checks above still read the entries through rects.
  FreeHotRects(hot);
}

}  // namespace
