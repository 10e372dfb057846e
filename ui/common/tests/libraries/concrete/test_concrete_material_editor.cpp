// The concrete material editor over a fresh database (its concrete library
// holds no material): a precast section made, calculated and saved; an
// outline section with a hole; new grades beside others of another letter
// case; every cancelled step of Add; copies; the child protocol; the orders
// and the files.
#include "ConcreteEditorTestSupport.h"
#include "EventWaits.h"
#include "VeskColor.h"
#include "VeskLabel.h"
#include "VeskMaterialDynamicFactorsEditor.h"
#include "VeskMaterialSizeFormatEditor.h"
#include "VeskTextUtils.h"

namespace {

using CF = VeskConcreteField;

// Follows one section from an empty library to the file on disk. The steps depend on each other:
// OK is disabled while the library holds no material, Calculate needs the typed depth and width,
// and the last checks read what OK wrote.
TEST_F(ConcreteMaterialEditorTest, APrecastSectionIsMadeCalculatedAndSavedOnceAtOk) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  auto d = Open(holder, true);
  // The window has to be shown first, because Qt's isVisible() is true only for a widget whose
  // window is on screen, and the visibility checks below would otherwise fail.
  d->show();
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Concrete material editor"));
  EXPECT_FALSE(d->btnOK->isEnabled()) << "an empty library";
  AddMaterial(*d, QStringLiteral("Precast"), ct_MSF, QStringLiteral("600x300"), QStringLiteral("N40"), 40);
  // The later lines dereference all three, so a failed Add ends the test here instead of crashing
  // it.
  ASSERT_TRUE(d->material && d->materialSize && d->materialGrade());
  EXPECT_EQ(d->ebSectionType->text(), QStringLiteral("Rectangular"));
  EXPECT_EQ(d->materialSize->name(), QStringLiteral("600x300"));
  EXPECT_EQ(d->materialGrade()->name(), QStringLiteral("N40"));
  EXPECT_DOUBLE_EQ(d->materialGrade()->strength(), 40);
  EXPECT_FALSE(d->btnOutline->isEnabled()) << "only an outline section has one";
  EXPECT_TRUE(d->btnCalculate->isVisible());
  Type(*d, CF::Depth, QStringLiteral("600"));
  Type(*d, CF::Width, QStringLiteral("300"));
  Type(*d, CF::Density, QStringLiteral("2400"));
  d->btnCalculate->click();
  // A = 300 x 600 = 180,000 mm2; Ixx = 300 x 600^3 / 12 = 5,400 x 10^6 mm4;
  // Zxx = Ixx / 300 = 18,000 x 10^3 mm3; mass = 2400 x 180,000 / 10^6 = 432 kg/m.
  EXPECT_NEAR(d->materialSize->csa(), 180000, 1e-6);
  EXPECT_NEAR(d->materialSize->Ixx(), 5400, 1e-6);
  EXPECT_NEAR(d->materialSize->Zxx(), 18000, 1e-6);
  EXPECT_NEAR(d->materialSize->mass(), 432, 1e-9);
  EXPECT_TRUE(d->field(CF::Csa)->text().startsWith(QStringLiteral("180000"))) << d->field(CF::Csa)->text().toStdString();
  EXPECT_TRUE(d->field(CF::Ixx)->text().startsWith(QStringLiteral("5400."))) << d->field(CF::Ixx)->text().toStdString();
  EXPECT_TRUE(d->field(CF::Mass)->text().startsWith(QStringLiteral("432"))) << d->field(CF::Mass)->text().toStdString();
  // The field takes any finite number, more than six characters long.
  EXPECT_EQ(d->field(CF::Ixx)->maxLength(), QLineEdit().maxLength());
  // Taken after the typing and Calculate, so the difference found after the click can come only
  // from OK and not from an earlier write.
  const QByteArray before = FileBytes(ConcreteFile());
  // Empties the list of recorded messages, so that Shown() holds only what the OK click brings up.
  VeskHeadlessMessages().clear();
  d->btnOK->click();
  EXPECT_TRUE(Shown().isEmpty()) << "the calculated size passes the library's check";
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_NE(FileBytes(ConcreteFile()), before);
  // Reads the folder into a new collection. The values checked from here on come from the file,
  // not from the objects the dialog edited, so a property left out of the file would show.
  auto reloaded = LoadMaterialCollection(nullptr, folder, LoadMaterialCollectionRecord{}, nullptr);
  ConcreteMaterialClass* precast = reloaded->concreteCollection()->GetMaterialByName(QStringLiteral("Precast"));
  ASSERT_TRUE(precast);
  EXPECT_EQ(precast->typeOfConcrete(), ct_MSF);
  ConcreteMaterialSizeClass* size = precast->GetSizeByName(QStringLiteral("600x300"));
  ASSERT_TRUE(size);
  EXPECT_NEAR(size->csa(), 180000, 1e-6);
  EXPECT_NEAR(size->Ixx(), 5400, 1e-6);
  EXPECT_NEAR(size->Zxx(), 18000, 1e-6);
  // Compares the mass as text with two decimals, so a difference below what is displayed does not
  // count.
  EXPECT_EQ(FormatFloatDecimals(2, 2, size->mass(), 0), QStringLiteral("432.00"));
  ASSERT_TRUE(size->GetGradeByName(QStringLiteral("N40")));
  EXPECT_DOUBLE_EQ(size->GetGradeByName(QStringLiteral("N40"))->strength(), 40);
}

