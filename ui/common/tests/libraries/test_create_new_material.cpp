// The new-material and edit-material rules: names unique without regard to
// case, and a steel material whose kind changes keeps its sizes' data as
// sections of the new kind.
#include "LibraryDialogTestSupport.h"
#include "MaterialSizeFormat.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "TimberMaterial.h"
#include "VeskCreateNewMaterial.h"
#include "VeskMaterialKinds.h"

namespace {

// Supplies the job libraries, the model and the settings that the rules and the dialog work on.
// The kind lists at the end need none of these and use a plain TEST.
class CreateNewMaterialTest : public LibraryDialogTest {};

TEST_F(CreateNewMaterialTest, ANameIsRefusedWhenEmptyOrTakenInAnyCase) {
  VeskLibraryOfFamily steel(JobLibraries(), smt_Steel);
  const VeskNewMaterialRules rules(steel);
  // With edit mode false and no material given, Apply creates one and returns it. The later checks
  // need this name in the library and the pointer to its owner.
  VeskMaterialClass* ub2 = rules.Apply(false, nullptr, QStringLiteral("ub 2"), UB, rst_HR);
  ASSERT_TRUE(ub2);
  EXPECT_EQ(rules.CheckNewMaterialName(QStringLiteral("UB 2"), false, nullptr),
            QStringLiteral("The material name 'UB 2' already exists."));
  // The name is trimmed before the check, so three spaces count as no name and get their own
  // message.
  EXPECT_EQ(rules.CheckNewMaterialName(QStringLiteral("   "), false, nullptr),
            QStringLiteral("No material name has been entered"));
  // Renaming a material to its own name in other case is no clash.
  EXPECT_TRUE(rules.CheckNewMaterialName(QStringLiteral(" UB 2 "), true, ub2).isEmpty());
  // In create mode the material selected in the editor counts as well.
  EXPECT_FALSE(rules.CheckNewMaterialName(QStringLiteral("UB 2"), false, ub2).isEmpty());
}

TEST_F(CreateNewMaterialTest, TheDialogRefusesATakenNameAndStaysOpen) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  TFormVeskCreateNewMaterial d;
  // The holder and the family have to be set before InitialiseData, which fills the title and the
  // kind list from them.
  d.materialCollection = holder;
  d.spanMaterialType = smt_Steel;
  d.InitialiseData(nullptr, &model, &settings);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Create new steel material"));
  EXPECT_EQ(d.cbMaterialType->count(), 17) << "every steel kind but the undefined one";
  EXPECT_EQ(d.cbResidualStressType->currentText(), QStringLiteral("Stress relieved"));
  const int before = holder->steelCollection()->numberOfMaterials();
  // The library holds this name as "Universal Beams", so only a comparison that ignores case finds
  // the clash.
  d.ebMaterialName->setText(QStringLiteral("universal BEAMS"));
  d.btnOK->click();
  EXPECT_NE(d.result(), QDialog::Accepted);
  ASSERT_FALSE(VeskHeadlessMessages().records().isEmpty());
  // The message is read from a record and not from a box on screen, so click() returns without
  // anyone having to close it.
  EXPECT_EQ(VeskHeadlessMessages().records().last().Request.Text,
            QStringLiteral("The material name 'universal BEAMS' already exists."));
  EXPECT_EQ(holder->steelCollection()->numberOfMaterials(), before);
  // The same dialog is used again after the refusal: correcting the name and pressing OK must be
  // enough, with no new InitialiseData.
  d.ebMaterialName->setText(QStringLiteral("Plate girders"));
  d.btnOK->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  // After OK veskMaterial points to the new material, which is how a caller gets hold of it.
  ASSERT_TRUE(d.veskMaterial);
  EXPECT_EQ(d.veskMaterial->name(), QStringLiteral("Plate girders"));
  EXPECT_EQ(holder->steelCollection()->numberOfMaterials(), before + 1);
}

