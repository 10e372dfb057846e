// A footing keeps its own soil through the mark-list undo steps and
// through a soil library put back in place: a footing read from a snapshot
// is linked to its soil only at the fix-up that follows, by its stored soil
// number, so nothing on the way may overwrite that number.
#include "FootingTestSupport.h"
#include "VeskStream.h"

namespace {

// The steps of the add-mark command on the module's undo controller
// (VeskCommonEditObjectCommand, uret_AddMember), as the new-mark and
// copy-mark forms drive it: the redo value is the new current mark with
// its links stored, undo removes that mark, redo reads it back.
struct AddMarkSteps {
  DodeDizuModelClass& model;
  QString before, added;
  VeskMemoryStream redo;

  explicit AddMarkSteps(DodeDizuModelClass& m) : model(m) {
    if (m.currentMember()) before = m.currentMember()->markName();
  }
  void TakeRedo() {
    VeskMemberClass* current = model.currentMember();
    added = current->markName();
    model.DoBeforeUndoRedo();
    current->SaveIt(redo);
    redo.WriteInt32(0);
  }
  void Undo() {
    if (VeskMemberClass* m = model.GetMemberByMarkName(added)) model.RemoveMember(m, false);
    model.setCurrentMember(model.GetMemberByMarkName(before));
  }
  void Redo() {
    model.RestoreItUndoRedoEraseMember(redo);
    model.setCurrentMember(model.GetMemberByMarkName(added));
  }
};

class FootingUndoTest : public footing_test::FootingTest {
 protected:
  void SetUp() override {
    FootingTest::SetUp();
    f1.setMarkName(QStringLiteral("F1"));
    ASSERT_EQ(soils.numberOfSoils(), 2);
  }
  DodeDizuMemberClass* Mark(const char* mark) const {
    return dynamic_cast<DodeDizuMemberClass*>(m.model->GetMemberByMarkName(QLatin1String(mark)));
  }
  footing_test::ModelWithFooting m;
  DodeDizuMemberClass& f1 = *m.footing;
  DodeDizuSoilStrataDataClass& soils = *m.model->soilStrataData();
};

TEST_F(FootingUndoTest, AnAddedOrCopiedMarkComesBackOnItsOwnSoil) {
  enum class Made { Added, Copied };
  for (Made made : {Made::Added, Made::Copied}) {
    SCOPED_TRACE(made == Made::Added ? "added" : "copied");
    f1.setFootSoil(made == Made::Copied ? soils.GetSoil(2) : soils.GetSoil(1));
    AddMarkSteps command(*m.model);
    auto* f2 = static_cast<DodeDizuMemberClass*>(m.model->CreateAndAddMember(false));
    if (made == Made::Copied)
      f1.PastePropertiesTo(f2, true);
    else
      f2->setFootSoil(soils.GetSoil(2));
    f2->setMarkName(QStringLiteral("F2"));
    f2->FixUp();
    command.TakeRedo();

    command.Undo();
    EXPECT_EQ(Mark("F2"), nullptr);
    command.Redo();
    ASSERT_NE(Mark("F2"), nullptr);
    EXPECT_EQ(Mark("F2")->footSoil(), soils.GetSoil(2));
    EXPECT_EQ(Mark("F2")->footSoilName(), QStringLiteral("Stiff clays"));
    EXPECT_EQ(Mark("F2")->soilIndex(), 2);
    EXPECT_EQ(m.model->currentMember(), Mark("F2"));
    // The mark that stayed keeps its soil too.
    EXPECT_EQ(f1.footSoil(), made == Made::Copied ? soils.GetSoil(2) : soils.GetSoil(1));

    command.Undo();
    m.model->RenumberComponents();
  }
}

TEST_F(FootingUndoTest, AnErasedMarkComesBackOnItsOwnSoil) {
  f1.setFootSoil(soils.GetSoil(2));
  auto* f2 = static_cast<DodeDizuMemberClass*>(m.model->CreateAndAddMember(false));
  f2->setMarkName(QStringLiteral("F2"));
  // Erase F1 as the delete-mark command does, then undo it.
  m.model->setCurrentMember(&f1);
  VeskMemoryStream undo;
  m.model->SaveItUndoRedoEraseMember(undo, false);
  m.model->RemoveMember(&f1, false);
  ASSERT_EQ(Mark("F1"), nullptr);
  m.model->RestoreItUndoRedoEraseMember(undo);
  ASSERT_NE(Mark("F1"), nullptr);
  EXPECT_EQ(Mark("F1")->footSoil(), soils.GetSoil(2));
  EXPECT_EQ(Mark("F2")->footSoil(), soils.GetSoil(1));
}

// The soil list of the input editor links a soil by name; the soil
// library's Cancel then puts the library back in place and links every
// footing again by its stored soil number.
TEST_F(FootingUndoTest, ASoilChosenByNameStaysThroughTheSoilLibrarysCancel) {
  ASSERT_EQ(f1.footSoil(), soils.GetSoil(1));
  f1.setFootSoilName(QStringLiteral("stiff CLAYS"));
  EXPECT_EQ(f1.footSoil(), soils.GetSoil(2));
  EXPECT_EQ(f1.soilIndex(), 2);

  VeskMemoryStream library;
  soils.SaveIt(library);
  soils.CreateAndAddFootSoil()->setName(QStringLiteral("Rock"));
  soils.RestoreItUndoRedo(library);
  EXPECT_EQ(f1.footSoil(), nullptr);  // the old soil objects are gone
  f1.StoreSaveData();                 // storing an unlinked footing keeps its number
  m.model->FixUpFootSoil();
  EXPECT_EQ(f1.footSoil(), soils.GetSoil(2));
  EXPECT_EQ(f1.footSoilName(), QStringLiteral("Stiff clays"));

  // A name no soil has leaves the footing without one, and its next fix-up
  // puts it on the first soil, not back on the soil it had.
  f1.setFootSoilName(QStringLiteral("Rock"));
  EXPECT_EQ(f1.footSoil(), nullptr);
  EXPECT_EQ(f1.soilIndex(), 0);
  m.model->FixUpFootSoil();
  EXPECT_EQ(f1.footSoil(), soils.GetSoil(1));
}

}  // namespace
