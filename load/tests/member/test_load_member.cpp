// The load mark: its sums as the beam/column module and the schedules read
// them, the pitch it refuses, its file form and its copies.
#include <cmath>

#include "LoadTestSupport.h"
#include "VeskLoadReadModel.h"
#include "VeskReadObject.h"
#include "VeskStream.h"
#include "VeskXMLWriter.h"

namespace {

using load_test::LoadTest;

// Adds nothing to LoadTest; it gives these tests a suite name of their own, so the model, the
// folder, AddMark and AddDead all come from the shared fixture.
class LoadMemberTest : public LoadTest {};

TEST_F(LoadMemberTest, AWallTotalsItsLoadsIntoTheSizeText) {
  // 1.25 + 0.5 = 1.75 kPa; base case 2 "1.5"; the first non-zero number of
  // "0 0.85" is 0.85.
  VeskLoadMemberClass* w = AddMark(QStringLiteral("W1"), lt_Wall);
  // The by-pitch flag on the brick is deliberate: the wall must add 1.25 as it stands, with no
  // division by a cosine.
  AddDead(w, QStringLiteral("Brick"), 1.25, true);
  AddDead(w, QStringLiteral("Render"), 0.5);
  w->setLiveLoadAdd(QStringLiteral("1.5"));
  w->CreateAndAddLiveLoad()->setMagnitude(QStringLiteral("0 0.85"));
  EXPECT_EQ(w->GetSizeString(QString()), QStringLiteral("1.75,1.5,0.85"));
  EXPECT_DOUBLE_EQ(w->deadLoadMagnitudeSum(), 1.75) << "a wall sums a pitch-modified load plainly";
  EXPECT_EQ(w->GetSumPitchDLString(nullptr), QString()) << "no pitch groups but on a roof";
  EXPECT_EQ(w->GetSumPlanDLString(nullptr), QString());
  EXPECT_TRUE(w->hasLoad());

  VeskLoadMemberClass* empty = AddMark(QStringLiteral("W2"), lt_Wall);
  // Two fields come out even for an empty mark, the dead sum and the base live case. Further
  // fields follow only when live loads have been added.
  EXPECT_EQ(empty->GetSizeString(QString()), QStringLiteral("0,0"));
  EXPECT_FALSE(empty->hasLoad());
  EXPECT_FALSE(empty->hasDeadLoad());
}

TEST_F(LoadMemberTest, ALiveLoadCountsOnlyWithANumberOtherThanZero) {
  VeskLoadMemberClass* m = AddMark(QStringLiteral("R1"), lt_Roof);
  const struct {
    const char* magnitude;
    bool counts;
  } cases[] = {{"abc 0 -0.7", true}, {"0 0", false}, {"", false}, {"0.00 1e-3", true}, {"nan inf", false}};
  for (const auto& c : cases) {
    // Loads are numbered from 1 and a new one goes to the end, so after the add
    // numberOfLiveLoads() is the number of the load under test.
    LiveLoadClass* l = m->CreateAndAddLiveLoad();
    l->setMagnitude(QString::fromLatin1(c.magnitude));
    EXPECT_EQ(m->GetHasLiveLoad(m->numberOfLiveLoads()), c.counts) << c.magnitude;
  }
  // A number past the end answers false instead of raising.
  EXPECT_FALSE(m->GetHasLiveLoad(99));
  // The first two fields are the dead sum and the blank base case. Then comes one field per load
  // in order: "abc 0 -0.7" skips the word and the zero to give -0.7, "0.00 1e-3" gives 1e-3 as it
  // was typed, and the three loads that do not count give 0.
  EXPECT_EQ(m->GetSizeString(QString()), QStringLiteral("0,0,-0.7,0,0,1e-3,0"));
}

TEST_F(LoadMemberTest, ARoofDividesItsPitchedLoadsByTheCosine) {
  // Concrete tiles 0.53 by pitch at 25 degrees: 0.53 / cos 25 = 0.53 /
  // 0.906308 = 0.58479; plasterboard 0.12 on plan: 0.70479 kPa.
  VeskLoadMemberClass* r = AddMark(QStringLiteral("R1"), lt_Roof);
  ASSERT_TRUE(r->setPitch(25));
  AddDead(r, QStringLiteral("Concrete tiles"), 0.53, true);
  AddDead(r, QStringLiteral("Plasterboard ceiling"), 0.12);
  EXPECT_NEAR(r->deadLoadMagnitudeSum(), 0.53 / std::cos(25 * M_PI / 180) + 0.12, 1e-12);
  EXPECT_NEAR(r->deadLoadMagnitudeSum(), 0.7048, 1e-4);
  // The same sum of 0.70479 is shown in two precisions: three decimals here, two in the size text
  // below, where the trailing zero of 0.70 is kept.
  EXPECT_EQ(r->GetSumDLString(nullptr, false), QStringLiteral("0.705"));
  EXPECT_EQ(r->GetSizeString(QString()), QStringLiteral("0.70,0"));
  // The plan group holds only the loads without the by-pitch flag, so the ceiling's 0.12 stands
  // alone. The pitch group holds the rest after the division, 0.58479 shown as 0.58.
  EXPECT_EQ(r->GetSumPlanDLString(nullptr), QStringLiteral("0.12"));
  EXPECT_EQ(r->GetSumPitchDLString(nullptr), QStringLiteral("0.58")) << "by the pressure rule's defaults";
  // The sum follows the location type at the moment it is read: as a wall the same two loads give
  // 0.53 + 0.12 = 0.65, though the pitch is still 25.
  r->setLocationType(lt_Wall);
  EXPECT_DOUBLE_EQ(r->deadLoadMagnitudeSum(), 0.65);

  VeskLoadMemberClass* r2 = AddMark(QStringLiteral("R2"), lt_Roof);
  // A roof without loads answers "0" for each group, where a wall answers an empty text.
  EXPECT_EQ(r2->GetSumPitchDLString(nullptr), QStringLiteral("0"));
  EXPECT_EQ(r2->GetSumPlanDLString(nullptr), QStringLiteral("0"));
  EXPECT_EQ(r2->GetSumDLString(nullptr, true), QStringLiteral("0"));
  ASSERT_TRUE(r2->setPitch(30));
  AddDead(r2, QStringLiteral("Sheet"), 1.0, true);
  EXPECT_NEAR(r2->deadLoadMagnitudeSum(), 1 / 0.8660254, 1e-7);
}

TEST_F(LoadMemberTest, APitchOfNinetyIsRefusedAndOneReadNeverDivides) {
  VeskLoadMemberClass* r = AddMark(QStringLiteral("R1"), lt_Roof);
  ASSERT_TRUE(r->setPitch(25));
  // The limit lies at 90 degrees on either side, where the cosine is zero. NaN and infinity are
  // listed too because they need a refusal of their own kind: a plain comparison with NaN is false
  // whichever way it is put.
  for (double bad : {90.0, -90.0, 135.0, std::nan(""), double(INFINITY)}) {
    EXPECT_FALSE(r->setPitch(bad)) << bad;
    EXPECT_DOUBLE_EQ(r->pitch(), 25) << "the old value stays";
  }
  EXPECT_TRUE(r->setPitch(-89.5));

  AddDead(r, QStringLiteral("Tiles"), 0.53, true);
  AddDead(r, QStringLiteral("Ceiling"), 0.12);
  // Writing the record goes past the check in setPitch, so the sums themselves have to cope with a
  // pitch they cannot divide by.
  r->loadMemberData.Pitch = 90;  // as a file gives it
  EXPECT_FALSE(r->deadLoadSumValid());
  // An invalid sum reads as a finite 0.0, so a caller that needs to tell it from a true zero must
  // ask deadLoadSumValid().
  EXPECT_EQ(r->deadLoadMagnitudeSum(), 0.0);
  EXPECT_TRUE(std::isfinite(r->deadLoadMagnitudeSum()));
  EXPECT_EQ(r->GetSumDLString(nullptr, true), VeskLoadMemberClass::InvalidSumText());
  EXPECT_EQ(r->GetSumPitchDLString(nullptr), VeskLoadMemberClass::InvalidSumText());
  // Only the pitched group depends on the cosine, so the plan group still gives its figure.
  EXPECT_EQ(r->GetSumPlanDLString(nullptr), QStringLiteral("0.12"));
  EXPECT_TRUE(r->hasDeadLoad()) << "a sum not made is no absent load";
  EXPECT_TRUE(r->GetSizeString(QString()).startsWith(VeskLoadMemberClass::InvalidSumText()));
  EXPECT_EQ(model->GetLoadMember(1), nullptr) << "the beam/column model is not handed it";
  EXPECT_EQ(model->MarksWithInvalidSums(), QStringList{QStringLiteral("R1")});

  r->setLocationType(lt_Floor);
  EXPECT_TRUE(r->deadLoadSumValid()) << "off a roof the pitch divides nothing";
  // Each value is finite by itself, but two of them add to 3.4e308, above the largest double of
  // about 1.8e308, and the sum becomes infinite.
  AddDead(r, QStringLiteral("Huge"), 1.7e308);
  AddDead(r, QStringLiteral("Huge"), 1.7e308);
  EXPECT_FALSE(r->deadLoadSumValid()) << "an overflowing sum is none";
  EXPECT_TRUE(std::isfinite(r->deadLoadMagnitudeSum()));
  // Taken from the end, so that number 3 still means the other huge load after number 4 has gone.
  // The mark then has a valid sum again and GetLoadMember returns it, with the pitch of 90 still
  // in its record.
  r->RemoveDeadLoad(r->GetDeadLoad(4));
  r->RemoveDeadLoad(r->GetDeadLoad(3));
  EXPECT_NE(model->GetLoadMember(1), nullptr);
}

TEST_F(LoadMemberTest, ANewMarkPassesAndEditsNeverHoldIt) {
  VeskLoadMemberClass* m = AddMark(QStringLiteral("F1"), lt_Floor);
  EXPECT_EQ(m->memberType(), mt_Load);
  EXPECT_EQ(m->calculationStatus(), cst_CalculationPass);
  AddDead(m, QStringLiteral("Tiles"), 0.5);
  m->setLiveLoadAdd(QStringLiteral("RLL"));
  // Even an explicit request to calculate leaves the status at pass.
  m->SetToCalculate();
  EXPECT_EQ(m->calculationStatus(), cst_CalculationPass);
}

TEST_F(LoadMemberTest, TheFileFormKeepsEveryEntryAndReadsTheOlderName) {
  VeskLoadMemberClass* m = AddMark(QStringLiteral("R1"), lt_Wall);
  m->setPitch(22.5);
  // The ampersand, the angle brackets and the quotes in the dead load's description below are
  // characters XML must escape, so they test both writing and reading.
  m->setLiveLoadAdd(QStringLiteral("0.25 & <1>"));
  m->setWindLoadIn(QStringLiteral("-0.9"));
  m->setWindLoadOut(QStringLiteral("0.7"));
  m->setLoadType(QStringLiteral("P"));
  // The load's location differs from its mark's on purpose: a reader that mixed up the two
  // attributes would fail the checks below.
  AddDead(m, QStringLiteral("Tiles \"grey\""), 0.53, true)->setLocationType(lt_Floor);
  LiveLoadClass* l = m->CreateAndAddLiveLoad();
  l->setMagnitude(QStringLiteral("0 0.85"));
  l->setLocation(QStringLiteral("1200"));
  l->setApplyLocation(true);
  model->SetModified();
  const QString file = folder + QStringLiteral("Job.3NLD");
  model->SaveToFile(folder + QStringLiteral("Job"), nullptr);
  const QString text = [&] {
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    const QByteArray b = f.readAll();
    // The file is UTF-16, two bytes to a code unit, hence half the byte count.
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(b.constData()), b.size() / 2);
  }();
  EXPECT_TRUE(text.contains(QStringLiteral("Pitch=\"22.5\""))) << "a pitch is written with \".\"";
  EXPECT_TRUE(text.contains(QStringLiteral("LocationType=\"lt_Wall\"")));
  // A mark that takes the wind pressures by its words writes no choice, so
  // a file of before reads and writes the same.
  EXPECT_FALSE(text.contains(QStringLiteral("WindPressure")));
  // Set only after the first save was examined; the second save overwrites the file, and the
  // reader below must find the choice in it.
  m->setWindPressureChoice(wpc_Structure);
  model->SaveToFile(folder + QStringLiteral("Job"), nullptr);

