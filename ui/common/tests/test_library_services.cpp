// What the library services connect: the save handlers of the five library
// kinds, the treatment editors of the module windows and the mark windows.
#include "libraries/LibraryDialogTestSupport.h"

#include <functional>

#include "VeskBoltCollection.h"
#include "VeskConnectionRegistration.h"
#include "VeskExceptions.h"
#include "VeskFileWriter.h"
#include "VeskLibraryLaunchers.h"
#include "VeskMemberBitmapViewer.h"
#include "VeskMemberRevisionEditor.h"
#include "VeskMemberStatusLegendViewer.h"
#include "VeskSavingInProgress.h"
#include "VeskWeldCollection.h"

namespace {

// Covers what happens when a library is saved through SaveWithProgress and which editors and mark
// windows are registered. A save test edits a library, passes it on with its svk_ kind, then looks
// at the modified flags and at the file in the fixture's folder. That folder, the settings and the
// job's material libraries come from the base fixture, so this class adds nothing of its own.
// Tests that build bolt and weld collections call RegisterConnectionClasses first.
class LibraryServicesTest : public LibraryDialogTest {};

// The same two libraries go through the same call twice: with the modified flag cleared no file
// may appear, and after an edit both files must exist.
TEST_F(LibraryServicesTest, BoltAndWeldLibrariesSaveIntoTheDatabaseFolderOnlyWhenModified) {
  RegisterConnectionClasses();
  VeskBoltCollectionClass bolts(nullptr);
  VeskWeldCollectionClass welds(nullptr);
  // Cleared by hand so that the first round starts from an unmodified library whatever state the
  // constructor leaves.
  bolts.ReSetModified();
  welds.ReSetModified();
  SaveWithProgress(nullptr, &bolts, &settings, false, svk_Bolts);
  SaveWithProgress(nullptr, &welds, &settings, false, svk_Welds);
  EXPECT_FALSE(QFile::exists(folder + VeskBoltCollectionClass::FileName()));
  EXPECT_FALSE(QFile::exists(folder + VeskWeldCollectionClass::FileName()));
  bolts.CreateAndAddBoltGroup()->setName(QStringLiteral("M20 8.8"));
  welds.CreateAndAddWeld()->setName(QStringLiteral("6 mm fillet"));
  // Set by hand as well, so the second round does not depend on whether adding or naming an entry
  // marks the library.
  bolts.SetModified();
  welds.SetModified();
  SaveWithProgress(nullptr, &bolts, &settings, false, svk_Bolts);
  SaveWithProgress(nullptr, &welds, &settings, false, svk_Welds);
  EXPECT_TRUE(QFile::exists(folder + VeskBoltCollectionClass::FileName()));
  EXPECT_TRUE(QFile::exists(folder + VeskWeldCollectionClass::FileName()));
  EXPECT_FALSE(bolts.modified());
}

// The save reorders the live collection, not just the written file: the material added last must
// be found at index 1 afterwards.
TEST_F(LibraryServicesTest, AMaterialLibrarySavesUnderTheJobsMaterialCodeSortedByTheSetting) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  VeskSteelMaterialCollectionClass* steel = holder->steelCollection();
  steel->CreateAndAddMaterial()->setName(QStringLiteral("AAA first by name"));
  settings.systemData.DisplayMaterialInOrder = 0;
  SaveWithProgress(nullptr, steel, &settings, false, svk_Steel);
  EXPECT_EQ(steel->GetMaterial(1)->name(), QStringLiteral("AAA first by name"));
  EXPECT_FALSE(steel->modified());
  // Loading into a separate holder proves the material reached the file; looking in steel again
  // would only show what is in memory.
  auto reread = LoadMaterialCollection(nullptr, folder, LoadMaterialCollectionRecord{}, nullptr);
  EXPECT_TRUE(reread->steelCollection()->GetMaterialByName(QStringLiteral("AAA first by name")));
}

