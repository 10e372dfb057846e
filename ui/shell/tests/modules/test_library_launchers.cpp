// The library launchers: the store and fix-up bracket around each library
// editor, and the model options' change of material code.
#include <QTemporaryDir>

#include <map>

#include "EditorTestSupport.h"
#include "ModalCloser.h"
#include "VeskModelSystemDataEditor.h"
#include "VeskLibraryLaunchers.h"
#include "VeskModel.h"
#include "VeskModelRegistration.h"
#include "WidgetTestApp.h"

namespace {

// A library of named items an editor may replace; the marks of the model
// below point at its items and keep their names across an edit.
struct NamedLibrary {
  std::map<QString, std::unique_ptr<QString>> items;
  QString* Find(const QString& name) const {
    auto it = items.find(name);
    return it == items.end() ? nullptr : it->second.get();
  }
  void Add(const QString& name) { items[name] = std::make_unique<QString>(name); }
  // What an editor does that frees every item: new objects, same names.
  void ReplaceAll() {
    for (auto& [name, item] : items) item = std::make_unique<QString>(name);
  }
};

class LinkedBeamModel : public TestBeamModelClass {
 public:
  using TestBeamModelClass::TestBeamModelClass;
  void StoreSaveMaterialData() override {
    log << QStringLiteral("store");
    for (const auto& [mark, item] : links) stored[mark] = item ? *item : QString();
  }
  void FixUpMaterialData(VeskProgressClass*) override {
    log << QStringLiteral("fixup");
    for (auto& [mark, item] : links) item = library ? library->Find(stored[mark]) : nullptr;
  }
  void StoreSaveBoltData() override { log << QStringLiteral("store bolts"); }
  void FixUpBoltData() override { log << QStringLiteral("fixup bolts"); }
  void LoadModelCollection(VeskObjectClass*, const QString&, VeskProgressClass*, MaterialCodeTypeSet code) override {
    log << QStringLiteral("models %1").arg(int(code));
  }
  NamedLibrary* library = nullptr;
  std::map<QString, QString*> links;
  std::map<QString, QString> stored;
  QStringList log;
};

// A dialog whose run is a script: no event loop.
class ScriptedDialog : public QDialog {
 public:
  explicit ScriptedDialog(std::function<int()> script) : p_Script(std::move(script)) {}
  int exec() override { return p_Script(); }