TEST_F(CreateNewMaterialTest, ASteelMaterialChangedFromUbToUcKeepsItsSizesDataAsUcSizesWithTheDefaultFormat) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  auto* ub = dynamic_cast<SteelMaterialClass*>(holder->steelCollection()->GetMaterialByName(QStringLiteral("Universal Beams")));
  // Fails both when the name is not found and when the material found is not a steel one, since
  // the cast gives null in either case.
  ASSERT_TRUE(ub);
  ASSERT_EQ(ub->typeOfSteel(), UB);
  ASSERT_GT(ub->numberOfSizes(), 0);
  const int sizes = ub->numberOfSizes();
  SteelMaterialSizeClass* first = ub->GetSize(1);
  // Name, depth and mass are copied out before Apply. A change of kind gives the sizes another
  // class, so first must not be relied on afterwards.
  const QString firstName = first->name();
  const double depth = first->sizeData.depth;
  const double mass = first->sizeData.Mass;
  // A text of its own makes the reset visible: without it the check for an empty text further down
  // would prove nothing.
  ub->GetSizeFormat(1)->setText(QStringLiteral("custom"));
  const VeskNewMaterialRules rules(VeskLibraryOfFamily(holder, smt_Steel));
  // In edit mode the same material is returned, so pointers to the material stay good even though
  // its sizes change. Its own unchanged name is no clash.
  ASSERT_EQ(rules.Apply(true, ub, QStringLiteral("Universal Beams"), UC, rst_HR), ub);
  EXPECT_EQ(ub->typeOfSteel(), UC);
  ASSERT_EQ(ub->numberOfSizes(), sizes);
  for (int i = 1; i <= sizes; ++i) EXPECT_EQ(ub->GetSize(i)->ClassName(), QStringLiteral("SteelMaterialUniversalColumnSizeClass"));
  EXPECT_EQ(ub->GetSize(1)->name(), firstName);
  EXPECT_DOUBLE_EQ(ub->GetSize(1)->sizeData.depth, depth);
  EXPECT_DOUBLE_EQ(ub->GetSize(1)->sizeData.Mass, mass);
  ASSERT_EQ(ub->numberOfSizeFormats(), 3);
  EXPECT_EQ(ub->GetSizeFormat(1)->name(), QStringLiteral("Size"));
  EXPECT_EQ(ub->GetSizeFormat(2)->name(), QStringLiteral("Grade"));
  EXPECT_EQ(ub->GetSizeFormat(3)->name(), QStringLiteral("Material name"));
  EXPECT_TRUE(ub->GetSizeFormat(1)->text().isEmpty());

  // Edited without a change of kind, sizes and format stay as they are.
  ub->GetSizeFormat(1)->setText(QStringLiteral("kept"));
  SteelMaterialSizeClass* kept = ub->GetSize(1);
  rules.Apply(true, ub, QStringLiteral("UC sections"), UC, rst_HR);
  // The pointer is compared, not the contents, so a size rebuilt with equal data would fail here.
  EXPECT_EQ(ub->GetSize(1), kept);
  EXPECT_EQ(ub->GetSizeFormat(1)->text(), QStringLiteral("kept"));
}

TEST_F(CreateNewMaterialTest, AMaterialOfUndefinedKindKeepsItsKindAndOkStillCloses) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  TimberMaterialClass* timber = holder->timberCollection()->CreateAndAddMaterial();
  timber->setName(QStringLiteral("Unknown kind"));
  timber->setTypeOfTimber(NotDefTim);
  TFormVeskCreateNewMaterial d;
  d.materialCollection = holder;
  d.spanMaterialType = smt_Timber;
  // Edit mode and the material to edit belong together, and both are set before InitialiseData.
  d.editMode = true;
  d.veskMaterial = timber;
  d.InitialiseData(nullptr, &model, &settings);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Edit Timber Material"));
  EXPECT_EQ(d.cbMaterialType->count(), 10);
  // The undefined kind is not in the list, so nothing can be selected for this material and the
  // index is -1.
  EXPECT_EQ(d.cbMaterialType->currentIndex(), -1);
  // The dialog is not shown in this test, so isVisible() would be false for any child. isVisibleTo
  // asks whether the box would appear if the dialog were shown.
  EXPECT_FALSE(d.cbResidualStressType->isVisibleTo(&d));
  d.ebMaterialName->setText(QStringLiteral("Renamed"));
  // OK is pressed with the index still at -1. The new name is taken and the kind left alone, so
  // the missing selection must not be used to look up a kind.
  d.btnOK->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(timber->name(), QStringLiteral("Renamed"));
  EXPECT_EQ(timber->typeOfTimber(), NotDefTim);
}

TEST(MaterialKindLists, OfferEveryKindButTheUndefinedOneSortedByDescription) {
  struct Case {
    SpanMaterialTypeSet family;
    int count;
    // Kept for each family because the spelling differs, "Not defined" for timber and "Not
    // Defined" for the others, and the comparison below regards case.
    const char* undefined;
  };
  for (const Case c : {Case{smt_Timber, 10, "Not defined"}, Case{smt_Steel, 17, "Not Defined"},
                       Case{smt_Concrete, 12, "Not Defined"}}) {
    const QVector<VeskMaterialKindItem> items = MaterialKindItems(c.family);
    EXPECT_EQ(items.size(), c.count);
    for (int i = 0; i < items.size(); ++i) {
      EXPECT_NE(items[i].description, QString::fromLatin1(c.undefined));
      // Starts at the second item, as the first has no neighbour before it. Equal descriptions may
      // follow each other, since 0 passes.
      if (i) EXPECT_LE(QString::compare(items[i - 1].description, items[i].description, Qt::CaseInsensitive), 0);
    }
  }
  EXPECT_EQ(SteelKindDescription(UC), QStringLiteral("Universal Column"));
  EXPECT_EQ(ConcreteKindDescription(ct_MSF), QStringLiteral("Rectangular"));
}

}  // namespace
