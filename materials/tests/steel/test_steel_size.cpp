/*
 * Checks the data side of a steel size: defaults, XML, copying, grade slots, values that depend on
 * the kind of steel, change flags and validation. Most tests create a size through a test
 * material, since the material supplies the kind that decides how values are read and which checks
 * apply. The validation tests first fill the record with values that pass for each kind they use,
 * then spoil one thing and compare the message. Messages and validation codes are collected in
 * shared lists, so the tests that read them clear them first.
 */
#include <gtest/gtest.h>

#include <functional>

#include "MaterialsTestSupport.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskInputCheck.h"

namespace {

using namespace materials_test;
using S = SteelMaterialSizeClass;

// Every value valid for every kind: the checks then pass, and one change
// makes exactly one check fail.
void MakeValid(S& s) {
  // The values go straight into the record and not through the setters, so what is stored does not
  // depend on how a kind reads or compares a value. Density and Youngs modulus keep their defaults
  // of 7850 and 200000, which already pass.
  auto& r = s.sizeData;
  r.depth = 100;
  r.width = 98;  // a CHS thread root between 96 and 100
  r.d = 10;
  r.sp1 = 10;
  r.Mass = 10;
  r.Flange_thk = 5;
  r.Web_thk = 4;
  // The record is packed: its fields are set one by one, never through pointers.
  r.csa = r.Ixx = r.Zxx = r.Sxx = r.Rxx = r.Iyy = r.Zyy = r.Syy = r.Ryy = 1;
  r.Inn = r.Znn = r.Snn = r.Rnn = r.Ipp = r.Zpp = r.Spp = r.Rpp = 1;
  r.IeyL = r.ZeyL = r.IeyR = r.ZeyR = r.Jxy = r.Iefx = r.Zefx = r.Zmax = r.Zmin = 1;
  r.d1 = r.Xs = r.Aesa = r.GJf = r.Ae = 1;
  r.Ro = 5;  // between the web thickness and half the width
}

TEST(SteelSize, NewSizeDefaultsAndWhatItWrites) {
  RegisterAll();
  // Built directly and without a parent, the size has no grades and reports NotDef as its kind.
  S size(nullptr);
  EXPECT_EQ(size.density(), 7850);
  EXPECT_EQ(size.ymod(), 200000);
  EXPECT_FALSE(size.storesRootRadius()) << "a new size stores no root radius: its shape's rule gives it";
  EXPECT_FALSE(size.storesToeRadius()) << "nor a toe radius";
  EXPECT_TRUE(size.preference() && size.applyUserCost() && size.LimitWidth());
  EXPECT_EQ(size.depth(), 0);
  EXPECT_EQ(size.numberOfGrades(), 0);
  EXPECT_EQ(size.typeOfSteel(), NotDef);
  // Only what the drawable base writes: no size attribute differs.
  const QStringList names = AttributeNames(size);
  for (const char* own : {"Density", "ymod", "Preference", "ToeRadius", "RootRadius", "depth"})
    EXPECT_FALSE(names.contains(QLatin1String(own))) << own;

  // Unlike the plain constructor, this way of creating a size adds three grade slots. They have no
  // names yet, so none of them counts as valid.
  auto created = S::CreateSteelMaterialSize(S::StaticClassInfo(), nullptr);
  EXPECT_EQ(created->numberOfGrades(), 3);
  EXPECT_EQ(created->numberOfValidGrades(), 0);
}

// Sends a size through XML and back. The values chosen differ from the defaults, since a default
// would be left out and would prove nothing when read.
TEST(SteelSize, XMLWritesChangedValuesAndReadsThemBack) {
  RegisterAll();
  S size(nullptr);
  size.setName(QStringLiteral("310UB40.4"));
  size.setCpp(12);
  size.setCnn(-3.5);
  size.setDepth(304);
  // Preference starts as true, so false is the value that has to appear in the file.
  size.setPreference(false);
  size.setToeRadius(9);  // the section table's r2, written
  size.CreateAndAddGrade()->setName(QStringLiteral("300"));
  size.GetGrade(1)->setGradeValues(320);
  const QStringList names = AttributeNames(size);
  // The attributes are called Cp and Cn although the accessors are Cpp and Cnn. The names in the
  // file are what stored data depends on, so they are checked by themselves; a round trip alone
  // would still pass if writer and reader were renamed together.
  EXPECT_TRUE(names.contains(QStringLiteral("Cp")));
  EXPECT_TRUE(names.contains(QStringLiteral("Cn")));
  EXPECT_TRUE(names.contains(QStringLiteral("ToeRadius")));
  EXPECT_TRUE(ToXML(size).contains(QStringLiteral("Preference=\"0\"")));

  auto read = ReadBack<S>(size);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Cpp(), 12);
  EXPECT_EQ(read->Cnn(), -3.5);
  EXPECT_EQ(read->depth(), 304);
  EXPECT_FALSE(read->preference());
  EXPECT_EQ(read->toeRadius(), 9);
  // The count is checked first because the lines below use the pointer from GetGrade(1) without
  // testing it.
  ASSERT_EQ(read->numberOfGrades(), 1);
  EXPECT_EQ(read->GetGrade(1)->name(), QStringLiteral("300"));
  EXPECT_EQ(read->GetGrade(1)->gradeValues(), 320);
  // The grade must belong to the size that was read, not to the one it was written from.
  EXPECT_EQ(read->GetGrade(1)->parent(), read.get());
}