 private:
  std::function<int()> p_Script;
};

class LibraryLauncherTest : public editor_test::EditorFixture {
 protected:
  void SetUp() override {
    WidgetTestApp();
    EditorFixture::SetUp();
    linked = std::make_unique<LinkedBeamModel>(job.get());
    library.Add(QStringLiteral("MGP10"));
    library.Add(QStringLiteral("250UB31"));
    linked->library = &library;
    linked->Add(QStringLiteral("B1"));
    linked->Add(QStringLiteral("B2"));
    linked->links[QStringLiteral("B1")] = library.Find(QStringLiteral("MGP10"));
    linked->links[QStringLiteral("B2")] = library.Find(QStringLiteral("250UB31"));
    job->current = linked.get();
    editor.setModuleModel(linked.get());
  }
  void TearDown() override {
    for (int e = 0; e <= int(VeskLibraryEditorSet::ImportMaterials); ++e)
      RegisterLibraryEditor(VeskLibraryEditorSet(e), nullptr);
    EditorFixture::TearDown();
  }
  // Registers an editor that closes with Result, replacing every library
  // item first when asked (as a cancelled edit's restore does).
  void PlugEditor(VeskLibraryEditorSet which, int result, bool replaces) {
    RegisterLibraryEditor(which, [this, result, replaces](QWidget*) {
      return std::make_unique<ScriptedDialog>([this, result, replaces] {
        if (replaces) library.ReplaceAll();
        return result;
      });
    });
  }
  bool LinkedToLibrary() const {
    for (const auto& [mark, item] : linked->links)
      if (item != library.Find(mark == QStringLiteral("B1") ? QStringLiteral("MGP10") : QStringLiteral("250UB31")))
        return false;
    return true;
  }
  NamedLibrary library;
  std::unique_ptr<LinkedBeamModel> linked;
};

TEST_F(LibraryLauncherTest, CancelRelinksEveryMarkByNameOkOnlyAfterAnEditorThatFrees) {
  const struct {
    VeskLibraryEditorSet editor;
    int result;
    bool replaces;
    bool relinked;
  } cases[] = {
      {VeskLibraryEditorSet::TimberMaterialCost, QDialog::Rejected, true, true},
      {VeskLibraryEditorSet::SteelMaterialCost, QDialog::Accepted, false, false},
      {VeskLibraryEditorSet::ConcreteSupportGrades, QDialog::Rejected, true, true},
      // The material editors relink whatever the result; so do the support
      // grade editors, whose OK may have deleted a grade supports use.
      {VeskLibraryEditorSet::SteelMaterialProperties, QDialog::Accepted, true, true},
      {VeskLibraryEditorSet::SteelSupportGrades, QDialog::Accepted, true, true},
      {VeskLibraryEditorSet::TimberMaterialProperties, QDialog::Rejected, true, true},
      // An import may replace a material the marks use by one of its name.
      {VeskLibraryEditorSet::ImportMaterials, QDialog::Accepted, true, true},
  };
  for (const auto& c : cases) {
    const auto before = linked->links;
    linked->log.clear();
    PlugEditor(c.editor, c.result, c.replaces);
    EXPECT_EQ(RunLibraryEditor(c.editor, editor, nullptr), c.result);
    EXPECT_EQ(linked->log.first(), QStringLiteral("store"));
    EXPECT_EQ(linked->log.contains(QStringLiteral("fixup")), c.relinked) << int(c.editor);
    if (c.relinked) {
      EXPECT_TRUE(LinkedToLibrary()) << int(c.editor);
      EXPECT_EQ(*linked->links[QStringLiteral("B1")], QStringLiteral("MGP10"));
    } else {
      EXPECT_EQ(linked->links, before) << int(c.editor);
    }
  }
}

TEST_F(LibraryLauncherTest, BoltEditorsBracketTheBoltLinksAndAnAbsentEditorRunsNothing) {
  // OK as well as Cancel: a group deleted at OK is freed.
  for (VeskLibraryEditorSet which :
       {VeskLibraryEditorSet::BoltGroups, VeskLibraryEditorSet::BoltGrades, VeskLibraryEditorSet::ImportBolts})
    for (const int result : {int(QDialog::Rejected), int(QDialog::Accepted)}) {
      linked->log.clear();
      RegisterLibraryEditor(which, [result](QWidget*) { return std::make_unique<ScriptedDialog>([result] { return result; }); });
      EXPECT_TRUE(HasLibraryEditor(which));
      EXPECT_EQ(RunLibraryEditor(which, editor, nullptr), result);
      EXPECT_EQ(linked->log, QStringList({"store bolts", "fixup bolts"})) << int(which) << " " << result;
    }

  linked->log.clear();
  EXPECT_FALSE(HasLibraryEditor(VeskLibraryEditorSet::ImportMaterials));
  EXPECT_EQ(RunLibraryEditor(VeskLibraryEditorSet::ImportMaterials, editor, nullptr), QDialog::Rejected);
  EXPECT_TRUE(linked->log.isEmpty());
}

class ModuleModelOptionsTest : public LibraryLauncherTest {
 protected:
  void SetUp() override {
    LibraryLauncherTest::SetUp();
    RegisterModelClasses();
    ASSERT_TRUE(dataBase.isValid());
    settings->setDataBaseSystemPath(dataBase.path());
    jobModel = std::make_unique<VeskModelClass>(nullptr);
    auto moved = std::make_unique<LinkedBeamModel>(jobModel.get());
    moved->library = &library;
    moved->Add(QStringLiteral("B1"))->SetToCalculate();
    beams = moved.get();
    jobModel->setModuleModel(jm_Comp, std::move(moved));
    jobModel->setCurrentModel(beams);
    editor.SetEditorData(jobModel.get(), settings.get());
    editor.setModuleModel(beams);
  }
  // The options dialog: sets Code and closes with Result.
  VeskModelOptionsFactory Options(MaterialCodeTypeSet code, int result) {
    return [this, code, result](QWidget*) {
      return std::make_unique<ScriptedDialog>([this, code, result] {
        jobModel->modelSystemData()->setMaterialCodeType(code);
        return result;
      });
    };
  }
  QTemporaryDir dataBase;
  std::unique_ptr<VeskModelClass> jobModel;
  LinkedBeamModel* beams = nullptr;
};

TEST_F(ModuleModelOptionsTest, ANewMaterialCodeReloadsAndRelinksBeforeRecalculating) {
  settings->systemData.RecalculateAll = true;
  VeskObjectClass* oldLibraries = jobModel->materialCollection();
  ASSERT_TRUE(EditModelSystemData(editor, nullptr, Options(mct_NewZealand, QDialog::Accepted)));
  EXPECT_EQ(jobModel->libraries().materialCode(), mct_NewZealand);
  EXPECT_NE(jobModel->materialCollection(), nullptr);
  EXPECT_NE(jobModel->materialCollection(), oldLibraries);
  beams->log << QStringLiteral("calculated %1").arg(editor.calculateAll);
  // The bolt links are made again with the shared libraries.
  EXPECT_EQ(beams->log, QStringList({"store", "fixup", "store bolts", "fixup bolts",
                                     QStringLiteral("models %1").arg(int(mct_NewZealand)), "calculated 1"}));
}

TEST_F(ModuleModelOptionsTest, TheSameCodeOrCancelLoadsNothing) {
  const struct {
    MaterialCodeTypeSet code;
    int result;
    bool ok;
  } cases[] = {{mct_Australia, QDialog::Accepted, true}, {mct_NewZealand, QDialog::Rejected, false}};
  for (const auto& c : cases) {
    beams->log.clear();
    EXPECT_EQ(EditModelSystemData(editor, nullptr, Options(c.code, c.result)), c.ok);
    EXPECT_TRUE(beams->log.isEmpty()) << beams->log.join(',').toStdString();
    EXPECT_EQ(editor.calculateAll, 0);
  }
}

// The options dialog itself on the launcher's road: "New Zealand code"
// then Cancel leaves the job on the Australian code and loads nothing; OK
// on it loads the new code's libraries and relinks the marks.
TEST_F(ModuleModelOptionsTest, TheOptionsDialogsNewCodeReloadsOnlyOnOk) {
  const auto dialog = [this](QWidget* owner) {
    auto d = std::make_unique<TFormVeskModelSystemDataEditor>(owner);
    d->InitialiseData(nullptr, jobModel.get(), settings.get());
    return std::unique_ptr<QDialog>(std::move(d));
  };
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    beams->log.clear();
    WhenDialogAppears<TFormVeskModelSystemDataEditor>([ok](TFormVeskModelSystemDataEditor* d) {
      const int nz = d->cbMaterialCode->findText(QStringLiteral("New Zealand code"));
      d->cbMaterialCode->setCurrentIndex(nz);
      emit d->cbMaterialCode->activated(nz);
      (ok ? d->btnOK : d->btnCancel)->click();
    });
    EXPECT_EQ(EditModelSystemData(editor, nullptr, dialog), ok);
    EXPECT_EQ(jobModel->materialCodeType(), ok ? mct_NewZealand : mct_Australia);
    EXPECT_EQ(beams->log.contains(QStringLiteral("fixup")), ok);
    EXPECT_EQ(beams->log.contains(QStringLiteral("models %1").arg(int(mct_NewZealand))), ok);
  }
  EXPECT_EQ(jobModel->libraries().materialCode(), mct_NewZealand);
}

}  // namespace
