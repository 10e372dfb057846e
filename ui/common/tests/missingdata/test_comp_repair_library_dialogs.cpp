// The beam/column repair form's library buttons with the program's own
// dialogs, as the application registers them, on a job of the job road
// over the default libraries read from disk: the timber, steel and concrete
// menus and the material import each open their dialog on the job's
// libraries, given the job, its model and the settings.
#include <QAction>
#include <QApplication>
#include <QPushButton>

#include "RepairLibraryDialogsTestSupport.h"
#include "VeskCompModel.h"
#include "VeskCompUpdateMissingDataForm.h"
#include "VeskConcreteMaterialEditor.h"
#include "VeskConcreteSupportGradeEditor.h"
#include "VeskImportMaterialData.h"
#include "VeskInputEditorCore.h"
#include "VeskLibraryServices.h"
#include "VeskMaterialCollection.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskSteelMaterialEditor.h"
#include "VeskSteelSupportGradeEditor.h"
#include "VeskSystemData.h"
#include "VeskTimberMaterialEditor.h"
#include "modules/ModuleTestSupport.h"

namespace {

// Runs the repair form on a job whose current model is a fresh beam/column model. SetUp registers
// the classes, lets the base fixture build the job, reads the default libraries, then adds the
// model and installs the dialogs. The one test walks a table of menu actions and the import
// button, and hands each opener to ExpectDialogOnTheJob with the job's own library collection.
// TearDown empties the shared message and undo state before the base fixture ends.
class CompRepairLibraryDialogsTest : public module_test::ModuleFixture {
 protected:
  void SetUp() override {
    module_test::RegisterBeamColumnClassesOnce();
    ModuleFixture::SetUp();
    Settings()->setApplicationName(QStringLiteral("VESKcomp"));
    ReadDefaultMaterialLibraries();
    auto owned = std::make_unique<VeskCompModelClass>(job());
    // The raw pointer is taken before the move, since owned is null once setModuleModel has taken
    // the model.
    comp = owned.get();
    job()->setModuleModel(jm_Comp, std::move(owned));
    job()->setCurrentModel(comp);
    // The factories app/main.cpp installs.
    VeskLibraryDialogs::InstallLibraryServices();
    // Emptied last, so a message raised by the set-up steps above is not counted against the form.
    VeskHeadlessMessages().clear();
  }
  void TearDown() override {
    VeskHeadlessMessages().clear();
    VeskModuleUndoController().Clear();
    ModuleFixture::TearDown();
  }
  VeskModelClass* job() const { return road->model(); }

  // Not owned: the job holds the model after setModuleModel.
  VeskCompModelClass* comp = nullptr;
};

TEST_F(CompRepairLibraryDialogsTest, TheMaterialMenusAndTheImportOpenTheProgramsDialogsOnTheJobsLibraries) {
  TFormVeskCompUpdateMissingData form;
  form.InitialiseData(road->job(), job(), Settings());
  form.show();
  QApplication::processEvents();
  // Checked first because a click on a disabled button does nothing in Qt, and the failure would
  // then look like a dialog that did not open.
  for (QPushButton* b : {form.btnTimber, form.btnSteel, form.btnConcrete, form.btnImportMaterials})
    EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
  using namespace repair_dialogs_test;
  VeskMaterialCollectionClass* libraries = job()->materialLibraries();
  // The dialogs are of different classes, so LibraryOf reduces each one's collection getter to a
  // plain pointer and one loop can serve all rows. The openers capture form by reference, so the
  // table must not outlive it.
  const struct {
    const char* what;
    std::function<void()> open;
    std::function<const void*(QWidget*)> library;
  } cases[] = {
      {"Timber material properties", [&] { form.MenuItemTimberProperties->trigger(); },
       LibraryOf<TFormVeskTimberMaterialEditor>(&TFormVeskTimberMaterialEditor::materialCollection)},
      {"Steel material properties", [&] { form.MenuItemSteelProperties->trigger(); },
       LibraryOf<TFormVeskSteelMaterialEditor>(&TFormVeskSteelMaterialEditor::materialCollection)},
      {"Steel support grade", [&] { form.MenuItemSteelSupportGrade->trigger(); },
       LibraryOf<TFormVeskSteelSupportGradeEditor>(&TFormVeskSteelSupportGradeEditor::materialCollection)},
      {"Concrete material properties", [&] { form.MenuItemConcreteProperties->trigger(); },
       LibraryOf<TFormVeskConcreteMaterialEditor>(&TFormVeskConcreteMaterialEditor::materialCollection)},
      {"Concrete support grade", [&] { form.MenuItemConcreteSupportGrade->trigger(); },
       LibraryOf<TFormVeskConcreteSupportGradeEditor>(&TFormVeskConcreteSupportGradeEditor::materialCollection)},
      {"Import materials", [&] { form.btnImportMaterials->click(); },
       LibraryOf<TFormVeskImportMaterialData>(&TFormVeskImportMaterialData::materialCollection)},
  };
  for (const auto& c : cases) {
    // The check sits in one shared helper, so the trace is what tells which row failed.
    SCOPED_TRACE(c.what);
    ExpectDialogOnTheJob(c.open, c.library, libraries, {road->job(), job(), Settings()});
  }
}

}  // namespace
