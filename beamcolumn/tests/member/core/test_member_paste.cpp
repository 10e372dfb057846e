// Copying members by property group, and members of older generations.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "MemberCoreTestSupport.h"
#include "TBeamDetails.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskCompMemberGridElement.h"

using namespace member_core_test;
using beamcolumn_test::ToXML;

TEST_F(MemberCoreTest, HolePasteTakesTheUserHolesOnly) {
  auto source = BuildB1(&job);
  source->CreateAndAddMemberHole(At(1000));
  source->CreateAndAddMemberHole(At(2000));
  source->CreateAndAddMemberHole(At(3000))->setSourceType(hst_Fastener);
  auto target = BuildB1(&job);
  target->CreateAndAddMemberHole(At(500));
  // The paste replaces the target's holes rather than adding to them: its own hole at 500 is gone,
  // and the source's fastener hole at 3000 is not taken along.
  source->PasteHolePropertiesTo(target.get());
  ASSERT_EQ(target->numberOfMemberHoles(), 2);
  EXPECT_DOUBLE_EQ(target->GetMemberHole(1)->distance(), 1000);
  EXPECT_DOUBLE_EQ(target->GetMemberHole(2)->distance(), 2000);
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(target->GetMemberHole(i)->sourceType(), hst_User);
}

TEST_F(MemberCoreTest, GeometryOntoADraftMemberCopiesSpacingNotPitch) {
  auto source = BuildB1(&job);
  source->setSpacing(600);
  source->setPitch(22.5);
  source->CreateAndAddGridElement();
  source->CreateAndAddGridElement();
  // Both draft types keep the target's pitch of 0, while the other two take the source's 22.5. The
  // paste decides by the target's type, so the type is set before pasting.
  const struct {
    MemberTypeSet type;
    double pitch;
  } cases[] = {{mt_CompDraft, 0}, {mt_CompDraftAltGeo, 0}, {mt_Comp, 22.5}, {mt_CompAltSize, 22.5}};
  for (const auto& c : cases) {
    auto target = BuildB1(&job);
    target->setMemberType(c.type);
    target->CreateAndAddGridElement();
    source->PasteGeometryPropertiesTo(target.get());
    EXPECT_EQ(target->spacing(), 600) << c.type;
    EXPECT_DOUBLE_EQ(target->pitch(), c.pitch) << c.type;
    // The target had one grid element and the source two; a result of 2 and not 3 shows that the
    // elements are replaced.
    EXPECT_EQ(target->numberOfGridElements(), 2) << c.type;
  }
}

TEST_F(MemberCoreTest, LoadPasteUpdatesAListOfTheSameNameInAnyCase) {
  auto source = BuildB1(&job);
  VeskCompMemberUDLoadClass* roof = source->CreateAndAddMemberUDLoad(QStringLiteral("Roof"), QStringLiteral("roof"));
  roof->setDescription(QStringLiteral("roof sheeting"));
  source->CreateAndAddMemberUDLoad(QStringLiteral("Floor"), QStringLiteral("floor"));
  auto target = BuildB1(&job);
  VeskCompMemberUDLoadClass* targetRoof = target->CreateAndAddMemberUDLoad(QStringLiteral("ROOF"), QString());
  // Counted with the target's ROOF already in place, so the one list added by the paste can only
  // be Floor.
  const int before = target->numberOfMemberUDLoads();
  source->PasteLoadPropertiesTo(target.get());
  EXPECT_EQ(target->numberOfMemberUDLoads(), before + 1);  // "Floor" only is new
  // Read through the pointer taken before the paste: the list with the matching name is updated in
  // place, not removed and made again.
  EXPECT_EQ(targetRoof->description(), QStringLiteral("roof sheeting"));
  EXPECT_NE(target->GetMemberUDLoadByName(QStringLiteral("floor")), nullptr);
  // The loads are added to the target's own.
  EXPECT_EQ(target->memberLoadsX()->numberOfMemberLoads(), 2 * source->memberLoadsX()->numberOfMemberLoads());
}

TEST_F(MemberCoreTest, WholePasteWritesLikeItsSource) {
  auto source = BuildB2(&job);
  source->CreateAndAddMemberHole(At(1500));
  source->CreateAndAddRestraint(At(2000), 1);
  // A pasted member's restraints count as defined.
  source->restraintData()->setIsDefined(true);
  // The target is made by the plain constructor, without the standard lists that CreateMember
  // adds, so whatever the comparison finds in it has to come from the paste or the fix-up.
  VeskCompMemberClass target(&job);
  source->PastePropertiesTo(&target, true);
  target.FixUp();
  // The source is fixed up as well, so that both members are written from the same state.
  source->FixUp();
  // The paste is the target's edit: its date is the paste's own second.
  EXPECT_GE(target.dateEdited(), source->dateEdited());
  // With the dates made equal, the moment of pasting cannot make the two texts differ.
  target.setDateEdited(source->dateEdited());
  EXPECT_EQ(ToXML(target), ToXML(*source));
}

namespace {
// One old hole text and the holes it should give. The member pointer picks which text of the
// record is filled, so one loop serves round, rectangular and duct holes.
struct HoleText {
  const char* name;
  QString TTimberRecord::*field;
  const char* text;
  ElementShapeTypeSet shape;
  // Width is 0 as a filler for shapes other than rectangles and is not compared for them.
  std::vector<std::array<double, 3>> holes;  // depth, width (rectangles), position
};
}  // namespace

