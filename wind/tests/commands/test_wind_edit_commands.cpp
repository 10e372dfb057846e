// The wind edit commands run on a job model without any window: each finds
// its wind mark again by name, sets what it recorded through the setter and
// makes that mark the current one.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "VeskModel.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviCanopyData.h"
#include "ViviDaviEditBooleanCommand.h"
#include "ViviDaviEditDoubleCommand.h"
#include "ViviDaviEditIntegerCommand.h"
#include "ViviDaviEditObjectCommand.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviFreeWallData.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviTerrainData.h"
#include "WindTestSupport.h"

namespace {

using Mark = ViviDaviMemberClass;

// A job whose wind model holds W1 (current) and W2.
class WindEditCommands : public wind_test::WindTest {
 protected:
  // The base set-up runs first, then the job and its wind model are built, so each test starts
  // from fresh marks and no edit carries over from another test.
  void SetUp() override {
    WindTest::SetUp();
    job = std::make_unique<VeskModelClass>(nullptr);
    auto owned = std::make_unique<ViviDaviModelClass>(job.get());
    // The plain pointer has to be taken before the move below: once ownership has gone to the job,
    // `owned` is null and get() would give nothing. From then on the job owns the model.
    wind = owned.get();
    job->setModuleModel(jm_Wind, std::move(owned));
    job->setCurrentModel(wind);
    // The tests look marks up by these names alone, so a renamed mark can no longer be reached as
    // W1 or W2.
    wind->CreateAndAddMember(false)->setMarkName(QStringLiteral("W1"));
    wind->CreateAndAddMember(false)->setMarkName(QStringLiteral("W2"));
    // W1 is current when a test body begins, so a command built straight away belongs to W1.
    wind->setCurrentMember(W("W1"));
  }
  // The cast gives null for a null member or one of another class. Most callers dereference the
  // result at once, so the name must exist at that moment.
  Mark* W(const char* mark) const { return dynamic_cast<Mark*>(wind->GetMemberByMarkName(QString::fromLatin1(mark))); }
  // No current mark reads as an empty name instead of a crash. A current mark with a blank name
  // would read the same, so a test for "none" has to compare the pointer.
  QString Current() const { return wind->currentMember() ? wind->currentMember()->markName() : QString(); }
  // The whole mark as a snapshot: what a command changes beyond its
  // property shows here.
  static QByteArray Bytes(Mark& m) {
    VeskMemoryStream s;
    m.SaveIt(s);
    return s.data();
  }

