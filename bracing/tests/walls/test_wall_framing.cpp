// The framing generated on a wall face from its rules: studs on the grid,
// junction studs, plates and noggings, the members around openings, and
// the junctions of the walls that meet the face.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "BracingPlanEditFixture.h"
#include "BracingWallFixture.h"
#include "VeskBracingModel.h"
#include "VeskBracingWallHeight.h"
#include "VeskBracingWallOpening.h"
#include "VeskDraftSpan.h"

using namespace bracing_test;

namespace wall_framing_test {

struct Member {
  WallStudTypeSet kind;
  int x1, y1, x2, y2;  // face mm: along from the J-end corner, up from the floor
  const VeskDraftWallSpanClass* span;
};

// A 2400 wall from I at (length, 0, 0) to J at the origin: its front-out
// face runs from J (x 0) to I (x = length).
class WallFraming : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterBracingTestClasses();
    model.LoadCommonCollections(&model, QString(), false, nullptr, nullptr);
  }
  VeskBracingWallDataClass* Wall(float length, std::int32_t height = 2400) {
    VeskBracingWallDataClass* w = AddModelWall(model, length, 0, 0, 0);
    for (VeskBracingWallHeightClass* h : {static_cast<VeskBracingWallHeightClass*>(w->outWallHeight()),
                                          static_cast<VeskBracingWallHeightClass*>(w->inWallHeight())}) {
      h->topEdge()->setStartHeight(height);
      h->topEdge()->setEndHeight(height);
    }
    model.RenumberComponents();
    model.FixUp();
    return w;
  }
  // Rules of the front-out face with the given defaults, the other faces off.
  VeskBracingWallStudRulesClass* FrontRules(VeskBracingWallDataClass* w) {
    VeskBracingWallStudRulesClass* rules = w->FindStudRules(wpt_FrontOut);
    rules->setApply(true);
    rules->setApplyGeneral(true);
    return rules;
  }
  VeskBracingWallOpeningClass* Opening(VeskBracingWallDataClass* w, int left, int length, int bottom, int height) {
    VeskBracingWallOpeningClass* o = w->CreateAndAddWallOpening();
    o->setPositionX(left);
    o->setLength(length);
    o->setPositionY(bottom);
    o->setHeight(height);
    o->FixUp();
    return o;
  }
  std::vector<Member> Members(VeskBracingWallDataClass* w, WallPlaneTypeSet face = wpt_FrontOut) {
    w->UpdateDrawingPlane(face);
    std::vector<Member> out;
    for (int i = 1; i <= model.numberOfDraftSpans(); ++i) {
      auto* span = dynamic_cast<VeskDraftWallSpanClass*>(model.GetDraftSpan(i));
      if (!span || !span->HasAsReference(w) || span->wallPlaneType() != face) continue;
      const TPointF a = w->drawingPlane()->GlobalToLocal(span->INode()->point());
      const TPointF b = w->drawingPlane()->GlobalToLocal(span->JNode()->point());
      out.push_back({span->wallStudType(), int(std::lround(a.X)), int(std::lround(a.Y)), int(std::lround(b.X)),
                     int(std::lround(b.Y)), span});
    }
    std::sort(out.begin(), out.end(), [](const Member& p, const Member& q) {
      return p.x1 != q.x1 ? p.x1 < q.x1 : p.y1 < q.y1;
    });
    return out;
  }
  // The face positions of the members of those kinds.
  std::vector<int> Positions(VeskBracingWallDataClass* w, WallStudKinds kinds) {
    std::vector<int> xs;
    for (const Member& m : Members(w))
      if (HasStudKind(kinds, m.kind)) xs.push_back(m.x1);
    return xs;
  }
  VeskBracingModelClass model{nullptr};
};

constexpr WallStudKinds kCommonStuds = StudKinds({wst_Common, wst_CommonStart, wst_CommonEnd});

}  // namespace wall_framing_test

using namespace wall_framing_test;

