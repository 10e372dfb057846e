// The material import over the default libraries: marks and colours, the
// copies, Cancel, the job's code kept, and the other folder only read.
#include "ImportTestSupport.h"
#include "LibraryDialogTestSupport.h"
#include "ModalCloser.h"
#include "ConcreteMaterial.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "VeskImportMaterialData.h"
#include "VeskInputCheck.h"
#include "VeskLibraryOfFamily.h"
#include "VeskRename.h"
#include "VeskSelectMaterialDataToImport.h"
#include "VeskConcreteMaterialEditor.h"
#include "VeskSteelMaterialEditor.h"

namespace {

using import_tests::FilesOf;
using import_tests::Names;

// Drives the material import dialog through its grids and buttons, between two sets of libraries:
// the job's own, which receive, and those in a temporary folder, which give. SetUp leaves one
// steel material on each side whose names differ only in letter case, and one that the source
// alone has. A test opens the dialog, lets OpenSource fill the source grid, copies or edits, and
// then compares the destination in memory or the files on disk. Handlers for further dialogs are
// registered before the click that opens them, because such a click returns only after the dialog
// has closed.
class ImportMaterialTest : public LibraryDialogTest {
 protected:
  void SetUp() override {
    LibraryDialogTest::SetUp();
    InputValidationCodes.Exclude(icc_SteelDynamicFactors);
    destination = JobLibraries();
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests use
    // destination without checking it again.
    ASSERT_TRUE(destination);
    // The destination has "ub 1"; the other folder "UB 1" (another cost
    // and one more size) and "New steel".
    Steel(destination)->setName(QStringLiteral("ub 1"));
    // The cost tells the sides apart later: 1000 means the destination was left alone, 2500 that
    // the source's values arrived.
    Steel(destination)->setCostPerTonne(1000);
    // Saved so that the files hold "ub 1" too, and a later difference in memory or on disk comes
    // from the dialog.
    destination->SaveCollection(folder, mct_Australia, nullptr);
    destination->steelCollection()->ReSetModified();
    ASSERT_TRUE(other.isValid());
    // The slash belongs to the path, since file names are appended to it directly.
    otherFolder = other.path() + u'/';
    CreateDefaultLibraryFiles(otherFolder);
    // This holder ends with SetUp. The tests meet its materials only through the files saved
    // below, which the dialog reads for itself.
    auto source = LoadMaterialCollection(nullptr, otherFolder, LoadMaterialCollectionRecord{}, nullptr);
    SteelMaterialClass* ub = Steel(source.get());
    ub->setName(QStringLiteral("UB 1"));
    ub->setCostPerTonne(2500);
    ub->CreateAndAddSize()->setName(QStringLiteral("UB extra"));
    // Counted after "UB extra" is added, so this is the number a copy with every size ticked must
    // reach.
    sourceSizes = ub->numberOfSizes();
    VeskLibraryOfFamily(source.get(), smt_Steel).CreateAndAddMaterial()->setName(QStringLiteral("New steel"));
    source->SaveCollection(otherFolder, mct_Australia, nullptr);
    destinationSizes = Steel(destination)->numberOfSizes();
  }
  // Gives null when the material at that index is not a steel one.
  static SteelMaterialClass* Steel(VeskMaterialCollectionClass* holder, int i = 1) {
    return dynamic_cast<SteelMaterialClass*>(VeskLibraryOfFamily(holder, smt_Steel).GetMaterial(i));
  }
  // The dialog is neither shown nor run here: tests click its buttons directly and read result().
  // The caller owns it.
  std::unique_ptr<TFormVeskImportMaterialData> Open() {
    auto d = std::make_unique<TFormVeskImportMaterialData>();
    d->materialCollection = destination;
    d->InitialiseData(nullptr, &model, &settings);
    d->SetMaterialType(smt_Steel);
    return d;
  }
  // The next selection of items to import is left with OK as it stands.
  static void AcceptSelection() {
    // This only registers the answer and returns, so it has to be called before the click that
    // leads to the selection.
    WhenDialogAppears<TFormVeskSelectMaterialDataToImport>(
        [](TFormVeskSelectMaterialDataToImport* s) { s->btnOK->click(); });
  }
  // Gives -1 for a name that is not listed, and QTableWidget has no item in row -1, so callers
  // must ask for a name the grid holds.
  int SourceRow(TFormVeskImportMaterialData& d, const QString& name) { return Names(d.StringGridSource).indexOf(name); }
  // The lookup ignores letter case: "ub 1" and "UB 1" find the same material. A test about the
  // spelling has to compare name() as well.
  VeskMaterialClass* DestinationNamed(const QString& name) {
    return VeskLibraryOfFamily(destination, smt_Steel).GetMaterialByName(name);
  }

