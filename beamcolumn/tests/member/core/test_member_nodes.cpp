// Nodes of a member and the parts placed on them: bases at a pitch,
// fastener holes of bolted bearings, the axial support.
#include <vector>

#include "MemberCoreTestSupport.h"
#include "VeskCompFastener.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberHole.h"

using namespace member_core_test;

namespace {
// Positions come back in the order the member lists its holes, counted from 1. Holes of any other
// source, such as one the user placed, are left out, so callers count those separately.
std::vector<double> FastenerHolePositions(const VeskCompMemberClass& m) {
  std::vector<double> x;
  for (int i = 1; i <= m.numberOfMemberHoles(); ++i)
    if (m.GetMemberHole(i)->sourceType() == hst_Fastener) x.push_back(m.GetMemberHole(i)->positionX());
  return x;
}

// Puts three fasteners in one row, the first 40 from the end and the outer two 2 x 50 = 100 apart;
// the hole positions expected below follow from these numbers. Calling it again on the same
// bearing only overwrites the settings, which is how a test turns bolts into nails.
void BoltDown(VeskCompMemberRigidDataClass* r, CompFastenerTypeSet type) {
  VeskCompMemberBearingClass* b = r->bearingDown();
  b->setToApply(true);
  b->setBearingType(bst_Fastener);
  VeskCompFastenerClass* f = b->fastener();
  f->setFastenerType(type);
  f->setNumberOfColumn(3);
  f->setColumnSpacing(50);
  f->setEndOffset(40);
  f->setNumberOfRow(1);
  f->setShankDiameter(12);
}
}  // namespace

TEST_F(MemberCoreTest, ANodeAlongAPitchedMemberHasItsHorizontalBase) {
  auto m = MemberFromSpanText(&job, QString::fromLatin1("4000"), 30);
  VeskCompMemberSupportClass* s = m->GetMemberXYSupport(true, 1);
  // The point is given along the slope, while the node's base is measured horizontally. The two
  // values differ on a pitched member, so both are checked.
  m->UpdateSupportNodes(s, m->PointAlongMember(2000));
  // 2000 cos 30° = 1732.05
  EXPECT_NEAR(s->node()->base(), 1732.05, 0.01);
  EXPECT_EQ(s->distance(), 2000);
  // Laying the nodes out again keeps them where they are.
  m->UpdateNodesPositions();
  EXPECT_EQ(s->distance(), 2000);
  // The length is a whole number: 4618.8 comes back as 4619, and the exact comparison relies on
  // that rounding.
  EXPECT_EQ(m->memberLength(), 4619);  // 4000 / cos 30° = 4618.8
  // A vertical column's nodes keep their places when laid out again:
  // a base of distance x cos 90° = 0 would put them all on the origin.
  auto column = MemberFromSpanText(&job, QStringLiteral("3000"), 90, true);
  VeskCompMemberSupportClass* mid = column->CreateAndAddMemberSupport(true, column->PointAlongMember(1000));
  // On a column the base holds the distance along the member itself, not its horizontal projection
  // as on the pitched beam above.
  EXPECT_EQ(mid->node()->base(), 1000);
  column->UpdateNodesPositions();
  EXPECT_EQ(mid->distance(), 1000);
  EXPECT_EQ(column->memberLength(), 3000);
}

TEST_F(MemberCoreTest, BoltedBearingsMakeHolesAtTheStartMiddleAndEnd) {
  auto m = MemberFromSpanText(&job, QString::fromLatin1("6000"));
  // This adds the middle bearing only. The nine holes expected below, three to a bearing, show
  // that the two end bearings come with the member built from the span text.
  m->CreateAndAddMemberRigidData(true, At(3000));
  VeskCompMemberHoleClass* user = m->CreateAndAddMemberHole(At(1000));
  user->setPositionX(1000);
  for (int i = 1; i <= m->GetNumberOfMemberXYRigidData(true); ++i) BoltDown(m->GetMemberXYRigidData(true, i), cft_Bolt);
  m->UpdateFastenersHoles();
  std::vector<double> x = FastenerHolePositions(*m);
  // Sorted so that the comparison does not depend on the order in which the bearings add their
  // holes.
  std::sort(x.begin(), x.end());
  // Start: 0 + 40, then 50 apart; end: 6000 - 40 - 2 x 50 = 5860; middle:
  // 3000 - (2 x 50) div 2 = 2950.
  EXPECT_EQ(x, (std::vector<double>{40, 90, 140, 2950, 3000, 3050, 5860, 5910, 5960}));
  // Nine fastener holes and the user's one at 1000, which the helper filters out.
  EXPECT_EQ(m->numberOfMemberHoles(), 10);
  // Nails make no holes; the fastener holes go and the user's stays.
  for (int i = 1; i <= m->GetNumberOfMemberXYRigidData(true); ++i) BoltDown(m->GetMemberXYRigidData(true, i), cft_Nail);
  m->UpdateFastenersHoles();
  EXPECT_TRUE(FastenerHolePositions(*m).empty());
  ASSERT_EQ(m->numberOfMemberHoles(), 1);
  // The same object, not an equal one: updating the fastener holes must leave the user's hole in
  // place, so pointers to it stay good.
  EXPECT_EQ(m->GetMemberHole(1), user);
}