TEST_F(WallFraming, TheGridRunsFromTheStartStudAtSpacingToTheEndStud) {
  // Spacing 450 from 0: 0 (start), 450, 900 ... 2700, then the end stud at
  // the face's end, 3000; 3150 lies beyond it.
  VeskBracingWallDataClass* w = Wall(3000);
  FrontRules(w);
  w->RecalculateAllStuds();
  const std::vector<Member> members = Members(w);
  std::vector<int> studs;
  for (const Member& m : members)
    if (HasStudKind(kCommonStuds, m.kind)) {
      studs.push_back(m.x1);
      EXPECT_EQ(m.y1, 0);
      EXPECT_EQ(m.y2, 2400);
    }
  EXPECT_EQ(studs, (std::vector<int>{0, 450, 900, 1350, 1800, 2250, 2700, 3000}));
  EXPECT_EQ(members.front().kind, wst_CommonStart);
  auto end = std::find_if(members.begin(), members.end(), [](const Member& m) { return m.x1 == 3000 && m.x2 == 3000; });
  ASSERT_NE(end, members.end());
  EXPECT_EQ(end->kind, wst_CommonEnd);
  // One top and one bottom plate from 0 to 3000.
  int plates = 0;
  for (const Member& m : members)
    if (m.kind == wst_TopPlate || m.kind == wst_BottomPlate) {
      ++plates;
      EXPECT_EQ(std::min(m.x1, m.x2), 0);
      EXPECT_EQ(std::max(m.x1, m.x2), 3000);
      EXPECT_EQ(m.y1, m.kind == wst_TopPlate ? 2400 : 0);
    }
  EXPECT_EQ(plates, 2);
  // The other faces apply no rules: nothing on them.
  EXPECT_TRUE(Members(w, wpt_FrontIn).empty());
}

// A 3000 wall drawn on the plan, its front-out face framed at 450: studs
// at 0, 450 ... 2700 and 3000 (8) and a top and a bottom plate, 10 members;
// the other faces apply no rules, so none there; the neighbouring wall's
// members are not this wall's.
TEST_F(WallFraming, AWallCountsItsOwnMembersFaceByFace) {
  std::vector<VeskBracingWallDataClass*> walls;
  for (float z : {0.0f, -2000.0f}) {
    walls.push_back(model.CreateAndAddWallData(DrawnLine({3000, 0, z}, {0, 0, z}), nullptr));
    ASSERT_NE(walls.back(), nullptr);
    for (VeskBracingWallHeightClass* h : {static_cast<VeskBracingWallHeightClass*>(walls.back()->outWallHeight()),
                                          static_cast<VeskBracingWallHeightClass*>(walls.back()->inWallHeight())}) {
      h->topEdge()->setStartHeight(2400);
      h->topEdge()->setEndHeight(2400);
    }
  }
  model.RenumberComponents();
  model.FixUp();
  for (VeskBracingWallDataClass* w : walls) {
    FrontRules(w);
    w->RecalculateAllStuds();
  }
  VeskBracingWallDataClass* w = walls.front();
  EXPECT_EQ(w->NumberOfSpans(wpt_FrontOut), 10);
  for (WallPlaneTypeSet face : {wpt_FrontIn, wpt_BackIn, wpt_BackOut}) EXPECT_EQ(w->NumberOfSpans(face), 0) << face;
  w->setWallPlaneType(wpt_FrontOut);
  EXPECT_EQ(w->numberOfDraftWallSpans(), 10);
  w->setWallPlaneType(wpt_BackIn);
  EXPECT_EQ(w->numberOfDraftWallSpans(), 0);
  EXPECT_EQ(model.numberOfDraftSpans(), 20);
}

TEST_F(WallFraming, OnAFaceOfWholeSpacingsTheLastGridStudIsTheEndStud) {
  VeskBracingWallDataClass* w = Wall(2700);
  FrontRules(w);
  w->RecalculateAllStuds();
  EXPECT_EQ(Positions(w, kCommonStuds), (std::vector<int>{0, 450, 900, 1350, 1800, 2250, 2700}));
  const std::vector<Member> members = Members(w);
  auto last = std::find_if(members.begin(), members.end(), [](const Member& m) { return m.x1 == 2700 && m.x2 == 2700; });
  ASSERT_NE(last, members.end());
  EXPECT_EQ(last->kind, wst_Common);
}