  VeskMaterialCollectionClass* destination = nullptr;
  // Deleted with its contents when the fixture goes, so each test starts with a folder of its own.
  QTemporaryDir other;
  QString otherFolder;
  int sourceSizes = 0, destinationSizes = 0;
};

TEST_F(ImportMaterialTest, SourceRowsStartTickedAndAreColouredByTheDestination) {
  auto d = Open();
  // No source has been read yet, so there is nothing to copy.
  EXPECT_FALSE(d->btnCopyAll->isEnabled());
  EXPECT_EQ(d->ebMaterialCode->text(), QStringLiteral("Australian code"));
  ASSERT_TRUE(d->OpenSource(otherFolder));
  // Looks the item up at each call, so it sees the colour as it is after a tick has changed.
  // Column 1 carries the colour, column 3 the tick.
  const auto colour = [&](const char* name) {
    return d->StringGridSource->item(SourceRow(*d, QLatin1String(name)), 1)->background().color();
  };
  for (int r = 0; r < d->StringGridSource->rowCount(); ++r)
    EXPECT_EQ(d->StringGridSource->item(r, 3)->checkState(), Qt::Checked);
  // "UB 1" meets the destination's "ub 1" in spite of the case and keeps the normal background;
  // "New steel" has no partner and is yellow.
  EXPECT_EQ(colour("UB 1"), d->palette().color(QPalette::Base));
  EXPECT_EQ(colour("New steel"), QColor(Qt::yellow));
  // The missing tick outranks the missing partner: the row turns from yellow to grey without the
  // folder being read again.
  d->StringGridSource->item(SourceRow(*d, "New steel"), 3)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(colour("New steel"), QColor(0x80, 0x80, 0x80));
  d->StringGridSource->setCurrentCell(SourceRow(*d, "New steel"), 1);
  EXPECT_FALSE(d->btnCopyToNew->isEnabled());
  // Another code: the source goes until the folder is read again.
  d->SetSourceMaterialCode(mct_NewZealand);
  EXPECT_EQ(d->StringGridSource->rowCount(), 0);
  EXPECT_EQ(d->sourceCollection(), nullptr);
}

TEST_F(ImportMaterialTest, CopyAllOverwritesUnderTheSourcesLetterCaseAndOkSaves) {
  auto d = Open();
  const int before = VeskLibraryOfFamily(destination, smt_Steel).numberOfMaterials();
  ASSERT_TRUE(d->OpenSource(otherFolder));
  d->btnCopyAll->click();
  // Found under either spelling, so only name() shows that the source's capitals replaced the old
  // ones.
  EXPECT_EQ(DestinationNamed(QStringLiteral("ub 1"))->name(), QStringLiteral("UB 1"));
  EXPECT_DOUBLE_EQ(DestinationNamed(QStringLiteral("UB 1"))->costPerTonne(), 2500);
  ASSERT_TRUE(DestinationNamed(QStringLiteral("New steel")));
  // "ub 1" overwritten, not added: one more, "New steel".
  EXPECT_EQ(VeskLibraryOfFamily(destination, smt_Steel).numberOfMaterials(), before + 1);
  // Taken after the copy and before OK, so the difference found below can only come from OK.
  const QByteArray file = FileBytes(SteelFile());
  EXPECT_FALSE(LoneLibraries()->steelCollection()->GetMaterialByName(QStringLiteral("New steel")));
  d->btnOK->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_NE(FileBytes(SteelFile()), file);
  // Read back from the folder, so the checks see what was written and not what the dialog holds in
  // memory.
  auto saved = LoadMaterialCollection(nullptr, folder, LoadMaterialCollectionRecord{}, nullptr);
  EXPECT_TRUE(saved->steelCollection()->GetMaterialByName(QStringLiteral("New steel")));
  ASSERT_TRUE(saved->steelCollection()->GetMaterialByName(QStringLiteral("UB 1")));
  EXPECT_EQ(saved->steelCollection()->GetMaterialByName(QStringLiteral("UB 1"))->name(), QStringLiteral("UB 1"));
}

TEST_F(ImportMaterialTest, WithEveryItemUntickedOnlyTheMaterialValuesCome) {
  auto d = Open();
  ASSERT_TRUE(d->OpenSource(otherFolder));
  auto* ub = dynamic_cast<SteelMaterialClass*>(
      VeskLibraryOfFamily(d->sourceCollection(), smt_Steel).GetMaterialByName(QStringLiteral("UB 1")));
  ASSERT_TRUE(ub);
  // The marks belong to the source's own sizes, so the selection opens with all of them unticked
  // and its OK brings no size across.
  ub->ResetImportFlag(rift_Size, false);
  d->StringGridSource->setCurrentCell(SourceRow(*d, "UB 1"), 1);
  ASSERT_TRUE(d->btnCopyToExisting->isEnabled());
  AcceptSelection();
  d->btnCopyToExisting->click();
  VeskMaterialClass* target = DestinationNamed(QStringLiteral("ub 1"));
  // Copying onto an existing material keeps the destination's spelling, whereas Copy all takes the
  // source's.
  EXPECT_EQ(target->name(), QStringLiteral("ub 1"));
  EXPECT_DOUBLE_EQ(target->costPerTonne(), 2500);
  EXPECT_EQ(dynamic_cast<SteelMaterialClass*>(target)->numberOfSizes(), destinationSizes);
}

TEST_F(ImportMaterialTest, CopyToNewRefusesATakenNameWithoutCase) {
  auto d = Open();
  ASSERT_TRUE(d->OpenSource(otherFolder));
  d->StringGridSource->setCurrentCell(SourceRow(*d, "UB 1"), 1);
  // The handlers are nested as the dialogs are: OK on the offered "UB 1" is refused because "ub 1"
  // has it, and the name is asked for again.
  WhenModal([](QWidget* w) {
    auto* r = qobject_cast<TFormVeskRename*>(w);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->windowTitle(), QStringLiteral("Copy current steel material"));
    EXPECT_EQ(r->ebName->text(), QStringLiteral("UB 1"));
    // Registered before the first OK is clicked, since the second rename dialog appears within
    // that click.
    WhenModal([](QWidget* again) {
      auto* r2 = qobject_cast<TFormVeskRename*>(again);
      ASSERT_TRUE(r2);
      r2->ebName->setText(QStringLiteral("UB 1 imported"));
      // The new name is free, so this OK leads on to the selection, whose answer must already be
      // waiting.
      AcceptSelection();
      r2->btnOK->click();
    });
    r->btnOK->click();
  });
  d->btnCopyToNew->click();
  EXPECT_TRUE(Shown().contains(QStringLiteral("The material name 'UB 1' already exists.")));
  VeskMaterialClass* copy = DestinationNamed(QStringLiteral("UB 1 imported"));
  ASSERT_TRUE(copy);
  // Every size was still ticked, so the copy has them all, "UB extra" included.
  EXPECT_EQ(dynamic_cast<SteelMaterialClass*>(copy)->numberOfSizes(), sourceSizes);
}