// A save the disk refuses is no save: every kind keeps its edit waiting,
// names the reason, leaves its file as it was, and the next save writes it.
TEST_F(LibraryServicesTest, EveryLibraryKindKeepsAnEditTheDiskRefusedForTheNextSave) {
  RegisterConnectionClasses();
  VeskMaterialCollectionClass* holder = JobLibraries();
  VeskBoltCollectionClass bolts(nullptr);
  VeskWeldCollectionClass welds(nullptr);
  const QString edited = QStringLiteral("Edited before a full disk");
  // Each row pairs a save kind with its library, its file name and an edit that returns the object
  // to rename. Timber and steel reuse material 1, so those libraries must come with at least one
  // entry; the other three add a new one. The edits are lambdas so that each runs only when its
  // own case is reached.
  const struct {
    const char* what;
    int kind;
    VeskBaseModelClass* library;
    QString file;
    std::function<VeskObjectClass*()> edit;
  } cases[] = {
      {"timber", svk_Timber, holder->timberCollection(), VeskTimberMaterialCollectionClass::FileName(mct_Australia),
       [&]() -> VeskObjectClass* { return holder->timberCollection()->GetMaterial(1); }},
      {"steel", svk_Steel, holder->steelCollection(), VeskSteelMaterialCollectionClass::FileNameOf(mct_Australia),
       [&]() -> VeskObjectClass* { return holder->steelCollection()->GetMaterial(1); }},
      {"concrete", svk_Concrete, holder->concreteCollection(),
       VeskConcreteMaterialCollectionClass::FileNameOf(mct_Australia),
       [&]() -> VeskObjectClass* { return holder->concreteCollection()->CreateAndAddMaterial(); }},
      {"bolts", svk_Bolts, &bolts, VeskBoltCollectionClass::FileName(),
       [&]() -> VeskObjectClass* { return bolts.CreateAndAddBoltGroup(); }},
      {"welds", svk_Welds, &welds, VeskWeldCollectionClass::FileName(),
       [&]() -> VeskObjectClass* { return welds.CreateAndAddWeld(); }},
  };
  // The file is searched as UTF-16: every two bytes make one code unit, so 50 bytes are read as 25
  // units. Searching the raw bytes for 8-bit text would not find the name.
  auto holds = [&](const QString& file) {
    const QByteArray bytes = FileBytes(folder + file);
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2).contains(edited);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    VeskObjectClass* child = c.edit();
    ASSERT_TRUE(child);
    child->setName(edited);
    // Only the child is marked by hand. The assertion that follows requires the library to report
    // itself modified too, since a save of an unmodified library would not reach the writer.
    child->SetModified();
    ASSERT_TRUE(c.library->modified());
    // Taken once before both refusals, so the second failure is also compared with the untouched
    // file.
    const QByteArray before = FileBytes(folder + c.file);
    for (const QString reason : {QStringLiteral("No space left on device"), QStringLiteral("Permission denied")}) {
      // While this object lives it stands in for the file writer, and the text it returns becomes
      // the reason for the failure. It goes out of scope at the end of each pass, which is what
      // lets the save after the loop reach the disk.
      const VeskFileWriterInUse refused([&](const QString&, const QByteArray&) { return reason; });
      try {
        SaveWithProgress(nullptr, c.library, &settings, false, c.kind);
        // Reached only when the save returned without throwing, which would hide the refusal from
        // the caller.
        ADD_FAILURE() << "saved";
      } catch (const EFileWriteError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Cannot save file \"%1\": %2").arg(folder + c.file, reason));
      }
      // Both flags have to survive the failure. If either were cleared before the write succeeded,
      // the edit would look saved although the file never changed.
      EXPECT_TRUE(c.library->modified());
      EXPECT_TRUE(child->modified());
      EXPECT_EQ(FileBytes(folder + c.file), before);
    }
    // Nothing is edited again before this save; it writes only because the flags stayed set
    // through both refusals.
    SaveWithProgress(nullptr, c.library, &settings, false, c.kind);
    EXPECT_FALSE(c.library->modified());
    EXPECT_FALSE(child->modified());
    EXPECT_TRUE(holds(c.file));
  }
}

TEST_F(LibraryServicesTest, TheMarkWindowsAndTreatmentEditorsArePluggedIn) {
  // The list is written out by hand, so a new editor set is checked only once it is added here.
  for (VeskLibraryEditorSet e :
       {VeskLibraryEditorSet::TimberTreatments, VeskLibraryEditorSet::SteelTreatments, VeskLibraryEditorSet::ConcreteTreatments,
        VeskLibraryEditorSet::SteelMaterialProperties, VeskLibraryEditorSet::TimberMaterialProperties,
        VeskLibraryEditorSet::ConcreteMaterialProperties, VeskLibraryEditorSet::SteelMaterialCost,
        VeskLibraryEditorSet::ConcreteMaterialCost, VeskLibraryEditorSet::TimberMaterialCost, VeskLibraryEditorSet::BoltGroups,
        VeskLibraryEditorSet::BoltGrades, VeskLibraryEditorSet::WeldList})
    EXPECT_TRUE(HasLibraryEditor(e));
  EXPECT_TRUE(qobject_cast<TFormVeskMemberRevisionEditor*>(
      CreateMarkWindow(VeskMarkWindowSet::MembersRevisions, nullptr, nullptr, &model, &settings).get()));
  // The legend is created without a model or settings, unlike the windows on either side of it. In
  // all three checks the returned owner is a temporary, so the window is gone at the end of the
  // statement.
  EXPECT_TRUE(qobject_cast<TFormVeskMemberStatusLegendViewer*>(
      CreateMarkWindow(VeskMarkWindowSet::StatusLegend, nullptr, nullptr, nullptr, nullptr).get()));
  EXPECT_TRUE(qobject_cast<TFormVeskMemberBitmapViewer*>(
      CreateMarkWindow(VeskMarkWindowSet::MemberBitmap, nullptr, nullptr, &model, &settings).get()));
}

}  // namespace
