// What the library services connect: the save handlers of the five library
// kinds, the treatment editors of the module windows and the mark windows.
#include "libraries/LibraryDialogTestSupport.h"
#include "VeskBoltCollection.h"
#include "VeskConnectionRegistration.h"
#include "VeskLibraryLaunchers.h"
#include "VeskMemberBitmapViewer.h"
#include "VeskMemberRevisionEditor.h"
#include "VeskMemberStatusLegendViewer.h"
#include "VeskSavingInProgress.h"
#include "VeskWeldCollection.h"

namespace {

class LibraryServicesTest : public LibraryDialogTest {};

TEST_F(LibraryServicesTest, BoltAndWeldLibrariesSaveIntoTheDatabaseFolderOnlyWhenModified) {
  RegisterConnectionClasses();
  VeskBoltCollectionClass bolts(nullptr);
  VeskWeldCollectionClass welds(nullptr);
  bolts.ReSetModified();
  welds.ReSetModified();
  SaveWithProgress(nullptr, &bolts, &settings, false, svk_Bolts);
  SaveWithProgress(nullptr, &welds, &settings, false, svk_Welds);
  EXPECT_FALSE(QFile::exists(folder + VeskBoltCollectionClass::FileName()));
  EXPECT_FALSE(QFile::exists(folder + VeskWeldCollectionClass::FileName()));
  bolts.CreateAndAddBoltGroup()->setName(QStringLiteral("M20 8.8"));
  welds.CreateAndAddWeld()->setName(QStringLiteral("6 mm fillet"));
  bolts.SetModified();
  welds.SetModified();
  SaveWithProgress(nullptr, &bolts, &settings, false, svk_Bolts);
  SaveWithProgress(nullptr, &welds, &settings, false, svk_Welds);
  EXPECT_TRUE(QFile::exists(folder + VeskBoltCollectionClass::FileName()));
  EXPECT_TRUE(QFile::exists(folder + VeskWeldCollectionClass::FileName()));
  EXPECT_FALSE(bolts.modified());
}

TEST_F(LibraryServicesTest, AMaterialLibrarySavesUnderTheJobsMaterialCodeSortedByTheSetting) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  VeskSteelMaterialCollectionClass* steel = holder->steelCollection();
  steel->CreateAndAddMaterial()->setName(QStringLiteral("AAA first by name"));
  settings.systemData.DisplayMaterialInOrder = 0;
  SaveWithProgress(nullptr, steel, &settings, false, svk_Steel);
  EXPECT_EQ(steel->GetMaterial(1)->name(), QStringLiteral("AAA first by name"));
  EXPECT_FALSE(steel->modified());
  auto reread = LoadMaterialCollection(nullptr, folder, LoadMaterialCollectionRecord{}, nullptr);
  EXPECT_TRUE(reread->steelCollection()->GetMaterialByName(QStringLiteral("AAA first by name")));
}

TEST_F(LibraryServicesTest, TheMarkWindowsAndTreatmentEditorsArePluggedIn) {
  for (VeskLibraryEditorSet e :
       {VeskLibraryEditorSet::TimberTreatments, VeskLibraryEditorSet::SteelTreatments, VeskLibraryEditorSet::ConcreteTreatments,
        VeskLibraryEditorSet::SteelMaterialProperties, VeskLibraryEditorSet::TimberMaterialProperties,
        VeskLibraryEditorSet::ConcreteMaterialProperties, VeskLibraryEditorSet::SteelMaterialCost,
        VeskLibraryEditorSet::ConcreteMaterialCost, VeskLibraryEditorSet::TimberMaterialCost, VeskLibraryEditorSet::BoltGroups,
        VeskLibraryEditorSet::BoltGrades, VeskLibraryEditorSet::WeldList})
    EXPECT_TRUE(HasLibraryEditor(e));
  EXPECT_TRUE(qobject_cast<TFormVeskMemberRevisionEditor*>(
      CreateMarkWindow(VeskMarkWindowSet::MembersRevisions, nullptr, nullptr, &model, &settings).get()));
  EXPECT_TRUE(qobject_cast<TFormVeskMemberStatusLegendViewer*>(
      CreateMarkWindow(VeskMarkWindowSet::StatusLegend, nullptr, nullptr, nullptr, nullptr).get()));
  EXPECT_TRUE(qobject_cast<TFormVeskMemberBitmapViewer*>(
      CreateMarkWindow(VeskMarkWindowSet::MemberBitmap, nullptr, nullptr, &model, &settings).get()));
}

}  // namespace