TEST_F(MemberCoreTest, LegacyRecordsBecomeMembers) {
  // Round and duct texts are read in pairs of depth and position, rectangles in triples of depth,
  // width and position. In "50,,x,60,700" the blank is skipped, x ends the pair begun by 50, which
  // keeps the default position 0.1, and 60,700 then forms a full pair.
  const HoleText holeCases[] = {
      {"round pairs", &TTimberRecord::RoundHole, "90,600,120,1800", est_Circle, {{90, 0, 600}, {120, 0, 1800}}},
      {"rectangle triple", &TTimberRecord::SquareHole, "90, 45, 600", est_Rectangle, {{90, 45, 600}}},
            // A word starts over: the hole of 50 keeps its default place.
      {"duct, blanks and a word", &TTimberRecord::DuctHole, "50,,x,60,700", est_Square, {{50, 0, 0.1}, {60, 0, 700}}},
  };
  for (const HoleText& c : holeCases) {
    TBeamDetails r;
    // The dot binds tighter than the pointer-to-member operator, so this reads as
    // (r.TimberRecord).*(c.field) and needs no brackets.
    r.TimberRecord.*c.field = QString::fromLatin1(c.text);
    VeskCompMemberClass m(&job);
    m.SetPropertiesFromRecord(r, QString());
    // An assert, since the loop below indexes the member's holes by the expected count.
    ASSERT_EQ(m.numberOfMemberHoles(), int(c.holes.size())) << c.name;
    for (size_t i = 0; i < c.holes.size(); ++i) {
      VeskCompMemberHoleClass* h = m.GetMemberHole(int(i) + 1);
      EXPECT_EQ(h->shapeType(), c.shape) << c.name;
      EXPECT_DOUBLE_EQ(h->depth(), c.holes[i][0]) << c.name;
      if (c.shape == est_Rectangle) EXPECT_DOUBLE_EQ(h->width(), c.holes[i][1]) << c.name;
      EXPECT_DOUBLE_EQ(h->positionX(), c.holes[i][2]) << c.name;
    }
  }

  // The type mark is matched in any case, as the small w gives Wall. The schedule index is the
  // number in the text plus one, so "3" gives 4 and "0" gives 1, while a text that is no number
  // gives 2. Design method 1 is permissible stress; 0 and 2 both give limit state.
  const struct {
    const char* typeMark;
    const char* schedule;
    int designMethod;
    const char* group;
    int scheduleIndex;
    DesignMethodTypeSet method;
  } recordCases[] = {
      {"w", "3", 1, "Wall", 4, dmt_PermissibleStress},
      {"Q", "x", 2, "Roof", 2, dmt_LimitState},
      {"L", "0", 0, "Lintel", 1, dmt_LimitState},
  };
  for (const auto& c : recordCases) {
    TBeamDetails r;
    r.BM_Mark = QStringLiteral("B-1");
    r.LD_Mark = QStringLiteral("L-2");
    r.MemberTypeMark = QString::fromLatin1(c.typeMark);
    r.DisplayOnScheduleNumber = QString::fromLatin1(c.schedule);
    r.MarkDeisgnMethod = c.designMethod;
    // Only the part after the bar, 3*2, becomes the load area equation.
    r.VariableArray[0] = TLegacyVariable{LW1, QStringLiteral("area|3*2"), 1200, 0};
    VeskCompMemberClass m(&job);
    m.SetPropertiesFromRecord(r, QString());
    // A dash in an old mark is turned into a tilde, in the member's own mark and in LD_Mark alike.
    EXPECT_EQ(m.markName(), QStringLiteral("B~1"));
    EXPECT_EQ(m.LD_Mark(), QStringLiteral("L~2"));
    EXPECT_EQ(m.modelGroupName(), QString::fromLatin1(c.group)) << c.typeMark;
    EXPECT_EQ(m.memberScheduleIndex(), c.scheduleIndex) << c.schedule;
    EXPECT_EQ(m.markDesignMethod(), c.method) << c.designMethod;
    EXPECT_EQ(m.loadAreaEquation(), QStringLiteral("3*2"));
    // Filling a member from a record does not count as an edit, although many of its properties
    // are set on the way.
    EXPECT_FALSE(m.modified());
  }
}

TEST_F(MemberCoreTest, ALegacyPictureIsAFileOfTheDataFolderOnly) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  // Opening for writing and closing again leaves an empty file, which is enough because only its
  // existence matters here.
  QFile picture(QDir(data.path()).filePath(QStringLiteral("x.bmp")));
  ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
  picture.close();
  // Only the last part of the stored path is looked up in the data folder, with backslashes taken
  // as separators, so "C:\old\data\x.bmp" finds x.bmp there. "/etc/passwd" comes down to a name
  // the folder does not hold, and ".." and the empty text name no file, so these leave the picture
  // empty.
  const struct {
    const char* bitmap;
    bool found;
  } cases[] = {{"..\\..\\x.bmp", true}, {"x.bmp", true}, {"C:\\old\\data\\x.bmp", true}, {"/etc/passwd", false},
               {"..", false}, {"", false}, {"y.bmp", false}};
  for (const auto& c : cases) {
    TBeamDetails r;
    r.BitMap = QString::fromLatin1(c.bitmap);
    VeskCompMemberClass m(&job);
    m.SetPropertiesFromRecord(r, data.path());
    // The member keeps the full path inside the data folder, not the text stored in the record.
    EXPECT_EQ(m.memberBitmap(), c.found ? picture.fileName() : QString()) << c.bitmap;
  }
}