// The outline editor's own window needs X: drawing through "Outline" is in
// gl/; here the outline is given in code.
TEST_F(ConcreteMaterialEditorTest, AnOutlineSectionWithAHoleIsCalculatedFromItsOutline) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  auto d = Open(holder, true);
  d->show();
  AddMaterial(*d, QStringLiteral("Hollow"), ct_UDO, QStringLiteral("PC1"));
  ASSERT_TRUE(d->materialSize);
  EXPECT_TRUE(d->btnOutline->isEnabled());
  EXPECT_FALSE(d->field(CF::Depth)->isVisible()) << "the outline gives the depth";
  // Without an outline there is nothing to calculate from.
  VeskHeadlessMessages().clear();
  // The refusal ends in a line break because Calculate gives its complaints as one line each. It
  // has to leave the size untouched, hence the area of 0 below.
  d->btnCalculate->click();
  EXPECT_EQ(Shown(), QStringList{QStringLiteral("Material outline is not valid.\n")});
  EXPECT_EQ(d->materialSize->csa(), 0);
  Type(*d, CF::Density, QStringLiteral("2400"));
  // The outline is reached only through the subclass. A null result here would mean that a
  // material of kind ct_UDO had been given a size of another class.
  auto* size = dynamic_cast<ConcreteMaterialUserDefinedOutlineSizeClass*>(d->materialSize);
  ASSERT_TRUE(size);
  // Fills the outline inside the size itself, past the dialog. The next Calculate must therefore
  // read the outline from the size and keep no copy from the refused attempt.
  HollowOutline(*size->outline());
  d->btnCalculate->click();
  // A = 180,000 - 10,000 = 170,000 mm2; mass = 2400 x 170,000 / 10^6 = 408 kg/m;
  // Ixx = 300 x 600^3 / 12 - 100 x 100^3 / 12 = 5,391.67 x 10^6 mm4.
  EXPECT_NEAR(d->materialSize->csa(), 170000, 1e-3);
  EXPECT_EQ(FormatFloatDecimals(2, 2, d->materialSize->mass(), 0), QStringLiteral("408.00"));
  // The exact value is 5,400 - 8.3333 = 5,391.6667, which two decimals turn into 5391.67.
  EXPECT_EQ(FormatFloatDecimals(2, 2, d->materialSize->Ixx(), 0), QStringLiteral("5391.67"));
  EXPECT_TRUE(d->field(CF::Mass)->text().startsWith(QStringLiteral("408"))) << d->field(CF::Mass)->text().toStdString();
  // Another kind has no outline.
  AddMaterial(*d, QStringLiteral("Solid"), ct_RHS, QStringLiteral("R1"));
  // Add selects the material it made, so the button now follows ct_RHS although the ct_UDO
  // material is still in the library.
  EXPECT_FALSE(d->btnOutline->isEnabled());
  d->btnCancel->click();
}

// A typed mass is data of its own and not a view of density times area. It stays until the next
// Calculate: 432 is calculated, 450 is typed and kept, and Calculate brings 432 back. The density
// is not typed here, so the 432 also rests on the 2400 a new size starts with.
TEST_F(ConcreteMaterialEditorTest, TheMassShownIsTheMassStored) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  auto d = Open(holder, false);
  d->show();
  AddMaterial(*d, QStringLiteral("Precast"), ct_MSF, QStringLiteral("600x300"));
  Type(*d, CF::Depth, QStringLiteral("600"));
  Type(*d, CF::Width, QStringLiteral("300"));
  d->btnCalculate->click();
  Type(*d, CF::Mass, QStringLiteral("450"));
  EXPECT_DOUBLE_EQ(d->materialSize->mass(), 450);
  // Fills the fields again from the size. If the display worked the mass out from density and
  // area, 432 would appear here in place of 450.
  d->ShowSizeProperties();
  EXPECT_TRUE(d->field(CF::Mass)->text().startsWith(QStringLiteral("450"))) << d->field(CF::Mass)->text().toStdString();
  // Calculate stores the mass of the area again.
  d->btnCalculate->click();
  EXPECT_NEAR(d->materialSize->mass(), 432, 1e-9);
  d->btnCancel->click();
}