// Cancel of the selection copies nothing: no new material, the existing
// one as it was.
TEST_F(ImportMaterialTest, CancelOfTheSelectionCopiesNothing) {
  auto d = Open();
  ASSERT_TRUE(d->OpenSource(otherFolder));
  const int before = VeskLibraryOfFamily(destination, smt_Steel).numberOfMaterials();
  d->StringGridSource->setCurrentCell(SourceRow(*d, "UB 1"), 1);
  // Stays false if the selection never appears, so a handler that did not run fails the test.
  bool asked = false;
  WhenDialogAppears<TFormVeskSelectMaterialDataToImport>([&asked](TFormVeskSelectMaterialDataToImport* s) {
    // The title gives each material in its own spelling, source first.
    asked = s->windowTitle() == QStringLiteral("Select material data to import - from (UB 1) to (ub 1)");
    s->btnCancel->click();
  });
  d->btnCopyToExisting->click();
  EXPECT_TRUE(asked);
  EXPECT_DOUBLE_EQ(DestinationNamed(QStringLiteral("ub 1"))->costPerTonne(), 1000);
  WhenModal([](QWidget* w) {
    auto* r = qobject_cast<TFormVeskRename*>(w);
    ASSERT_TRUE(r);
    // A free name, so the rename passes and the copy gets as far as the selection before it is
    // cancelled.
    r->ebName->setText(QStringLiteral("UB 1 copy"));
    WhenDialogAppears<TFormVeskSelectMaterialDataToImport>(
        [](TFormVeskSelectMaterialDataToImport* s) { s->btnCancel->click(); });
    r->btnOK->click();
  });
  d->btnCopyToNew->click();
  EXPECT_FALSE(DestinationNamed(QStringLiteral("UB 1 copy")));
  // The count also catches a material left behind under some other name.
  EXPECT_EQ(VeskLibraryOfFamily(destination, smt_Steel).numberOfMaterials(), before);
}