TEST_F(WallFraming, AJunctionStudMovesTheGridAndAnOpeningRestartsIt) {
  // Junction at 1000: 1350 - 450 = 900 < 1000, so 1350 is left out and the
  // grid goes on from 1000: 1450, 1900, 2350, 2800, end 3000.
  {
    VeskBracingWallDataClass* w = Wall(3000);
    VeskBracingWallStudRulesClass* rules = FrontRules(w);
    VeskBracingJunctionRowClass* row = rules->CreateAndAddJunction()->CreateAndAddJunctionRow();
    row->setDistance(1000);
    row->setApply(true);
    w->RecalculateAllStuds();
    EXPECT_EQ(Positions(w, StudKinds({wst_Junction})), std::vector<int>{1000});
    EXPECT_EQ(Positions(w, kCommonStuds), (std::vector<int>{0, 450, 900, 1450, 1900, 2350, 2800, 3000}));
  }
  // An opening over 1000..1900 (its own rules off): without equal studs the
  // grid starts again at 1900 + 450 = 2350; with them it runs on to 2250.
  for (bool equal : {false, true}) {
    VeskBracingModelClass& m = model;
    while (m.numberOfWallData() > 0) m.RemoveWallData(m.GetWallData(1));
    VeskBracingWallDataClass* w = Wall(3000);
    Opening(w, 1000, 900, 900, 1200);
    FrontRules(w)->setEqualCommonStuds(equal);
    w->RecalculateAllStuds();
    EXPECT_EQ(Positions(w, kCommonStuds), equal ? (std::vector<int>{0, 450, 900, 2250, 2700, 3000})
                                                : (std::vector<int>{0, 450, 900, 2350, 2800, 3000}))
        << equal;
  }
}

TEST_F(WallFraming, RulesReadWithNoSpacingMakeNoStudsAndNoRowsWithoutRows) {
  VeskBracingWallDataClass* w = Wall(3000);
  VeskBracingWallStudRulesClass* rules = FrontRules(w);
  rules->setSpacing(0);
  rules->noggingRules()->setApply(true);
  rules->noggingRules()->setNumberOfRows(-1);
  w->RecalculateAllStuds();  // must end
  EXPECT_TRUE(Positions(w, kCommonStuds).empty());
  EXPECT_TRUE(Positions(w, StudKinds({wst_WallNogging})).empty());
  EXPECT_EQ(Positions(w, StudKinds({wst_TopPlate, wst_BottomPlate})).size(), 2u);
}

TEST_F(WallFraming, NoggingsRunBetweenStudsAtEqualRows) {
  // One row on a 0..2400 face: step 2400 div 2 = 1200; between each pair of
  // the 8 studs: 7 noggings at 1200.
  VeskBracingWallDataClass* w = Wall(3000);
  VeskBracingWallStudRulesClass* rules = FrontRules(w);
  rules->noggingRules()->setApply(true);
  w->RecalculateAllStuds();
  std::vector<Member> noggings;
  for (const Member& m : Members(w))
    if (m.kind == wst_WallNogging) noggings.push_back(m);
  ASSERT_EQ(noggings.size(), 7u);
  for (const Member& n : noggings) EXPECT_EQ(n.y1, 1200);
  EXPECT_EQ(noggings[3].x1, 1350);
  EXPECT_EQ(noggings[3].x2, 1800);
}

TEST_F(WallFraming, RecalculatingKeepsTheMembersAndOffRulesKeepOnlyUserAndOpeningMembers) {
  VeskBracingWallDataClass* w = Wall(3000);
  VeskBracingWallStudRulesClass* rules = FrontRules(w);
  VeskBracingWallOpeningClass* window = Opening(w, 1000, 900, 900, 1200);
  window->FindStudRules(wpt_FrontOut)->setApply(true);
  w->RecalculateAllStuds();
  std::vector<const VeskDraftWallSpanClass*> first;
  for (const Member& m : Members(w)) first.push_back(m.span);
  const int nodes = model.numberOfNodes();
  w->RecalculateAllStuds();
  std::vector<const VeskDraftWallSpanClass*> second;
  for (const Member& m : Members(w)) second.push_back(m.span);
  EXPECT_EQ(second, first);
  EXPECT_EQ(model.numberOfNodes(), nodes);

  // A user stud at 600.
  w->UpdateDrawingPlane(wpt_FrontOut);
  w->AddSpan(wpt_FrontOut, wst_User, nullptr, TPointF{600, 0}, TPointF{600, 2400});
  model.ClearSelected();
  rules->setApply(false);
  w->RecalculateAllStuds();
  for (const Member& m : Members(w))
    EXPECT_TRUE(m.kind == wst_User || m.kind >= wst_JambLeft) << WallStudTypeText(m.kind).toStdString();
  EXPECT_EQ(Positions(w, StudKinds({wst_User})), std::vector<int>{600});
  EXPECT_EQ(Positions(w, StudKinds({wst_JambLeft, wst_JambRight})), (std::vector<int>{1000, 1900}));
}