// A refused text must leave the stored value as it was, and an accepted one is stored at once. The
// density starts at 2400, the value of a new size, so 2400 after a refusal means that nothing was
// stored.
TEST_F(ConcreteMaterialEditorTest, FieldsRefuseWrongValuesAndAMillionthChangesNothing) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  auto d = Open(holder, false);
  d->show();
  AddMaterial(*d, QStringLiteral("Precast"), ct_MSF, QStringLiteral("600x300"));
  VeskHeadlessMessages().clear();
  Type(*d, CF::Density, QStringLiteral("1999.99"));
  EXPECT_EQ(Shown(), QStringList{QStringLiteral("The value for Density must be between 2000 and 10000.")});
  EXPECT_DOUBLE_EQ(d->materialSize->density(), 2400);
  // Qt reads "nan" as a number, and comparisons of NaN with either limit are false. A rule that
  // only asked "below 2000 or above 10000" would let it through, so it needs a case of its own.
  Type(*d, CF::Density, QStringLiteral("nan"));
  EXPECT_DOUBLE_EQ(d->materialSize->density(), 2400);
  // The upper limit belongs to the range.
  Type(*d, CF::Density, QStringLiteral("10000"));
  EXPECT_DOUBLE_EQ(d->materialSize->density(), 10000);
  // The edits so far have raised both marks, the library's and the size's. Both are lowered here,
  // or the two checks below could not tell whether the next text changed anything.
  holder->concreteCollection()->setJustModified(false);
  d->materialSize->ReSetModified();
  // The text lies 0.0000005 from the stored 10000, less than a millionth, and may raise neither
  // mark.
  Type(*d, CF::Density, QStringLiteral("10000.0000005"));
  EXPECT_FALSE(d->materialSize->modified());
  EXPECT_FALSE(holder->concreteCollection()->justModified());
  // While a button is pressed a wrong value goes back without a message.
  VeskHeadlessMessages().clear();
  // The flag covers just this one entry and is lowered before the checks. No depth was entered
  // before, so the stored value to go back to is 0, even though a typed 0 would be refused by the
  // field's own rule.
  d->ignoreValidate = true;
  Type(*d, CF::Depth, QStringLiteral("-3"));
  d->ignoreValidate = false;
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_DOUBLE_EQ(d->materialSize->depth(), 0);
  d->btnCancel->click();
}

// Grade names count letter case, so "N32" and "n32" can stand in one size. Whatever looks up a
// grade to remove or select it must compare names exactly, or a cancelled "n32" would take "N32"
// with it.
TEST_F(ConcreteMaterialEditorTest, ANewGradeBesideOneOfAnotherLetterCaseIsItsOwnAndItsCancelKeepsTheOther) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  auto d = Open(holder, false);
  d->show();
  AddMaterial(*d, QStringLiteral("Precast"), ct_MSF, QStringLiteral("600x300"), QStringLiteral("N32"), 32);
  ASSERT_EQ(GradeNames(d->materialSize), QStringList{QStringLiteral("N32")});
  // "n32" is a new grade; its editor's Cancel takes out "n32", never "N32".
  AnswerGrade(QStringLiteral("n32"), 20, CancelAt::GradeEditor);
  // By the time the grade editor opens, the new grade is already in the size. Its Cancel has to
  // undo that, return false and select the grade that was selected before.
  EXPECT_FALSE(d->CreateGrade(false));
  ASSERT_TRUE(d->materialSize);
  EXPECT_EQ(GradeNames(d->materialSize), QStringList{QStringLiteral("N32")});
  // Grades are numbered from 1, so this is the first one.
  EXPECT_DOUBLE_EQ(d->materialSize->GetGrade(1)->strength(), 32);
  ASSERT_TRUE(d->materialGrade());
  EXPECT_EQ(d->materialGrade()->name(), QStringLiteral("N32"));
  AnswerGrade(QStringLiteral("n32"), 20);
  EXPECT_TRUE(d->CreateGrade(false));
  EXPECT_EQ(GradeNames(d->materialSize), (QStringList{QStringLiteral("N32"), QStringLiteral("n32")}));
  EXPECT_EQ(d->materialGrade()->name(), QStringLiteral("n32"));
  // An empty name is refused and asked again; a clash too.
  VeskHeadlessMessages().clear();
  // The handler for the second prompt is set before OK is clicked on the first. The refusal leads
  // straight to another prompt, and without a waiting handler nobody would close it.
  WhenDialogAppears<TFormVeskRename>([](TFormVeskRename* r) {
    r->ebName->setText(QString());
    WhenDialogAppears<TFormVeskRename>([](TFormVeskRename* again) { again->btnCancel->click(); });
    r->btnOK->click();
  });
  EXPECT_FALSE(d->CreateGrade(false));
  // One message only: cancelling the second prompt gives no complaint of its own.
  EXPECT_EQ(Shown(), QStringList{QStringLiteral("No grade name has been entered")});
  d->btnCancel->click();
}

