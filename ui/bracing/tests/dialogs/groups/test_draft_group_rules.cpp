// The framing lists' names, the span group's boxes, an outline traced on
// picked wall lines, the polygon made of it as one command, and the plan's
// recalculation switch put back however a dialog closes.
#include <gtest/gtest.h>

#include <stdexcept>

#include "BracingEditRecording.h"
#include "PlanJobFixture.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingModel.h"
#include "VeskBracingSpanGroup.h"
#include "VeskDraftGroupRules.h"
#include "VeskDraftLine.h"
#include "VeskDraftNode.h"
#include "VeskDraftSpan.h"
#include "VeskXMLWriter.h"

namespace draft_group_rules {
namespace {

// The plan as its file holds it.
QString GroupPlanXml(VeskBracingModelClass& plan) {
  // Plans are compared as whole texts, so a difference in anything the plan saves counts, not just
  // in the items a test looks at.
  VeskXMLWriter writer;
  writer.StartDocument();
  plan.SaveToXML(writer);
  writer.EndDocument();
  return writer.text();
}

// One typed entry and what CheckName must answer for it in the given list.
struct DraftNameCase {
  DraftList list;
  const char* entry;
  const char* refusal;  // empty: taken as the trimmed entry
};

// Each list's library holds "<Stem> 1" (the edited item) and "<STEM> 2".
TEST(DraftListNames, ACellTakesATrimmedNameNoOtherItemOfItsListBearsWhateverTheCase) {
  bracing_test::PlanJob job;
  VeskBracingModelClass& plan = *job.plan;
  VeskBracingCommonDataCollectionClass& library = *plan.bracingLibrary();
  VeskDraftSpanMaterialDataClass* span1 = library.CreateAndAddSpanMaterialData();
  span1->setName(QStringLiteral("Span material 1"));
  library.CreateAndAddSpanMaterialData()->setName(QStringLiteral("Span material 2"));
  VeskDraftFlooringMaterialDataClass* floor1 = library.CreateAndAddFlooringMaterialData();
  floor1->setName(QStringLiteral("Flooring material 1"));
  library.CreateAndAddFlooringMaterialData()->setName(QStringLiteral("FLOORING MATERIAL 2"));
  VeskBracingSpanGroupClass* group1 = plan.CreateAndAddSpanGroup();
  group1->setName(QStringLiteral("Span group 1"));
  plan.CreateAndAddSpanGroup()->setName(QStringLiteral("Span group 2"));
  VeskBracingFlooringClass* flooring1 = plan.CreateAndAddFlooring();
  flooring1->setName(QStringLiteral("Flooring 1"));
  plan.CreateAndAddFlooring()->setName(QStringLiteral("FLOORING 2"));

  // Gives CheckName the "name exists" question of the list in hand. Each question passes the item
  // being edited, which is left out of the search; without that an item could not keep its own
  // name or change just its case.
  auto taken = [&](DraftList list) -> std::function<bool(const QString&)> {
    switch (list) {
      case DraftList::SpanMaterial: return [&](const QString& n) { return library.SpanMaterialDataNameAlreadyExists(n, span1); };
      case DraftList::FlooringMaterial:
        return [&](const QString& n) { return library.FlooringMaterialDataNameAlreadyExists(n, floor1); };
      case DraftList::SpanGroup: return [&](const QString& n) { return plan.SpanGroupNameAlreadyExists(n, group1); };
      case DraftList::Flooring: return [&](const QString& n) { return plan.FlooringNameAlreadyExists(n, flooring1); };
    }
    // Reached for a value outside the four lists only; the function returned is empty and calling
    // it would throw.
    return {};
  };
  // Per list the cases cover a blank entry, a clash in another case or with blanks round it, and
  // for three of the lists a name that is free. The refusal quotes the trimmed entry: " span group
  // 2" is reported as 'span group 2'.
  const DraftNameCase cases[] = {
      {DraftList::SpanMaterial, "   ", "No Span material name has been entered"},
      {DraftList::SpanMaterial, "", "No Span material name has been entered"},
      {DraftList::SpanMaterial, "SPAN MATERIAL 2", "The Span material name 'SPAN MATERIAL 2' already exists in the list."},
      {DraftList::SpanMaterial, "SPAN MATERIAL 1", ""},  // its own name in other case
      {DraftList::SpanMaterial, "  Joists 240  ", ""},
      {DraftList::FlooringMaterial, " ", "No Flooring material name has been entered"},
      {DraftList::FlooringMaterial, "flooring material 2",
       "The Flooring material name 'flooring material 2' already exists in the list."},
      {DraftList::SpanGroup, "\t", "No Span group name has been entered"},
      {DraftList::SpanGroup, " span group 2", "The Span group name 'span group 2' already exists in the list."},
      {DraftList::SpanGroup, "SPAN GROUP 3", ""},
      {DraftList::Flooring, "", "No Flooring name has been entered"},
      {DraftList::Flooring, " Flooring 2 ", "The Flooring name 'Flooring 2' already exists in the list."},
      {DraftList::Flooring, "Flooring 3", ""},
  };
  for (const DraftNameCase& c : cases) {
    const NameVerdict v = CheckName(c.list, QString::fromUtf8(c.entry), taken(c.list));
    EXPECT_EQ(v.refusal, QString::fromUtf8(c.refusal)) << c.entry;
    // Acceptance and refusal text have to agree: a verdict is accepted exactly when its refusal is
    // empty.
    EXPECT_EQ(v.accepted(), *c.refusal == '\0') << c.entry;
    // An accepted name comes back trimmed but otherwise as typed: "  Joists 240  " gives "Joists
    // 240", and "SPAN MATERIAL 1" keeps its capitals.
    if (v.accepted()) EXPECT_EQ(v.name, QString::fromUtf8(c.entry).trimmed());
  }
  // These texts are not built from the stems alone: the span group's is written "Span Group" here
  // but "Span group" in names and refusals.
  EXPECT_EQ(DeleteSubject(DraftList::SpanMaterial), QStringLiteral("the selected Span material?"));
  EXPECT_EQ(DeleteSubject(DraftList::FlooringMaterial), QStringLiteral("the selected Flooring material?"));
  EXPECT_EQ(DeleteSubject(DraftList::SpanGroup), QStringLiteral("the selected Span Group?"));
  EXPECT_EQ(DeleteSubject(DraftList::Flooring), QStringLiteral("the selected Flooring?"));
}

// New items take the stem, a blank and the lowest free number from 1,
// names compared without case; a copy builds on its source's name; the
// lists sort by name with runs of digits compared by value.
TEST(DraftListNames, NewNamesTakeTheLowestFreeNumberAndListsSortNaturally) {
  bracing_test::PlanJob job;
  VeskBracingModelClass& plan = *job.plan;
  VeskBracingCommonDataCollectionClass& library = *plan.bracingLibrary();
  const QString spanStem = Stem(DraftList::SpanMaterial);
  // Asks for the name before the item is added and returns it, so each call both checks a number
  // and uses it up.
  auto addSpan = [&] {
    const QString name = library.GetNextSpanMaterialDataName(spanStem);
    library.CreateAndAddSpanMaterialData()->setName(name);
    return name;
  };
  EXPECT_EQ(addSpan(), QStringLiteral("Span material 1"));
  EXPECT_EQ(addSpan(), QStringLiteral("Span material 2"));
  // This only asks and adds nothing. The number at the end of the given name is not counted up:
  // the whole name is the stem, and a blank and a new number follow it.
  EXPECT_EQ(library.GetNextSpanMaterialDataName(QStringLiteral("Span material 1")), QStringLiteral("Span material 1 1"));
  // Removing the first item leaves "Span material 2" alone, so the next name fills the gap with 1
  // and does not go on to 3.
  library.RemoveSpanMaterialData(library.GetSpanMaterialData(1));
  EXPECT_EQ(addSpan(), QStringLiteral("Span material 1"));
  EXPECT_EQ(library.GetNextFlooringMaterialDataName(Stem(DraftList::FlooringMaterial)),
            QStringLiteral("Flooring material 1"));

  // Here the group is in the plan before its name is asked for, so the search meets an item not
  // yet named; it must not take up a number.
  auto addGroup = [&] {
    VeskBracingSpanGroupClass* g = plan.CreateAndAddSpanGroup();
    g->setName(plan.GetNextSpanGroupName(Stem(DraftList::SpanGroup)));
    return g;
  };
  VeskBracingSpanGroupClass* first = addGroup();
  EXPECT_EQ(first->name(), QStringLiteral("Span group 1"));
  EXPECT_EQ(addGroup()->name(), QStringLiteral("Span group 2"));
  // The plan then holds "SPAN GROUP 3" and "Span group 2", which leaves 1 as the lowest free
  // number.
  first->setName(QStringLiteral("SPAN GROUP 3"));
  EXPECT_EQ(addGroup()->name(), QStringLiteral("Span group 1"));

  VeskBracingFlooringClass* flooring = plan.CreateAndAddFlooring();
  flooring->setName(plan.GetNextFlooringName(Stem(DraftList::Flooring)));
  ASSERT_EQ(flooring->name(), QStringLiteral("Flooring 1"));
  // A copy passes its source's full name as the stem: "Flooring 1" gives "Flooring 1 1", and since
  // that is then taken, the next request gives "Flooring 1 2".
  plan.CreateAndAddFlooring()->setName(plan.GetNextFlooringName(flooring->name()));
  EXPECT_EQ(plan.GetFlooring(2)->name(), QStringLiteral("Flooring 1 1"));
  EXPECT_EQ(plan.GetNextFlooringName(flooring->name()), QStringLiteral("Flooring 1 2"));

  // Runs of digits compare by value: 10 after 3.
  first->setName(QStringLiteral("Span group 3"));
  // The helper first names this group "Span group 4", as 1, 2 and 3 are in use, and the name is
  // then replaced to give a number of two digits.
  addGroup()->setName(QStringLiteral("Span group 10"));
  // 0 sorts ascending and 1 descending. The plan's own order changes, so a group's number after
  // the sort is its new place.
  plan.SortSpanGroupsByName(0);
  QStringList ascending;
  for (int i = 1; i <= plan.numberOfSpanGroups(); ++i) ascending << plan.GetSpanGroup(i)->name();
  EXPECT_EQ(ascending.join(u"|").toStdString(), "Span group 1|Span group 2|Span group 3|Span group 10");
  plan.SortSpanGroupsByName(1);
  EXPECT_EQ(plan.GetSpanGroup(1)->name(), QStringLiteral("Span group 10"));
}

// The value is compared for accepted texts only; refused rows carry 0 as a filler.
struct GroupEntryCase {
  const char* text;
  bool accepted;
  double value;
};

// The span group's Spacing and Minimum offset: whole millimetres in their
// ranges; the message names the field and both ends.
TEST(SpanGroupBoxes, SpacingAndMinimumOffsetTakeWholeMillimetresInTheirRangesOnly) {
  const TVeskNumberRule spacing = SpacingRule();
  EXPECT_EQ(spacing.message, QStringLiteral("The value for Spacing must be between 20 and 10000."));
  const TVeskNumberRule offset = MinimumOffsetRule();
  EXPECT_EQ(offset.message, QStringLiteral("The value for Minimum offset must be between 10 and 1200."));
  const GroupEntryCase spacings[] = {{"19", false, 0},   {"10001", false, 0}, {"20", true, 20},   {"10000", true, 10000},
                                {"450", true, 450}, {"-20", false, 0},   {"\u221220", false, 0}, {"nan", false, 0},
                                {"inf", false, 0},  {"", false, 0},      {"450.5", false, 0}};
  for (const GroupEntryCase& c : spacings) {
    // Starts at -1, outside both ranges, so an accepted text whose value was not written would
    // fail the comparison.
    double v = -1;
    EXPECT_EQ(spacing.Read(QString::fromUtf8(c.text), v), c.accepted) << c.text;
    if (c.accepted) EXPECT_EQ(v, c.value) << c.text;
  }
  const GroupEntryCase offsets[] = {{"9", false, 0}, {"10", true, 10}, {"1200", true, 1200}, {"1201", false, 0},
                               {"nan", false, 0}, {"", false, 0}};
  for (const GroupEntryCase& c : offsets) {
    double v = -1;
    EXPECT_EQ(offset.Read(QString::fromUtf8(c.text), v), c.accepted) << c.text;
    if (c.accepted) EXPECT_EQ(v, c.value) << c.text;
  }
  // Leaving the box with a refused text keeps the stored 450.
  double kept = 450;
  EXPECT_EQ(spacing.Leave(QStringLiteral("19"), 450, kept), TVeskNumberRule::Exit::Refused);
  EXPECT_EQ(kept, 450);
}

// Walls round a 6000 x 4000 right triangle on the plan's XZ plane (y = 0):
// the south wall z = 0, the east wall x = 6000 and the hypotenuse from
// (6000, -4000) back to the origin; a second south line 1000 further in is
// parallel to the first.
struct GroupTriangleLines {
  // The lines have no owner and are drawn end to end. North is towards negative z, so the
  // triangle's corners are (0, 0), (6000, 0) and (6000, -4000) in x and z.
  VeskDraftLineClass south{nullptr, TPoint3D{0, 0, 0}, TPoint3D{6000, 0, 0}};
  VeskDraftLineClass east{nullptr, TPoint3D{6000, 0, 0}, TPoint3D{6000, 0, -4000}};
  VeskDraftLineClass hypotenuse{nullptr, TPoint3D{6000, 0, -4000}, TPoint3D{0, 0, 0}};
  // Meets the east line at (6000, -1000) but has no corner with the south one, which makes it the
  // parallel case.
  VeskDraftLineClass inner{nullptr, TPoint3D{0, 0, -1000}, TPoint3D{6000, 0, -1000}};
};

// The outlines traced here lie on the plane y = 0, so x and z are enough to name a point, and y is
// checked against 0.
void ExpectGroupPoint(const TPoint3D& p, double x, double z) {
  EXPECT_NEAR(p.X, x, 1e-3);
  EXPECT_NEAR(p.Y, 0, 1e-3);
  EXPECT_NEAR(p.Z, z, 1e-3);
}

TEST(OutlineTracing, EachPickedLineMakesACornerWithTheOneBeforeItButNotTheSameOrAParallelLine) {
  GroupTriangleLines l;
  // No corner is returned for the same line, a parallel one or a null one, so the result has to be
  // tested before it is read, as the ASSERT below does.
  EXPECT_FALSE(OutlineCorner(&l.south, &l.south));
  EXPECT_FALSE(OutlineCorner(&l.south, &l.inner));
  EXPECT_FALSE(OutlineCorner(&l.south, nullptr));
  ASSERT_TRUE(OutlineCorner(&l.south, &l.east));
  ExpectGroupPoint(*OutlineCorner(&l.south, &l.east), 6000, 0);

  VeskBracingFlooringClass outline(nullptr);
  OutlineTracer tracer(&outline);
  // Adding needs a line to start from; without one the call leaves the tracer as it was.
  tracer.StartAdding();
  EXPECT_FALSE(tracer.adding()) << "no line picked to start from";
  // Outside adding, a pick makes no corner and returns false, but the line is remembered, and that
  // is what allows adding to start.
  EXPECT_FALSE(tracer.Pick(&l.south));
  ASSERT_TRUE(tracer.canAddNode());
  tracer.StartAdding();
  ASSERT_TRUE(tracer.adding());
  // The parallel line makes no corner, yet it takes the south wall's place as the last line
  // picked. That is why the first corner comes at z = -1000 and not at z = 0.
  EXPECT_FALSE(tracer.Pick(&l.inner)) << "parallel to the south wall";
  EXPECT_EQ(outline.numberOfNodes(), 0);
  EXPECT_TRUE(tracer.Pick(&l.east));    // inner x east: (6000, -1000)
  EXPECT_FALSE(tracer.Pick(&l.east));   // the same line again
  // East and hypotenuse cross at (6000, -4000). The second pick of the east wall has changed
  // nothing in between.
  EXPECT_TRUE(tracer.Pick(&l.hypotenuse));
  // The hypotenuse and the south wall cross at the origin, which gives the third corner.
  EXPECT_TRUE(tracer.Pick(&l.south));
  ASSERT_EQ(outline.numberOfNodes(), 3);
  ExpectGroupPoint(outline.GetNode(1)->point(), 6000, -1000);
  ExpectGroupPoint(outline.GetNode(2)->point(), 6000, -4000);
  ExpectGroupPoint(outline.GetNode(3)->point(), 0, 0);
  // Finish also forgets the last line, so a new line has to be picked before adding can start
  // again.
  tracer.Finish();
  EXPECT_FALSE(tracer.adding());
  EXPECT_FALSE(tracer.canAddNode());
}

// The plan makes its wall lines anew when it is calculated again: a picked
// line freed meanwhile is forgotten, never used.
TEST(OutlineTracing, ALinePickedAndThenFreedIsForgotten) {
  GroupTriangleLines l;
  VeskBracingFlooringClass outline(nullptr);
  // Covers a line freed before adding starts and one freed while adding. The outline is shared by
  // both passes, but the first adds no node, so the counts of 0 and 1 hold.
  for (bool adding : {false, true}) {
    OutlineTracer tracer(&outline);
    // Held by a pointer of its own so that it can be freed while the tracer still remembers it.
    auto first = std::make_unique<VeskDraftLineClass>(nullptr, TPoint3D{0, 0, 0}, TPoint3D{6000, 0, 0});
    tracer.Pick(first.get());
    ASSERT_TRUE(tracer.canAddNode());
    if (adding) {
      // The freed line is to be the first picked and no longer the last. The parallel line gives
      // no corner but becomes the one tracing goes on from: with the east line it then makes
      // (6000, -1000).
      tracer.StartAdding();
      ASSERT_FALSE(tracer.Pick(&l.inner)) << "parallel";
    }
    first.reset();
    EXPECT_EQ(tracer.firstLine(), nullptr);
    EXPECT_FALSE(tracer.canAddNode()) << "adding " << adding;
    // While adding, the next line starts again from the one picked last.
    EXPECT_EQ(tracer.Pick(&l.east), adding);
    EXPECT_EQ(outline.numberOfNodes(), adding ? 1 : 0);
  }
}

// A plan, an outline of its own and an undo list, made anew for each case so that undo counts
// start from 0.
struct GroupPolygonJob : bracing_test::PlanJob {
  GroupPolygonJob() { plan->FixUp(); }
  // The triangle (0,0), (6000,0), (6000,-4000) on the plan's plane.
  void Trace() {
    for (const TPoint3D& p : {TPoint3D{0, 0, 0}, TPoint3D{6000, 0, 0}, TPoint3D{6000, 0, -4000}})
      outline.CreateAndAddNode(p);
  }
  bool Ok(DraftElementTypeSet kind) {
    // The edit reports success only when at least one item was made. With none made nothing is
    // recorded, so Ok returns false and the undo count stays as it was.
    return RecordBracingEdit(undo, &job, uret_BracingModel, 20, [&](VeskBracingModelClass& m) {
             return CreatePolygonOf(m, outline, kind, nullptr) > 0;
           }) != nullptr;
  }
  // Has no owner and is not in the plan, so tracing it leaves the plan's text unchanged; just the
  // items made from it are edits.
  VeskBracingFlooringClass outline{nullptr};
  TController undo;
};

TEST(PolygonOf, ATriangleMakesThreeItemsClosingOnTheFirstPointAsOneUndo) {
  for (DraftElementTypeSet kind : {det_DraftSpan, det_ConstructionSpan}) {
    GroupPolygonJob p;
    const QString before = GroupPlanXml(*p.plan);
    EXPECT_FALSE(p.Ok(kind)) << "an empty outline makes nothing";
    EXPECT_EQ(p.undo.undoCount(), 0);
    EXPECT_TRUE(GroupPlanXml(*p.plan) == before);

    p.Trace();
    const QString traced = GroupPlanXml(*p.plan);
    EXPECT_TRUE(traced == before) << "the outline is not the plan's";
    const auto edges = PolygonEdges(p.outline);
    // Three points give three edges: 1 to 2, 2 to 3 and the closing one from 3 back to 1, which is
    // edges[2].
    ASSERT_EQ(edges.size(), 3u);
    ExpectGroupPoint(edges[2].first, 6000, -4000);
    ExpectGroupPoint(edges[2].second, 0, 0);
    ASSERT_TRUE(p.Ok(kind));
    ASSERT_EQ(p.undo.undoCount(), 1);
    if (kind == det_DraftSpan) {
      ASSERT_EQ(p.plan->numberOfDraftSpans(), 3);
      ExpectGroupPoint(p.plan->GetDraftSpan(3)->INode()->point(), 6000, -4000);
      ExpectGroupPoint(p.plan->GetDraftSpan(3)->JNode()->point(), 0, 0);
    } else {
      EXPECT_EQ(p.plan->numberOfConstructionSpans(), 3);
    }
    p.undo.Undo(&p.job);
    // After Undo the model is taken from the job again, since the job may then hold another object
    // than p.plan points to.
    EXPECT_TRUE(GroupPlanXml(*static_cast<VeskBracingModelClass*>(p.job.bracingModel())) == before);
  }
  GroupPolygonJob other;
  other.Trace();
  // With a full outline but a kind it makes no polygon of, the call returns 0.
  EXPECT_EQ(CreatePolygonOf(*other.plan, other.outline, det_Blocking, nullptr), 0);
  // One point, or a corner traced twice, makes no member of no length.
  GroupPolygonJob single;
  // A single point would close on itself, so there is no edge and no span.
  single.outline.CreateAndAddNode(TPoint3D{1000, 0, -1000});
  EXPECT_TRUE(PolygonEdges(single.outline).empty());
  EXPECT_EQ(CreatePolygonOf(*single.plan, single.outline, det_DraftSpan, nullptr), 0);
  single.outline.CreateAndAddNode(TPoint3D{1000, 0, -1000});
  // The points are now A, A, B. The edge from A to A is dropped, while A to B and the closing B to
  // A remain.
  single.outline.CreateAndAddNode(TPoint3D{4000, 0, -1000});
  EXPECT_EQ(PolygonEdges(single.outline).size(), 2u) << "there and back, the repeated corner dropped";
}

TEST(CalculateSelfPausedTest, ThePlansOwnSettingComesBackHoweverTheDialogCloses) {
  // Both settings are tried, since a guard that simply switched the plan back on would pass with
  // true alone.
  for (bool was : {true, false}) {
    bracing_test::PlanJob job;
    job.plan->bracingModelData.CalculateSelf = was;
    {
      CalculateSelfPaused paused(job.plan);
      EXPECT_FALSE(job.plan->bracingModelData.CalculateSelf);
    }
    EXPECT_EQ(job.plan->bracingModelData.CalculateSelf, was);
    try {
      // Unwinding destroys the guard before the handler is entered, so the setting is back by the
      // time it is checked.
      CalculateSelfPaused paused(job.plan);
      throw std::runtime_error("closed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(job.plan->bracingModelData.CalculateSelf, was);
  }
  // Without a plan the guard must be made and destroyed without touching one; the test passes by
  // getting to its end.
  CalculateSelfPaused none(nullptr);
}

}  // namespace
}  // namespace draft_group_rules
