// The steel data frames without their windows, on a job of the job road
// over the default steel library: the families each frame lists, sections
// taken from beam/column members left alone, one undo step per choice, the
// preferred sizes, the haunch's entries and the steel library editor's run.
#include "ColumnHaunchSteelData.h"
#include "ColumnSteelData.h"
#include "ConnectPartEditsTestSupport.h"
#include "ConnectSteelDataEdits.h"
#include "JointSteelDataFromComp.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "SteelDataFromComp.h"
#include "VeskInputCheck.h"
#include "VeskSystemData.h"

using namespace connection_test;

namespace {

using Kind = TConnectSteelDataEdits::Kind;

class ConnectSteelEdits : public ConnectPartEditsTest {
 protected:
  void SetUp() override {
    ConnectPartEditsTest::SetUp();
    LoadDefaultSteel();
    joint = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
    edits = Frame(Kind::Column);
  }
  std::unique_ptr<TConnectSteelDataEdits> Frame(Kind kind) {
    auto e = Edits<TConnectSteelDataEdits>();
    e->setKind(kind);
    return e;
  }
  static QStringList Names(const QList<SteelMaterialClass*>& list) {
    QStringList names;
    for (const SteelMaterialClass* m : list) names << m->name();
    return names;
  }
  SteelMaterialClass* Material(const char* name) const { return steel()->GetMaterialByName(QLatin1String(name)); }
  ZoziRuvururJointClass* joint = nullptr;
  std::unique_ptr<TConnectSteelDataEdits> edits;
};

// The default library holds UB, UC, PFC (channels), WB (beams), WC
// (columns), hollow sections, equal and unequal angles, flats and the
// reinforcing bars, which no frame lists.
TEST_F(ConnectSteelEdits, EachFrameListsItsFamiliesAndEditsItsSection) {
  ASSERT_TRUE(Material("Equal Angles") && Material("Unequal Angles") && Material("Flats"));
  ASSERT_TRUE(Material("Reinforcing Bars"));
  const QStringList members = {QStringLiteral("Universal Beams"),
                               QStringLiteral("Universal Columns"),
                               QStringLiteral("Parallel Flange Channels"),
                               QStringLiteral("Welded Beams"),
                               QStringLiteral("Welded Columns"),
                               QStringLiteral("Circular Hollow Sections"),
                               QStringLiteral("Rectangular Hollow Sections"),
                               QStringLiteral("Square Hollow Sections"),
                               QStringLiteral("Flats")};
  const QStringList haunches = {QStringLiteral("Universal Beams"), QStringLiteral("Universal Columns"),
                                QStringLiteral("Welded Beams"), QStringLiteral("Welded Columns"),
                                QStringLiteral("Flats")};
  struct Case {
    Kind kind;
    QStringList listed;
    SteelDataClass* section;
  };
  const Case cases[] = {
      {Kind::Column, members, c1->columnSteelData()},
      {Kind::Rafter, members, joint->rafterSteelData()},
      {Kind::Cleat,
       {QStringLiteral("Equal Angles"), QStringLiteral("Unequal Angles"), QStringLiteral("Flats")},
       joint->cleatSteelData()},
      {Kind::ColumnHaunch, haunches, joint->columnHaunchSteelData()},
      {Kind::RafterHaunch, haunches, joint->rafterHaunchSteelData()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    auto e = Frame(c.kind);
    EXPECT_EQ(e->steelData(), c.section);
    QStringList listed = Names(e->Materials());
    listed.sort();
    QStringList expected = c.listed;
    expected.sort();
    EXPECT_EQ(listed, expected);
    EXPECT_TRUE(e->CanEditSteelData());
    EXPECT_TRUE(e->listsEnabled());
  }
}

// A section taken from a beam/column member is shown, never chosen here.
TEST_F(ConnectSteelEdits, SectionsTakenFromBeamColumnMembersCannotBeChosen) {
  JointSteelDataFromCompClass* entry = c1->CreateAndAddDataFromComp();
  entry->columnSteelData()->setApplyMaterial(true);
  EXPECT_NE(edits->steelData(), c1->columnSteelData());
  EXPECT_EQ(edits->steelData(), c1->columnSteelDataToApply());
  EXPECT_FALSE(edits->CanEditSteelData());
  EXPECT_FALSE(edits->listsEnabled());
  edits->ChooseMaterial(Material("Universal Columns"));
  EXPECT_EQ(undo.undoCount(), 0);

  auto rafter = Frame(Kind::Rafter);
  EXPECT_TRUE(rafter->CanEditSteelData());
  entry->FindRafterSteelDataForJoint(joint)->setApplyMaterial(true);
  EXPECT_FALSE(rafter->CanEditSteelData());
  EXPECT_FALSE(rafter->listsEnabled());
  // The haunch frames always can.
  EXPECT_TRUE(Frame(Kind::RafterHaunch)->listsEnabled());
}

// Undo of a material brings back material, size and grade; of a size, size
// and grade; of a grade, the grade.
TEST_F(ConnectSteelEdits, EachChoiceIsOneUndoStepOfWhatItBrought) {
  SteelDataClass* column = c1->columnSteelData();
  const QString initial = column->materialMSGName();
  SteelMaterialClass* beams = Material("Welded Beams");
  ASSERT_NE(column->material(), beams);
  edits->ChooseMaterial(beams);
  ASSERT_EQ(column->material(), beams);
  const QString afterMaterial = column->materialMSGName();
  const QList<SteelMaterialSizeClass*> sizes = edits->Sizes(false);
  ASSERT_GE(sizes.size(), 3);
  SteelMaterialSizeClass* size = sizes[2] == column->materialSize() ? sizes[1] : sizes[2];
  edits->ChooseSize(size);
  ASSERT_EQ(column->materialSize(), size);
  const QString afterSize = column->materialMSGName();
  if (edits->Grades().size() < 2) size->CreateAndAddGrade()->setName(QStringLiteral("350"));
  SteelMaterialGradeClass* other = nullptr;
  for (SteelMaterialGradeClass* g : edits->Grades())
    if (g != column->materialGrade()) other = g;
  ASSERT_NE(other, nullptr);
  edits->ChooseGrade(other);
  EXPECT_EQ(column->materialGrade(), other);
  EXPECT_EQ(events, 3);
  ASSERT_EQ(undo.undoCount(), 3);
  undo.Undo(job.get());
  EXPECT_EQ(column->materialMSGName(), afterSize);
  EXPECT_EQ(column->materialSize(), size);
  undo.Undo(job.get());
  EXPECT_EQ(column->materialMSGName(), afterMaterial);
  undo.Undo(job.get());
  EXPECT_EQ(column->materialMSGName(), initial);
  // Choosing what is chosen records nothing.
  edits->ChooseMaterial(column->material());
  EXPECT_EQ(undo.undoCount(), 0);
}

// With preferred sizes only, a current size that is not preferred is
// listed among them, and gone once another is chosen.
TEST_F(ConnectSteelEdits, ANonPreferredCurrentSizeIsListedUntilAnotherIsChosen) {
  edits->ChooseMaterial(Material("Universal Beams"));
  const QList<SteelMaterialSizeClass*> sizes = edits->Sizes(false);
  ASSERT_GE(sizes.size(), 3);
  edits->ChooseSize(sizes[1]);
  sizes[1]->setPreference(false);
  QList<SteelMaterialSizeClass*> shown = edits->Sizes(true);
  EXPECT_TRUE(shown.contains(sizes[1]));
  edits->ChooseSize(sizes[2]);
  shown = edits->Sizes(true);
  EXPECT_FALSE(shown.contains(sizes[1]));
  EXPECT_TRUE(shown.contains(sizes[2]));
  for (const SteelMaterialSizeClass* s : shown) EXPECT_TRUE(s->preference() || s == sizes[2]);
}

TEST_F(ConnectSteelEdits, TheHaunchEntriesKeepTheirRanges) {
  using F = TConnectSteelDataEdits;
  auto haunch = Frame(Kind::RafterHaunch);
  struct Case {
    F::Field field;
    const char* text;
    bool taken;
  };
  const Case cases[] = {
      {F::EndDepth, "4", false},         {F::EndDepth, "1001", false},     {F::EndDepth, "5", true},
      {F::EndDepth, "1000", true},       {F::HaunchLength, "199", false},  {F::HaunchLength, "5001", false},
      {F::HaunchLength, "200", true},    {F::HaunchLength, "5000", true},  {F::EndDepth, "nan", false},
      {F::HaunchLength, "inf", false},   {F::HaunchLength, "1e308", false}, {F::EndDepth, "", false},
      {F::EndDepth, "20.5", false},
  };
  const QString messages[] = {QStringLiteral("The value for End depth must be between 5 and 1000."),
                              QStringLiteral("The value for Haunch length must be between 200 and 5000.")};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    VeskHeadlessMessages().clear();
    const std::int32_t stored = haunch->Shown(c.field);
    const int steps = undo.undoCount(), was = events;
    const auto exit = haunch->LeaveEntry(c.field, QLatin1String(c.text));
    if (c.taken) {
      EXPECT_EQ(exit, TVeskNumberRule::Exit::Accepted);
      EXPECT_EQ(haunch->Shown(c.field), QString::fromLatin1(c.text).toInt());
      EXPECT_EQ(undo.undoCount(), steps + 1);
      EXPECT_EQ(events, was + 1);
    } else {
      EXPECT_EQ(exit, TVeskNumberRule::Exit::Refused);
      EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{messages[c.field]});
      EXPECT_EQ(haunch->Shown(c.field), stored);
      EXPECT_EQ(undo.undoCount(), steps);
      EXPECT_EQ(events, was);
    }
  }
  // The column haunch's entries are its own.
  auto columnHaunch = Frame(Kind::ColumnHaunch);
  ASSERT_EQ(columnHaunch->LeaveEntry(F::EndDepth, QStringLiteral("40")), TVeskNumberRule::Exit::Accepted);
  EXPECT_EQ(joint->columnHaunchSteelData()->endDepth(), 40);
  EXPECT_EQ(joint->rafterHaunchSteelData()->endDepth(), 1000);
  const bool bottom = joint->columnHaunchSteelData()->applyBottom();
  columnHaunch->SetApplyBottom(!bottom);
  EXPECT_EQ(joint->columnHaunchSteelData()->applyBottom(), !bottom);
  undo.Undo(job.get());
  EXPECT_EQ(joint->columnHaunchSteelData()->applyBottom(), bottom);
}