// Add runs through a chain of dialogs, and each later one opens when more has already been
// created. The three cancel points check that whatever exists by then is removed again. Comparing
// the XML of the whole library also catches leftovers that the name checks would miss.
TEST_F(ConcreteMaterialEditorTest, EveryCancelledStepOfAddLeavesTheLibraryAndReselectsThePrevious) {
  VeskMaterialCollectionClass* holder = TwoMaterials();
  auto d = Open(holder, true);
  d->show();
  ConcreteMaterialClass* second = holder->concreteCollection()->GetMaterialByName(QStringLiteral("Precast"));
  // Precast comes after Beams by name. Selecting it makes a wrong fallback to the first material
  // visible in the checks below.
  d->SelectMaterial(second);
  // The reference for all comparisons in this test, taken after the selection so that selecting
  // cannot count as a change.
  const QByteArray xml = XmlOf(holder->concreteCollection());
  for (CancelAt at : {CancelAt::Size, CancelAt::GradePrompt, CancelAt::GradeEditor}) {
    AddMaterial(*d, QStringLiteral("Gone"), ct_MSF, QStringLiteral("G1"), QStringLiteral("N25"), 25, at);
    ASSERT_TRUE(d->material) << int(at);
    EXPECT_EQ(d->material->name(), QStringLiteral("Precast")) << int(at);
    ASSERT_TRUE(d->materialSize) << int(at);
    EXPECT_EQ(d->materialSize->name(), QStringLiteral("600x300")) << int(at);
    EXPECT_EQ(holder->concreteCollection()->GetMaterialByName(QStringLiteral("Gone")), nullptr) << int(at);
    EXPECT_EQ(XmlOf(holder->concreteCollection()), xml) << int(at);
  }
  // A new size the same way: the sizes as before, the previous one selected.
  for (CancelAt at : {CancelAt::Size, CancelAt::GradePrompt, CancelAt::GradeEditor}) {
    // Only a size is added this time, so the material must stay and just the new size and its
    // grade go.
    AnswerSize(QStringLiteral("900x300"), QStringLiteral("N50"), 50, at);
    EXPECT_FALSE(d->OpenCreateSizeDialog(VeskNewSizeMode::fem_Create)) << int(at);
    EXPECT_EQ(SizeNames(d->material), QStringList{QStringLiteral("600x300")}) << int(at);
    ASSERT_TRUE(d->materialSize) << int(at);
    EXPECT_EQ(d->materialSize->name(), QStringLiteral("600x300")) << int(at);
    EXPECT_EQ(XmlOf(holder->concreteCollection()), xml) << int(at);
  }
  // The same answers without a cancel succeed, which shows that the failures above came from the
  // cancelled step and not from the names or values.
  AnswerSize(QStringLiteral("900x300"), QStringLiteral("N50"), 50, CancelAt::Nothing);
  EXPECT_TRUE(d->OpenCreateSizeDialog(VeskNewSizeMode::fem_Create));
  EXPECT_EQ(d->materialSize->name(), QStringLiteral("900x300"));
  EXPECT_EQ(GradeNames(d->materialSize), QStringList{QStringLiteral("N50")});
  // The size and grade just accepted belong to the dialog's session, so Cancel of the editor must
  // take them back as well and give the XML of the start.
  d->btnCancel->click();
  EXPECT_EQ(XmlOf(holder->concreteCollection()), xml);
}

// The source gets two sizes with different grades, N40 in one and N50 with N65 in the other. A
// copy that gave one size's grades to both sizes, or only the first grade, would fail.
TEST_F(ConcreteMaterialEditorTest, ACopiedMaterialKeepsEverySizeAndGradeAndComesLast) {
  VeskMaterialCollectionClass* holder = TwoMaterials();
  settings.systemData.DisplayMaterialInOrder = 0;
  auto d = Open(holder, false);
  d->show();
  d->SelectMaterial(holder->concreteCollection()->GetMaterialByName(QStringLiteral("Precast")));
  AnswerSize(QStringLiteral("900x300"), QStringLiteral("N50"), 50, CancelAt::Nothing);
  ASSERT_TRUE(d->OpenCreateSizeDialog(VeskNewSizeMode::fem_Create));
  AnswerGrade(QStringLiteral("N65"), 65);
  ASSERT_TRUE(d->CreateGrade(false));
  // A name of any letter case of the library is refused, then a free one.
  VeskHeadlessMessages().clear();
  // Material names clash regardless of letter case: "beams" is refused because of "Beams". Grade
  // and size names behave otherwise, there "n32" and "N32" are two names.
  WhenDialogAppears<TFormVeskRename>([](TFormVeskRename* r) {
    r->ebName->setText(QStringLiteral("beams"));
    WhenDialogAppears<TFormVeskRename>([](TFormVeskRename* again) {
      again->ebName->setText(QStringLiteral("Aaa copy"));
      again->btnOK->click();
    });
    r->btnOK->click();
  });
  d->CopyMaterial();
  EXPECT_EQ(Shown(), QStringList{QStringLiteral("The material name 'beams' already exists.")});
  VeskConcreteMaterialCollectionClass* library = holder->concreteCollection();
  // Materials are numbered from 1, so number 3 of 3 is the last. "Aaa copy" would come first in an
  // order by name, so its place at the end shows that it was appended.
  ASSERT_EQ(library->numberOfMaterials(), 3);
  ConcreteMaterialClass* copy = library->GetMaterial(3);
  EXPECT_EQ(copy->name(), QStringLiteral("Aaa copy")) << "appended, not sorted";
  // Compares the pointers: the editor must have selected the object in the library and not its
  // source.
  EXPECT_EQ(d->material, copy);
  EXPECT_EQ(SizeNames(copy), (QStringList{QStringLiteral("600x300"), QStringLiteral("900x300")}));
  EXPECT_EQ(GradeNames(copy->GetSizeByName(QStringLiteral("900x300"))),
            (QStringList{QStringLiteral("N50"), QStringLiteral("N65")}));
  EXPECT_EQ(GradeNames(copy->GetSizeByName(QStringLiteral("600x300"))), QStringList{QStringLiteral("N40")});
  // A copied size takes the grades of its source and asks for none.
  d->SelectSize(copy->GetSizeByName(QStringLiteral("900x300")));
  // Only the size dialog gets an answer. If copying asked for a grade as creating does, that
  // prompt would find no handler.
  WhenDialogAppears<TFormVeskCreateNewConcreteMaterialSize>([](TFormVeskCreateNewConcreteMaterialSize* s) {
    s->ebNewName->setText(QStringLiteral("900x300 b"));
    s->btnOK->click();
  });
  ASSERT_TRUE(d->OpenCreateSizeDialog(VeskNewSizeMode::fem_Copy));
  EXPECT_EQ(d->materialSize->name(), QStringLiteral("900x300 b"));
  EXPECT_EQ(GradeNames(d->materialSize), (QStringList{QStringLiteral("N50"), QStringLiteral("N65")}));
  d->btnCancel->click();
}

