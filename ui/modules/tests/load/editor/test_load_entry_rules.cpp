// The load input editor's rules without its window: the three mark lists
// and moving a mark between them, the pitch field, the dead-load grid's
// columns and sum, the live-load checks and base cases, the wind surfaces a
// mark may take and the mark a click on the all-loads picture picks.
#include <QImage>

#include <cmath>

#include "LoadWindowTestSupport.h"
#include "VeskPaintBox.h"
#include "VeskInputEditorCore.h"
#include "VeskLoadEntryRules.h"
#include "VeskLoadMember.h"
#include "VeskLoadingSummary.h"
#include "VeskNumberEntry.h"
#include "VeskRounding.h"
#include "VeskSystemData.h"
#include "ViviDaviMember.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviRegistration.h"

namespace {

using namespace load_entry;
using namespace load_window_test;

// Checks the free functions of the load entry rules directly on a load model, with no editor
// window open. Before each test the base fixture builds the job and its load model; the undo
// controller is emptied on the way in and out, so Steps() counts only what that test pushed. Marks
// come from Mark() and their dead loads from Dead(). Moving a mark and committing a pitch take no
// mark as an argument but work on the model's current one, so a test sets the current member
// before either. The other rules take a mark, a text or a model and answer with a value or a
// message to compare.
class LoadEntryRulesTest : public LoadWindowFixture {
 protected:
  // The base goes first because it makes the load model that the tests use; clearing afterwards
  // also drops steps its setup may have left, so the count starts at 0.
  void SetUp() override {
    LoadWindowFixture::SetUp();
    VeskModuleUndoController().Clear();
  }
  // Emptied before the base is torn down, so that no step recorded against this test's model stays
  // on the shared controller for the next test.
  void TearDown() override {
    VeskModuleUndoController().Clear();
    LoadWindowFixture::TearDown();
  }
  // The mark is created by the model and stays in its list, so the returned pointer is only
  // borrowed. It is not made current here: a test that moves it or commits its pitch calls
  // setCurrentMember itself.
  VeskLoadMemberClass* Mark(const char* name, LocationTypeSet where, const char* type = "U") {
    VeskLoadMemberClass* m = load->CreateAndAddLoadMember();
    m->setMarkName(QLatin1String(name));
    m->setLocationType(where);
    m->setLoadType(QLatin1String(type));
    return m;
  }
  // With byPitch set, the sum divides the magnitude by the cosine of the mark's pitch, but only
  // while the mark is on a roof.
  DeadLoadClass* Dead(VeskLoadMemberClass* m, double magnitude, bool byPitch) {
    DeadLoadClass* d = m->CreateAndAddDeadLoad();
    d->setDescription(QStringLiteral("Tiles"));
    d->setMagnitude(magnitude);
    d->setModifyByPitch(byPitch);
    return d;
  }
  // Works on the load model's current mark and returns whether it moved; a refused move must leave
  // the undo count as it was.
  bool Move(LocationTypeSet to) {
    return MoveCurrentMarkTo(*load, road->model(), VeskModuleUndoController(), 6, to, true);
  }
  int Steps() const { return VeskModuleUndoController().undoCount(); }
};

TEST_F(LoadEntryRulesTest, ListsHoldRoofWallAndFloorMarksAndAMoveIsOneUndoStep) {
  VeskLoadMemberClass* r1 = Mark("R1", lt_Roof);
  Mark("R2", lt_Roof);
  VeskLoadMemberClass* w1 = Mark("W1", lt_Wall);
  VeskLoadMemberClass* l1 = Mark("L1", lt_Lintel);
  // Membership follows the mark's location alone: R1 and R2 make two, whatever order the marks
  // were created in.
  EXPECT_EQ(MarksOfList(*load, lt_Roof).size(), 2);
  EXPECT_EQ(MarksOfList(*load, lt_Wall), QList<VeskLoadMemberClass*>{w1});
  EXPECT_TRUE(MarksOfList(*load, lt_Floor).isEmpty());
  for (LocationTypeSet where : {lt_Roof, lt_Wall, lt_Floor}) EXPECT_FALSE(MarksOfList(*load, where).contains(l1));
  EXPECT_TRUE(MarksOfList(*load, lt_Lintel).isEmpty()) << "a lintel has no list of its own";

  load->setCurrentMember(r1);
  EXPECT_FALSE(CanMoveMarkTo(r1, lt_Roof, true)) << "not to its own list";
  EXPECT_FALSE(CanMoveMarkTo(r1, lt_Wall, false)) << "not without the right to edit";
  ASSERT_TRUE(Move(lt_Wall));
  EXPECT_EQ(r1->locationType(), lt_Wall);
  // The moved mark stays current although it now belongs to another list, so the selection follows
  // it.
  EXPECT_EQ(load->currentMember(), r1);
  EXPECT_FALSE(CanMoveMarkTo(r1, lt_Wall, true)) << "\"To wall list\" is disabled now";
  EXPECT_EQ(MarksOfList(*load, lt_Wall).size(), 2);
  EXPECT_EQ(Steps(), 1);
  // Undo and redo are read back through the same r1 pointer, so a step has to change the mark in
  // place and not put a new object in its stead.
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(r1->locationType(), lt_Roof);
  VeskModuleUndoController().Redo(road->model());
  EXPECT_EQ(r1->locationType(), lt_Wall);

  // A locked mark stays where it is and nothing is pushed.
  r1->setLocked(true);
  // The lock wins even with the right to edit given. It is checked in the question and in the move
  // itself, and the count is still 1: one push, one undo, one redo.
  EXPECT_FALSE(CanMoveMarkTo(r1, lt_Floor, true));
  EXPECT_FALSE(Move(lt_Floor));
  EXPECT_EQ(r1->locationType(), lt_Wall);
  EXPECT_EQ(Steps(), 1);
}

TEST_F(LoadEntryRulesTest, ANewMarkStartsInTheListThePopUpWasOpenedOn) {
  VeskLoadMemberClass* r1 = Mark("R1", lt_Roof);
  // When the flag is true the list passed in decides and the mark is ignored. When it is false the
  // mark's own location is used, and with no mark at all the roof.
  EXPECT_EQ(NewMarkLocation(true, lt_Floor, r1), lt_Floor);
  EXPECT_EQ(NewMarkLocation(false, lt_Floor, r1), lt_Roof);
  EXPECT_EQ(NewMarkLocation(false, lt_Floor, Mark("W1", lt_Wall)), lt_Wall);
  EXPECT_EQ(NewMarkLocation(false, lt_Floor, nullptr), lt_Roof);
  EXPECT_EQ(MarkCaption(nullptr), QStringLiteral("No mark set"));
  EXPECT_EQ(MarkCaption(r1), QStringLiteral("R1"));
}

TEST_F(LoadEntryRulesTest, ThePitchTakesZeroTo85AndASmallChangePushesNothing) {
  const QString message = QStringLiteral("The value for Pitch must be between 0 and 85.");
  EXPECT_EQ(PitchRule().message, message);
  double v = 0;
  // Both ends belong to the range, so 0 and 85 themselves are read.
  for (const char* good : {"0", "85", "22.5"}) EXPECT_TRUE(PitchRule().Read(QLatin1String(good), v)) << good;
  // 90 degrees would divide a pitch-modified load by cos 90 = 0.
  for (const char* bad : {"86", "90", "-1", "nan", "inf", ""}) EXPECT_FALSE(PitchRule().Read(QLatin1String(bad), v)) << bad;

  VeskLoadMemberClass* r1 = Mark("R1", lt_Roof);
  load->setCurrentMember(r1);
  // Asserted because the next check needs a known start: 25 + 1e-7 counts as unchanged only
  // against a stored 25.
  ASSERT_TRUE(r1->setPitch(25));
  auto commit = [&](double p) { return CommitPitch(*load, road->model(), VeskModuleUndoController(), 6, p); };
  EXPECT_FALSE(commit(25 + 1e-7));
  // The commit refuses a bad pitch by itself, not relying on the field's rule having run first.
  // NaN needs its own check, since each ordered comparison with it is false and a plain "below 0
  // or above 85" test would let it through.
  EXPECT_FALSE(commit(90));
  EXPECT_FALSE(commit(std::nan("")));
  EXPECT_EQ(Steps(), 0);
  EXPECT_TRUE(commit(30));
  EXPECT_DOUBLE_EQ(r1->pitch(), 30);
  VeskModuleUndoController().Undo(road->model());
  EXPECT_DOUBLE_EQ(r1->pitch(), 25);
}

TEST_F(LoadEntryRulesTest, TheLoadTypeLetterIsReadInEitherCase) {
  const struct {
    const char* text;
    LoadKind kind;
  } cases[] = {{"p", LoadKind::Point}, {"P", LoadKind::Point}, {"m", LoadKind::Moment},
               {"U", LoadKind::Uniform}, {"", LoadKind::Uniform}, {"x", LoadKind::Uniform}};
  // A letter that names no kind, or no letter at all, falls back to uniform.
  for (const auto& c : cases) EXPECT_EQ(KindOf(QLatin1String(c.text)), c.kind) << c.text;
}

// AS/NZS 1170.1 takes roof dead loads on plan: a load of 0.5 kPa on the
// slope of a 60 degree roof is 0.5 / cos 60 = 0.5 / 0.5 = 1.0 kPa on plan.
TEST_F(LoadEntryRulesTest, TheDeadLoadColumnsAndSumFollowLocationAndType) {
  VeskSystemDataClass& st = *Settings();
  VeskLoadMemberClass* r1 = Mark("R1", lt_Roof);
  ASSERT_TRUE(r1->setPitch(60));
  Dead(r1, 0.5, true);
  // A roof mark's grid has one column more than the others; a wall mark and no mark both give 4.
  EXPECT_EQ(DeadLoadColumnCount(r1), 5);
  // A tolerance is used because cos 60 computed from radians need not be exactly 0.5.
  EXPECT_NEAR(r1->deadLoadMagnitudeSum(), 1.0, 1e-12);
  EXPECT_EQ(DeadLoadSumText(r1, st), st.pressureRound()->GetString(1.0) + QStringLiteral(" kPa"));
  EXPECT_EQ(MagnitudeHeading(r1), QStringLiteral("W (kPa)"));

  // On a wall the flag is ignored: 0.5 kPa as entered.
  r1->setLocationType(lt_Wall);
  // The dead load still has its pitch flag set and the mark its 60 degrees; only the location
  // changed, and that alone brings the sum from 1.0 back to 0.5.
  EXPECT_EQ(DeadLoadColumnCount(r1), 4);
  EXPECT_NEAR(r1->deadLoadMagnitudeSum(), 0.5, 1e-12);
  EXPECT_EQ(DeadLoadColumnCount(nullptr), 4);
  // Without a mark the sum is a formatted zero with the uniform load's unit, not an empty text.
  EXPECT_EQ(DeadLoadSumText(nullptr, st), st.pressureRound()->GetString(0.0) + QStringLiteral(" kPa"));

  VeskLoadMemberClass* p1 = Mark("P1", lt_Floor, "p");
  Dead(p1, 2.5, false);
  EXPECT_EQ(MagnitudeHeading(p1), QStringLiteral("P (kN)"));
  // The leading space and the end match keep the units apart: a text ending in " kNm" does not end
  // in " kN".
  EXPECT_TRUE(DeadLoadSumText(p1, st).endsWith(QStringLiteral(" kN")));
  EXPECT_EQ(LiveMagnitudeHeading(p1), QStringLiteral("Magnitude (kN)"));
  VeskLoadMemberClass* m1 = Mark("M1", lt_Floor, "M");
  EXPECT_EQ(MagnitudeHeading(m1), QStringLiteral("M (kNm)"));
  EXPECT_TRUE(DeadLoadSumText(m1, st).endsWith(QStringLiteral(" kNm")));
}

TEST_F(LoadEntryRulesTest, DeadLoadEntriesRefuseAnEmptyDescriptionAndANonFiniteMagnitude) {
  EXPECT_EQ(CheckDescription(QStringLiteral("  ")), QStringLiteral("Description can not be empty."));
  EXPECT_TRUE(CheckDescription(QStringLiteral("Tiles")).isEmpty());
  double v = 7;
  QString message;
  for (const char* bad : {"nan", "inf", "abc", ""}) {
    EXPECT_FALSE(ReadDeadLoadMagnitude(QLatin1String(bad), v, message)) << bad;
    // A refused text must leave the caller's number alone, hence the 7 set before the loop.
    EXPECT_DOUBLE_EQ(v, 7);
  }
  // This is the message left by the last text of the loop; the refused text is quoted in it.
  EXPECT_EQ(message, QStringLiteral("The value '' is not a valid Real number string."));
  // A comma is taken as the decimal sign, so "0,75" reads as 0.75.
  EXPECT_TRUE(ReadDeadLoadMagnitude(QStringLiteral("0,75"), v, message));
  EXPECT_DOUBLE_EQ(v, 0.75);
}

TEST_F(LoadEntryRulesTest, AMaterialIsAddedAtTheMagnitudeShown) {
  // Sets the rounding that the next checks depend on: 0.1234 is then shown as 0.12.
  Settings()->pressureRound()->setSignficantDigits1(2);
  VeskLoadMemberClass* r1 = Mark("R1", lt_Roof);
  Dead(r1, 0.3, true);
  DeadLoadClass material(nullptr);
  material.setDescription(QStringLiteral("Gravel"));
  material.setMagnitude(0.1234);
  EXPECT_EQ(MagnitudeText(0.1234, *Settings()), QStringLiteral("0.12"));
  DeadLoadClass* added = AddMaterialToMark(r1, &material, *Settings());
  ASSERT_TRUE(added);
  EXPECT_EQ(r1->numberOfDeadLoads(), 2) << "appended after the mark's own";
  EXPECT_EQ(added->description(), QStringLiteral("Gravel"));
  // The rounded figure is stored, not the library's 0.1234, so the mark's sum agrees with the
  // magnitudes the user sees.
  EXPECT_DOUBLE_EQ(added->magnitude(), 0.12);
  // The pitch flag starts off even though the mark is on a roof and its first load has it on.
  EXPECT_FALSE(added->modifyByPitch());
  EXPECT_FALSE(AddMaterialToMark(nullptr, &material, *Settings()));
  EXPECT_FALSE(AddMaterialToMark(r1, nullptr, *Settings()));
}

TEST_F(LoadEntryRulesTest, LiveLoadMagnitudesAndLocationsAreCheckedBeforeTheComment) {
  // A location is a row of numbers parted by spaces, and an apostrophe starts a comment that is
  // not read as numbers. Each number is checked: in "0 200001" the first passes and the second is
  // refused, while 200000 itself is allowed. A text that is no number is reported with the whole
  // entry quoted.
  const struct {
    const char* text;
    const char* message;  // empty: accepted
  } locations[] = {
      {"0 1500 3000", ""},
      // The wind pick writes positions along buildings up to 200 m long.
      {"0 20000 'Wall A", ""},
      {"-200000 200000", ""},
      {"0 200001", "The value for Location must be between -200000 and 200000."},
      {"-250000 0", "The value for Location must be between -200000 and 200000."},
      {"0 abc", "The value '0 abc' is not a valid Real number string."},
      {"1500 'beyond 12000", ""},
      {"", ""},
  };
  for (const auto& c : locations) EXPECT_EQ(CheckLiveLoadLocation(QLatin1String(c.text)), QLatin1String(c.message)) << c.text;

  const struct {
    const char* text;
    const char* message;
  } magnitudes[] = {
      {"1.5 'floor", ""},
      {"0.25 1.5", ""},
      {"abc", "Can not solve equation 'abc' - string entered is not valid magnitude string."},
  };
  for (const auto& c : magnitudes)
    EXPECT_EQ(CheckLiveLoadMagnitude(QLatin1String(c.text)), QLatin1String(c.message)) << c.text;

  // Grid rows start at 1 and the base cases offered at 3, so the case is the row plus 2.
  EXPECT_EQ(BaseCaseOfRow(1), 3);
  EXPECT_EQ(BaseCaseOfRow(2), 4);
  EXPECT_EQ(BaseCaseOfRow(3), 5);
  // Case is ignored in the comparison, so retyping "rll" as "RLL" is no change.
  EXPECT_FALSE(LiveLoadAddChanged(QStringLiteral("rll"), QStringLiteral("RLL")));
  EXPECT_TRUE(LiveLoadAddChanged(QStringLiteral("RLL"), QStringLiteral("1.5")));
}

TEST_F(LoadEntryRulesTest, WindSurfacesFollowTheMarksLocationAndTheRoofTypes) {
  // The base fixture registers only the load classes, so the wind classes are registered here
  // before a building is made.
  RegisterWindClasses();
  ViviDaviMemberClass building(nullptr);
  ViviDaviRoofDataClass* roof = building.roofData();
  ASSERT_TRUE(roof);
  // Joins the first part of each pair, the surface's name, so the checks below fix the order as
  // well as the content. The building is read afresh at each call, which lets the roof types be
  // changed between calls.
  auto names = [&](LocationTypeSet where) {
    QStringList n;
    for (const auto& s : WindSurfaces(where, &building)) n << s.first;
    return n.join(u',');
  };
  EXPECT_EQ(names(lt_Wall), QStringLiteral("Wall A,Wall B,Wall C,Wall D"));
  EXPECT_EQ(names(lt_Floor), QStringLiteral("Floor"));
  // A lintel stands in a wall; a special mark may be on any wall or roof.
  EXPECT_EQ(names(lt_Lintel), names(lt_Wall));
  EXPECT_EQ(names(lt_Special), names(lt_Wall) + u',' + names(lt_Roof));
  // Only the start is compared, as no roof type has been set yet; the table below sets them.
  EXPECT_TRUE(names(lt_Roof).startsWith(QStringLiteral("Roof A")));
  const struct {
    RoofTypeSet b, d;
    WallTypeSet from;
    const char* surfaces;
  } roofs[] = {
      {rt_Hip, rt_Hip, wt_A, "Roof A,Roof B,Roof C,Roof D"},
      {rt_Gable, rt_Gable, wt_A, "Roof A,Roof C"},
      {rt_Skillion, rt_Skillion, wt_A, "Roof A"},
      {rt_Skillion, rt_Skillion, wt_C, "Roof C"},
      {rt_D_Gable, rt_Gable, wt_A, "Roof A,Roof B,Roof C"},
  };
  // Ends B and D each add their surface unless they are plain gables, so a D_Gable at B with a
  // gable at D gives A, B and C. A skillion has a single surface, named after the wall it is set
  // from.
  for (const auto& c : roofs) {
    roof->setRoofBType(c.b);
    roof->setRoofDType(c.d);
    roof->setFromWall(c.from);
    EXPECT_EQ(names(lt_Roof), QLatin1String(c.surfaces)) << int(c.b) << ' ' << int(c.d) << ' ' << int(c.from);
  }
  for (SurfacePressuresTypeSet k : {spt_Distributed, spt_Location, spt_Uniform, spt_Local})
    EXPECT_EQ(PositionEditable(k), k == spt_Location);
}

TEST_F(LoadEntryRulesTest, AClickOnTheThirdBlockOfTheAllLoadsPicturePicksTheWallMark) {
  // Model order puts the wall first; the picture draws the roofs first.
  VeskLoadMemberClass* w1 = Mark("W1", lt_Wall);
  VeskLoadMemberClass* r1 = Mark("R1", lt_Roof);
  Mark("R2", lt_Roof);
  // The canvas needs a device to draw on; the image stands in for the window's paint area.
  QImage image(1600, 1600, QImage::Format_ARGB32);
  TVeskCanvas canvas;
  canvas.SetDevice(&image);
  TSelectRectList hot;
  TVeskRect extent;
  extent.Left = 10;
  extent.Top = 10;
  // Drawing also fills the list of hot rectangles, in drawing order, so it must come before a
  // point can be looked up.
  DrawLoadResultsPicture(canvas, *load, *Settings(), hot, extent);
  std::vector<const TselectRect*> rects;
  // The list is linked through next and keeps its rectangles; these plain pointers are good only
  // while hot lives.
  for (const TselectRect* r = hot.first.get(); r; r = r->next.get()) rects.push_back(r);
  // One rectangle for each of the three marks. Asserted, since centre() indexes up to 2 without a
  // check.
  ASSERT_EQ(rects.size(), 3u);
  auto centre = [&](int i) {
    const TRect& r = rects[i]->R;
    return std::make_pair((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  };
  // The third block is W1 although it is the model's first mark: a lookup by the block's number in
  // model order would give R2 here.
  EXPECT_EQ(MarkAtPicturePoint(*load, hot, centre(2).first, centre(2).second), w1);
  EXPECT_EQ(MarkAtPicturePoint(*load, hot, centre(0).first, centre(0).second), r1);
  // A point outside the blocks picks no mark, not the nearest one.
  EXPECT_EQ(MarkAtPicturePoint(*load, hot, 1590, 1590), nullptr);
}

// Cl 3.3.2: cladding and its immediate supports take Md 1.0, major
// structural elements 0.95 in regions B to D, "all other cases" 1.0: a mark
// is a frame member only when it names one by a whole word, and a word for
// cladding or its supports wins. The user's choice kept on the mark comes
// first, and a choice its words would make is not kept.
TEST_F(LoadEntryRulesTest, AMarkTakesTheWindPressureOfWhatItDesigns) {
  // The word is the one reported to the user, in lower case. "Frame2" gives "frame", so a digit
  // ends a word and the mark's name is searched as well as its description. "Purlins on the portal
  // frame" gives "purlins", because a cladding word wins over the two frame words.
  const struct {
    const char* mark;
    const char* description;
    WindPressureUse use;
    const char* word;
  } cases[] = {
      {"G1", "Wall girts", WindPressureUse::Cladding, "girts"},
      {"P1", "Roof purlins", WindPressureUse::Cladding, "purlins"},
      {"B1", "Tile battens", WindPressureUse::Cladding, "battens"},
      {"S1", "Roof sheeting", WindPressureUse::Cladding, "sheeting"},
      {"R1", "Portal rafter", WindPressureUse::Structure, "portal"},
      {"C1", "Columns of the frames", WindPressureUse::Structure, "columns"},
      {"PF1", "Purlins on the portal frame", WindPressureUse::Cladding, "purlins"},
      {"R2", "", WindPressureUse::Cladding, ""},
      {"Frame2", "", WindPressureUse::Structure, "frame"},
      // Studs, jambs, lintels, mullions and glazing carry the cladding
      // whatever frame they stand in.
      {"ST1", "Studs of the wall frame", WindPressureUse::Cladding, "studs"},
      {"L2", "Lintel in wall frame", WindPressureUse::Cladding, "lintel"},
      {"D1", "Door jamb stud", WindPressureUse::Cladding, "door"},
      {"M1", "Window mullions in the frame", WindPressureUse::Cladding, "window"},
      // Whole words only: "frameless" and "columnar" name no frame member.
      {"BAL1", "Frameless glass balustrade", WindPressureUse::Cladding, "glass"},
      {"X1", "Frameless balustrade", WindPressureUse::Cladding, ""},
      {"X2", "Columnar feature", WindPressureUse::Cladding, ""},
      {"B2", "Beam carrying roof truss point loads", WindPressureUse::Structure, "truss"},
      {"T1", "Trusses", WindPressureUse::Structure, "trusses"},
  };
  for (const auto& c : cases) {
    // Each mark is put on the roof, so the location cannot decide and the outcome rests on the
    // words alone, even for the one described as a lintel.
    VeskLoadMemberClass* m = Mark(c.mark, lt_Roof);
    m->setDescription(QLatin1String(c.description));
    const WindPressureChoice choice = WindPressureUseOf(m);
    EXPECT_EQ(choice.use, c.use) << c.mark;
    EXPECT_EQ(choice.word, QLatin1String(c.word)) << c.mark;
    EXPECT_FALSE(choice.kept) << c.mark;
  }
  EXPECT_EQ(WindPressureUseOf(nullptr).use, WindPressureUse::Cladding);
  // The location decides before the words: a lintel carries the cladding
  // over its opening, though its words name the frame it stands in; the
  // same words on a wall mark name a frame member.
  VeskLoadMemberClass* lintel = Mark("L3", lt_Lintel);
  lintel->setDescription(QStringLiteral("Beam over opening in wall frame"));
  // Held by value: the mark is moved to a wall below, and the reason text for a lintel is still
  // checked from this copy afterwards.
  const WindPressureChoice atLintel = WindPressureUseOf(lintel);
  EXPECT_EQ(atLintel.use, WindPressureUse::Cladding);
  EXPECT_TRUE(atLintel.lintel);
  // Cladding is what the lintel gets anyway, so choosing it stores nothing of its own.
  EXPECT_EQ(WindPressureChoiceToKeep(lintel, WindPressureUse::Cladding), wpc_ByMark);
  lintel->setLocationType(lt_Wall);
  EXPECT_EQ(WindPressureUseOf(lintel).use, WindPressureUse::Structure);
  EXPECT_EQ(WindPressureUseOf(lintel).word, QStringLiteral("frame"));
  // Expected after the reasons that end in the cladding's pressure; the structure's reason comes
  // without it.
  const QString local = QStringLiteral(" Near edges \"Local\" gives the local pressures (Kl).");
  EXPECT_EQ(WindPressureReason({WindPressureUse::Cladding, QStringLiteral("girts")}),
            QStringLiteral("Taken for \"girts\" in the mark.") + local);
  EXPECT_EQ(WindPressureReason({WindPressureUse::Structure, QStringLiteral("portal")}),
            QStringLiteral("Taken for \"portal\" in the mark."));
  EXPECT_EQ(WindPressureReason({}),
            QStringLiteral("The mark names no frame member: the cladding's pressure is taken.") + local);
  EXPECT_EQ(WindPressureReason(atLintel),
            QStringLiteral("A lintel supports the cladding over its opening: the cladding's pressure is taken.") + local);

  // The rafter's user takes the cladding's: kept, and told; taking the
  // structure's again keeps nothing of its own.
  VeskLoadMemberClass* r1 = Mark("R9", lt_Roof);
  r1->setDescription(QStringLiteral("Rafter"));
  // "Rafter" names a frame member, so cladding differs from what the words give and has to be
  // stored; structure agrees with them and comes back as wpc_ByMark.
  EXPECT_EQ(WindPressureChoiceToKeep(r1, WindPressureUse::Cladding), wpc_Cladding);
  EXPECT_EQ(WindPressureChoiceToKeep(r1, WindPressureUse::Structure), wpc_ByMark);
  r1->setWindPressureChoice(wpc_Cladding);
  const WindPressureChoice kept = WindPressureUseOf(r1);
  EXPECT_EQ(kept.use, WindPressureUse::Cladding);
  EXPECT_TRUE(kept.kept);
  // The reading by words passes over the stored choice, so it still tells what the mark would get
  // without it.
  EXPECT_EQ(WindPressureUseByWords(r1).use, WindPressureUse::Structure);
  EXPECT_EQ(WindPressureReason(kept), QStringLiteral("The cladding's pressure, as chosen for this mark before.") + local);
  r1->setWindPressureChoice(wpc_Structure);
  EXPECT_EQ(WindPressureUseOf(r1).use, WindPressureUse::Structure);
}

}  // namespace
