// The dimension list frames and the dimensions preferences dialog on a
// solid sawn material built in code.
#include <QTest>

#include "EventWaits.h"
#include "ModalCloser.h"
#include "TimberGradeTestSupport.h"
#include "VeskCellGrid.h"
#include "VeskDimensionsCollectionEditor.h"
#include "VeskDimensionsPreferencesEditor.h"
#include "VeskNumberEntry.h"
#include "VeskTimberNormilastionEditor.h"

namespace {

class DimensionsFrameTest : public TimberGradeTest {
 protected:
  // Builds the frame the way a host would: the pointers first, then InitialiseData, then DoOnShow
  // to fill the captions and lists. The frame keeps addresses of fixture members and must go
  // before the fixture does.
  std::unique_ptr<TFrameVeskTimberMaterialDimensionsCollectionEditor> Frame(TimberMaterialClass* m) {
    auto f = std::make_unique<TFrameVeskTimberMaterialDimensionsCollectionEditor>();
    f->materialCollection = &holder;
    f->timberMaterial = m;
    // Only an in-grade material hands the frame a grade here. The pine material has two grades
    // called MG10, and InGrade picks the one flagged in-grade.
    f->timberGrade = m->useInGrade() ? InGrade(m, QStringLiteral("MG10")) : nullptr;
    f->dimensionsCollection = m->dimensionsCollection();
    f->InitialiseData(nullptr, nullptr, &settings);
    f->DoOnShow();
    f->show();
    return f;
  }
  // The row counts from 0 while GetDepth and GetWidth count from 1, so row 1 edits the second
  // size. Column 1 holds the size.
  static void CommitSize(TVeskCellGrid* grid, int row, const QString& text) {
    grid->CommitFromEditor(grid->model()->index(row, 1), text, -1);
  }
};

TEST_F(DimensionsFrameTest, AddOnAnEmptyListGives25ThenTheLargestPlus25) {
  TimberMaterialClass* m = timber()->CreateAndAddMaterial();
  m->setName(QStringLiteral("Empty"));
  timber()->FixUp();
  auto f = Frame(m);
  EXPECT_EQ(f->StringGridDepth->DataRowCount(), 0);
  EXPECT_FALSE(f->btnDeleteDepth->isEnabled()) << "the empty row holds nothing";
  // With no sizes the first one is 25; the next click takes the largest and adds 25, which gives
  // 50.
  f->btnAddDepth->click();
  ASSERT_EQ(m->dimensionsCollection()->numberOfDepths(), 1);
  EXPECT_DOUBLE_EQ(m->dimensionsCollection()->GetDepth(1)->size(), 25);
  f->btnAddDepth->click();
  ASSERT_EQ(m->dimensionsCollection()->numberOfDepths(), 2);
  EXPECT_DOUBLE_EQ(m->dimensionsCollection()->GetDepth(2)->size(), 50);
  EXPECT_EQ(f->StringGridDepth->CellText(1, 1), QStringLiteral("50.0"));
  EXPECT_EQ(m->dimensionsCollection()->currentDepth, m->dimensionsCollection()->GetDepth(2)) << "the new one is selected";
  // Deleting both leaves the empty row and no delete.
  f->btnDeleteDepth->click();
  // The second click works without selecting a row again, so the selection must have passed to the
  // depth that was left.
  f->btnDeleteDepth->click();
  EXPECT_EQ(m->dimensionsCollection()->numberOfDepths(), 0);
  EXPECT_TRUE(f->StringGridDepth->IsPlaceholderRow(0));
  EXPECT_FALSE(f->btnDeleteDepth->isEnabled());
  EXPECT_EQ(m->dimensionsCollection()->currentDepth, nullptr);
}

TEST_F(DimensionsFrameTest, SizesAreRefusedWhenNotAboveZeroOrEqualToAnotherAndAcceptedOnesReSort) {
  TimberMaterialClass* m = PineMaterial();
  auto f = Frame(m);
  VeskDimensionsCollectionClass* dims = m->dimensionsCollection();
  struct Case {
    const char* text;
    const char* message;
  };
  // Row 2 holds 140; 90 stands in row 1.
  const Case cases[] = {{"90", "The depth size '90' already exists."},
                        {"90.0000005", "The depth size '90.0000005' already exists."},
                        {"0", "The value for depth must be greater then 0."},
                        {"-25", "The value for depth must be greater then 0."},
                        {"nan", "The value for depth must be greater then 0."}};
  // Each text is tried twice: once against the rule itself for its exact message, then through the
  // grid, where a refused entry must leave the depth at 140. The entry 90.0000005 counts as a
  // repeat of 90, so sizes are compared with a tolerance.
  for (const Case& c : cases) {
    EXPECT_EQ(TFrameVeskDimensionsCollectionEditor::SizeRefusal(*dims, dims->GetDepth(2), true, [&] {
                double v = 0;
                // Text that cannot be read as a number becomes 0 and so meets the same refusal as
                // a size that is not above zero.
                return ReadVeskNumber(QString::fromLatin1(c.text), v) ? v : 0.0;
              }()),
              QString::fromLatin1(c.message))
        << c.text;
    CommitSize(f->StringGridDepth, 1, QString::fromLatin1(c.text));
    EXPECT_DOUBLE_EQ(dims->GetDepth(2)->size(), 140) << c.text;
  }
  // Width 1 is 35 and width 2 is 45, so giving width 1 the value 45 collides with the other entry.
  EXPECT_EQ(TFrameVeskDimensionsCollectionEditor::SizeRefusal(*dims, dims->GetWidth(1), false, 45),
            QStringLiteral("The width size '45' already exists."));
  // 140 -> 70 moves to the top; the edited depth stays selected.
  CommitSize(f->StringGridDepth, 1, QStringLiteral("70"));
  // The list is now 70 and 90, so the edited depth has gone from second to first place.
  EXPECT_DOUBLE_EQ(dims->GetDepth(1)->size(), 70);
  // The grid is read only once the frame has settled after the re-sort.
  EXPECT_TRUE(WaitQuiet(f.get()));
  EXPECT_EQ(f->StringGridDepth->CellText(0, 1), QStringLiteral("70.0"));
  EXPECT_EQ(f->StringGridDepth->currentRow(), 0);
}

TEST_F(DimensionsFrameTest, ANewDepthGivesEveryInGradeGradeAFactorEntryAndDeletingItTakesThemAway) {
  TimberMaterialClass* m = PineMaterial();
  TimberGradeClass* inGrade = InGrade(m, QStringLiteral("MG10"));
  // This grade gets no factor entries when created, unlike MG10, which the builder gave one for
  // each size. It therefore goes from 0 to 1 and back to 0, while MG10 goes up by one and back.
  TimberGradeClass* second = m->CreateAndAddGrade();
  second->setName(QStringLiteral("MG12"));
  second->setUseInGrade(true);
  TimberGradeClass* standard = StandardGrade(m, QStringLiteral("F17"));
  const int standardEntries = standard->numberOfDepthNormalisation();
  auto f = Frame(m);
  const int before = inGrade->numberOfDepthNormalisation();
  f->AddDimension(true);
  EXPECT_EQ(inGrade->numberOfDepthNormalisation(), before + 1);
  EXPECT_EQ(second->numberOfDepthNormalisation(), 1);
  EXPECT_EQ(standard->numberOfDepthNormalisation(), standardEntries) << "standard grades have no size factors";
  // Removes the depth just added, because a new size becomes the selected one.
  f->DeleteDimension(true);
  EXPECT_EQ(inGrade->numberOfDepthNormalisation(), before);
  EXPECT_EQ(second->numberOfDepthNormalisation(), 0);
  f->AddDimension(false);
  // The two widths of the pine material, 35 and 45, plus the one just added.
  EXPECT_EQ(inGrade->numberOfWidthNormalisation(), 3);
}

TEST_F(DimensionsFrameTest, RoundTimberNamesItsListsDiametersAndNormalisationFollowsTheSelection) {
  TimberMaterialClass* m = PineMaterial();
  auto f = Frame(m);
  EXPECT_EQ(f->lbDepths->text(), QStringLiteral("Depths "));
  EXPECT_EQ(f->lbWidths->text(), QStringLiteral("Widths "));
  EXPECT_TRUE(f->btnDepthNF->isEnabled());
  EXPECT_TRUE(f->StringGridDepth->columnWidth(2) > 0 && !f->StringGridDepth->isColumnHidden(2)) << "undersize shown";
  // The factors dialog's Cancel: the frame takes its lists again and tells its host.
  bool told = false;
  QObject::connect(f.get(), &TFrameVeskTimberMaterialDimensionsCollectionEditor::onCancelEditor, [&] { told = true; });
  // Arranged before the click, because the factors dialog is modal and the click does not return
  // until it has closed.
  WhenDialogAppears<TFormVeskTimberNormilastionEditor>([](TFormVeskTimberNormilastionEditor* n) {
    EXPECT_TRUE(n->windowTitle().startsWith(QStringLiteral("Depth normalisation factors for MG10")));
    n->btnCancel->click();
  });
  f->btnDepthNF->click();
  EXPECT_TRUE(told);
  // Cancel may have replaced the material objects, so the material is looked up again by name
  // before the frame's pointers are compared with it.
  m = timber()->GetMaterialByName(QStringLiteral("Test Pine"));
  EXPECT_EQ(f->timberMaterial, m);
  EXPECT_EQ(f->dimensionsCollection, m->dimensionsCollection());
  ASSERT_TRUE(f->timberGrade);
  EXPECT_EQ(f->timberGrade, InGrade(m, QStringLiteral("MG10")));
  m->setTypeOfTimber(RT);
  f->DoOnShow();
  EXPECT_EQ(f->lbDepths->text(), QStringLiteral("Minimum diameters "));
  EXPECT_EQ(f->lbWidths->text(), QStringLiteral("Maximum diameters "));
  // A standard-grade material has no size factors.
  m->setUseInGrade(false);
  // The grade has to change along with the setting, since the frame would otherwise still hold the
  // in-grade MG10.
  f->timberGrade = StandardGrade(m, QStringLiteral("F17"));
  f->DoOnShow();
  EXPECT_FALSE(f->btnDepthNF->isEnabled());
}

// ---- preferences ----

class DimensionsPreferencesTest : public TimberGradeTest {
 protected:
  // The material is made current before the dialog opens, and the dialog receives only its
  // dimensions collection, not the material itself.
  std::unique_ptr<TFormVeskDimensionsPreferencesEditor> Open(TimberMaterialClass* m) {
    timber()->currentMaterial = m;
    auto d = std::make_unique<TFormVeskDimensionsPreferencesEditor>();
    d->materialCollection = &holder;
    d->dimensionsCollection = m->dimensionsCollection();
    d->timbeCollection = true;
    d->InitialiseData(nullptr, nullptr, &settings);
    d->show();
    return d;
  }
};

TEST_F(DimensionsPreferencesTest, AddKeepsAWidthOnceRemoveKeepsItInTheWidthListAndCancelRestores) {
  TimberMaterialClass* m = PineMaterial();
  // Opens and cancels once before the snapshot, so that the bytes compared at the end have both
  // been through a Cancel and differ only by what the edits left behind.
  Open(m)->btnCancel->click();
  const QByteArray before = LibraryXml();
  auto d = Open(m);
  DepthDimensionClass* depth = m->dimensionsCollection()->GetDepth(1);
  ASSERT_EQ(d->selectedDepth(), depth);
  d->StringGridWidth->SelectCell(1, 1);
  d->btnAdd->click();
  // The second click on the same width must add nothing, so the list still has one entry.
  d->btnAdd->click();
  ASSERT_EQ(depth->numberOfPreferredWidths(), 1);
  EXPECT_DOUBLE_EQ(depth->GetPreferredWidth(1)->size(), 45);
  EXPECT_EQ(d->StringGridPreferred->DataRowCount(), 1);
  // Adds only what is missing: 45 is already there, so 35 joins it and sorts to the front.
  d->btnAddAll->click();
  EXPECT_EQ(depth->numberOfPreferredWidths(), 2);
  EXPECT_DOUBLE_EQ(depth->GetPreferredWidth(1)->size(), 35) << "kept sorted";
  // Row 0 is now 35, so Remove takes that one and leaves 45 preferred.
  d->StringGridPreferred->SelectCell(0, 1);
  d->btnRemove->click();
  EXPECT_EQ(depth->numberOfPreferredWidths(), 1);
  EXPECT_EQ(m->dimensionsCollection()->numberOfWidths(), 2) << "the width itself stays";
  // The other depth has its own list.
  d->StringGridDepth->SelectCell(1, 1);
  // The widths preferred for the first depth do not show up under the second.
  EXPECT_EQ(d->StringGridPreferred->DataRowCount(), 0);
  d->btnCancel->click();
  EXPECT_EQ(LibraryXml(), before);
  // Looked up afresh by name, so the check reads the library as Cancel left it and not through the
  // earlier depth pointer.
  EXPECT_EQ(timber()->GetMaterialByName(QStringLiteral("Test Pine"))->dimensionsCollection()->GetDepth(1)->numberOfPreferredWidths(), 0);
}

TEST_F(DimensionsPreferencesTest, CaptionsFollowTheHostsNames) {
  TimberMaterialClass* m = PineMaterial();
  auto d = std::make_unique<TFormVeskDimensionsPreferencesEditor>();
  d->materialCollection = &holder;
  d->dimensionsCollection = m->dimensionsCollection();
  d->timbeCollection = true;
  d->InitialiseData(nullptr, nullptr, &settings);
  // The captions are set after InitialiseData and before show, so the labels must pick them up at
  // showing. The width caption is put in lower case inside the longer label: Thickness gives
  // "Preferred thickness".
  d->depthCaption = QStringLiteral("Width");
  d->widthCaption = QStringLiteral("Thickness");
  d->show();
  EXPECT_EQ(d->lbPreferred->text(), QStringLiteral("Preferred thickness"));
  EXPECT_EQ(d->lbDepth->text(), QStringLiteral("Width"));
  d->btnCancel->click();
}

}  // namespace