// The selection is set to the second material, its second size and that size's second grade. An
// editor that fell back to a first entry after a child's Cancel would show Beams, 600x300 or N50
// in one of the checks.
TEST_F(ConcreteMaterialEditorTest, AfterAChildsCancelTheSameMaterialSizeAndGradeAreSelected) {
  VeskMaterialCollectionClass* holder = TwoMaterials();
  auto d = Open(holder, true);
  d->show();
  d->SelectMaterial(holder->concreteCollection()->GetMaterialByName(QStringLiteral("Precast")));
  AnswerSize(QStringLiteral("900x300"), QStringLiteral("N50"), 50, CancelAt::Nothing);
  ASSERT_TRUE(d->OpenCreateSizeDialog(VeskNewSizeMode::fem_Create));
  AnswerGrade(QStringLiteral("N65"), 65);
  ASSERT_TRUE(d->CreateGrade(false));
  ASSERT_EQ(d->materialGrade()->name(), QStringLiteral("N65"));
  // Names are compared first, because a restore may put new objects in place of the old ones, and
  // then the pointers against a fresh lookup. A held pointer that no longer belongs to the library
  // would fail there. An ASSERT in here leaves only the lambda, not the test.
  auto check = [&](const char* child) {
    ASSERT_TRUE(d->material && d->materialSize && d->materialGrade()) << child;
    EXPECT_EQ(d->material->name(), QStringLiteral("Precast")) << child;
    EXPECT_EQ(d->materialSize->name(), QStringLiteral("900x300")) << child;
    EXPECT_EQ(d->materialGrade()->name(), QStringLiteral("N65")) << child;
    EXPECT_EQ(d->cbGrades->currentText(), QStringLiteral("N65")) << child;
    // The objects held are the library's own after the restore.
    EXPECT_EQ(d->material, holder->concreteCollection()->GetMaterialByName(QStringLiteral("Precast"))) << child;
    EXPECT_EQ(d->materialSize, d->material->GetSizeByName(QStringLiteral("900x300"))) << child;
  };
  WhenDialogAppears<TFormVeskMaterialSizeFormatEditor>([](TFormVeskMaterialSizeFormatEditor* f) { f->btnCancel->click(); });
  d->EditSizeFormat();
  check("size format");
  // QLineEdit::setText() clears the field's modified mark, so it is set by hand to look like
  // typing before LeaveStrength takes the text. The 80 has then been entered, and Cancel must drop
  // it.
  WhenDialogAppears<TFormVeskConcreteGradeEditor>([](TFormVeskConcreteGradeEditor* g) {
    g->ebStrength->setText(QStringLiteral("80"));
    g->ebStrength->setModified(true);
    g->LeaveStrength();
    g->btnCancel->click();
  });
  d->EditGrade();
  check("grade editor");
  // Still 65 and not 80: the cancelled editor left no trace in the grade.
  EXPECT_DOUBLE_EQ(d->materialGrade()->strength(), 65);
  WhenDialogAppears<TFormVeskMaterialDynamicFactorsEditor>([](TFormVeskMaterialDynamicFactorsEditor* f) { f->btnCancel->click(); });
  d->EditDynamics();
  check("dynamics");
  // Another size keeps a grade of the same name; one without takes its first.
  d->SelectSize(d->material->GetSizeByName(QStringLiteral("600x300")));
  EXPECT_EQ(d->materialGrade()->name(), QStringLiteral("N40"));
  d->btnCancel->click();
}

// The factors editor is modal, and opening it inside show() would run it before the main window
// stands. It is therefore put off to the event loop, which these checks tell apart: not opened
// right after show(), opened once events run.
TEST_F(ConcreteMaterialEditorTest, WithCode28TheDynamicFactorsOpenSoonAfterTheEditorShows) {
  VeskMaterialCollectionClass* holder = TwoMaterials();
  InputValidationCodes.Include(icc_ConcreteDynamicFactors);
  bool opened = false;
  WhenDialogAppears<TFormVeskMaterialDynamicFactorsEditor>([&](TFormVeskMaterialDynamicFactorsEditor* f) {
    opened = true;
    f->btnCancel->click();
  });
  auto d = Open(holder, true);
  d->show();
  EXPECT_FALSE(opened) << "put off until the window stands";
  // Events are handled while waiting, so the delayed call can run and the handler above can close
  // the dialog.
  EXPECT_TRUE(WaitUntil([&] { return opened; }));
  EXPECT_TRUE(opened);
  // Switched off again, so the code does not stay in the set after this test.
  InputValidationCodes.Exclude(icc_ConcreteDynamicFactors);
  d->btnCancel->click();
}