// The steel library editor: whatever the pop-up and message switches were
// before it opened, they are so after it, at OK and at Cancel; a material
// and size left chosen in it are one undo step.
TEST_F(ConnectSteelEdits, TheSteelEditorLeavesTheSwitchesAsTheyWereAndItsChoiceIsOneStep) {
  VeskSystemDataClass settings(nullptr);
  edits->ChooseMaterial(Material("Universal Beams"));
  const QString before = c1->columnSteelData()->materialMSGName();
  undo.Clear();
  for (bool ok : {true, false})
    for (bool on : {false, true}) {
      SCOPED_TRACE(ok * 2 + on);
      settings.systemData.AutoPopUpEditor = on;
      settings.systemData.ShowValidationError = on;
      edits->BeforeSteelEditor(&settings);
      edits->AfterSteelEditor(ok, nullptr, nullptr);
      EXPECT_FALSE(settings.systemData.AutoPopUpEditor) << "no editor pops up while the frames refresh";
      edits->EndSteelEditor();
      EXPECT_EQ(settings.systemData.AutoPopUpEditor, on);
      EXPECT_EQ(settings.systemData.ShowValidationError, on);
    }
  EXPECT_EQ(undo.undoCount(), 0);
  // A failed size check keeps the messages off while the frames refresh.
  InputValidationCodes.Include(23);
  edits->BeforeSteelEditor(&settings);
  edits->AfterSteelEditor(true, nullptr, nullptr);
  EXPECT_FALSE(settings.systemData.ShowValidationError);
  edits->EndSteelEditor();
  InputValidationCodes.Clear();

  SteelMaterialClass* columns = Material("Universal Columns");
  SteelMaterialSizeClass* size = columns->GetSize(columns->numberOfSizes());
  edits->BeforeSteelEditor(&settings);
  edits->AfterSteelEditor(true, columns, size);
  edits->EndSteelEditor();
  EXPECT_EQ(c1->columnSteelData()->materialSize(), size);
  ASSERT_EQ(undo.undoCount(), 1);
  undo.Undo(job.get());
  EXPECT_EQ(c1->columnSteelData()->materialMSGName(), before);
}

}  // namespace