TEST_F(ImportMaterialTest, CancelAfterSeveralCopiesLeavesFilesAndMemory) {
  // Both states are taken before the dialog opens: the file as bytes and the library in memory as
  // XML.
  const QByteArray file = FileBytes(SteelFile());
  const QByteArray memory = XmlOf(destination->steelCollection());
  {
    // The dialog lives in an inner block, so the comparison below also covers whatever its
    // destruction does.
    auto d = Open();
    ASSERT_TRUE(d->OpenSource(otherFolder));
    d->btnCopyAll->click();
    d->StringGridSource->setCurrentCell(SourceRow(*d, "UB 1"), 1);
    AcceptSelection();
    d->btnCopyToExisting->click();
    d->reject();
  }
  EXPECT_EQ(XmlOf(destination->steelCollection()), memory);
  EXPECT_EQ(FileBytes(SteelFile()), file);
}

// The source is read for the code chosen in the dialog; the job model's
// code and its state stay, also when the read fails.
TEST_F(ImportMaterialTest, TheJobsMaterialCodeNeverChanges) {
  // The broken file has the name of the New Zealand steel library, so the read after the change of
  // code meets it.
  QFile broken(otherFolder + VeskSteelMaterialCollectionClass::FileNameOf(mct_NewZealand));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a library");
  broken.close();
  const MaterialCodeTypeSet code = model.materialCodeType();
  // The whole job as saved bytes, which catches a change in any saved value and not just in the
  // code.
  const QByteArray state = model.SaveToBytes(nullptr);
  auto d = Open();
  d->SetSourceMaterialCode(mct_NewZealand);
  d->OpenSource(otherFolder);
  EXPECT_EQ(model.materialCodeType(), code);
  EXPECT_EQ(model.SaveToBytes(nullptr), state);
  EXPECT_EQ(d->sourceMaterialCode(), mct_NewZealand);
}