// Two kinds of order are kept apart. The order of sizes belongs to the material and goes back on
// Cancel with the rest of the library, while the order of materials is written to the settings and
// stays.
TEST_F(ConcreteMaterialEditorTest, SizeOrdersAreLibraryDataAndTheMaterialOrderASetting) {
  VeskMaterialCollectionClass* holder = TwoMaterials();
  settings.systemData.DisplayMaterialInOrder = 0;
  auto d = Open(holder, true);
  d->show();
  d->SelectMaterial(holder->concreteCollection()->GetMaterialByName(QStringLiteral("Precast")));
  EXPECT_FALSE(d->btnSortSizes->isEnabled()) << "one size";
  // The second index is the direction: 0 ascending, 1 descending.
  for (int k = 0; k < kSectionSortKeyCount; ++k)
    for (int dir = 0; dir < 2; ++dir) EXPECT_FALSE(d->sortActions[k][dir]->isEnabled());
  AnswerSize(QStringLiteral("900x300"), QStringLiteral("N50"), 50, CancelAt::Nothing);
  ASSERT_TRUE(d->OpenCreateSizeDialog(VeskNewSizeMode::fem_Create));
  // Remembered before any sorting, as the value that must be back after Cancel.
  const int order = d->material->displaySizeInOrder();
  EXPECT_TRUE(d->btnSortSizes->isEnabled());
  // A size that is not preferred shows on the settings' colour.
  d->chbPreference->click();
  EXPECT_FALSE(d->materialSize->preference());
  const int shown = d->cbMaterialSize->currentIndex();
  EXPECT_EQ(d->cbMaterialSize->itemData(shown, Qt::BackgroundRole).value<QColor>(),
            TColorToQColor(settings.systemData.NonPreferredSizeColor));
  // With exactly two sizes listed, 1 - shown is the other one. It is still preferred and must have
  // no background at all, not merely another colour.
  EXPECT_FALSE(d->cbMaterialSize->itemData(1 - shown, Qt::BackgroundRole).isValid());
  // Descending by Rw is order 51, the number the sort menu's own functions give for this key and
  // direction. The ticks below must follow from that stored number.
  d->sortActions[sk_Rw][1]->trigger();
  EXPECT_EQ(d->material->displaySizeInOrder(), 51);
  EXPECT_TRUE(d->sortItems[sk_Rw]->isChecked());
  EXPECT_TRUE(d->sortActions[sk_Rw][1]->isChecked());
  EXPECT_FALSE(d->sortActions[sk_Rw][0]->isChecked());
  // Sorting changes the sequence in the material itself: the names come from the library, and
  // 900x300 now stands before 600x300.
  d->sortActions[sk_Name][1]->trigger();
  EXPECT_EQ(SizeNames(d->material), (QStringList{QStringLiteral("900x300"), QStringLiteral("600x300")}));
  EXPECT_TRUE(d->MenuItemSortDescending->isEnabled());
  d->MenuItemSortDescending->trigger();
  EXPECT_EQ(d->cbMaterialName->itemText(0), QStringLiteral("Precast"));
  d->btnCancel->click();
  EXPECT_EQ(settings.systemData.DisplayMaterialInOrder, 1) << "a setting survives Cancel";
  // Looked up again by name, because Cancel restores the library and a pointer taken earlier may
  // not belong to it any more.
  ConcreteMaterialClass* back = holder->concreteCollection()->GetMaterialByName(QStringLiteral("Precast"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->displaySizeInOrder(), order) << "library data does not";
  EXPECT_EQ(SizeNames(back), QStringList{QStringLiteral("600x300")});
}

// Two reasons for OK to leave the file alone: there is no job model, or the library could not be
// read. In both the file is compared byte for byte.
TEST_F(ConcreteMaterialEditorTest, WithoutAJobModelOrOnAReadOnlyLibraryOkWritesNothing) {
  TwoMaterials();
  {
    VeskMaterialCollectionClass* holder = LoneLibraries();
    const QByteArray file = FileBytes(ConcreteFile());
    auto d = Open(holder, false);
    d->show();
    ASSERT_TRUE(d->materialSize);
    Type(*d, CF::Density, QStringLiteral("2500"));
    // Makes sure there is something to save, or the unchanged file below would prove nothing.
    EXPECT_TRUE(holder->concreteCollection()->modified());
    d->btnOK->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(FileBytes(ConcreteFile()), file);
  }
  {
    // The element is never closed, so the text cannot be parsed as XML. The inner block matters
    // too: QFile writes out and closes at its end, before the bytes are read and the library is
    // loaded.
    QFile f(ConcreteFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<?xml version=\"1.0\"?><VeskConcreteMaterialCollectionClass><broken");
  }
  const QByteArray damaged = FileBytes(ConcreteFile());
  VeskMaterialCollectionClass* holder = JobLibraries();
  auto d = Open(holder, true);
  d->show();
  // Nothing can be added to a library that failed to load, which keeps a new, nearly empty one
  // from taking the place of the damaged file.
  EXPECT_FALSE(d->btnAddMaterial->isEnabled());
  EXPECT_FALSE(d->btnAddGrade->isEnabled());
  d->btnOK->click();
  EXPECT_EQ(FileBytes(ConcreteFile()), damaged);
}

// Deletes walk down from size to grade to material. A size may lose its last grade and the library
// its last material, but a material keeps at least one size.
TEST_F(ConcreteMaterialEditorTest, DeletesSelectTheFirstThatRemainsAndTheLastMaterialDisablesOk) {
  VeskMaterialCollectionClass* holder = TwoMaterials();
  // Without this a delete would ask first, and no answer is lined up for that question.
  settings.systemData.ConfirmToDelete = false;
  ConcreteMaterialClass* precast = holder->concreteCollection()->GetMaterialByName(QStringLiteral("Precast"));
  auto d = std::make_unique<TFormVeskConcreteMaterialEditor>();
  // Set up by hand and not through Open, because the material and size to start on must be in
  // place before InitialiseData reads them.
  d->materialCollection = holder;
  d->material = precast;
  d->materialSize = precast->GetSize(1);
  d->InitialiseData(nullptr, &model, &settings);
  d->show();
  // Opened on a material and size, it shows them.
  EXPECT_EQ(d->material, precast);
  EXPECT_EQ(d->cbMaterialName->currentText(), QStringLiteral("Precast"));
  EXPECT_EQ(d->cbMaterialSize->currentText(), QStringLiteral("600x300"));
  EXPECT_FALSE(d->btnDeleteSize->isEnabled()) << "a material keeps one size";
  AnswerSize(QStringLiteral("900x300"), QStringLiteral("N50"), 50, CancelAt::Nothing);
  ASSERT_TRUE(d->OpenCreateSizeDialog(VeskNewSizeMode::fem_Create));
  ASSERT_TRUE(d->btnDeleteSize->isEnabled());
  // Takes out 900x300, since creating a size also selects it. One size is left and becomes the
  // selection.
  d->btnDeleteSize->click();
  EXPECT_EQ(SizeNames(d->material), QStringList{QStringLiteral("600x300")});
  ASSERT_TRUE(d->materialSize);
  EXPECT_EQ(d->materialSize->name(), QStringLiteral("600x300"));
  // The last grade of a size goes too, and leaves both lists empty.
  d->btnDeleteGrade->click();
  EXPECT_EQ(d->materialSize->numberOfGrades(), 0);
  EXPECT_EQ(d->cbGrades->count(), 0);
  EXPECT_EQ(d->cbDefaultGrade->count(), 0);
  EXPECT_EQ(d->materialGrade(), nullptr);
  EXPECT_FALSE(d->btnEditGrade->isEnabled());
  EXPECT_TRUE(d->btnAddGrade->isEnabled());
  // A material without any grade can still be deleted. The first that remains is Beams.
  d->btnDeleteMaterial->click();
  ASSERT_TRUE(d->material);
  EXPECT_EQ(d->material->name(), QStringLiteral("Beams"));
  EXPECT_FALSE(d->MenuItemSortAscending->isEnabled()) << "one material has no order";
  // With the last one gone there is no selection. OK goes off while Add stays on, so the way back
  // is to add a material or to cancel.
  d->btnDeleteMaterial->click();
  EXPECT_EQ(d->material, nullptr);
  EXPECT_FALSE(d->btnOK->isEnabled());
  EXPECT_TRUE(d->btnAddMaterial->isEnabled());
  EXPECT_EQ(d->field(CF::Depth)->text(), QStringLiteral("0"));
  EXPECT_FALSE(d->field(CF::Depth)->isEnabled());
  // In the field table D appears only for ct_NotDef, so having no material shows the same fields
  // as that kind.
  EXPECT_TRUE(d->field(CF::D)->isVisible()) << "no material shows every field";
  d->btnCancel->click();
  // Cancel brings back both materials, with nothing kept of the deletes.
  EXPECT_EQ(holder->concreteCollection()->numberOfMaterials(), 2);
}

// The order of materials is a setting, so changing it must not mark the library as modified.
// Otherwise OK would rewrite the file without any change in its data.
TEST_F(ConcreteMaterialEditorTest, OkAfterAChangeOfTheMaterialOrderAloneWritesNothing) {
  VeskMaterialCollectionClass* holder = TwoMaterials();
  const QByteArray file = FileBytes(ConcreteFile());
  auto d = Open(holder, true);
  d->show();
  d->SortMaterialList(1);
  EXPECT_EQ(d->cbMaterialName->itemText(0), QStringLiteral("Precast"));
  EXPECT_TRUE(d->MenuItemSortDescending->isChecked());
  d->btnOK->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_EQ(FileBytes(ConcreteFile()), file);
}

// The button carries a picture for three kinds. ct_UDO can be calculated too but has none, so it
// leaves the picture set before it.
TEST_F(ConcreteMaterialEditorTest, CalculateShowsTheShapeOfItsKindAndAnOutlineKeepsTheLast) {
  auto d = Open(JobLibraries(), true);
  d->show();
  // Icons cannot be compared with each other directly, so both sides are drawn at the same size
  // and compared as images.
  auto shown = [&] { return d->btnCalculate->icon().pixmap(24, 24).toImage(); };
  auto picture = [](ConcreteType k) { return TFormVeskConcreteMaterialEditor::CalculatePicture(k).pixmap(24, 24).toImage(); };
  for (ConcreteType k : {ct_UDO, ct_RHS, ct_SHS, ct_EA, ct_NotDef}) EXPECT_TRUE(TFormVeskConcreteMaterialEditor::CalculatePicture(k).isNull()) << int(k);
  // The three pictures must differ in each pair, or the equal checks further down could pass with
  // the wrong one.
  EXPECT_NE(picture(ct_IT), picture(ct_MSF));
  EXPECT_NE(picture(ct_MSF), picture(ct_CHS));
  EXPECT_NE(picture(ct_IT), picture(ct_CHS));
  AddMaterial(*d, QStringLiteral("Tee"), ct_IT, QStringLiteral("T1"));
  EXPECT_EQ(shown(), picture(ct_IT));
  AddMaterial(*d, QStringLiteral("Pipe"), ct_CHS, QStringLiteral("C1"));
  EXPECT_EQ(shown(), picture(ct_CHS));
  AddMaterial(*d, QStringLiteral("Precast"), ct_MSF, QStringLiteral("600x300"));
  EXPECT_EQ(shown(), picture(ct_MSF));
  SaveReviewShot(d.get(), "concrete_editor_calculate_picture");
  // Added right after the ct_MSF material on purpose: its picture is the one that has to stay.
  AddMaterial(*d, QStringLiteral("Hollow"), ct_UDO, QStringLiteral("PC1"));
  EXPECT_EQ(shown(), picture(ct_MSF));
  d->btnCancel->click();
}

TEST_F(ConcreteMaterialEditorTest, AFocusedFieldBoldsItsLabelsAndAnAxisFieldItsRowColumnAndAxis) {
  settings.systemData.ShowFocusColor = true;
  auto d = Open(JobLibraries(), true);
  d->show();
  AddMaterial(*d, QStringLiteral("Precast"), ct_MSF, QStringLiteral("600x300"));
  // A missing label counts as not bold, so an EXPECT_FALSE alone would pass for it. That is why
  // the row captions are asserted to exist before they are used.
  auto bold = [](const QLabel* l) { return l && l->font().bold(); };
  // The focus moving from the last field entered to the next.
  QLineEdit* focused = nullptr;
  // Sends the focus events straight to the fields, so the test does not depend on the window being
  // active. The old field gets its FocusOut first, which is what makes its labels plain again; on
  // the first call there is none to leave.
  auto enter = [&](CF f) {
    if (focused) {
      QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
      QApplication::sendEvent(focused, &out);
    }
    focused = d->field(f);
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(focused, &in);
  };
  auto rowCaption = [&](int row) {
    for (QLabel* l : d->findChildren<QLabel*>())
      if (l->text() == QLatin1String(row == 1 ? "I (10/p6/n mm/p4/n)" : "Z (10/p3/n mm/p3/n)")) return l;
    // The cast gives both return statements of the lambda the same type, which its deduced return
    // type needs.
    return static_cast<QLabel*>(nullptr);
  };
  ASSERT_TRUE(rowCaption(1) && rowCaption(2));
  EXPECT_EQ(d->columnHeadings[0]->text(), QStringLiteral("Full"));
  EXPECT_EQ(d->columnHeadings[1]->text(), QStringLiteral("Effective"));
  EXPECT_EQ(d->columnHeadings[5]->text(), QStringLiteral("Effective left"));
  EXPECT_EQ(d->columnHeadings[6]->text(), QStringLiteral("Effective right"));
  EXPECT_FALSE(d->columnHeadings[3]) << "none over N";
  // Zyy: the Z row, the Y column's "Full" and the Y axis.
  enter(CF::Zyy);
  EXPECT_TRUE(bold(rowCaption(2)));
  EXPECT_FALSE(bold(rowCaption(1)));
  EXPECT_TRUE(bold(d->columnHeadings[2]));
  EXPECT_FALSE(bold(d->columnHeadings[0]));
  EXPECT_TRUE(bold(d->axisHeadings[1]));
  EXPECT_FALSE(bold(d->axisHeadings[0]));
  // Ixx: the I row, the X column's "Full", the X axis; Zyy's go plain.
  enter(CF::Ixx);
  EXPECT_TRUE(bold(rowCaption(1)));
  EXPECT_FALSE(bold(rowCaption(2)));
  EXPECT_TRUE(bold(d->columnHeadings[0]));
  EXPECT_FALSE(bold(d->columnHeadings[2]));
  EXPECT_TRUE(bold(d->axisHeadings[0]));
  EXPECT_FALSE(bold(d->axisHeadings[1]));
  // A plain field: its caption and unit only.
  enter(CF::Density);
  EXPECT_TRUE(bold(d->units[int(CF::Density)]));
  EXPECT_FALSE(bold(rowCaption(1)));
  EXPECT_FALSE(bold(d->axisHeadings[0]));
  d->btnCancel->click();
}

}  // namespace