TEST_F(MemberCoreTest, TheAxialSupportSitsAtTheEndOrAtALeaningColumnsStart) {
  struct Case {
    const char* name;
    bool column;
    double pitch;
    bool atStart;
  } cases[] = {{"beam", false, 0, false}, {"column", true, 90, false}, {"column past upright", true, 100, true}};
  for (const Case& c : cases) {
    auto m = MemberFromSpanText(&job, QString::fromLatin1("3000"), c.pitch, c.column);
    VeskCompAxialMemberSupportClass* a = m->axialMemberSupport();
    ASSERT_TRUE(a->node()) << c.name;
    EXPECT_EQ(a->supportType(), mst_Pin) << c.name;
    EXPECT_EQ(a->node(), c.atStart ? m->INode() : m->JNode()) << c.name;
    // The angle follows the column flag and not the pitch: both columns give 0, at 90 and at 100
    // alike.
    EXPECT_EQ(a->rotationAngle(), c.column ? 0 : 90) << c.name;
  }
}

namespace {
// A model holding the distributed-load lists its members import.
class UDLoadModel : public beamcolumn_test::TestCompJobClass, public IVeskCompModelUDLoads {
 public:
  int numberOfModelUDLoads() const override { return loads.count(); }
  VeskCompMemberUDLoadClass* GetModelUDLoad(int i) const override { return loads.GetItem(i); }
  // The list owns the loads, and GetModelUDLoad hands out plain pointers into it, so they last no
  // longer than the model does.
  VeskOwningList<VeskCompMemberUDLoadClass> loads;
};
}  // namespace

TEST_F(MemberCoreTest, ImportedLoadListsFollowTheModel) {
  struct Case {
    const char* name;
    bool modelHasFloor;
    QStringList lists;
  } cases[] = {
      {"the model no longer has it", false, {"NONE", "UDL1", "UDL2"}},
      {"the model has another", true, {"NONE", "UDL1", "UDL2", "FLOOR"}},
  };
  for (const Case& c : cases) {
    // Each case gets its own model, declared before the member so that the member is destroyed
    // first, while its parent still exists.
    UDLoadModel model;
    if (c.modelHasFloor) {
      VeskCompMemberUDLoadClass* floor = model.loads.Add(VeskCompMemberUDLoadClass::CreateMemberUDLoad(&model));
      floor->setName(QStringLiteral("FLOOR"));
      floor->setIsImported(true);
    }
    auto m = VeskCompMemberClass::CreateMember(&model);
    VeskCompMemberUDLoadClass* roof = m->CreateAndAddMemberUDLoad(QStringLiteral("ROOF"), QStringLiteral("Roof"));
    // ROOF is marked as imported but neither model holds it, so the update has to drop it. NONE,
    // UDL1 and UDL2 are the member's own lists and stay whatever the model holds.
    roof->setIsImported(true);
    m->UpdateMemberUDLoadList();
    QStringList names;
    for (int i = 1; i <= m->numberOfMemberUDLoads(); ++i) {
      names << m->GetMemberUDLoad(i)->name();
      // Numbers run on from 1 without a gap: with ROOF gone, FLOOR takes number 4.
      EXPECT_EQ(m->GetMemberUDLoad(i)->number(), i) << c.name;
    }
    EXPECT_EQ(names, c.lists) << c.name;
  }
}