// Current libraries, older files only, and a folder without write
// permission: opening, copying, editing a source material and OK leave
// every file there as it was and add none.
TEST_F(ImportMaterialTest, TheOtherFolderIsNeverWritten) {
  QTemporaryDir older;
  for (const char* name : {"Timber.dta", "TimbProp.dta", "VeskClient.dta"}) {
    QFile f(older.path() + u'/' + QLatin1String(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("an older file");
  }
  // The first and last cases share a folder: the first must leave it as found, so the last starts
  // from the same files.
  const struct {
    const char* label;
    QString folder;
    bool readOnly;
  } cases[] = {{"current", otherFolder, false}, {"older files only", older.path(), false},
               {"read only", otherFolder, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // On Unix a folder without write permission can still be listed and its files opened, but no
    // file can be created or removed in it.
    if (c.readOnly) QFile::setPermissions(c.folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const auto before = FilesOf(c.folder);
    auto d = Open();
    // The result is not asserted, as a folder may yield no source; the steps below depend on the
    // button and the row count instead.
    d->OpenSource(c.folder);
    d->SetAllImport(true);
    if (d->btnCopyAll->isEnabled()) d->btnCopyAll->click();
    if (d->StringGridSource->rowCount() > 0) {
      d->StringGridSource->setCurrentCell(0, 1);
      WhenDialogAppears<TFormVeskSteelMaterialEditor>([](TFormVeskSteelMaterialEditor* editor) {
        // 777 is on neither side beforehand, so finding it below proves that the edit reached the
        // source material in memory.
        editor->material->setCostPerTonne(777);
        editor->btnOK->click();
      });
      d->btnEditSource->click();
      EXPECT_DOUBLE_EQ(dynamic_cast<VeskMaterialClass*>(d->GetSourceItemAt(0))->costPerTonne(), 777);
    }
    // OK comes while the source holds an unsaved edit, the moment at which a save could reach the
    // wrong folder.
    d->btnOK->click();
    EXPECT_EQ(FilesOf(c.folder), before);
    if (c.readOnly)
      QFile::setPermissions(c.folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
}

// The concrete editor opens on either list too; on the source it saves
// nothing, and the destination library is written only at OK.
TEST_F(ImportMaterialTest, ConcreteMaterialsAreEditedOnEitherList) {
  {
    // The source needs a concrete material on disk before the dialog reads the folder; the holder
    // is gone by then.
    auto source = LoadMaterialCollection(nullptr, otherFolder, LoadMaterialCollectionRecord{}, nullptr);
    VeskLibraryOfFamily(source.get(), smt_Concrete).CreateAndAddMaterial()->setName(QStringLiteral("Slab C"));
    source->SaveCollection(otherFolder, mct_Australia, nullptr);
  }
  // Makes sure that the destination list has a row 0 to select further down.
  if (VeskLibraryOfFamily(destination, smt_Concrete).numberOfMaterials() == 0)
    VeskLibraryOfFamily(destination, smt_Concrete).CreateAndAddMaterial()->setName(QStringLiteral("Beam C"));
  // Taken after "Slab C" is saved, so that write does not count as a change.
  const auto before = FilesOf(other.path());
  auto d = Open();
  d->SetMaterialType(smt_Concrete);
  ASSERT_TRUE(d->OpenSource(otherFolder));
  ASSERT_GT(d->StringGridSource->rowCount(), 0);
  d->StringGridSource->setCurrentCell(0, 1);
  EXPECT_TRUE(d->btnEditSource->isEnabled());
  WhenDialogAppears<TFormVeskConcreteMaterialEditor>([](TFormVeskConcreteMaterialEditor* editor) {
    ASSERT_TRUE(editor->material);
    editor->material->setCostPerTonne(555);
    editor->btnOK->click();
  });
  d->btnEditSource->click();
  EXPECT_DOUBLE_EQ(dynamic_cast<VeskMaterialClass*>(d->GetSourceItemAt(0))->costPerTonne(), 555);
  EXPECT_EQ(FilesOf(other.path()), before);
  d->StringGridDestination->setCurrentCell(0, 1);
  EXPECT_TRUE(d->btnEditDestination->isEnabled());
  bool opened = false;
  WhenDialogAppears<TFormVeskConcreteMaterialEditor>([&opened](TFormVeskConcreteMaterialEditor* editor) {
    // Only notes that the editor received a material; Cancel then closes it without an edit.
    opened = editor->material != nullptr;
    editor->btnCancel->click();
  });
  d->btnEditDestination->click();
  EXPECT_TRUE(opened);
  d->btnCancel->click();
}

}  // namespace