  std::unique_ptr<VeskReadObjectClass> reader = LoadModelFile(file, &VeskMakeReader<VeskLoadReadModelClass>);
  ASSERT_NE(reader, nullptr);
  // The root owns everything read; the pointers taken from it below are good only while it lives.
  std::unique_ptr<VeskObjectClass> root = reader->TakeTopObject();
  auto* back = dynamic_cast<VeskLoadModelClass*>(root.get());
  ASSERT_NE(back, nullptr);
  VeskLoadMemberClass* b = back->GetLoadMemberAt(1);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->markName(), QStringLiteral("R1"));
  EXPECT_DOUBLE_EQ(b->pitch(), 22.5);
  EXPECT_EQ(b->liveLoadAdd(), QStringLiteral("0.25 & <1>"));
  EXPECT_EQ(b->windLoadIn(), QStringLiteral("-0.9"));
  EXPECT_EQ(b->windLoadOut(), QStringLiteral("0.7"));
  EXPECT_EQ(b->loadType(), QStringLiteral("P"));
  EXPECT_EQ(b->locationType(), lt_Wall);
  EXPECT_EQ(b->windPressureChoice(), wpc_Structure);
  ASSERT_EQ(b->numberOfDeadLoads(), 1);
  EXPECT_EQ(b->GetDeadLoad(1)->description(), QStringLiteral("Tiles \"grey\""));
  EXPECT_TRUE(b->GetDeadLoad(1)->modifyByPitch());
  EXPECT_EQ(b->GetDeadLoad(1)->locationType(), lt_Floor);
  ASSERT_EQ(b->numberOfLiveLoads(), 1);
  EXPECT_EQ(b->GetLiveLoad(1)->magnitude(), QStringLiteral("0 0.85"));
  EXPECT_EQ(b->GetLiveLoad(1)->location(), QStringLiteral("1200"));
  EXPECT_TRUE(b->GetLiveLoad(1)->applyLocation());

  VeskLoadMemberClass older(nullptr);
  // The attribute's older name must land in the same field that liveLoadAdd() reads.
  older.RestoreAttribute(QStringLiteral("LiveLoad"), QStringLiteral("RLL"));
  EXPECT_EQ(older.liveLoadAdd(), QStringLiteral("RLL"));
}