TEST_F(WallFraming, OnlyAWallMeetingAtMoreThanTwentyDegreesMakesAJunction) {
  // The wall runs from I (3000, 0) to J (0, 0); its leaves lie towards -Z
  // (10 + 10 + 10 without a definition). A wall leaving the node at 1500
  // square across both leaves crosses the face line at its four faces,
  // 1500, 1510, 1520 and 1530 from the J-end corner.
  VeskBracingWallDataClass* w = Wall(3000);
  VeskBracingWallDataClass* square = AddModelWall(model, 1500, 0, 1500, -2000);
  VeskBracingWallDataClass* shallow =
      AddModelWall(model, 2000, 0, float(2000 - 2000 * std::cos(15 * M_PI / 180)), float(-2000 * std::sin(15 * M_PI / 180)));
  model.RenumberComponents();
  model.FixUp();
  VeskBracingWallStudRulesClass* rules = w->FindStudRules(wpt_FrontOut);
  ASSERT_EQ(rules->numberOfJunctions(), 1);
  const VeskBracingJunctionClass* junction = rules->GetJunction(1);
  EXPECT_EQ(junction->wallName(), square->name());
  EXPECT_EQ(rules->FindJunctionForWall(shallow->name()), nullptr);
  ASSERT_EQ(junction->numberOfJunctionRows(), 4);
  std::vector<int> distances;
  for (int i = 1; i <= 4; ++i) distances.push_back(junction->GetJunctionRow(i)->distance());
  EXPECT_EQ(distances, (std::vector<int>{1500, 1510, 1520, 1530}));
}

// An opening over a junction is told once, though the junction is found
// on each of the wall's four faces, and names its elements as the wall's
// other checks do (it was told four times beside "Bracing panel" lines).
TEST_F(WallFraming, AnOpeningOverAJunctionIsToldOnce) {
  VeskBracingWallDataClass* w = Wall(3000);
  VeskBracingWallDataClass* square = AddModelWall(model, 1500, 0, 1500, -2000);
  model.RenumberComponents();
  model.FixUp();
  for (int face = wpt_FrontOut; face <= wpt_BackOut; ++face)
    ASSERT_NE(w->FindStudRules(WallPlaneTypeSet(face))->FindJunctionForWall(square->name()), nullptr) << face;
  Opening(w, 1000, 1000, 0, 2100);
  model.FixUp();
  QStringList errors;
  EXPECT_FALSE(w->Validate(&errors, false, nullptr));
  const QString junction = w->FindStudRules(wpt_FrontOut)->FindJunctionForWall(square->name())->wallDescription();
  EXPECT_EQ(errors.filter(QStringLiteral("Junction")),
            QStringList{QStringLiteral("Wall number %1 - Opening number 1 is overlapping with Junction from %2")
                            .arg(w->number())
                            .arg(junction)});
  EXPECT_TRUE(errors.filter(QStringLiteral("Bracing panel")).isEmpty()) << errors.join(u'|').toStdString();
}

namespace {

struct JackCase {
  int width;
  bool equal;
  std::vector<int> jacks;  // face positions
};

}  // namespace