TEST(SteelSize, SnapshotCopiesRecordAndGrades) {
  RegisterAll();
  TestSteelMaterial material(UB);
  S* size = material.AddSize(QStringLiteral("250UB25.7"));
  size->setDepth(248);
  size->GetGrade(2)->setName(QStringLiteral("300"));
  // The copy is made without a parent, so its record and grades have to be its own. The local
  // keeps it alive while the cast pointer is used.
  auto copy = size->Duplicate(nullptr);
  auto* s = static_cast<S*>(copy.get());
  EXPECT_EQ(s->depth(), 248);
  EXPECT_EQ(s->numberOfGrades(), 3);
  // Slot 1 is blank and is skipped, so the first set grade is slot 2. Comparing pointers within
  // the copy also shows that the grade found is the copy's and not the source's.
  EXPECT_EQ(s->GetFirstSetGrade(), s->GetGrade(2));
  EXPECT_EQ(s->name(), QStringLiteral("250UB25.7"));
}

TEST(SteelSize, GradeSlotLookups) {
  TestSteelMaterial material(UB), other(UB);
  S* size = material.AddSize();
  S* second = other.AddSize();
  // A blank name finds nothing, so a caller cannot mistake an unused slot for a grade.
  EXPECT_EQ(size->GetGradeByName(QString()), nullptr);  // three blank slots
  size->GetGrade(1)->setName(QStringLiteral("GRADE300"));
  size->GetGrade(3)->setName(QStringLiteral("350 "));
  // GetGradeByName ignores case, while GradeNameAlreadyExists below does not: grade300 finds slot
  // 1 but does not count as already taken.
  EXPECT_EQ(size->GetGradeByName(QStringLiteral("grade300")), size->GetGrade(1));
  EXPECT_EQ(size->GetGradeByName(QStringLiteral("350")), nullptr);  // names compared untrimmed
  EXPECT_FALSE(size->GradeNameAlreadyExists(QStringLiteral("grade300")));
  EXPECT_TRUE(size->GradeNameAlreadyExists(QStringLiteral("GRADE300")));
  EXPECT_TRUE(size->GradeNameAlreadyExists(QString()));  // the blank slot 2
  // Only named slots count, here 1 and 3.
  EXPECT_EQ(size->numberOfValidGrades(), 2);
  // The step from slot 1 goes over the blank slot 2. After the last slot, and for a grade that
  // belongs to another size, the result is null.
  EXPECT_EQ(size->GetNextGrade(size->GetGrade(1)), size->GetGrade(3));
  EXPECT_EQ(size->GetNextGrade(size->GetGrade(3)), nullptr);
  EXPECT_EQ(size->GetNextGrade(second->GetGrade(1)), nullptr);
  // Slots are numbered from 1, so with three of them both 0 and 4 are out of range and give null.
  EXPECT_EQ(size->GetGrade(0), nullptr);
  EXPECT_EQ(size->GetGrade(4), nullptr);
}

