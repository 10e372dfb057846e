// The timber material editor on materials built in code (no job model) and
// on the job's libraries loaded from a database folder (saving at OK).
#include <QApplication>
#include <QTest>

#include "EventWaits.h"
#include "LibraryDialogTestSupport.h"
#include "ModalCloser.h"
#include "TimberData.h"
#include "TimberGradeTestSupport.h"
#include "VeskCreateNewMaterial.h"
#include "VeskDimensionsCollectionEditor.h"
#include "VeskInputCheck.h"
#include "VeskMaterialDynamicFactorsEditor.h"
#include "VeskRename.h"
#include "VeskTimberGradeEditor.h"
#include "VeskTimberManufacturedCodeEditor.h"
#include "VeskTimberMaterialEditor.h"

namespace {

using Editor = TFormVeskTimberMaterialEditor;

// Answers the next name prompts in turn; an empty entry cancels.
void AnswerNamePrompts(QStringList names) {
  // Each prompt's handler arms the next one before it clicks a button, so a prompt reopened from
  // inside that click already finds its answer. The list is captured by value and shrinks by one
  // per prompt.
  WhenDialogAppears<TFormVeskRename>([names](TFormVeskRename* r) mutable {
    // takeFirst needs a non-empty list, so callers pass at least one entry.
    const QString name = names.takeFirst();
    if (!names.isEmpty()) AnswerNamePrompts(names);
    // Only a null QString cancels. QStringLiteral("") is empty but not null, so it is entered and
    // confirmed with OK, which is how a test submits a blank name.
    if (name.isNull()) {
      r->btnCancel->click();
      return;
    }
    r->ebName->setText(name);
    r->btnOK->click();
  });
}

// Stands in for a user typing and leaving the field. setText clears the line edit's modified flag,
// so it is set again by hand, and ebExit is called directly so that no real focus change is
// needed.
void Type(Editor& d, const char* name, const QString& text) {
  QLineEdit* e = d.edit(QString::fromLatin1(name));
  e->setText(text);
  e->setModified(true);
  d.ebExit(e);
}

// InputValidationCodes is shared by the whole program. The fixtures clear these three codes before
// a test, and the first fixture also afterwards, so a test that stops at a failed ASSERT can't
// pass its code on to the next.
void ClearInputCodes() {
  for (auto code : {icc_TimberGrade, icc_ManufacturedCode, icc_TimberDynamicFactors}) InputValidationCodes.Exclude(code);
}

class TimberMaterialEditorTest : public TimberGradeTest {
 protected:
  void SetUp() override {
    TimberGradeTest::SetUp();
    ClearInputCodes();
  }
  void TearDown() override {
    ClearInputCodes();
    TimberGradeTest::TearDown();
  }
  // Shows the editor without a nested event loop, so the test goes on while it is open. The
  // collection and the material are assigned before InitialiseData runs. With a null material the
  // choice is left to the editor. The caller owns the dialog, while the materials stay in the
  // library.
  std::unique_ptr<Editor> Open(TimberMaterialClass* m = nullptr) {
    auto d = std::make_unique<Editor>();
    d->materialCollection = &holder;
    d->material = m;
    d->InitialiseData(nullptr, nullptr, &settings);
    d->show();
    return d;
  }
  // Moves the current cell, as a click in the grid would, so whatever the editor ties to the
  // current row runs too.
  static void SelectRow(TVeskCellGrid* grid, int row) { grid->setCurrentCell(row, 1); }
};

TEST_F(TimberMaterialEditorTest, TheValueEditsRefuseOutOfRangeValuesAndTheKindShowsItsGroups) {
  TimberMaterialClass* m = PineMaterial();
  auto d = Open(m);
  // J2 between 0.5 and 5 both ends included; the J2 width 0 is "only the first J2".
  Type(*d, "ebJ2", QStringLiteral("0.5"));
  EXPECT_DOUBLE_EQ(m->j21(), 0.5);
  Type(*d, "ebJ22", QStringLiteral("5"));
  EXPECT_DOUBLE_EQ(m->j22(), 5);
  Type(*d, "ebJ2Width", QStringLiteral("0"));
  EXPECT_DOUBLE_EQ(m->j2WidthCheck(), 0);
  EXPECT_TRUE(Shown().isEmpty()) << Shown().join(u'|').toStdString();
  struct Case {
    const char* edit;
    const char* text;
    const char* message;
  };
  // Mostly values just past one limit, such as 4.99 against 5. The width 9 lies in the gap between
  // the special 0 and the lower limit 10. nan compares false with both limits, so a plain "below
  // or above" test would let it through.
  const Case refused[] = {
      {"ebSteelBarDiameter", "4.99", "The value for steel bars diameter must be between 5 and 150."},
      {"ebJ2", "0.49", "The value for J2 must be between 0.5 and 5."},
      {"ebJ2Width", "9", "The value for J22 width must be between 10 and 1000."},
      {"ebJ2Width", "nan", "The value for J22 width must be between 10 and 1000."},
      {"ebESteel", "300001", "The value for E steel must be between 50000 and 300000."},
      {"ebPreCamberRadius", "-1", "The value for pre camber radius must be between 0 and 5000."},
      {"ebLaminationThickness1", "inf", "The value for lamination thickness must be between 1 and 100."},
  };
  // Read before the loop so that the refused 4.99 can be shown to have left the stored value
  // alone.
  const double diameter = m->steelDiameter();
  for (const Case& c : refused) {
    // Emptied for each case, so the comparison below sees this case's message and no earlier one.
    VeskHeadlessMessages().clear();
    Type(*d, c.edit, QString::fromLatin1(c.text));
    EXPECT_EQ(Shown(), QStringList{QString::fromLatin1(c.message)}) << c.edit;
  }
  EXPECT_DOUBLE_EQ(m->steelDiameter(), diameter);
  // Still the 0 typed at the start: neither 9 nor nan reached the material.
  EXPECT_DOUBLE_EQ(m->j2WidthCheck(), 0);
  // The edit goes back to the stored diameter in its usual format instead of keeping the refused
  // text.
  EXPECT_EQ(d->edit(QStringLiteral("ebSteelBarDiameter"))->text(), FormatFloatDecimals(2, 2, diameter, 0));

  struct Kind {
    TimberType kind;
    bool composite, lamination, preCamber, species, secondJ2;
  };
  // The flags follow the order of the struct's fields. GLB and LVL share the lamination panel, but
  // only GLB adds the pre camber radius and the second J2. RT alone shows the species box.
  const Kind kinds[] = {{CST, true, false, false, false, false}, {GLB, false, true, true, false, true},
                        {LVL, false, true, false, false, false}, {RT, false, false, false, true, true},
                        {SST, false, false, false, false, true}};
  for (const Kind& k : kinds) {
    // Setting the type changes only the material, so the controls are refreshed by hand. isVisible
    // is true only while the parents are visible as well, which is why the editor has to be on
    // screen here.
    m->setTypeOfTimber(k.kind);
    d->UpdateMaterialControls();
    EXPECT_EQ(d->CompositeTimberSteelPanel->isVisible(), k.composite) << int(k.kind);
    EXPECT_EQ(d->GlueLamPanel->isVisible(), k.lamination) << int(k.kind);
    EXPECT_EQ(d->edit(QStringLiteral("ebPreCamberRadius"))->isVisible(), k.preCamber) << int(k.kind);
    EXPECT_EQ(d->gbRoundTimberSpecies->isVisible(), k.species) << int(k.kind);
    EXPECT_EQ(d->edit(QStringLiteral("ebJ22"))->isVisible(), k.secondJ2) << int(k.kind);
  }
  d->btnCancel->click();
}

TEST_F(TimberMaterialEditorTest, ThePreviewShowsTheSelectedDepthAndWidth) {
  TimberMaterialClass* m = PineMaterial();
  // Set before the editor opens, so that it starts with the 2D drawing. The menu entry checked at
  // the end then offers the other mode, "Draw 3D".
  settings.systemData.Draw2D = true;
  auto d = Open(m);
  ASSERT_EQ(d->cbGrades->currentText(), QStringLiteral("MG10"));
  SelectRow(d->FrameDimensions->StringGridDepth, 1);
  SelectRow(d->FrameDimensions->StringGridWidth, 1);
  // The ASSERTs stop the test before a null pointer is followed. The selection is checked first in
  // the dimensions collection and then in the drawing data, so a failure tells which of the two
  // did not follow the grid.
  ASSERT_TRUE(d->timberData());
  ASSERT_EQ(d->FrameDimensions->StringGridDepth->currentRow(), 1);
  ASSERT_TRUE(m->dimensionsCollection()->currentDepth);
  EXPECT_DOUBLE_EQ(m->dimensionsCollection()->currentDepth->size(), 140);
  ASSERT_TRUE(d->timberData()->materialDepth());
  EXPECT_DOUBLE_EQ(d->timberData()->materialDepth()->size(), 140);
  ASSERT_TRUE(d->timberData()->materialWidth());
  EXPECT_DOUBLE_EQ(d->timberData()->materialWidth()->size(), 45);
  EXPECT_EQ(d->timberData()->materialGrade(), d->materialGrade);
  EXPECT_TRUE(d->ebSizeFormat->text().contains(QStringLiteral("140"))) << d->ebSizeFormat->text().toStdString();
  EXPECT_TRUE(d->ebSizeFormat->text().contains(QStringLiteral("45")));
  // 140 x 45: the world rectangle holds the section.
  const TVeskRectF r = d->timberData()->boundingRectR();
  // The absolute value keeps the check independent of whether the vertical axis runs up or down.
  EXPECT_NEAR(std::abs(r.Bottom - r.Top), 140, 1e-6);
  EXPECT_NEAR(std::abs(r.Right - r.Left), 45, 1e-6);
  // The pending layout and paint events have to run before the picture is taken, or it would show
  // the old size.
  d->resize(900, 620);
  QApplication::processEvents();
  SaveReviewShot(d.get(), "timber_material_editor_2d");
  EXPECT_EQ(d->MenuItemDraw2D3D->text(), QStringLiteral("Draw 3D"));
  d->btnCancel->click();
}

TEST_F(TimberMaterialEditorTest, ApplyIngradeAsksForTheFirstInGradeGradeAndItsCancelLeavesTheBoxUnticked) {
  // Built by hand without any in-grade grade, so ticking the box has to ask for the first one.
  TimberMaterialClass* m = timber()->CreateAndAddMaterial();
  m->setName(QStringLiteral("Test Pine"));
  m->setTypeOfTimber(SST);
  timber()->FixUp();
  auto d = Open(m);
  // The checks inside the handler run only if the prompt appears, so this flag proves that it did.
  bool asked = false;
  WhenDialogAppears<TFormVeskRename>([&](TFormVeskRename* r) {
    asked = true;
    EXPECT_EQ(r->windowTitle(), QStringLiteral("Create new timber grade"));
    r->btnCancel->click();
  });
  // click() ticks the box before its handler runs, so the unticked state below shows that the
  // Cancel was taken back to the box.
  d->chbApplyIngrade->click();
  EXPECT_TRUE(asked);
  EXPECT_FALSE(d->chbApplyIngrade->isChecked());
  EXPECT_FALSE(d->material->useInGrade());
  EXPECT_TRUE(d->chbSoftWood->isVisible());
  // Accepted: the grade has a factor entry per dimension of the material.
  d->material->dimensionsCollection()->CreateAndAddDepth()->setSize(90);
  // The name prompt comes first and the grade editor after it. Both answers are in place before
  // the click that starts the chain.
  AnswerNamePrompts({QStringLiteral("MG10")});
  bool keptOpen = false;
  WhenDialogAppears<TFormVeskTimberGradeEditor>([&](TFormVeskTimberGradeEditor* g) {
    // A new grade holds no values the design can use: OK keeps the dialog
    // open until it has them, here the MGP10 defaults.
    g->btnOK->click();
    keptOpen = g->isVisible();
    // Armed before btnSetDefault is clicked, because the defaults dialog opens from that click and
    // has to be answered from within it.
    WhenDialogAppears<TFormVeskSetTimberGradeDefaults>([](TFormVeskSetTimberGradeDefaults* s) {
      s->cbGrades->setCurrentIndex(s->cbGrades->findText(QStringLiteral("MGP10")));
      s->btnOK->click();
    });
    g->btnSetDefault->click();
    // The second OK, now with the default values filled in, is the one that closes the grade
    // editor.
    g->btnOK->click();
  });
  d->chbApplyIngrade->click();
  EXPECT_TRUE(keptOpen);
  EXPECT_TRUE(d->chbApplyIngrade->isChecked());
  ASSERT_TRUE(d->materialGrade);
  EXPECT_EQ(d->materialGrade->name(), QStringLiteral("MG10"));
  // One entry, for the single depth of 90 added above.
  EXPECT_EQ(d->materialGrade->numberOfDepthNormalisation(), 1);
  EXPECT_FALSE(d->chbSoftWood->isVisible());
  d->btnCancel->click();
}

TEST_F(TimberMaterialEditorTest, GradeNamesAreCheckedAndACancelledInGradeGradeLeavesTheStandardOneOfItsName) {
  TimberMaterialClass* m = PineMaterial();
  // Gives the material a standard grade called MG12, the name that the in-grade grade takes
  // further down.
  StandardGrade(m, QStringLiteral("F17"))->setName(QStringLiteral("MG12"));
  auto d = Open(m);
  const int grades = m->numberOfGrades();
  // f12, F12 and an empty name are refused, each shown; then cancelled.
  AnswerNamePrompts({QStringLiteral("f12"), QStringLiteral("F12"), QStringLiteral(""), QString()});
  // A single call goes through all four prompts: three names are refused and the null entry ends
  // it, with false as the result. The cancel adds no message, hence three texts for four prompts.
  EXPECT_FALSE(d->CreateTimberGrade(false));
  EXPECT_EQ(Shown(), (QStringList{QStringLiteral("The first letter of an grade descriptor can not be F\nEnter a new descriptor"),
                                  QStringLiteral("The first letter of an grade descriptor can not be F\nEnter a new descriptor"),
                                  QStringLiteral("No grade name has been entered")}));
  EXPECT_EQ(d->material->numberOfGrades(), grades);
  // Named like a standard grade: accepted; its dialog's Cancel removes only it.
  AnswerNamePrompts({QStringLiteral("MG12")});
  bool opened = false;
  WhenDialogAppears<TFormVeskTimberGradeEditor>([&](TFormVeskTimberGradeEditor* g) {
    opened = true;
    g->btnCancel->click();
  });
  // The name is accepted this time, and the false comes from cancelling the grade editor.
  EXPECT_FALSE(d->CreateTimberGrade(false));
  EXPECT_TRUE(opened);
  // Standard and in-grade grades are looked up separately, so one name can exist in both. Removing
  // the cancelled grade by name alone could take the standard one instead.
  EXPECT_TRUE(StandardGrade(d->material, QStringLiteral("MG12")));
  EXPECT_FALSE(InGrade(d->material, QStringLiteral("MG12")));
  EXPECT_EQ(d->material->numberOfGrades(), grades);
  d->btnCancel->click();
}

TEST_F(TimberMaterialEditorTest, CopyingAMaterialUnderAnyExistingNameIsRefused) {
  PineMaterial();
  auto d = Open();
  // The first two differ from "Test Pine" only in case, so the name check has to ignore case. The
  // third name ends the prompts.
  AnswerNamePrompts({QStringLiteral("TEST PINE"), QStringLiteral("test pine"), QStringLiteral("Pine copy")});
  d->CopyTimberMaterial();
  EXPECT_EQ(Shown(), (QStringList{QStringLiteral("The material name 'TEST PINE' already exists."),
                                  QStringLiteral("The material name 'test pine' already exists.")}));
  ASSERT_TRUE(d->material);
  EXPECT_EQ(d->material->name(), QStringLiteral("Pine copy"));
  // The copy is in the library as soon as it is named, and the Cancel below takes it out again,
  // from 2 back to 1.
  EXPECT_EQ(timber()->numberOfMaterials(), 2);
  EXPECT_EQ(d->material->numberOfGrades(), timber()->GetMaterialByName(QStringLiteral("Test Pine"))->numberOfGrades());
  d->btnCancel->click();
  EXPECT_EQ(timber()->numberOfMaterials(), 1);
}

TEST_F(TimberMaterialEditorTest, CancelRestoresEveryMaterialGradeCodeDimensionAndFactor) {
  PineMaterial();
  IBeamMaterial();
  // Opening sorts the materials by the setting: the library as an editor
  // opened and cancelled at once leaves it.
  Open()->btnCancel->click();
  const QByteArray before = LibraryXml();
  // Looked up by name, since a pointer from before the earlier Cancel may no longer belong to the
  // restored library.
  auto d = Open(timber()->GetMaterialByName(QStringLiteral("Test Pine")));
  Type(*d, "ebJ2", QStringLiteral("1.5"));
  d->FrameDimensions->AddDimension(true);
  // These two values are changed directly in the grades, past the editor's controls, so Cancel
  // can't rely on having seen each edit.
  InGrade(d->material, QStringLiteral("MG10"))->GetDepthNormalisation(1)->setFb(1.2);
  StandardGrade(d->material, QStringLiteral("F17"))->setE(1234);
  // The I-beams are not the material on display. Restoring only the selected one would leave this
  // rename behind.
  TimberMaterialClass* beams = timber()->GetMaterialByName(QStringLiteral("Test I-beams"));
  beams->GetCode(1)->setName(QStringLiteral("Renamed"));
  beams->dimensionsCollection();
  // Proves that the edits reach the XML. Without it the last comparison could pass with nothing to
  // restore.
  EXPECT_NE(LibraryXml(), before);
  d->btnCancel->click();
  EXPECT_EQ(LibraryXml(), before);
}

TEST_F(TimberMaterialEditorTest, SwitchingMaterialKeepsAGradeOfTheSameNameElseTheFirst) {
  TimberMaterialClass* pine = PineMaterial();
  // Makes the pine list its standard grades, the kind the hardwood offers too.
  pine->setUseInGrade(false);
  TimberMaterialClass* hardwood = timber()->CreateAndAddMaterial();
  hardwood->setName(QStringLiteral("Hardwood"));
  timber()->FixUp();
  auto d = Open(pine);
  d->cbGrades->setCurrentIndex(d->cbGrades->findText(QStringLiteral("F22")));
  // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the test sends
  // it.
  emit d->cbGrades->activated(d->cbGrades->currentIndex());
  ASSERT_EQ(d->materialGrade->name(), QStringLiteral("F22"));
  const int other = d->cbMaterialName->findText(QStringLiteral("Hardwood"));
  d->cbMaterialName->setCurrentIndex(other);
  emit d->cbMaterialName->activated(other);
  ASSERT_EQ(d->material, hardwood);
  EXPECT_EQ(d->cbGrades->currentText(), QStringLiteral("F22"));
  // Compares the objects and not the names: the grade has to be the hardwood's own F22, not the
  // pine's still held from before.
  EXPECT_EQ(d->materialGrade, StandardGrade(hardwood, QStringLiteral("F22")));
  // MG10 is pine's alone: the hardwood shows its first grade.
  const int back = d->cbMaterialName->findText(QStringLiteral("Test Pine"));
  d->cbMaterialName->setCurrentIndex(back);
  emit d->cbMaterialName->activated(back);
  d->cbGrades->setCurrentIndex(d->cbGrades->findText(QStringLiteral("MG10")));
  emit d->cbGrades->activated(d->cbGrades->currentIndex());
  d->cbMaterialName->setCurrentIndex(other);
  emit d->cbMaterialName->activated(other);
  EXPECT_EQ(d->cbGrades->currentIndex(), 0);
  EXPECT_EQ(d->materialGrade, hardwood->GetFirstGrade(false));
  d->btnCancel->click();
}

TEST_F(TimberMaterialEditorTest, TheFocusedValueEditsLabelShowsBoldWithTheFocusColourSetting) {
  TimberMaterialClass* m = PineMaterial();
  settings.systemData.ShowFocusColor = true;
  auto d = Open(m);
  d->activateWindow();
  // A widget gets real keyboard focus only in an active window, and some platforms never activate
  // one, so the test is skipped there.
  if (!WaitActive(d.get())) GTEST_SKIP() << "no active window";
  QLineEdit* j2 = d->edit(QStringLiteral("ebJ2"));
  QLineEdit* width = d->edit(QStringLiteral("ebJ2Width"));
  j2->setFocus();
  QApplication::processEvents();
  // Looks at the first visible label with exactly this text. It also returns false when there is
  // none, so the bold check before the focus moves proves that the label exists.
  auto bold = [&](const QString& text) {
    for (QLabel* l : d->findChildren<QLabel*>())
      if (l->text() == text && l->isVisible()) return l->font().bold();
    return false;
  };
  EXPECT_TRUE(bold(QStringLiteral("J/b2/n/")));
  width->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(bold(QStringLiteral("J/b2/n/")));
  EXPECT_TRUE(bold(QStringLiteral("mm")));
  d->btnCancel->click();
}

TEST_F(TimberMaterialEditorTest, AnEmptyLibraryLeavesOnlyAddAndCancel) {
  auto d = Open();
  // With no material to fall back on, the pointer stays null, and the buttons that need a material
  // must be off.
  EXPECT_FALSE(d->material);
  EXPECT_TRUE(d->ebTimberType->text().isEmpty());
  EXPECT_EQ(d->cbMaterialName->count(), 0);
  EXPECT_TRUE(d->btnAdd->isEnabled());
  EXPECT_TRUE(d->btnCancel->isEnabled());
  for (QPushButton* b : {d->btnOK, d->btnCopy, d->btnDelete, d->btnEdit, d->btnAddGrade, d->btnCopyGrade,
                         d->btnDeleteGrade, d->btnEditGrade, d->btnEditSizeFormat, d->btnSizePreferences,
                         d->btnGradePreferences, d->btnMaterialTreatment, d->btnMaterialDynamicFactors})
    EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
  d->btnCancel->click();
}

TEST_F(TimberMaterialEditorTest, AManufacturedMaterialWhoseFirstCodeIsCancelledIsRemovedAgain) {
  PineMaterial();
  // Opening sorts the materials, so one open and cancel comes before the snapshot. Otherwise the
  // order alone could make the XML differ.
  Open()->btnCancel->click();
  const QByteArray before = LibraryXml();
  auto d = Open();
  // The answers are nested in the order of the dialogs: new material, code name, code editor. The
  // inner two are armed before OK is clicked, as that starts the steps that need them.
  WhenDialogAppears<TFormVeskCreateNewMaterial>([](TFormVeskCreateNewMaterial* c) {
    c->ebMaterialName->setText(QStringLiteral("New beams"));
    c->cbMaterialType->setCurrentIndex(c->cbMaterialType->findData(int(MIB)));
    AnswerNamePrompts({QStringLiteral("IB300")});
    WhenDialogAppears<TFormVeskTimberManufacturedCodeEditor>(
        [](TFormVeskTimberManufacturedCodeEditor* e) { e->btnCancel->click(); });
    c->btnOK->click();
  });
  d->AddMaterial();
  EXPECT_FALSE(timber()->GetMaterialByName(QStringLiteral("New beams")));
  ASSERT_TRUE(d->material);
  // With the new material gone, the editor returns to one that is still in the library.
  EXPECT_EQ(d->material->name(), QStringLiteral("Test Pine"));
  d->btnCancel->click();
  EXPECT_EQ(LibraryXml(), before);
}

TEST_F(TimberMaterialEditorTest, RecordedCheckCodesOpenTheFaultyEntrySoonAfterTheEditorShows) {
  TimberMaterialClass* m = PineMaterial();
  struct Case {
    VeskInputCheckCode code;
    bool dynamics;
  };
  for (const Case& c : {Case{icc_TimberDynamicFactors, true}, Case{icc_TimberGrade, false}}) {
    // Recorded before the editor opens, because it acts on the codes it finds then.
    InputValidationCodes.Include(c.code);
    bool dynamics = false, grade = false;
    // Both dialogs get a handler in each pass, so a wrong one is closed and reported by its flag
    // instead of blocking the test.
    WhenDialogAppears<TFormVeskMaterialDynamicFactorsEditor>([&](TFormVeskMaterialDynamicFactorsEditor* f) {
      dynamics = true;
      f->btnCancel->click();
    });
    WhenDialogAppears<TFormVeskTimberGradeEditor>([&](TFormVeskTimberGradeEditor* g) {
      grade = true;
      g->btnCancel->click();
    });
    auto d = Open(m);
    // The entry opens once the editor is up, never from inside its showing.
    EXPECT_FALSE(dynamics || grade) << "opened before the editor was shown";
    // Runs the event loop until one of the dialogs has opened.
    EXPECT_TRUE(WaitUntil([&] { return dynamics || grade; }));
    EXPECT_EQ(dynamics, c.dynamics);
    EXPECT_EQ(grade, !c.dynamics);
    // Taken out again so that the next pass starts with its own code only.
    InputValidationCodes.Exclude(c.code);
    d->btnCancel->click();
    // Fetched again by name, as the pointer from before the Cancel may be stale.
    m = timber()->GetMaterialByName(QStringLiteral("Test Pine"));
  }
}

TEST_F(TimberMaterialEditorTest, WithCode21TheCodeDialogOfTheManufacturedMaterialOpens) {
  TimberMaterialClass* m = IBeamMaterial();
  InputValidationCodes.Include(icc_ManufacturedCode);
  bool opened = false;
  WhenDialogAppears<TFormVeskTimberManufacturedCodeEditor>([&](TFormVeskTimberManufacturedCodeEditor* e) {
    opened = true;
    // The dialog must hold the very code object of this material, not merely one of the same name.
    EXPECT_EQ(e->materialCode, m->GetCode(1));
    e->btnCancel->click();
  });
  auto d = Open(m);
  EXPECT_TRUE(WaitUntil([&] { return opened; }));
  EXPECT_TRUE(opened);
  InputValidationCodes.Exclude(icc_ManufacturedCode);
  ASSERT_TRUE(d->materialCode);
  EXPECT_EQ(d->materialCode->name(), QStringLiteral("IB100")) << "the code is selected again after the Cancel";
  d->btnCancel->click();
}

// ---- the job's libraries ----

class TimberMaterialEditorJobTest : public LibraryDialogTest {
 protected:
  void SetUp() override {
    LibraryDialogTest::SetUp();
    ClearInputCodes();
    // No confirmation question may come up, as no handler here would answer it.
    settings.systemData.ConfirmToDelete = false;
    settings.systemData.ConfirmToCancel = false;
  }
  QString TimberFile() const { return folder + VeskTimberMaterialCollectionClass::FileName(mct_Australia); }
  // Passing the job model or null is the only difference between the two ways of opening. No
  // material is given, so the editor chooses its own.
  std::unique_ptr<Editor> Open(VeskMaterialCollectionClass* holder, bool withModel) {
    auto d = std::make_unique<Editor>();
    d->materialCollection = holder;
    d->InitialiseData(nullptr, withModel ? &model : nullptr, &settings);
    d->show();
    return d;
  }
};

TEST_F(TimberMaterialEditorJobTest, OkSavesTheChangedLibraryOnceWithAJobModelAndNeverWithout) {
  {
    VeskMaterialCollectionClass* holder = LoneLibraries();
    // Read before the library changes, so that any write by OK shows up as different bytes.
    const QByteArray file = FileBytes(TimberFile());
    AddPineMaterial(holder->timberCollection());
    auto d = Open(holder, false);
    d->btnOK->click();
    // OK is accepted even though nothing is written: without a model the new pine stays in memory
    // only.
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(FileBytes(TimberFile()), file);
  }
  VeskMaterialCollectionClass* holder = JobLibraries();
  const QByteArray file = FileBytes(TimberFile());
  {
    // Nothing changed: nothing written.
    auto d = Open(holder, true);
    d->btnOK->click();
    EXPECT_EQ(FileBytes(TimberFile()), file);
  }
  auto d = Open(holder, true);
  // Added behind the open editor's back, so it has to be selected and the controls refreshed
  // before J2 can be typed for it.
  AddPineMaterial(holder->timberCollection());
  d->SelectMaterial(holder->timberCollection()->GetMaterialByName(QStringLiteral("Test Pine")));
  d->UpdateMaterialControls();
  Type(*d, "ebJ2", QStringLiteral("1.75"));
  d->btnOK->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_NE(FileBytes(TimberFile()), file);
  // Loads a second collection from the folder, so the 1.75 checked below must come from the file
  // and not from the library still in memory.
  auto reloaded = LoadMaterialCollection(nullptr, folder, LoadMaterialCollectionRecord{}, nullptr);
  TimberMaterialClass* pine = reloaded->timberCollection()->GetMaterialByName(QStringLiteral("Test Pine"));
  ASSERT_TRUE(pine);
  EXPECT_DOUBLE_EQ(pine->j21(), 1.75);
}

TEST_F(TimberMaterialEditorJobTest, AReadOnlyTimberLibraryIsViewOnly) {
  {
    // The braces close the file before it is read back, so the buffered text is on disk by then.
    // This has to happen before JobLibraries loads the folder.
    QFile f(TimberFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The XML breaks off inside a tag, so no parser can read it as a complete document.
    f.write("<?xml version=\"1.0\"?><VeskTimberMaterialCollectionClass><broken");
  }
  const QByteArray damaged = FileBytes(TimberFile());
  VeskMaterialCollectionClass* holder = JobLibraries();
  auto d = Open(holder, true);
  EXPECT_FALSE(d->btnAdd->isEnabled());
  EXPECT_FALSE(d->btnAddGrade->isEnabled());
  // The materials can still be browsed, while adding is switched off.
  EXPECT_TRUE(d->cbMaterialName->isEnabled());
  d->btnOK->click();
  // OK must leave the unreadable file byte for byte as it was. Saving here would replace the
  // user's data with whatever was loaded in its place.
  EXPECT_EQ(FileBytes(TimberFile()), damaged);
}

}  // namespace