TEST_F(WallFraming, JacksShareTheOpeningInEqualBaysOrStandAtTheSpacing) {
  // Opening from 1000, spacing 450. Equal bays: 1000 wide, 1000 div 450 = 2
  // with a remainder, so 3 bays of round(1000 / 3) = 333: jacks at +333,
  // +666, +999 (1 mm short of the right jamb); 900 wide, 2 bays of 450: one
  // in the middle. Not equal: +450 and +900.
  const JackCase cases[] = {
      {1000, true, {1333, 1666, 1999}},
      {900, true, {1450}},
      {1000, false, {1450, 1900}},
  };
  for (const JackCase& c : cases) {
    while (model.numberOfWallData() > 0) model.RemoveWallData(model.GetWallData(1));
    VeskBracingWallDataClass* w = Wall(3000);
    VeskBracingWallOpeningClass* window = Opening(w, 1000, c.width, 900, 1200);  // 900 .. 2100
    VeskBracingWallOpeningStudRulesClass* rules = window->FindStudRules(wpt_FrontOut);
    rules->setApply(true);
    rules->setEqualSpacing(c.equal);
    EXPECT_EQ(window->JackSpacing(*rules), c.equal ? (c.width == 1000 ? 333 : 450) : 450);
    w->RecalculateAllStuds();
    EXPECT_EQ(Positions(w, StudKinds({wst_TopJack})), c.jacks) << c.width << " " << c.equal;
    EXPECT_EQ(Positions(w, StudKinds({wst_BottomJack})), c.jacks) << c.width << " " << c.equal;
    for (const Member& m : Members(w)) {
      if (m.kind == wst_TopJack) EXPECT_EQ(std::minmax(m.y1, m.y2), std::minmax(2100, 2400));
      if (m.kind == wst_BottomJack) EXPECT_EQ(std::minmax(m.y1, m.y2), std::minmax(0, 900));
      if (m.kind == wst_JambLeft) EXPECT_EQ(m.x1, 1000);
      if (m.kind == wst_Head) EXPECT_EQ(m.y1, 2100);
      if (m.kind == wst_Sill) EXPECT_EQ(m.y1, 900);
    }
  }
}

TEST_F(WallFraming, ADoorGetsNoBottomJacksAndRulesWithoutSpacingNoJacks) {
  VeskBracingWallDataClass* w = Wall(3000);
  VeskBracingWallOpeningClass* door = Opening(w, 1000, 900, 0, 2100);
  VeskBracingWallOpeningStudRulesClass* rules = door->FindStudRules(wpt_FrontOut);
  rules->setApply(true);
  rules->bottomNoggingRules()->setApply(true);
  w->RecalculateAllStuds();
  EXPECT_TRUE(Positions(w, StudKinds({wst_BottomJack})).empty());
  EXPECT_EQ(Positions(w, StudKinds({wst_TopJack})), std::vector<int>{1450});
  // Nothing below a door on the floor to fill.
  EXPECT_TRUE(Positions(w, StudKinds({wst_OpeningNogging})).empty());
  for (const Member& m : Members(w))
    if (m.kind == wst_JambLeft || m.kind == wst_JambRight) EXPECT_EQ(std::minmax(m.y1, m.y2), std::minmax(0, 2400));

  // Rules read with no spacing, and an opening of no width, make no jacks
  // and end.
  rules->setSpacing(0);
  w->RecalculateAllStuds();
  EXPECT_TRUE(Positions(w, StudKinds({wst_TopJack})).empty());
  rules->setSpacing(450);
  door->setLength(0);
  EXPECT_EQ(door->JackSpacing(*rules), 0);
}

struct LintelCase {
  bool relativeToHead;
  int wallTop;
  int lintel;  // 0: none
};