TEST(SteelSize, ReadsThatDependOnTheKind) {
  TestSteelMaterial chs(CHS), ub(UB);
  S* tube = chs.AddSize();
  // For a tube both axes are alike, so Iyy is read from Ixx.
  tube->setIxx(5);
  EXPECT_EQ(tube->Iyy(), 5);
  tube->ReSetModified();
  // The setter compares with what Iyy() returns, which is already 5 by way of Ixx. It sees no
  // change and leaves the size unmodified. The next call, with 4, does differ and is stored, yet
  // reading still gives 5.
  tube->setIyy(5);
  EXPECT_FALSE(tube->modified());
  tube->setIyy(4);
  EXPECT_EQ(double(tube->sizeData.Iyy), 4);
  EXPECT_EQ(tube->Iyy(), 5);
  // The reads ending in _u return the stored value times a fixed factor: 1e6 here and for GJf, 1e3
  // for Sxx and 1e9 for Iw.
  EXPECT_EQ(tube->Iyy_u(), 5e6);

  tube->setDepth(100);
  tube->setWeb_thk(4);
  EXPECT_EQ(tube->maxWidth(), 100);
  // The lower limit is the diameter less one wall thickness, 100 - 4. The range check on the
  // thread root uses the same two limits.
  EXPECT_EQ(tube->minWidth(), 96);
  EXPECT_EQ(tube->Cx_u(), 0);  // a tube's centroid distance is taken as stored

  S* beam = ub.AddSize();
  beam->setDepth(300);
  beam->setWidth(150);
  // With no centroid distance stored, a beam falls back on half its depth, 300 / 2, and half its
  // width, 150 / 2. The tube above has no such fallback and returns 0.
  EXPECT_EQ(beam->Cx_u(), 150);
  EXPECT_EQ(beam->Cy_u(), 75);
  // The three steps follow the order of choice for the least radius. With one of the two radii
  // still 0, the larger is taken so that 0 is not returned; with 40 and 20 set, the smaller; a
  // stored Rmin of 15 goes before both.
  beam->setRxx(40);
  EXPECT_EQ(beam->Rmin_u(), 40);  // Rmin 0, Ryy 0: the larger of the two
  beam->setRyy(20);
  EXPECT_EQ(beam->Rmin_u(), 20);
  beam->setRmin(15);
  EXPECT_EQ(beam->Rmin_u(), 15);
  beam->setSxx(2);
  beam->setIw(3);
  beam->setGJf(4);
  EXPECT_EQ(beam->Sxx_u(), 2000);
  EXPECT_EQ(beam->Iw_u(), 3e9);
  EXPECT_EQ(beam->GJf_u(), 4e6);
}

TEST(SteelSize, WritersMarkOnlyRealChanges) {
  TestSteelMaterial material(UB);
  S* size = material.AddSize();
  // Two flags are brought to rest before the test: this call clears the modified mark and the
  // recalculation below clears the request to update the drawing points. A new size would
  // otherwise start with marks that hide the result.
  size->ReSetModified();
  size->RecalculateDrawingData();
  size->setDepth(1e-7);  // within 1e-6: no change
  EXPECT_FALSE(size->modified());
  size->setDensity(7800);
  EXPECT_TRUE(size->modified());
  EXPECT_FALSE(size->updateDrawingPoints());  // density does not change the outline
  // A thickness is part of the outline, so this setter must ask for new drawing points, which the
  // density above must not.
  size->setFlange_thk(10);
  EXPECT_TRUE(size->updateDrawingPoints());
}