TEST_F(LoadMemberTest, CopiesAndUndoStreamsCarryBothLists) {
  VeskLoadMemberClass* m = AddMark(QStringLiteral("R1"), lt_Roof);
  m->setPitch(25);
  AddDead(m, QStringLiteral("Tiles"), 0.53, true);
  AddDead(m, QStringLiteral("Ceiling"), 0.12);
  m->CreateAndAddLiveLoad()->setMagnitude(QStringLiteral("0.5"));
  m->setWindPressureChoice(wpc_Cladding);

  // The target starts as a floor with a load of its own. Equal size texts below then need the
  // location type and the pitch to be pasted too: as a floor it would total 0.65, not 0.70.
  VeskLoadMemberClass* copy = AddMark(QStringLiteral("R2"), lt_Floor);
  AddDead(copy, QStringLiteral("old"), 9);
  m->PastePropertiesTo(copy, false);
  EXPECT_EQ(copy->numberOfDeadLoads(), 2) << "the copy's own loads are replaced";
  EXPECT_EQ(copy->windPressureChoice(), wpc_Cladding);
  EXPECT_EQ(copy->GetSizeString(QString()), m->GetSizeString(QString()));
  EXPECT_EQ(copy->markName(), QStringLiteral("R2"));

  std::unique_ptr<VeskObjectClass> dup = m->Duplicate(nullptr);
  auto* d = dynamic_cast<VeskLoadMemberClass*>(dup.get());
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->GetSizeString(QString()), m->GetSizeString(QString()));
  // A duplicate's loads must point to the duplicate as parent, not to the mark they were copied
  // from.
  EXPECT_EQ(d->GetDeadLoad(2)->parent(), d);

  VeskMemoryStream dead, live;
  // Both lists are stored before the edits, which then leave one dead load and two live loads.
  // Restoring must replace the lists: adding to them would give three of each.
  m->SaveItUndoRedoDeadLoads(dead);
  m->SaveItUndoRedoLiveLoads(live);
  m->RemoveDeadLoad(m->GetDeadLoad(1));
  m->CreateAndAddLiveLoad();
  m->RestoreItUndoRedoDeadLoads(dead);
  m->RestoreItUndoRedoLiveLoads(live);
  EXPECT_EQ(m->numberOfDeadLoads(), 2);
  EXPECT_EQ(m->numberOfLiveLoads(), 1);
  EXPECT_EQ(m->GetDeadLoad(1)->description(), QStringLiteral("Tiles"));
}

}  // namespace