TEST_F(WallFraming, TheLintelLiesAboveTheHeadOrUnderTheTopPlate) {
  // Relative to the head: top 2100 + 45 = 2145, made under a 2400 top edge,
  // not under 2120 (2120 > 2145 fails). Relative to a level 2400 plate: the
  // plate's pitch is 0, cos 0 = 1: 2400 - 45 = 2355 (made: 45 < 2400 - 2100).
  const LintelCase cases[] = {{true, 2400, 2145}, {true, 2120, 0}, {false, 2400, 2355}, {false, 2130, 0}};
  for (const LintelCase& c : cases) {
    while (model.numberOfWallData() > 0) model.RemoveWallData(model.GetWallData(1));
    VeskBracingWallDataClass* w = Wall(3000, c.wallTop);
    VeskBracingWallOpeningClass* window = Opening(w, 1000, 900, 900, 1200);
    VeskBracingWallOpeningStudRulesClass* rules = window->FindStudRules(wpt_FrontOut);
    rules->setApply(true);
    rules->setRelativeToHead(c.relativeToHead);
    w->RecalculateAllStuds();
    std::vector<Member> lintels;
    for (const Member& m : Members(w))
      if (m.kind == wst_Lintel) lintels.push_back(m);
    if (c.lintel == 0) {
      EXPECT_TRUE(lintels.empty()) << c.relativeToHead << " " << c.wallTop;
      continue;
    }
    ASSERT_EQ(lintels.size(), 1u) << c.relativeToHead << " " << c.wallTop;
    EXPECT_EQ(lintels[0].y1, c.lintel);
    EXPECT_EQ(lintels[0].y2, c.lintel);
    EXPECT_EQ(std::minmax(lintels[0].x1, lintels[0].x2), std::minmax(1000, 1900));
  }
}

TEST_F(WallFraming, UnderASlopingPlateTheLintelDropsByThePitchNotByTheBearing) {
  // Top edge 2400 at I (x 3000) to 2700 at J (x 0): pitch atan(300 / 3000)
  // = 5.71 degrees, cos = 0.99504; drop = 0.99504 x 45 = 44.78. At x 1000
  // the top is 2700 - 300 x 1000 / 3000 = 2600, at 1900 it is 2510: the
  // lintel runs 2555.2 to 2465.2. A compass bearing (90 degrees for this
  // wall) would give cos 0 and a lintel on the plate.
  VeskBracingWallDataClass* w = Wall(3000);
  for (VeskBracingWallHeightClass* h : {static_cast<VeskBracingWallHeightClass*>(w->outWallHeight()),
                                        static_cast<VeskBracingWallHeightClass*>(w->inWallHeight())})
    h->topEdge()->setEndHeight(2700);
  VeskBracingWallOpeningClass* window = Opening(w, 1000, 900, 900, 1200);
  window->FindStudRules(wpt_FrontOut)->setApply(true);
  ASSERT_EQ(w->TopHeightOnDistance(1000), 2600);
  ASSERT_EQ(w->TopHeightOnDistance(1900), 2510);
  w->RecalculateAllStuds();
  for (const Member& m : Members(w)) {
    if (m.kind != wst_Lintel) continue;
    w->UpdateDrawingPlane(wpt_FrontOut);
    const TPointF a = w->drawingPlane()->GlobalToLocal(m.span->INode()->point());
    const TPointF b = w->drawingPlane()->GlobalToLocal(m.span->JNode()->point());
    const double yl = a.X < b.X ? a.Y : b.Y, yr = a.X < b.X ? b.Y : a.Y;
    EXPECT_NEAR(yl, 2600 - 0.995037 * 45, 0.01);
    EXPECT_NEAR(yr, 2510 - 0.995037 * 45, 0.01);
    return;
  }
  ADD_FAILURE() << "no lintel";
}

TEST_F(WallFraming, PastingStudRulesReframesTheTargetAndStudPropertiesGoKindByKind) {
  model.CreateAndAddFloorData()->setName(QStringLiteral("Ground"));
  VeskBracingWallDataClass* source = Wall(3000);
  VeskBracingWallDataClass* target = AddModelWall(model, 3000, -5000, 0, -5000);
  model.RenumberComponents();
  model.FixUp();
  FrontRules(source)->setSpacing(600);
  source->RecalculateAllStuds();
  EXPECT_TRUE(Positions(target, kCommonStuds).empty());
  source->PasteWallPropertiesTo(target, PasteWallDataSet{pwdt_WallStudRules});
  // 0, 600 ... 3000 with the start and end studs.
  EXPECT_EQ(Positions(target, kCommonStuds), (std::vector<int>{0, 600, 1200, 1800, 2400, 3000}));
  EXPECT_TRUE(model.GetFloorData(1)->hasWallWithStud());

  for (const Member& m : Members(source))
    if (m.kind == wst_Common) const_cast<VeskDraftWallSpanClass*>(m.span)->setDescription(QStringLiteral("90x45 MGP10"));
  source->PasteWallPropertiesTo(target, PasteWallDataSet{pwdt_StudProperties});
  for (const Member& m : Members(target)) {
    if (m.kind == wst_Common) EXPECT_EQ(m.span->description(), QStringLiteral("90x45 MGP10"));
    if (m.kind == wst_TopPlate) EXPECT_NE(m.span->description(), QStringLiteral("90x45 MGP10"));
  }
}