// One row for each message, compared as whole text, so a changed word, limit or number of decimals
// fails. Rows that share a field but differ in kind show where the label follows the kind, as with
// Depth, Diameter and Stem Depth.
TEST(SteelSize, EveryCheckGivesItsMessage) {
  struct Case {
    SteelType kind;
    // Usually changes one field of a valid record. The checks stop at the first failure, so their
    // order matters: a CHS of diameter -1 also has its thread root out of range, but the diameter
    // is reported. With a wall of 0 the lower limit for the thread root becomes 100 - 0 = 100, so
    // that row raises the width from 98 to 100 to let the wall thickness be reached.
    std::function<void(S&)> spoil;
    const char* message;
  };
  const Case cases[] = {
      {UB, [](S& s) { s.sizeData.depth = 0; }, "The value for Depth must be greater than 0."},
      {CHS, [](S& s) { s.sizeData.depth = -1; }, "The value for Diameter must be greater than 0."},
      {RB, [](S& s) { s.sizeData.depth = 0; }, "The value for Diameter must be greater than 0."},
      {IT, [](S& s) { s.sizeData.depth = 0; }, "The value for Stem Depth must be greater than 0."},
      {CHS, [](S& s) { s.sizeData.width = 0; }, "The value for Thread Root diameter must be greater than 0."},
      {CHS, [](S& s) { s.sizeData.width = 95; }, "The value for Thread Root diameter must be between 96 and 100."},
      {CHS, [](S& s) { s.sizeData.width = 100.5; }, "The value for Thread Root diameter must be between 96 and 100."},
      {UB, [](S& s) { s.sizeData.width = 0; }, "The value for Width must be greater than 0."},
      {ZPR, [](S& s) { s.sizeData.d = -1; }, "The value for Lip must be greater or equal 0."},
      {TH, [](S& s) { s.sizeData.d = 0; }, "The value for Top Width must be greater than 0."},
      {NotDef, [](S& s) { s.sizeData.d = 0; }, "The value for D must be greater than 0."},
      {TH, [](S& s) { s.sizeData.sp1 = 0; }, "The value for Bottom Lip Width must be greater than 0."},
      {NotDef, [](S& s) { s.sizeData.sp1 = 0; }, "The value for Sp1 must be greater than 0."},
      {UB, [](S& s) { s.sizeData.Density = 1999.99; }, "The value for density must be between 2000 and 10000."},
      {UB, [](S& s) { s.sizeData.Density = 10000.01; }, "The value for density must be between 2000 and 10000."},
      {UB, [](S& s) { s.sizeData.Mass = 0; }, "The value for Mass must be greater than 0."},
      {RHS, [](S& s) { s.sizeData.Flange_thk = 0; }, "The value for Thickness must be greater than 0."},
      {LSB, [](S& s) { s.sizeData.Flange_thk = 0; }, "The value for Flange Depth must be greater than 0."},
      {UB, [](S& s) { s.sizeData.Flange_thk = 0; }, "The value for Flange Thickness must be greater than 0."},
      // (with no wall the thread root may be the full diameter)
      {CHS, [](S& s) { s.sizeData.Web_thk = 0; s.sizeData.width = 100; }, "The value for Thickness must be greater than 0."},
      {UB, [](S& s) { s.sizeData.Web_thk = 0; }, "The value for Web Thickness must be greater than 0."},
      {UB, [](S& s) { s.sizeData.ymod = 0; }, "The value for Youngs modulus must be greater than 0."},
      {UB, [](S& s) { s.sizeData.csa = 0; }, "The value for CSA must be greater than 0."},
      {UB, [](S& s) { s.sizeData.Ixx = 0; }, "The value for Ixx must be greater than 0."},
      {UB, [](S& s) { s.sizeData.Zxx = 0; }, "The value for Zxx must be greater than 0."},
      {UB, [](S& s) { s.sizeData.Sxx = 0; }, "The value for Sxx must be greater than 0."},
      {UB, [](S& s) { s.sizeData.Rxx = 0; }, "The value for Rxx must be greater than 0."},
      {UB, [](S& s) { s.sizeData.Cx = 1000.5; }, "The value for Cx must be between -1000 and 1000."},
      {CPR, [](S& s) { s.sizeData.Iefx = 0; }, "The value for Iefx must be greater than 0."},
      {CPR, [](S& s) { s.sizeData.Zefx = 0; }, "The value for Zefx must be greater than 0."},
      {UB, [](S& s) { s.sizeData.Iyy = 0; }, "The value for Iyy must be greater than 0."},
      {UB, [](S& s) { s.sizeData.Zyy = 0; }, "The value for Zyy must be greater than 0."},
      {UB, [](S& s) { s.sizeData.Syy = 0; }, "The value for Syy must be greater than 0."},
      {UB, [](S& s) { s.sizeData.Ryy = 0; }, "The value for Ryy must be greater than 0."},
      {UB, [](S& s) { s.sizeData.Cy = -1001; }, "The value for Cy must be between -1000 and 1000."},
      {EA, [](S& s) { s.sizeData.Inn = 0; }, "The value for Inn must be greater than 0."},
      {EA, [](S& s) { s.sizeData.Rnn = 0; }, "The value for Rnn must be greater than 0."},
      {UA, [](S& s) { s.sizeData.Cnn = 2000; }, "The value for Cn must be between -1000 and 1000."},
      {UA, [](S& s) { s.sizeData.Spp = 0; }, "The value for Spp must be greater than 0."},
      {UA, [](S& s) { s.sizeData.Cpp = -2000; }, "The value for Cp must be between -1000 and 1000."},
      {LSB, [](S& s) { s.sizeData.ZeyR = 0; }, "The value for ZeyR must be greater than 0."},
      {UB, [](S& s) { s.sizeData.Jxy = 0; }, "The value for Jxy must be greater than 0."},
      {UB, [](S& s) { s.sizeData.Iw = -1; }, "The value for Iw must be greater or equal to 0."},
      {NotDef, [](S& s) { s.sizeData.Zmin = 0; }, "The value for Zmin must be greater than 0."},
      // maxRw = min((100 - 10) / 2, (98 - 10) / 2) = 44
      {ZPR, [](S& s) { s.sizeData.Rw = 44.01; }, "The value for Rw must be less or equal 44.00."},
      // Ro between the web thickness 4 and min(100 / 2, 98 / 2) = 49
      {SP, [](S& s) { s.sizeData.Ro = 3.5; }, "The value for Ro must be between 4.00 and 49.00."},
      {TH, [](S& s) { s.sizeData.d1 = 0; }, "The value for D1 must be greater than 0."},
      {CPR, [](S& s) { s.sizeData.Xs = 0; }, "The value for Xs must be greater than 0."},
      {ZPR, [](S& s) { s.sizeData.Xs = -1; }, "The value for Xs must be greater or equal 0."},
      {LSB, [](S& s) { s.sizeData.Aesa = 0; }, "The value for Aesa must be greater than 0."},
      {CPR, [](S& s) { s.sizeData.Aesa = -1; }, "The value for Aesa must be greater or equal 0."},
      {SP, [](S& s) { s.sizeData.GJf = 0; }, "The value for GJf must be greater than 0."},
      {ZPR, [](S& s) { s.sizeData.GJf = -1; }, "The value for GJf must be greater or equal 0."},
      {TH, [](S& s) { s.sizeData.Ae = 0; }, "The value for Ae must be greater than 0."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // A new material and size for each row, so one spoiled value cannot show up in the next.
    TestSteelMaterial material(c.kind);
    S* size = material.AddSize(QStringLiteral("Trial"));
    MakeValid(*size);
    // Shows that the record was valid before, which ties the message that follows to the spoiled
    // value. If this fails the test stops and the kind is printed by name.
    ASSERT_EQ(size->GetValidationMessage(), QString()) << VeskEnumNames(c.kind)[c.kind];
    c.spoil(*size);
    EXPECT_EQ(size->GetValidationMessage(), QLatin1String(c.message));
  }
}

// The counterpart of the messages above: values that would fail for another kind, or that lie
// exactly on a limit, and must pass. The limits are inclusive, so 96 and 100 are accepted for the
// thread root and 2000 and 10000 for the density.
TEST(SteelSize, ChecksThatDoNotApplyToTheKind) {
  struct Case {
    SteelType kind;
    std::function<void(S&)> spoil;
  } cases[] = {
      {UB, [](S& s) { s.sizeData.Inn = 0; }},        // only angles carry n values
      {CHS, [](S& s) { s.sizeData.Flange_thk = 0; }},
      {EA, [](S& s) { s.sizeData.width = 0; }},      // an equal angle's width is its depth
      {CHS, [](S& s) { s.sizeData.Syy = 0; }},
      {CHS, [](S& s) { s.sizeData.Iw = -1; }},
      {CHS, [](S& s) { s.sizeData.width = 96; }},
      {CHS, [](S& s) { s.sizeData.width = 100; }},
      {UB, [](S& s) { s.sizeData.Density = 2000; }},
      {UB, [](S& s) { s.sizeData.Density = 10000; }},
  };
  for (const Case& c : cases) {
    TestSteelMaterial material(c.kind);
    S* size = material.AddSize();
    MakeValid(*size);
    // Not followed by a check of the kind's own rules: an empty message here means that the check
    // was skipped or that the limit was met.
    c.spoil(*size);
    EXPECT_EQ(size->GetValidationMessage(), QString()) << VeskEnumNames(c.kind)[c.kind];
  }
}

TEST(SteelSize, ValidationRecordsCodesAndShowsMessages) {
  TestSteelMaterial material(UB);
  S* size = material.AddSize(QStringLiteral("310UB40.4"));
  MakeValid(*size);
  size->GetGrade(1)->setName(QStringLiteral("300"));
  // Both the recorded messages and the validation codes outlive a single test, so they are emptied
  // before anything is counted.
  VeskHeadlessMessages().clear();
  InputValidationCodes.Clear();
  // Both yield values are set so that the form factor is the first thing found wanting in the
  // grade.
  size->GetGrade(1)->setGradeValues(300);
  size->GetGrade(1)->setGradeValuesWeb(300);  // no form factor
  // The size's own values are valid and only the grade fails, yet the codes of both size and grade
  // are raised.
  EXPECT_FALSE(size->ValidateAllData(nullptr, nullptr, true));
  EXPECT_TRUE(InputValidationCodes.Contains(icc_SteelSize));
  EXPECT_TRUE(InputValidationCodes.Contains(icc_SteelGrade));
  // One message, although Zex and Zey are not set either: the grade reports its first failure
  // only. The text is put together from the size name, the grade name and the message of the
  // check.
  ASSERT_EQ(RecordedMessages().size(), 1);
  EXPECT_EQ(RecordedMessages().first(),
            QStringLiteral("Steel material size 310UB40.4 - Steel material grade 300 - The value for Form Factor must "
                           "be greater than 0."));

  size->GetGrade(1)->setKf(1);
  size->GetGrade(1)->setZex(1);
  size->GetGrade(1)->setZey(1);
  // The second run passes and takes back the two codes raised by the first. The blank slots 2 and
  // 3 do not stand in the way.
  EXPECT_TRUE(size->ValidateAllData(nullptr, nullptr, true));
  EXPECT_FALSE(InputValidationCodes.Contains(icc_SteelSize));
  EXPECT_FALSE(InputValidationCodes.Contains(icc_SteelGrade));

  VeskHeadlessMessages().clear();
  // Validate looks at the values of the size, so its message has no grade part. It raises the size
  // code again.
  size->setMass(0);
  EXPECT_FALSE(size->Validate(true));
  EXPECT_EQ(RecordedMessages(),
            QStringList{QStringLiteral("Steel material size 310UB40.4 - The value for Mass must be greater than 0.")});
  EXPECT_TRUE(InputValidationCodes.Contains(icc_SteelSize));
  VeskHeadlessMessages().clear();
  // With false the result is the same but nothing is shown, which suits a caller that only wants
  // the answer.
  EXPECT_FALSE(size->Validate(false));
  EXPECT_TRUE(RecordedMessages().isEmpty());
}

// ValidateInput works on fewer values than the full validation and gathers its findings in a list.
// An empty tube shows three at once, in the order diameter, wall, grade, where
// GetValidationMessage would give only the first.
TEST(SteelSize, EditorInputCheck) {
  TestSteelMaterial chs(CHS), rhs(RHS);
  S* tube = chs.AddSize();
  QStringList messages;
  EXPECT_FALSE(tube->ValidateInput(&messages));
  EXPECT_EQ(messages, (QStringList{QStringLiteral("Value for Diameter must be greater then 0."),
                                   QStringLiteral("Value for Web Thickness must be greater then 0."),
                                   QStringLiteral("First grade has to be set.")}));
  tube->setDepth(100);
  tube->setWeb_thk(4);
  tube->GetGrade(1)->setName(QStringLiteral("C350"));
  // The same list is used again, so it is emptied to leave only the findings of the next call.
  messages.clear();
  EXPECT_FALSE(tube->ValidateInput(&messages));
  // A name is enough to make the grade count as set, and its yield stress is then required. The
  // message carries the grade name in front.
  EXPECT_EQ(messages, QStringList{QStringLiteral("Grade C350 - The value for Yield Stress must be greater than 0.")});
  tube->GetGrade(1)->setGradeValues(350);
  // The list is optional; a caller that needs only the result can pass null.
  EXPECT_TRUE(tube->ValidateInput(nullptr));

  S* box = rhs.AddSize();
  // For an RHS, a depth alone satisfies this check. The thickness and the grade that a tube must
  // have are not asked for.
  box->setDepth(100);
  messages.clear();
  EXPECT_TRUE(box->ValidateInput(&messages));  // no grade needed
  EXPECT_TRUE(messages.isEmpty());
}

TEST(SteelSize, PasteCopiesValuesAndGradeSlots) {
  TestSteelMaterial material(CHS);
  S* source = material.AddSize(QStringLiteral("Source"));
  S* target = material.AddSize(QStringLiteral("Target"));
  // Each size starts with three slots, so the source now has five, of which the fourth is blank.
  // The target still has three and has to grow during the paste.
  source->CreateAndAddGrade();
  source->CreateAndAddGrade()->setName(QStringLiteral("C450"));
  source->setDepth(101.6);
  source->setIxx(7);  // a tube's Iyy reads Ixx
  // The two sizes get different toe radii so that it shows whether the paste touches this value.
  // The target keeps its 2.
  source->setToeRadius(1);
  target->setToeRadius(2);
  source->setApplyUserCost(false);
  source->PastePropertiesTo(target, false);
  EXPECT_EQ(target->name(), QStringLiteral("Target"));
  EXPECT_EQ(target->depth(), 101.6);
  EXPECT_EQ(target->Iyy(), 7);  // a tube reads Ixx; its own y field is left
  // Read from the record itself, so no rule of the shape can stand between the test and the stored
  // number.
  EXPECT_EQ(double(target->sizeData.ToeRadius), 2);
  EXPECT_FALSE(target->applyUserCost());
  // The slots are matched by position, blank ones included, which is why the name from slot 5 of
  // the source is found in slot 5 of the target.
  ASSERT_EQ(target->numberOfGrades(), 5);
  EXPECT_EQ(target->GetGrade(5)->name(), QStringLiteral("C450"));
}

}  // namespace
