// The wall bracing report: the forces box, the plan's scale, the floor and
// plane pages and the wall detail pages printed to PDF through the
// dispatcher, and the CAD export of plans and wall blocks.
#include <dl_creationadapter.h>
#include <dl_dxf.h>
#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <stdexcept>

#include "../../../graphics/tests/RecordingPaintDevice.h"
#include "BracingReportDrawers.h"
#include "ReportsTestSupport.h"
#include "VeskCADData.h"
#include "VeskReportSelection.h"
#include "VeskReportSummaryGroup.h"
#include "VeskReportSummaryItem.h"

using namespace reports_test;

namespace {

// A floor with known results: N/S has 3.4 kN to spare, as a negative shortfall, and E/W breaks
// even at 0. Spacing, tie-downs and ratio keep their defaults, so a test that depends on them sets
// them itself.
BracingFloorView Floor(const QString& name) {
  BracingFloorView f;
  f.name = name;
  f.bracingRequiredNS = 12.2;
  f.forceRequiredNS = -3.4;
  f.bracingRequiredEW = 8.0;
  f.forceRequiredEW = 0;
  f.world = QRectF(0, 0, 12000, 8000);
  // Draws the world's diagonal through ToCanvas, so the line follows whatever scale and offset the
  // page chose. Tests that need the placement itself replace this callback.
  f.picture = [](TVeskCanvas& c, const BracingPlanPlacement& p) {
    const QPointF a = p.ToCanvas(p.world.topLeft()), b = p.ToCanvas(p.world.bottomRight());
    c.MoveTo(int(a.x()), int(a.y()));
    c.LineTo(int(b.x()), int(b.y()));
  };
  return f;
}

TEST(BracingForces, TheCapacityIsTheAppliedForceLessTheShortfall) {
  // Capacity = applied - (required less capacity): 12.2 - (-3.4) = 15.6,
  // printed to two decimals, OK; 12.2 - 2.6 = 9.6, FAILED.
  BracingFloorView f = Floor(QStringLiteral("Ground floor"));
  // The tests index this list by position: 0 the heading, 1 and 2 the N/S force and capacity, 3
  // and 4 the same for E/W, 5 and 6 the spacings, and the verdict last. A line inserted in between
  // shifts the indexes here and in the next test.
  QList<BracingForceLine> lines = BracingForcesLines(f);
  // The forces, the spacing each way and the floor's verdict.
  ASSERT_EQ(lines.size(), 8);
  EXPECT_EQ(lines[0].text, QStringLiteral("APPLIED/RESISTING FORCES"));
  EXPECT_EQ(lines[1].text, QStringLiteral("Applied racking force N/S = 12.20 kN"));
  EXPECT_EQ(lines[2].text, QStringLiteral("Bracing Capacity N/S = 15.60 kN OK."));
  EXPECT_FALSE(lines[2].red);
  // No shortfall at all still suffices: 8.0 + 0 = 8.00.
  EXPECT_EQ(lines[4].text, QStringLiteral("Bracing Capacity E/W = 8.00 kN OK."));
  f.forceRequiredNS = 2.6;
  // An infinite shortfall must not be printed as a number or as a plain failure; it reads "not
  // checked" and is still red.
  f.forceRequiredEW = std::numeric_limits<double>::infinity();
  lines = BracingForcesLines(f);
  EXPECT_EQ(lines[2].text, QStringLiteral("Bracing Capacity N/S = 9.60 kN FAILED"));
  EXPECT_TRUE(lines[2].red);
  EXPECT_EQ(lines[4].text, QStringLiteral("Bracing Capacity E/W = not checked"));
  EXPECT_TRUE(lines[4].red);
  // The floor's tie-downs close the box, red while one is not adopted.
  f.tieDowns = QStringLiteral("Tie-downs of 2 panels: 1 NOT ADEQUATE, 1 adequate");
  // The tie-down line goes in at index 7, before the verdict, which moves to index 8; that is why
  // the size grows from 8 to 9.
  f.tieDownsRed = true;
  lines = BracingForcesLines(f);
  ASSERT_EQ(lines.size(), 9);
  EXPECT_EQ(lines[7].text, f.tieDowns);
  EXPECT_TRUE(lines[7].red);
}

// The spacing of the bracing walls (AS 1684.2 Cl 8.3.6): 9000 mm is the
// most any wind class allows, so walls further apart fail; within it the
// limit of the floor's own wind class and ceiling depth is not known, and
// the floor is never adopted as fully checked. The verdict closes the box.
TEST(BracingForces, TheSpacingOfTheBracingWallsDecidesTheFloorsVerdictWithItsForces) {
  // Each row changes one thing against the first, so a wrong verdict points at its cause. The
  // limit itself still counts as within: 9000 gives "not checked for wind class", and only a
  // larger spacing gives FAILED.
  const struct {
    const char* what;
    double ns, ew, forceNS;
    bool tieDownFails;
    const char* nsLine;
    const char* verdict;
  } cases[] = {
      {"within 9000 each way", 6000, 4000, -3.4, false,
       "Bracing wall spacing N/S = 6000 mm: distribution not checked for wind class and ceiling depth",
       "NOT FULLY CHECKED : Ground"},
      {"15 m from the only wall", 15000, 4000, -3.4, false, "Bracing wall spacing N/S = 15000 mm > 9000 mm FAILED",
       "NOT ADEQUATE : Ground"},
      {"9000 exactly", 9000, 4000, -3.4, false,
       "Bracing wall spacing N/S = 9000 mm: distribution not checked for wind class and ceiling depth",
       "NOT FULLY CHECKED : Ground"},
      {"short of capacity", 6000, 4000, 2.6, false,
       "Bracing wall spacing N/S = 6000 mm: distribution not checked for wind class and ceiling depth",
       "NOT ADEQUATE : Ground"},
      {"a tie-down not adequate", 6000, 4000, -3.4, true,
       "Bracing wall spacing N/S = 6000 mm: distribution not checked for wind class and ceiling depth",
       "NOT ADEQUATE : Ground"},
      {"not calculated", std::nan(""), std::nan(""), std::nan(""), false, "Bracing wall spacing N/S = not checked",
       "NOT DESIGNED : Ground"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BracingFloorView f = Floor(QStringLiteral("Ground"));
    f.spacingNS = c.ns;
    f.spacingEW = c.ew;
    f.forceRequiredNS = c.forceNS;
    // Only the NaN row is marked as not calculated, which leads to NOT DESIGNED rather than to a
    // failure.
    f.calculated = std::isfinite(c.ns);
    if (c.tieDownFails) {
      f.tieDowns = QStringLiteral("Tie-downs of 1 panel: 1 NOT ADEQUATE");
      // Both flags are set: the earlier test shows tieDownsRed alone colouring the line, while
      // this row also expects the verdict to drop to NOT ADEQUATE although forces and spacing
      // hold.
      f.tieDownsRed = f.tieDownsFail = true;
    }
    const QList<BracingForceLine> lines = BracingForcesLines(f);
    EXPECT_EQ(lines[5].text, QLatin1String(c.nsLine));
    EXPECT_TRUE(lines[5].red);
    EXPECT_EQ(lines.last().text, QLatin1String(c.verdict));
    EXPECT_TRUE(lines.last().red);
    // Searches the whole box, not just the verdict, so that no line can suggest an adopted floor
    // in any of the rows.
    for (const BracingForceLine& l : lines) EXPECT_FALSE(l.text.contains(QStringLiteral("ADOPT"))) << l.text.toStdString();
  }
}

// The scale is in canvas pixels per world millimetre. The first argument is an index into the list
// of ratios, not the ratio: 5 is 1 : 100, 9 is 1 : 20 and 0 fits the plan to the rectangle.
TEST(BracingScale, OneToAHundredPutsAHundredMillimetresOnAMillimetreOfPaper) {
  TVeskRect rect;
  rect.Right = 1000;
  rect.Bottom = 1000;
  const QRectF world(0, 0, 10000, 5000);
  // 600 px/in / 25.4 mm/in = 23.62 px per paper mm, holding 100 world mm.
  EXPECT_DOUBLE_EQ(BracingPlanScale(5, world, rect, 600) * 100, 600 / 25.4);
  // At 1 : 20 a paper millimetre holds 20 world mm, so the scale is 23.62 / 20 = 1.18 px per world
  // mm.
  EXPECT_DOUBLE_EQ(BracingPlanScale(9, world, rect, 600) * 20, 600 / 25.4);
  // To fit: 1000 px over 10000 mm wide and 1000 px over 5000 mm high -> 0.1.
  EXPECT_DOUBLE_EQ(BracingPlanScale(0, world, rect, 600), 0.1);
  // An empty world has no size to divide by, so the scale falls back to 1.
  EXPECT_DOUBLE_EQ(BracingPlanScale(0, QRectF(), rect, 600), 1);
  EXPECT_EQ(BracingScaleText(5), QStringLiteral("1 : 100"));
  EXPECT_EQ(BracingScaleText(0), QStringLiteral("To fit"));
  // An index outside the list reads as "To fit" instead of failing.
  EXPECT_EQ(BracingScaleText(42), QStringLiteral("To fit"));
}

TEST(BracingCADNames, ANameBecomesLettersDigitsUnderscoresAndDashes) {
  EXPECT_EQ(BracingCADName(QStringLiteral("Ground floor")), QStringLiteral("Ground_floor"));
  // Characters are replaced one for one and never dropped: the two dots and the slash give three
  // underscores. Different names can thus end up the same, as "a b" and "a:b" both become "a_b".
  EXPECT_EQ(BracingCADName(QStringLiteral("../x")), QStringLiteral("___x"));
  EXPECT_EQ(BracingCADName(QStringLiteral("L1-a\\b:c")), QStringLiteral("L1-a_b_c"));
}

// The first two lines describe the panel and the rest its tie-down. The 7 is the wall point that
// positions are measured from, and the flag is an output telling the caller that the tie-down
// needs a warning.
TEST(BracingPanelText, HeightPositionAndFastenerLines) {
  BracingWallBracingView b;
  b.number = 1;
  b.name = QStringLiteral("Sheet A");
  b.positionX = 300;
  b.length = 900;
  // The sign is dropped in print, so -6.4 reads 6.40, and the applied 4.126 is rounded to 4.13.
  b.bracingCapacity = -6.4;
  b.loadedForce = 4.126;
  bool noFastener = false;
  QStringList lines = BracingPanelLines(b, 7, noFastener);
  EXPECT_EQ(lines[0], QStringLiteral("1 : Brace Type Sheet A, located at 300 mm from 7"));
  EXPECT_EQ(lines[1], QStringLiteral("Length = 900 mm Full height, Rated capacity = 6.40 "
                                     "kN/m, Applied = 4.13 kN"));
  EXPECT_TRUE(noFastener);
  EXPECT_EQ(lines[2], QStringLiteral(" Bracing panel Tie Down fasteners not defined"));
  // A position above the floor adds "and 1200 mm up", and a height of its own replaces "Full
  // height"; both are checked further down.
  b.positionY = 1200;
  b.height = 1500;
  b.hasFastener = true;
  b.fastenerName = QStringLiteral("Rod M12");
  b.fastenerGroupName = QStringLiteral("Rods");
  b.jointGroup = QStringLiteral("JD4");
  b.tieDownForce = 7.5;
  // The tie-down: adopted only on a known capacity that holds 7.50 kN;
  // 7.50 / 10 = 0.75, 7.50 / 5 = 1.50; unrated or not a number it reads
  // not checked and says what to enter.
  const QString required = QStringLiteral("Tiedown Required = 7.50 kN both ends of brace");
  // The middle rows sit on either side of the limit: a ratio of exactly 1.00 is still adopted and
  // 1.50 is not. A capacity of 0 and NaN are treated alike, as unrated, and add a second line.
  const struct {
    double capacity;
    bool warning;
    QStringList tieDown;
  } cases[] = {
      {10, false, {required + QStringLiteral(", 7.50 / 10.00 = 0.75    ADOPT : \"Rod M12\" (Rods)")}},
      {7.5, false, {required + QStringLiteral(", 7.50 / 7.50 = 1.00    ADOPT : \"Rod M12\" (Rods)")}},
      {5, true, {required + QStringLiteral(", 7.50 / 5.00 = 1.50    NOT ADEQUATE : \"Rod M12\" (Rods)")}},
      {0, true,
       {required + QStringLiteral("    not checked : \"Rod M12\" (Rods)"),
        QStringLiteral("No capacity for JD4: enter its rated capacity (kN) in the JD4 column of the Fasteners editor")}},
      {std::nan(""), true,
       {required + QStringLiteral("    not checked : \"Rod M12\" (Rods)"),
        QStringLiteral("No capacity for JD4: enter its rated capacity (kN) in the JD4 column of the Fasteners editor")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.capacity);
    b.tieDownCapacity = c.capacity;
    lines = BracingPanelLines(b, 7, noFastener);
    // The flag is written on each call, not only raised: it is true from the call before the loop,
    // and the first row expects it back at false. It also covers a fastener that is present but
    // too weak or unrated.
    EXPECT_EQ(noFastener, c.warning);
    // Skips the two panel lines, so the comparison also fails on a surplus tie-down line.
    EXPECT_EQ(lines.mid(2), c.tieDown);
    for (const QString& l : lines) EXPECT_FALSE(c.warning && l.contains(QStringLiteral("ADOPT"))) << l.toStdString();
  }
  // On a floor not calculated there is no force to hold: not checked,
  // never a 0.00 adopted.
  b.tieDownCapacity = 10;
  // The capacity is a good 10 kN here, so the warning can only come from the missing force.
  b.tieDownForce = std::nan("");
  lines = BracingPanelLines(b, 7, noFastener);
  EXPECT_TRUE(noFastener);
  EXPECT_EQ(lines.mid(2), QStringList{QStringLiteral("Tiedown Required not calculated    not checked : \"Rod M12\" (Rods)")});
  // Restores the force for the call below. The two checks that follow still read the lines of the
  // NaN call, whose panel description does not depend on the force.
  b.tieDownForce = 7.5;
  EXPECT_EQ(lines[0], QStringLiteral("1 : Brace Type Sheet A, located at 300 mm and 1200 mm up from 7"));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Length = 900 mm and height of 1500 mm, ")));
  // A panel that does not run the wall's height is rated nothing, and says
  // why rather than print a bare 0.00.
  b.fullHeight = false;
  // A zero rating together with fullHeight off brings the explanation in brackets; the applied
  // force is still printed.
  b.bracingCapacity = 0;
  lines = BracingPanelLines(b, 7, noFastener);
  EXPECT_TRUE(
      lines[1].endsWith(QStringLiteral("Rated capacity = 0.00 kN/m (not full height: not rated), Applied = 4.13 kN")))
      << lines[1].toStdString();
}

// Builds a wall whose texts and sizes follow from its number, so tests can find it in the print:
// wall 3 runs from point 3 to 4 and is 2400 + 300 = 2700 high. The floor counts from 1, so floor 1
// is model.floors[0].
BracingWallView Wall(int number, int floor, int panels) {
  BracingWallView w;
  w.description = QStringLiteral("External wall %1").arg(number);
  w.name = QStringLiteral("W %1").arg(number);
  w.number = number;
  w.node1 = number;
  w.node2 = number + 1;
  w.floor = floor;
  w.wallWeight = 0.4;
  w.plaster = bpt_BothSides;
  w.bounds = QRectF(0, 0, 3000, 2400 + 100 * number);
  for (int i = 1; i <= panels; ++i) {
    BracingWallBracingView b;
    b.number = i;
    b.name = QStringLiteral("Type %1").arg(i);
    b.length = 1200;
    b.bracingCapacity = 6.4;
    b.loadedForce = 3;
    // Only even panels have a fastener. Of three panels, 1 and 3 print the warning and 2 prints a
    // tie-down line; tests count on this split.
    b.hasFastener = i % 2 == 0;
    b.fastenerName = QStringLiteral("Strap");
    b.tieDownCapacity = 10;
    w.bracings.append(b);
  }
  return w;
}

// GoogleTest makes a new fixture for each test, so model, settings, temporary folder and PDF are
// never shared between tests.
class BracingReport : public ::testing::Test, public ReportRunFixture {
 protected:
  BracingModelView model;
  // Registers the drawers, selects one item, runs both passes and reads the file back. The model
  // must be filled before the call, since the drawers get a pointer to it while printing. A PDF
  // that can't be loaded comes back without pages, so callers assert the page count before
  // indexing.
  PdfPages PrintItem(ReportTypeSet type) {
    RegisterBracingReportDrawers(table, [this](TReportRun&) { return &model; });
    AddItem(rt_Bracing, type, QStringLiteral("Bracing"));
    EXPECT_TRUE(Print());
    return ReadPdf(PdfPath());
  }
};

TEST_F(BracingReport, EachMarkedFloorPrintsAPlanPageOnItsOwnPaper) {
  model.floors = {Floor(QStringLiteral("Ground floor")), Floor(QStringLiteral("Loft")),
                  Floor(QStringLiteral("First floor"))};
  // Loft is taken out of the print, so it should give neither a page nor a request for paper.
  model.floors[1].printToLayout = model.floors[1].currPrintToLayout = false;
  model.floors[2].ratioType = 5;
  model.floors[2].forceRequiredNS = 2.6;
  QStringList papers;
  double scale = 0;
  int ppi = 0;
  // The name is copied into each callback because f is only the loop's variable, while papers is
  // shared to record the order of the calls.
  for (BracingFloorView& f : model.floors) f.paper = [&papers, name = f.name](TDevMode&) { papers << name; };
  // Replaces the drawing with a probe that notes the scale and resolution the page really used;
  // both are compared after printing.
  model.floors[2].picture = [&](TVeskCanvas& c, const BracingPlanPlacement& p) {
    scale = p.scale;
    ppi = c.pixelsPerInch();
  };
  const PdfPages pdf = PrintItem(rt_BracingFloorLayout);
  ASSERT_EQ(pdf.texts.size(), 2);
  // Ground floor opens the document without its callback being asked, and Loft isn't printed,
  // which leaves the one page that starts after another.
  EXPECT_EQ(papers, QStringList{QStringLiteral("First floor")});
  EXPECT_TRUE(pdf.texts[0].contains(QStringLiteral("Ground floor bracing plan")));
  EXPECT_TRUE(pdf.texts[0].contains(QStringLiteral("Bracing Capacity N/S = 15.60 kN OK.")));
  // Ground floor keeps its default ratio, for which no scale line is printed.
  EXPECT_FALSE(pdf.texts[0].contains(QStringLiteral("Scale")));
  EXPECT_TRUE(pdf.texts[1].contains(QStringLiteral("First floor bracing plan")));
  EXPECT_TRUE(pdf.texts[1].contains(QStringLiteral("Scale 1 : 100")));
  EXPECT_TRUE(pdf.texts[1].contains(QStringLiteral("Bracing Capacity N/S = 9.60 kN FAILED")));
  // The suite's PDF is 600 dpi: 100 mm of floor on 600 / 25.4 pixels.
  EXPECT_EQ(ppi, 600);
  EXPECT_NEAR(scale * 100, 600 / 25.4, 1e-9);
}

TEST_F(BracingReport, PlanesPrintTheirLayoutAndTheCurrentPlaneComesBack) {
  int current = 1;
  QList<int> made;
  // The model reaches the drawing's current plane only through these two callbacks, so the list of
  // made calls shows each switch the drawer performs.
  model.currentDrawingPlane = [&] { return current; };
  model.setCurrentDrawingPlane = [&](int i) {
    current = i;
    made << i;
  };
  for (const char* name : {"Ground plane", "Roof plane"}) {
    BracingPlaneView d;
    d.name = QString::fromLatin1(name);
    d.world = QRectF(0, 0, 1000, 1000);
    model.planes.append(d);
  }
  const PdfPages pdf = PrintItem(rt_BracingPlaneLayout);
  ASSERT_EQ(pdf.texts.size(), 2);
  EXPECT_TRUE(pdf.texts[1].contains(QStringLiteral("Plane Layout: Roof plane")));
  // Plane 0, plane 1, then the plane that was current before. The last call comes even though
  // plane 1 is already current, so the restore doesn't depend on where the loop ended.
  EXPECT_EQ(made, (QList<int>{0, 1, 1}));
  EXPECT_EQ(current, 1);
}

// The labels and the walls of the floor with walls; the floor with none
// prints no details page, which would be blank.
TEST_F(BracingReport, WallPanelDetailsPrintTheLabelsThenTheWallBlocks) {
  model.floors = {Floor(QStringLiteral("Ground floor")), Floor(QStringLiteral("Attic"))};
  model.fastenerLabels = {{QStringLiteral("Straps"), QStringLiteral("Strap"), QStringLiteral("ST1")}};
  model.bracingLabels = {{QStringLiteral("Sheet A"), QStringLiteral("A")}};
  for (int i = 1; i <= 6; ++i) model.walls.append(Wall(i, 1, 3));
  // The model has only two floors, so no page may pick this wall up.
  model.walls.append(Wall(7, 3, 3));  // another floor
  model.walls.append(Wall(8, 1, 0));  // no panels: no block
  const PdfPages pdf = PrintItem(rt_BracingDetails);
  for (const QString& page : pdf.texts) EXPECT_FALSE(page.contains(QStringLiteral("Attic"))) << "a floor without walls";
  // The labels page and the wall pages together make one entry, and Attic, which has no walls,
  // makes none.
  EXPECT_EQ(summary.FindApplicationSummaryGroup(rt_BracingDetails)->FindSummaryGroup(rt_BracingDetails)->numberOfSummaryItems(),
            1);
  ASSERT_GE(pdf.texts.size(),
            3);  // the labels page, then the walls on pages of their own
  EXPECT_TRUE(pdf.texts[0].contains(QStringLiteral("Vesk Bracing Fastener labels")));
  EXPECT_TRUE(pdf.texts[0].contains(QStringLiteral("Brace Description (Refer AS1684-2010)")));
  // No opening labels were given, and a table without rows leaves out its heading too.
  EXPECT_FALSE(pdf.texts[0].contains(QStringLiteral("Opening labels")));
  EXPECT_FALSE(pdf.texts[0].contains(QStringLiteral("External wall")));
  // Joined because the page a wall lands on depends on the layout; the count of 1 for each title
  // then also catches a wall printed twice.
  const QString all = pdf.texts.join(QString());
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(all.count(QStringLiteral("External wall %1 - Ground floor").arg(i)), 1) << i;
  EXPECT_FALSE(all.contains(QStringLiteral("External wall 7")));
  EXPECT_FALSE(all.contains(QStringLiteral("External wall 8")));
  EXPECT_TRUE(all.contains(QStringLiteral("Wall 1 from points 1-2")));
  EXPECT_TRUE(all.contains(QStringLiteral("Weight of wall = 0.40 kPa")));
  EXPECT_TRUE(all.contains(QStringLiteral("Plaster applied to both sides of wall")));
  QString flat = all;
  // Spacing in text read back from a PDF follows the glyph positions, so blanks are removed here
  // and in the expected string. Panel 2 has no force set, hence 0.00 / 10.00 = 0.00 and ADOPT.
  flat.remove(u' ');
  EXPECT_TRUE(flat.contains(QStringLiteral("TiedownRequired=0.00kNbothendsofbrace,0.00/10.00=0.00ADOPT:\"Strap\"")))
      << flat.toStdString();
  // Three panels a wall, one with a fastener: two warnings a wall.
  EXPECT_EQ(all.count(QStringLiteral("Bracing panel Tie Down fasteners not defined")), 12);
}

TEST(BracingBlockPages, ABlockThatWouldEndBelowTheLimitStartsANewPageUnlessThePageIsEmpty) {
  // Canvas pixels: the limit 2 lines above the frame's bottom.
  const struct {
    // All in canvas pixels. A block moves when top + parting + height passes the limit, as in 1000
    // + 75 + 950 = 2025 against 2000, while landing exactly on 2000 stays.
    int top, height, parting, limit;
    bool pageHasBlock, newPage;
  } cases[] = {
      {1000, 900, 75, 2000, true, false},   // ends at 1975, parting line included
      {1000, 950, 75, 2000, true, true},    // the parting line takes it to 2025
      {1000, 1000, 0, 2000, true, false},   // ends on the limit
      {1000, 1001, 0, 2000, true, true},
      {750, 6000, 0, 2000, false, false},   // longer than a page: starts here and breaks inside
      {1900, 500, 0, 2000, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.top + c.height);
    // On a page without a block the answer is always to start here, even for 1900 + 500 = 2400. A
    // new page would help no more for a block longer than a page and would leave a blank one
    // behind.
    EXPECT_EQ(BracingBlockGoesOnNewPage(c.top, c.height, c.parting, c.limit, c.pageHasBlock), c.newPage);
  }
}

TEST_F(BracingReport, AWallLongerThanAPageBreaksBetweenItsLinesAndLosesNone) {
  model.floors = {Floor(QStringLiteral("Ground floor"))};
  // The long wall stands between two short ones, so both its start and its end share the order
  // with a neighbour: 2 + 40 + 2 = 44 braces.
  model.walls = {Wall(1, 1, 2), Wall(2, 1, 40), Wall(3, 1, 2)};
  const PdfPages pdf = PrintItem(rt_BracingDetails);
  ASSERT_GE(pdf.texts.size(), 4) << "the long wall needs pages of its own";
  QString all = pdf.texts.join(QString());
  all.remove(u' ');
  // 44 braces of three lines, each once, in order across the pages.
  EXPECT_EQ(all.count(QStringLiteral("BraceType")), 44);
  // The search begins at wall 2's title because wall 1 also has braces numbered 1 and 2, which
  // would match first.
  qsizetype at = all.indexOf(QStringLiteral("Externalwall2"));
  ASSERT_GE(at, 0);
  for (int i = 1; i <= 40; ++i) {
    // The number stands on both sides, and the comma ends it, so brace 1 can't match "Type10,".
    // Searching on from the previous hit makes a missing or misplaced brace return -1 and fail the
    // assertion.
    const qsizetype next = all.indexOf(QStringLiteral("%1:BraceTypeType%1,").arg(i), at);
    ASSERT_GT(next, at) << "brace " << i;
    at = next;
  }
  // The fortieth brace must come before wall 3's title, so no line of the long wall slips behind
  // its successor.
  EXPECT_LT(at, all.indexOf(QStringLiteral("Externalwall3")));
  // No page is left without a line of the long wall between its first and last.
  for (qsizetype page = 1; page + 1 < pdf.texts.size(); ++page)
    EXPECT_TRUE(pdf.texts[page].contains(QStringLiteral("Brace Type"))) << page;
}

TEST_F(BracingReport, APanelWithoutFastenerPrintsOnlyTheRedWarning) {
  EnsureGuiApplication();
  settings.systemData.PrintColor = true;
  settings.systemData.PrintingFirstPage = true;
  model.floors = {Floor(QStringLiteral("Ground floor"))};
  model.walls = {Wall(1, 1, 1)};
  // Records each text with its colour and font, which ReadPdf does not return. That is why the
  // drawer is called directly here instead of through Print.
  RecordingPaintDevice device(96, 800, 1130);
  QPainter painter(&device);
  TVeskCanvas canvas;
  canvas.Attach(&painter);
  TReportRun run;
  run.canvas = &canvas;
  run.settings = &settings;
  // The floor index counts from 0 here, whereas the wall's own floor number counts from 1. The
  // single panel is number 1, an odd one, so it has no fastener.
  PrintWallPanelDetails(run, model, 0, false);
  painter.end();
  int warnings = 0;
  for (const auto& t : device.engine.texts) {
    EXPECT_FALSE(t.text.contains(QLatin1String("Tiedown Required")));
    if (t.text.contains(QLatin1String("Tie Down fasteners not defined"))) {
      ++warnings;
      EXPECT_EQ(t.colour, QColor(Qt::red));
      EXPECT_TRUE(t.font.bold());
    }
  }
  // Without this count the loop would also pass if the warning were never drawn.
  EXPECT_EQ(warnings, 1);
}

TEST_F(BracingReport, AFailedCapacityIsRedEvenInABlackReport) {
  EnsureGuiApplication();
  settings.systemData.PrintToPrinter = true;
  // Printing without colour would make all text black; the failed line has to stay red regardless,
  // while the OK line shows that the black setting is in force.
  settings.systemData.PrintColor = false;
  settings.systemData.PrintingFirstPage = true;
  model.floors = {Floor(QStringLiteral("Ground floor"))};
  model.floors[0].forceRequiredNS = 2.6;
  RecordingPaintDevice device(96, 800, 1130);
  QPainter painter(&device);
  TVeskCanvas canvas;
  canvas.Attach(&painter);
  TReportRun run;
  run.canvas = &canvas;
  run.settings = &settings;
  PrintBracingFloorPlan(run, model, 0, false);
  painter.end();
  int failed = 0, ok = 0;
  for (const auto& t : device.engine.texts) {
    if (t.text.contains(QLatin1String("9.60 kN FAILED"))) {
      ++failed;
      EXPECT_EQ(t.colour, QColor(Qt::red));
    }
    if (t.text.contains(QLatin1String("E/W = 8.00 kN OK."))) {
      ++ok;
      EXPECT_EQ(t.colour, QColor(Qt::black));
    }
  }
  // Each line must be found exactly once, otherwise the colour checks inside the loop might never
  // have run.
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(ok, 1);
}

TEST_F(BracingReport, StudDetailsLeaveEachWallOnItsOwnPlaneType) {
  model.floors = {Floor(QStringLiteral("Ground floor"))};
  // Starts on a type without studs, so the value to restore differs from both types that are
  // drawn.
  int type = bwp_BackOut;
  QList<int> set, drawnOn;
  BracingWallView w = Wall(1, 1, 0);
  // Studs are counted per plane type, and a type with none gets no elevation. Two of them have
  // studs here, and both fit on one page.
  w.studs[bwp_FrontOut] = 12;
  w.studs[bwp_BackIn] = 9;
  w.wallPlaneType = [&] { return type; };
  w.setWallPlaneType = [&](int t) {
    type = t;
    set << t;
  };
  // Notes the type in force at the moment of drawing, which shows that the switch comes before the
  // elevation and not after it.
  w.elevation = [&](TVeskCanvas&, const TVeskRect&) { drawnOn << type; };
  model.walls = {w};
  const PdfPages pdf = PrintItem(rt_BracingStudDetails);
  ASSERT_EQ(pdf.texts.size(), 1);
  EXPECT_TRUE(pdf.texts[0].contains(QStringLiteral("Wall 1 from points 1-2 (Front out)")));
  EXPECT_TRUE(pdf.texts[0].contains(QStringLiteral("Wall 1 from points 1-2 (Back in)")));
  EXPECT_FALSE(pdf.texts[0].contains(QStringLiteral("(Back out)")));
  EXPECT_EQ(drawnOn, (QList<int>{bwp_FrontOut, bwp_BackIn}));
  EXPECT_EQ(type, bwp_BackOut);
  // The final call must be the restore; checking the variable alone would not show who set it
  // last.
  EXPECT_EQ(set.last(), bwp_BackOut);
}

TEST_F(BracingReport, AWallWhoseElevationRaisesStillGetsItsPlaneTypeBack) {
  model.floors = {Floor(QStringLiteral("Ground floor"))};
  int type = bwp_FrontIn;
  BracingWallView w = Wall(1, 1, 0);
  w.studs[bwp_BackOut] = 4;
  w.wallPlaneType = [&] { return type; };
  w.setWallPlaneType = [&](int t) { type = t; };
  // Fails in the middle of the drawing, after the type has been switched to bwp_BackOut, the only
  // one with studs.
  w.elevation = [](TVeskCanvas&, const TVeskRect&) { throw std::runtime_error("drawing failed"); };
  model.walls = {w};
  EnsureGuiApplication();
  settings.systemData.PrintingFirstPage = true;
  QImage image(800, 1130, QImage::Format_ARGB32);
  TVeskCanvas canvas;
  canvas.SetDevice(&image);
  TReportRun run;
  run.canvas = &canvas;
  run.settings = &settings;
  // The drawer is called directly so that the exception reaches this check. It has to pass through
  // unchanged, and the type must be reset while the stack unwinds, since no code after the
  // elevation runs.
  EXPECT_THROW(PrintWallStudDetails(run, model, 0, false), std::runtime_error);
  EXPECT_EQ(type, bwp_FrontIn);
}

// The layers and block inserts of a DXF file.
struct DxfReader : DL_CreationAdapter {
  QStringList layers;
  QList<QPair<QString, double>> inserts;  // block name, y
  void addLayer(const DL_LayerData& d) override { layers << QString::fromStdString(d.name); }
  // Inserts arrive in file order, so their position in the list can be matched with the order of
  // the walls.
  void addInsert(const DL_InsertData& d) override { inserts.append({QString::fromStdString(d.name), d.ipy}); }
};

class BracingCAD : public BracingReport {
 protected:
  VeskCADDataClass cad{nullptr};
  // Writes the collected drawing as DXF and parses it again, so the tests see what a reader of the
  // file gets. The adapter ignores the entities that DxfReader doesn't override.
  DxfReader Save() {
    cad.setFileName(dir.filePath(QStringLiteral("bracing.dxf")));
    cad.setExportClass(cet_DXF);
    cad.SaveToFile();
    DxfReader reader;
    DL_Dxf dxf;
    EXPECT_TRUE(dxf.in(QFile::encodeName(cad.fileName()).toStdString(), &reader));
    return reader;
  }
  // NewRun leaves the canvas unset, and the CAD tests call the drawers without the dispatcher, so
  // one is supplied here.
  TReportRun Run() {
    TReportRun run = NewRun();
    run.canvas = &screen;
    return run;
  }
};

TEST_F(BracingCAD, AFloorPlanGoesToALayerNamedAfterTheFloor) {
  model.floors = {Floor(QStringLiteral("Ground floor")), Floor(QStringLiteral("../x"))};
  int boxPpi = 0;
  // Both floors write to the same boxPpi, so the value for the first floor has to be checked
  // before the second is exported.
  for (BracingFloorView& f : model.floors)
    f.cadPicture = [&](VeskCADDataClass& c, TVeskCanvas& box) {
      boxPpi = box.pixelsPerInch();
      c.AddLine(box, QPointF(0, 0), QPointF(12000, 8000));
    };
  // Both flags are cleared so that the resolution is worked out from the paper height and not from
  // the fake printer.
  settings.systemData.DefaultPrinterValid = false;
  settings.systemData.SelectedPrinterValid = false;
  TReportRun run = Run();
  PrintBracingFloorPlan(run, model, 0, false, &cad);
  // No valid printer: the plan's 12000 mm over A4's 297 mm, 12000 x 25.4 /
  // 297 = 1026 pixels an inch, so a 10 pt text is 10 / 72 x 1026 = 142.5 mm
  // tall, 3.53 mm on the page scaled by 12000 / 297.
  EXPECT_EQ(boxPpi, 1026);
  PrintBracingFloorPlan(run, model, 1, false, &cad);
  const DxfReader dxf = Save();
  EXPECT_TRUE(dxf.layers.contains(QStringLiteral("brac_flo_Ground_floor"))) << dxf.layers.join(u',').toStdString();
  // The prefix "brac_flo_" ends in an underscore and "../x" becomes "___x", which makes four in a
  // row.
  EXPECT_TRUE(dxf.layers.contains(QStringLiteral("brac_flo____x")));
  for (const QString& l : dxf.layers)
    for (QChar c : l) EXPECT_TRUE(c.isLetterOrNumber() || c == u'_' || c == u'-') << l.toStdString();
}

TEST_F(BracingCAD, TheBoxResolutionFollowsAValidPrinter) {
  // 600 px/in on a page 7016 px high (A4 at 600 dpi), scaled to a 2000 px
  // box: 600 x 2000 / 7016 = 171.0.
  const int page = fake.printer->PageHeight();
  // The page height is the divisor in the expected value below.
  ASSERT_GT(page, 0);
  EXPECT_EQ(BracingCADPixelsPerInch(settings, fake.printer.get(), 2000),
            int(std::lround(fake.printer->PixelsPerInchY() * 2000.0 / page)));
  settings.systemData.DefaultPrinterValid = false;
  settings.systemData.SelectedPrinterValid = false;
  // Without one, A4's height: 2000 x 25.4 / 297 = 171.0 as the A4 printer's;
  // a 30 m plan 30000 x 25.4 / 297 = 2565.7.
  EXPECT_EQ(BracingCADPixelsPerInch(settings, fake.printer.get(), 2000), 171);
  // A null printer gives the same result as one marked invalid.
  EXPECT_EQ(BracingCADPixelsPerInch(settings, nullptr, 2000), 171);
  EXPECT_EQ(BracingCADPixelsPerInch(settings, nullptr, 30000), 2566);
  // A box without height would come to 0 x 25.4 / 297 = 0, so the result is held at 1 or more.
  EXPECT_EQ(BracingCADPixelsPerInch(settings, nullptr, 0), 1) << "never none";
}

TEST_F(BracingCAD, ThreeWallBlocksStackAtTheRunningSumOfTheirHeights) {
  model.floors = {Floor(QStringLiteral("Ground floor"))};
  // The heights differ on purpose: blocks stacked at a constant step, or by the first height,
  // would give unequal gaps.
  const double heights[] = {1000, 2500, 600};
  for (int i = 0; i < 3; ++i) {
    BracingWallView w = Wall(i + 1, 1, 1);
    const double h = heights[i];
    w.bounds = QRectF(0, 0, 4000, h);
    // The height is copied into the callback because h ends with each turn of the loop, while the
    // callback runs later. The rectangle gives the block an outline of known size.
    w.cadPicture = [h](VeskCADDataClass& c, TVeskCanvas& box) { c.AddRectangle(box, QPointF(0, 0), QPointF(4000, h)); };
    model.walls.append(w);
  }
  TReportRun run = Run();
  PrintWallPanelDetails(run, model, 0, false, &cad);
  const TVeskCADDrawing& d = cad.CADImage();
  QList<double> blockHeights;
  for (const QString& name : {QStringLiteral("Wall_Panel_Block_for_W_1"), QStringLiteral("Wall_Panel_Block_for_W_2"),
                              QStringLiteral("Wall_Panel_Block_for_W_3")}) {
    const TVeskCADBlock* b = d.FindBlock(name);
    ASSERT_NE(b, nullptr) << name.toStdString();
    // Taken from the block itself and not from heights, because a block may hold more than the
    // wall's outline.
    blockHeights << b->Extents().height();
    EXPECT_GE(b->Extents().height(), 600);
  }
  const DxfReader dxf = Save();
  ASSERT_EQ(dxf.inserts.size(), 3);
  EXPECT_TRUE(dxf.layers.contains(QStringLiteral("brac_flo_wall_panel_detailsGround_floor")));
  // y_k = -(sum over i <= k of (height_i + 4H)): the gap left after each
  // block's height is the same 4H for all three.
  const double gap1 = -dxf.inserts[0].second - blockHeights[0];
  // Insert positions run downwards from 0, so the gap is the step between two inserts less the
  // lower block's height. With heights of 1000 and 2500 and a gap of 100 the inserts lie at -1100
  // and -3700, and -1100 + 3700 - 2500 = 100.
  const double gap2 = dxf.inserts[0].second - dxf.inserts[1].second - blockHeights[1];
  const double gap3 = dxf.inserts[1].second - dxf.inserts[2].second - blockHeights[2];
  EXPECT_GT(gap1, 0);
  EXPECT_NEAR(gap2, gap1, 1e-6);
  EXPECT_NEAR(gap3, gap1, 1e-6);
}

}  // namespace

namespace {

TEST_F(BracingReport, TheCountingPassGivesEachFloorItsPageAndPrintsNone) {
  // The contents page then comes out before the plans although its item is added last, so the
  // entries it lists must already be known from the counting pass.
  settings.systemData.PrintSummaryFirst = true;
  model.floors = {Floor(QStringLiteral("Ground floor")), Floor(QStringLiteral("First floor"))};
  // Set up by hand instead of with PrintItem, which adds a single item and prints at once.
  RegisterBracingReportDrawers(table, [this](TReportRun&) { return &model; });
  AddItem(rt_Bracing, rt_BracingFloorLayout, QStringLiteral("Bracing plans"));
  AddItem(rt_Report, rt_ReportContents, QStringLiteral("Contents"));
  ASSERT_TRUE(Print());
  const PdfPages pdf = ReadPdf(PdfPath());
  // One contents page and two plans; pages printed by the counting pass would raise the number.
  ASSERT_EQ(pdf.texts.size(), 3);
  EXPECT_TRUE(pdf.texts[0].contains(QStringLiteral("First floor")));
  const VeskReportSummaryGroupClass* group =
      summary.FindApplicationSummaryGroup(rt_BracingFloorLayout)->FindSummaryGroup(rt_BracingFloorLayout);
  ASSERT_EQ(group->numberOfSummaryItems(), 2);
  // Summary items count from 1, so 2 is First floor. A count of 1 shows that the two passes
  // together don't add its page twice.
  EXPECT_EQ(group->GetSummaryItem(2)->pageCount(), 1);
  EXPECT_TRUE(pdf.texts[2].contains(QStringLiteral("First floor bracing plan")));
}

}  // namespace