TEST_F(WallFraming, AUserStudRunsFromThePickedNodeToTheEdge) {
  // A node on the face at 1000 along, 600 up: up to the 2400 top edge; to
  // the node-I end (3000) at 600.
  VeskBracingWallDataClass* w = Wall(3000);
  w->setWallPlaneType(wpt_FrontOut);  // the face the user works on
  w->UpdateDrawingPlane(wpt_FrontOut);
  VeskDraftNodeClass* picked = model.CreateAndAddNode(w->drawingPlane()->LocalToGlobal(TPointF{1000, 600}));
  model.setCurrentDraftNode(picked);
  w->CreateStudAtPoint(dt_BottomTop);
  w->CreateStudAtPoint(dt_LeftRight);
  w->CreateStudAtPoint(dt_TopAndBottom);  // nothing
  std::vector<Member> users;
  for (const Member& m : Members(w))
    if (m.kind == wst_User) users.push_back(m);
  ASSERT_EQ(users.size(), 2u);
  EXPECT_EQ(std::make_tuple(users[0].x1, users[0].y1, users[0].x2, users[0].y2), std::make_tuple(1000, 600, 1000, 2400));
  EXPECT_EQ(std::make_tuple(users[1].x1, users[1].y1, users[1].x2, users[1].y2), std::make_tuple(1000, 600, 3000, 600));
  for (int i = 1; i <= model.numberOfDraftSpans(); ++i) EXPECT_FALSE(model.GetDraftSpan(i)->selected());
  // From the top edge itself upwards there is nothing to make.
  model.setCurrentDraftNode(model.CreateAndAddNode(w->drawingPlane()->LocalToGlobal(TPointF{2000, 2400})));
  w->CreateStudAtPoint(dt_BottomTop);
  EXPECT_EQ(Positions(w, StudKinds({wst_User})).size(), 2u);
}

TEST_F(WallFraming, AnOpeningWorkedOnAloneLeavesTheWallsStudsAndMayExtendItsLintel) {
  // Studs 0, 450, 900, then 2350 after the opening 1000..1900. Alone, the
  // lintel extended left runs from the stud at 900; in the wall's own
  // recalculation it spans the opening only.
  VeskBracingWallDataClass* w = Wall(3000);
  w->setWallPlaneType(wpt_FrontOut);
  FrontRules(w)->setEqualCommonStuds(false);
  VeskBracingWallOpeningClass* window = Opening(w, 1000, 900, 900, 1200);
  VeskBracingWallOpeningStudRulesClass* rules = window->FindStudRules(wpt_FrontOut);
  rules->setApply(true);
  rules->setExtendLintelLeft(true);
  w->RecalculateAllStuds();
  std::vector<const VeskDraftWallSpanClass*> studs;
  for (const Member& m : Members(w))
    if (HasStudKind(kCommonStuds, m.kind)) studs.push_back(m.span);
  auto lintel = [&] {
    for (const Member& m : Members(w))
      if (m.kind == wst_Lintel) return std::make_pair(std::min(m.x1, m.x2), std::max(m.x1, m.x2));
    return std::make_pair(-1, -1);
  };
  EXPECT_EQ(lintel(), std::make_pair(1000, 1900));

  w->UpdateDrawingPlane(wpt_FrontOut);
  window->RecalculateStuds();
  EXPECT_EQ(lintel(), std::make_pair(900, 1900));
  std::vector<const VeskDraftWallSpanClass*> after;
  for (const Member& m : Members(w))
    if (HasStudKind(kCommonStuds, m.kind)) after.push_back(m.span);
  EXPECT_EQ(after, studs);
  EXPECT_EQ(Positions(w, StudKinds({wst_JambLeft, wst_JambRight})), (std::vector<int>{1000, 1900}));

  w->RecalculateAllStuds();
  EXPECT_EQ(lintel(), std::make_pair(1000, 1900));
}