  std::unique_ptr<VeskModelClass> job;
  // Not an owner: valid just as long as `job` lives.
  ViviDaviModelClass* wind = nullptr;
};

// One editable property seen through double, so that enumerations, flags, whole numbers and reals
// share one table and one check. Small whole numbers are exact in a double, which is why the
// values can be compared with plain equality.
struct ValueRow {
  VeskUndoRedoEditTypeSet kind;
  std::function<double(Mark&)> get;
  std::function<void(Mark&, double)> set;
  double value;  // differs from the new mark's
};

// Every row's value on a mark, to see that a command sets its own only.
std::vector<double> Values(const std::vector<ValueRow>& rows, Mark& m) {
  // The result keeps the order of the rows: entry i belongs to row i, and CheckValueKinds indexes
  // it that way.
  std::vector<double> v;
  for (const ValueRow& r : rows) v.push_back(r.get(m));
  return v;
}

// Each row made as the editor makes it: created with W1 current, the value
// before as undo value, the edit through the setter, the value read back as
// redo. Then W2 is made current: undo and redo must find W1 by name, set
// its property alone and make W1 current.
template <class C, class T>
void CheckValueKinds(VeskModelClass* job, ViviDaviModelClass* wind, Mark& w1, Mark& w2, const std::vector<ValueRow>& rows) {
  // The rows share the same two marks, so each pass must end with W1 as it began. A row whose undo
  // fails can therefore make later rows fail as well.
  for (size_t i = 0; i < rows.size(); ++i) {
    const ValueRow& row = rows[i];
    SCOPED_TRACE(testing::Message() << "kind " << int(row.kind));
    // All properties of the table are read, not just this row's, so a kind wired to a neighbour's
    // setter shows up as a second changed entry.
    const std::vector<double> before = Values(rows, w1);
    const std::vector<double> w2Before = Values(rows, w2);
    // With equal values, undo and redo would look the same and prove nothing. A failure here
    // returns from this helper, so the remaining rows are not run.
    ASSERT_NE(before[i], row.value);
    // The command is given only the job and the kind, never a mark, so W1 must be current before
    // the command is built.
    wind->setCurrentMember(&w1);
    C command(job, row.kind);
    command.SetUndoValue(T(before[i]));
    row.set(w1, row.value);
    // The redo value comes from the getter, as the mark really holds it. The expected list below
    // uses the row's value instead, so a setter that rounds or limits its input fails the
    // comparison after Execute.
    command.SetRedoValue(T(row.get(w1)));
    std::vector<double> after = before;
    after[i] = row.value;

    // W2 is made current before the undo and again before the redo. The undo leaves W1 current, so
    // without the second switch the redo's check for W1 would pass even if Execute never changed
    // the current mark.
    wind->setCurrentMember(&w2);
    command.Reverse(job);
    EXPECT_EQ(Values(rows, w1), before);
    EXPECT_EQ(wind->currentMember(), &w1);

    wind->setCurrentMember(&w2);
    command.Execute(job);
    EXPECT_EQ(Values(rows, w1), after);
    EXPECT_EQ(wind->currentMember(), &w1);
    // Catches a command that writes to whichever mark is current instead of the one it recorded.
    EXPECT_EQ(Values(rows, w2), w2Before);
    command.Reverse(job);  // the next row starts from the new mark
  }
}

// Takes i from 0 to 3 for walls A to D and relies on the wall enumerators following one another
// from wt_A.
ViviDaviWallDataClass* Wall(Mark& m, int i) { return m.roofData()->WallData(WallTypeSet(wt_A + i)); }

TEST_F(WindEditCommands, EachWholeValueKindSetsItsPropertyOnTheMarkFoundByName) {
  const std::vector<ValueRow> rows = {
      {uret_WindBuildingType, [](Mark& m) { return double(m.buildingType()); },
       [](Mark& m, double v) { m.setBuildingType(BuildingTypeSet(int(v))); }, double(bt_Canopy)},
      {uret_WindRoofType, [](Mark& m) { return double(m.freeRoofData()->roofType()); },
       [](Mark& m, double v) { m.freeRoofData()->setRoofType(FreeRoofTypeSet(int(v))); }, 1},
      {uret_WindCladding, [](Mark& m) { return double(m.freeRoofData()->cladding()); },
       [](Mark& m, double v) { m.freeRoofData()->setCladding(CladdingTypeSet(int(v))); }, 1},
      {uret_WindRoofBType, [](Mark& m) { return double(m.roofData()->roofBType()); },
       [](Mark& m, double v) { m.roofData()->setRoofBType(RoofTypeSet(int(v))); }, 1},
      {uret_WindRoofDType, [](Mark& m) { return double(m.roofData()->roofDType()); },
       [](Mark& m, double v) { m.roofData()->setRoofDType(RoofTypeSet(int(v))); }, 1},
      {uret_WindFromWall, [](Mark& m) { return double(m.roofData()->fromWall()); },
       [](Mark& m, double v) { m.roofData()->setFromWall(WallTypeSet(int(v))); }, double(wt_B)},
      {uret_WindRegionType, [](Mark& m) { return double(m.regionType()); },
       [](Mark& m, double v) { m.setRegionType(RegionTypeSet(int(v))); }, double(rgt_C)},
      {uret_WindDominantOpeningType, [](Mark& m) { return double(m.dominantOpeningType()); },
       [](Mark& m, double v) { m.setDominantOpeningType(DominantOpeningTypeSet(int(v))); }, 0},
      {uret_WindOpeningPositionType, [](Mark& m) { return double(m.openingPositionType()); },
       [](Mark& m, double v) { m.setOpeningPositionType(OpeningPositionTypeSet(int(v))); }, double(opt_SideB)},
      {uret_WindAreaRatioType, [](Mark& m) { return double(m.areaRatioType()); },
       [](Mark& m, double v) { m.setAreaRatioType(AreaRatioTypeSet(int(v))); }, 3},
      // The return periods are whole values, not enumerations: 1000 is not
      // cut to its low byte (1000 & 0xFF = 232).
      {uret_WindARIStrength, [](Mark& m) { return double(m.ARIStrength()); },
       [](Mark& m, double v) { m.setARIStrength(int(v)); }, 1000},
      {uret_WindARIServiceability, [](Mark& m) { return double(m.ARIServiceability()); },
       [](Mark& m, double v) { m.setARIServiceability(int(v)); }, 25},
  };
  // Values pass through the command as qint32. The rows hold whole numbers only, so the conversion
  // from double loses nothing.
  CheckValueKinds<ViviDaviEditIntegerCommand, qint32>(job.get(), wind, *W("W1"), *W("W2"), rows);
}

TEST_F(WindEditCommands, EachFlagKindSetsItsPropertyOnTheMarkFoundByName) {
  const std::vector<ValueRow> rows = {
      {uret_WindElevated, [](Mark& m) { return double(m.buildingData()->elevated()); },
       [](Mark& m, double v) { m.buildingData()->setElevated(v != 0); }, 1},
      {uret_WindFreeBlockedUnder, [](Mark& m) { return double(m.freeRoofData()->blockedUnder()); },
       [](Mark& m, double v) { m.freeRoofData()->setBlockedUnder(v != 0); }, 1},
      {uret_WindFreeRoofSinglePost, [](Mark& m) { return double(m.freeRoofData()->singlePost()); },
       [](Mark& m, double v) { m.freeRoofData()->setSinglePost(v != 0); }, 1},
  };
  // The 1 in each row above is replaced by the opposite of what W1 holds: a flag that is on gets
  // 0, one that is off gets 1. The "value differs" precondition then holds whatever the defaults
  // are.
  std::vector<ValueRow> flipped = rows;
  for (ValueRow& r : flipped) r.value = r.get(*W("W1")) ? 0 : 1;
  CheckValueKinds<ViviDaviEditBooleanCommand, bool>(job.get(), wind, *W("W1"), *W("W2"), flipped);
}

// Expands to one ValueRow initialiser. `part` is passed with its call brackets, and may be a chain
// such as roofData()->WallBData(), while getter and setter are bare names that the macro calls
// itself.
#define WIND_REAL(kind, part, getter, setter, v) \
  {kind, [](Mark& m) { return m.part->getter(); }, [](Mark& m, double x) { m.part->setter(x); }, v}

TEST_F(WindEditCommands, EachRealKindSetsItsPropertyOnTheMarkFoundByName) {
  // Not const, unlike the other tables, because the wall rows are appended further down.
  std::vector<ValueRow> rows = {
      WIND_REAL(uret_WindCanopyHeight, canopyData(), height, setHeight, 3100),
      WIND_REAL(uret_WindCanopyEavesHeight, canopyData(), eavesHeight, setEavesHeight, 3300),
      WIND_REAL(uret_WindCanopyWidth, canopyData(), width, setWidth, 2100),
      WIND_REAL(uret_WindFreeWallLength, freeWallData(), length, setLength, 12000),
      WIND_REAL(uret_WindFreeWallHeight, freeWallData(), height, setHeight, 2700),
      WIND_REAL(uret_WindFreeWallSolidity, freeWallData(), solidity, setSolidity, 0.8),
      WIND_REAL(uret_WindFreeWallHeightAboveGround, freeWallData(), heightAboveGround, setHeightAboveGround, 500),
      WIND_REAL(uret_WindFreeRoofLength, freeRoofData(), length, setLength, 11000),
      WIND_REAL(uret_WindFreeRoofHeight, freeRoofData(), height, setHeight, 4100),
      WIND_REAL(uret_WindFreeRoofWidth, freeRoofData(), width, setWidth, 6100),
      WIND_REAL(uret_WindFreeRoofPitch, freeRoofData(), pitch, setPitch, 12),
      WIND_REAL(uret_WindFreeRoofThicknes, freeRoofData(), thicknes, setThicknes, 150),
      WIND_REAL(uret_WindFreeRoofCantileverB, freeRoofData(), cantileverB, setCantileverB, 300),
      WIND_REAL(uret_WindFreeRoofCantileverC, freeRoofData(), cantileverC, setCantileverC, 310),
      WIND_REAL(uret_WindFreeRoofCantileverD, freeRoofData(), cantileverD, setCantileverD, 320),
      WIND_REAL(uret_WindFreeRoofPostDepth, freeRoofData(), postDepth, setPostDepth, 250),
      WIND_REAL(uret_WindFreeRoofPostWidth, freeRoofData(), postWidth, setPostWidth, 260),
      WIND_REAL(uret_WindBuildingLength, buildingData(), length, setLength, 21000),
      WIND_REAL(uret_WindBuildingWidth, buildingData(), width, setWidth, 9000),
      WIND_REAL(uret_WindFasciaDepth, buildingData(), faciaDepth, setFaciaDepth, 350),
      WIND_REAL(uret_WindElevatedHeightAB, buildingData(), elevatedHeightAB, setElevatedHeightAB, 1100),
      WIND_REAL(uret_WindElevatedHeightBC, buildingData(), elevatedHeightBC, setElevatedHeightBC, 1200),
      WIND_REAL(uret_WindElevatedHeightCD, buildingData(), elevatedHeightCD, setElevatedHeightCD, 1300),
      WIND_REAL(uret_WindElevatedHeightDA, buildingData(), elevatedHeightDA, setElevatedHeightDA, 1400),
      WIND_REAL(uret_WindWallBDataSetBack, roofData()->WallBData(), setBack, setSetBack, 600),
      WIND_REAL(uret_WindWallDDataSetBack, roofData()->WallDData(), setBack, setSetBack, 700),
  };
  // The wall kinds run A to D in each of their three groups.
  struct WallGroup {
    // The kind for wall A; the other walls are reached as first + i, so the kinds of a group must
    // stay consecutive and in the order A to D.
    int first;
    // Pointers to members let one loop serve three properties. The getter's type must carry const
    // to match the const getters.
    double (ViviDaviWallDataClass::*get)() const;
    void (ViviDaviWallDataClass::*set)(double);
    double value;
  };
  const WallGroup groups[] = {{uret_WindWallADataPitch, &ViviDaviWallDataClass::pitch, &ViviDaviWallDataClass::setPitch, 17},
                              {uret_WindWallADataCantilever, &ViviDaviWallDataClass::cantilever,
                               &ViviDaviWallDataClass::setCantilever, 450},
                              {uret_WindWallADataOverhang, &ViviDaviWallDataClass::overhang,
                               &ViviDaviWallDataClass::setOverhang, 550}};
  // For the pitch group and i = 2 this makes kind first + 2, wall wt_A + 2 and value 17 + 2 = 19.
  // The lambdas copy g and i, since they run after the loop has ended and a reference to i would
  // dangle.
  for (const WallGroup& g : groups)
    for (int i = 0; i < 4; ++i)
      rows.push_back({VeskUndoRedoEditTypeSet(g.first + i), [g, i](Mark& m) { return (Wall(m, i)->*g.get)(); },
                      [g, i](Mark& m, double v) { (Wall(m, i)->*g.set)(v); }, g.value + i});
  // Undo and redo carry a full double here, so even 0.8 has to come back bit for bit.
  CheckValueKinds<ViviDaviEditDoubleCommand, double>(job.get(), wind, *W("W1"), *W("W2"), rows);
}

TEST_F(WindEditCommands, AValueCommandWhoseMarkIsGoneChangesNothing) {
  ViviDaviEditDoubleCommand command(job.get(), uret_WindBuildingLength);
  command.SetUndoValue(10000);
  command.SetRedoValue(20000);
  // The mark still exists but no longer answers to the name the command recorded, which is what
  // "gone" means to a lookup by name.
  W("W1")->setMarkName(QStringLiteral("Renamed"));
  wind->setCurrentMember(W("W2"));
  // A snapshot of the whole mark, so a write to any saved property of the current mark would show,
  // not just one to the building length.
  const QByteArray w2 = Bytes(*W("W2"));
  command.Execute(job.get());
  EXPECT_EQ(Current(), QStringLiteral("W2"));
  EXPECT_EQ(Bytes(*W("W2")), w2);
  // A kind of another group sets nothing and still makes the mark current.
  W("Renamed")->setMarkName(QStringLiteral("W1"));
  wind->setCurrentMember(W("W2"));
  ViviDaviEditDoubleCommand other(job.get(), uret_WindElevated);
  const QByteArray w1 = Bytes(*W("W1"));
  other.Execute(job.get());
  EXPECT_EQ(Bytes(*W("W1")), w1);
}

TEST_F(WindEditCommands, UndoOfATerrainEditRestoresEveryDirectionAndTheThreeFlags) {
  ViviDaviTerrainDataClass* terrain = W("W1")->terraindData();
  ASSERT_GT(terrain->numberOfDirectionData(), 1);
  // The lambda is called on the spot, which keeps its stream local and lets the bytes be const.
  const QByteArray before = [&] {
    VeskMemoryStream s;
    terrain->SaveIt(s);
    return s.data();
  }();
  ViviDaviEditObjectCommand command(job.get(), uret_WindTerrainData);
  // The name is already recorded by the constructor, before any value is set.
  EXPECT_EQ(command.p_MarkName, QStringLiteral("W1"));
  // An object command is handed the job and reads the state from it at the moment of the call.
  // This one must therefore come before the edits, and SetRedoValue after them.
  command.SetUndoValue(job.get());
  // Directions count from 1.
  for (int i = 1; i <= terrain->numberOfDirectionData(); ++i) {
    // Each direction gets its own category, 1.25 for the first and 1.75 for the third, so a redo
    // that spread one direction over all of them would be noticed.
    terrain->GetDirectionData(i)->setCategory(1 + 0.25 * i);
    terrain->GetDirectionData(i)->setShielding(0.8);
  }
  // The flags are toggled, not set to fixed values, so each differs from its saved state whatever
  // the default is.
  terrain->setUseSingleTC(!terrain->useSingleTC());
  terrain->setUseSingleTM(!terrain->useSingleTM());
  terrain->setUseSingleSM(!terrain->useSingleSM());
  const bool flags[] = {terrain->useSingleTC(), terrain->useSingleTM(), terrain->useSingleSM()};
  command.SetRedoValue(job.get());

  wind->setCurrentMember(W("W2"));
  command.Reverse(job.get());
  EXPECT_EQ(Current(), QStringLiteral("W1"));
  // Read from the mark again, and once more after Execute: a command may put a new object in place
  // of the old one, and `terrain` must not be used past that point.
  ViviDaviTerrainDataClass* undone = W("W1")->terraindData();
  VeskMemoryStream s;
  undone->SaveIt(s);
  EXPECT_EQ(s.data(), before);
  // The terrain data in place after the undo must belong to W1 itself, which is checked separately
  // from the saved bytes.
  EXPECT_EQ(undone->parent(), W("W1"));

  command.Execute(job.get());
  ViviDaviTerrainDataClass* redone = W("W1")->terraindData();
  EXPECT_EQ(redone->GetDirectionData(1)->category(), 1.25);
  EXPECT_EQ(redone->GetDirectionData(3)->category(), 1.75);
  EXPECT_EQ(redone->GetDirectionData(1)->shielding(), 0.8);
  EXPECT_EQ(redone->useSingleTC(), flags[0]);
  EXPECT_EQ(redone->useSingleTM(), flags[1]);
  EXPECT_EQ(redone->useSingleSM(), flags[2]);
}

TEST_F(WindEditCommands, ObjectCommandsReplaceTheRoofAndTheFreeRoofOfTheirMark) {
  for (VeskUndoRedoEditTypeSet kind : {uret_WindRoofData, uret_WindFreeRoofData}) {
    SCOPED_TRACE(int(kind));
    Mark& w1 = *W("W1");
    // The second pass also needs W1 to be current here; it is, because the commands of the first
    // pass leave it so.
    ViviDaviEditObjectCommand command(job.get(), kind);
    command.SetUndoValue(job.get());
    if (kind == uret_WindRoofData) w1.roofData()->WallCData()->setPitch(30.5);
    else w1.freeRoofData()->setPitch(30.5);
    command.SetRedoValue(job.get());
    // Goes through the mark on every call, so it reads whichever roof object is in place after the
    // undo or redo.
    const auto pitch = [&] {
      return kind == uret_WindRoofData ? w1.roofData()->WallCData()->pitch() : w1.freeRoofData()->pitch();
    };
    wind->setCurrentMember(W("W2"));
    command.Reverse(job.get());
    EXPECT_NE(pitch(), 30.5);
    EXPECT_EQ(Current(), QStringLiteral("W1"));
    command.Execute(job.get());
    EXPECT_EQ(pitch(), 30.5);
  }
}

TEST_F(WindEditCommands, AnObjectCommandWhoseMarkIsGoneLeavesNoCurrentMark) {
  ViviDaviEditObjectCommand command(job.get(), uret_WindTerrainData);
  command.SetUndoValue(job.get());
  W("W1")->setMarkName(QStringLiteral("Gone"));
  command.Reverse(job.get());
  // Unlike a value command, which leaves W2 current when its mark is not found, an object command
  // clears the current mark. The pointer is compared because Current() would give an empty name
  // for a blank mark too.
  EXPECT_EQ(wind->currentMember(), nullptr);
}

}  // namespace
