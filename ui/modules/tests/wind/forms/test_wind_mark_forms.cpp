// The wind mark and default-model forms as a user drives them: the current
// mark saved as a default model into its country's folder, renamed with its
// picture, a new mark made from it, and the copy of the current mark.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "ModalCloser.h"
#include "VeskCommonModelCollection.h"
#include "VeskInputEditorCore.h"
#include "VeskMemberModel.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskModelSystemData.h"
#include "VeskSystemData.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviCanopyData.h"
#include "ViviDaviCommonModelCollection.h"
#include "ViviDaviCopyCurrentMember.h"
#include "ViviDaviCreateNewMember.h"
#include "ViviDaviDefaultModelForms.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviFreeWallData.h"
#include "ViviDaviMember.h"
#include "ViviDaviModel.h"
#include "ViviDaviModelLoad.h"
#include "ViviDaviRegistration.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviTerrainData.h"
#include "WidgetTestApp.h"

namespace {

// Each test gets a job of its own in temporary folders, with a wind model, a model group "Sheds"
// and one mark W1. Dialogs are driven by filling their controls and clicking OK without exec(), so
// the tests read result(), the files on disk and the undo count afterwards.
class WindMarkFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterWindClasses();
    RegisterWindDefaultModelForms();
    VeskHeadlessMessages().clear();
    VeskModuleUndoController().Clear();
    ASSERT_TRUE(dataBase.isValid() && jobs.isValid());
    // Both paths end in a slash because folder and file names are appended to them directly.
    db = dataBase.path() + u'/';
    jobFolder = jobs.path() + u'/';
    settings->setDataBaseSystemPath(db);
    settings->setApplicationName(QStringLiteral("VIVIdavi"));
    // Confirmation is turned off so that no question comes between a test and its result.
    settings->systemData.ConfirmToDelete = false;
    settings->systemData.DoSpellCheck = false;
    settings->lastFileDataList.SetLastFileData(settings.get(), jobFolder, QStringLiteral("Job"), 10);
    auto owned = std::make_unique<ViviDaviModelClass>(jobModel.get());
    // The plain pointer is taken before the model is moved into the job. From then on the job owns
    // the model, and the pointer is good as long as jobModel lives.
    wind = owned.get();
    jobModel->setModuleModel(jm_Wind, std::move(owned));
    jobModel->setCurrentModel(wind);
    wind->setCommonModelCollection(std::make_unique<ViviDaviCommonModelCollectionClass>(wind));
    wind->commonModelCollection()->CreateAndAddModelGroup()->setName(QStringLiteral("Sheds"));
    w1 = static_cast<ViviDaviMemberClass*>(wind->CreateAndAddMember(false));
    w1->setMarkName(QStringLiteral("W1"));
    w1->setDescription(QStringLiteral("Farm shed"));
    w1->setNote(QStringLiteral("Open paddock"));
    // Region B, ARI 1000 and length 24000 are the three values by which ExpectW1Entries later
    // recognises W1's data in files, new marks and copies.
    w1->setRegionType(rgt_B);
    w1->setARIStrength(1000);
    w1->buildingData()->setLength(24000);
    // Cleared a second time, so the making of W1 does not count in the undo checks of the tests.
    VeskModuleUndoController().Clear();
  }
  void TearDown() override {
    // Messages and undo steps are kept outside the fixture, so they would carry over into the next
    // test.
    VeskHeadlessMessages().clear();
    VeskModuleUndoController().Clear();
  }
  // Gives null when the name is not found, which lets the tests check that a mark is gone as well
  // as that it is there.
  ViviDaviMemberClass* Mark(const QString& name) const {
    return dynamic_cast<ViviDaviMemberClass*>(wind->GetMemberByMarkName(name));
  }
  QString Shown() const {
    QStringList texts;
    for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) texts << r.Request.Text;
    return texts.join(u'|');
  }
  // Saves W1 through the model editor in create mode and returns the library's entry for it. W1 is
  // made current first, because it is the current mark that is saved. The picture is picked after
  // InitialiseData, and an empty path leaves the model without one.
  VeskMemberModelClass* SaveAsDefaultModel(const QString& name, const QString& picture = QString()) {
    wind->setCurrentMember(w1);
    TFormViviDaviMemberModelEditor editor;
    editor.setEditModeType(fem_Create);
    editor.InitialiseData(nullptr, jobModel.get(), settings.get());
    editor.ebModelName->setText(name);
    if (!picture.isEmpty()) editor.PickPicture(picture);
    editor.btnOK->click();
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. On failure
    // the messages shown explain why, and callers check the returned pointer.
    EXPECT_EQ(editor.result(), int(QDialog::Accepted)) << Shown().toStdString();
    return wind->commonModelCollection()->GetMemberModelByName(name);
  }
  static void Name(TFormVeskMarkFormBase& form, const QString& name) {
    // The suggested name is cleared and the new one typed key by key, so it passes through the
    // field's own key handling.
    form.ebMemberName->clear();
    QTest::keyClicks(form.ebMemberName, name);
  }
  // W1's entries: region B, ARI 1000, a building 24000 long.
  static void ExpectW1Entries(const ViviDaviMemberClass& m) {
    EXPECT_EQ(m.regionType(), rgt_B);
    EXPECT_EQ(m.ARIStrength(), 1000);
    EXPECT_DOUBLE_EQ(m.buildingData()->length(), 24000);
  }

  // Members are destroyed in reverse order, so the folders are declared first and removed only
  // after the job and the settings are gone.
  QTemporaryDir dataBase, jobs;
  QString db, jobFolder;
  std::unique_ptr<VeskModelClass> jobModel = std::make_unique<VeskModelClass>(nullptr);
  std::unique_ptr<VeskSystemDataClass> settings = std::make_unique<VeskSystemDataClass>(nullptr);
  ViviDaviModelClass* wind = nullptr;
  ViviDaviMemberClass* w1 = nullptr;
};

TEST_F(WindMarkFormsTest, TheCurrentMarkSavedAsADefaultModelGoesToItsCountrysFolder) {
  struct Country {
    MaterialCodeTypeSet code;
    const char* folder;
  };
  for (const Country& c : {Country{mct_NewZealand, "NewZealand"}, Country{mct_Australia, "Australia"}}) {
    SCOPED_TRACE(c.folder);
    // The folder depends on the job's material code, so the code is set before each save. The same
    // name "Shed" is used for both countries and must end up in two separate folders.
    jobModel->modelSystemData()->setMaterialCodeType(c.code);
    ASSERT_TRUE(SaveAsDefaultModel(QStringLiteral("Shed")));
    const QString folder = db + QStringLiteral("ViviDaviDefaultModels/") + QLatin1String(c.folder) + u'/';
    EXPECT_EQ(WindDefaultModelsFolderOf(jobModel.get(), settings.get()), folder);
    ASSERT_TRUE(QFileInfo::exists(folder + QStringLiteral("Shed.3WND")));
    // Reads the model back from disk, so the check covers the written file and not just the entry
    // in the library.
    auto written = LoadWindModelFile(nullptr, db, folder, nullptr, nullptr, QStringLiteral("Shed"));
    ASSERT_EQ(written->numberOfMembers(), 1);
    ExpectW1Entries(*static_cast<ViviDaviMemberClass*>(written->GetMember(1)));
  }
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0) << "saving a default model is no edit of the job";
}

TEST_F(WindMarkFormsTest, ARenamedModelMovesItsFileAndPictureAndMakesNewMarksLikeIt) {
  const QString source = jobFolder + QStringLiteral("sketch.png");
  QImage sketch(8, 8, QImage::Format_RGB32);
  sketch.fill(Qt::blue);
  ASSERT_TRUE(sketch.save(source));
  VeskMemberModelClass* model = SaveAsDefaultModel(QStringLiteral("Shed"), source);
  ASSERT_TRUE(model);
  const QString folder = WindDefaultModelsFolderOf(jobModel.get(), settings.get());
  // No country is set in this test, so the folder here is the one a new job starts with.
  EXPECT_TRUE(folder.endsWith(QStringLiteral("ViviDaviDefaultModels/Australia/")));
  ASSERT_TRUE(QFileInfo::exists(folder + QStringLiteral("Shed.png")));
  {
    TFormViviDaviMemberModelEditor editor;
    editor.setEditModeType(fem_Edit);
    // In edit mode the model to be changed is set before InitialiseData, so the editor opens on
    // "Shed" and the new name replaces it.
    editor.setVeskMemberModel(model);
    editor.InitialiseData(nullptr, jobModel.get(), settings.get());
    editor.ebModelName->setText(QStringLiteral("Barn"));
    editor.btnOK->click();
    ASSERT_EQ(editor.result(), int(QDialog::Accepted)) << Shown().toStdString();
  }
  // Old names gone and new names present are both checked, since a copy would satisfy the second
  // half alone.
  EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("Shed.3WND")));
  EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("Shed.png")));
  EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("Barn.3WND")));
  EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("Barn.png")));

  // A new mark from "Barn" takes its entries and keeps what was typed.
  auto form = std::make_unique<TFormViviDaviCreateNewMember>();
  form->setLastVeskMember(w1);
  form->InitialiseData(nullptr, jobModel.get(), settings.get());
  form->show();
  // Arranged before the click on the load button, because the click opens the dialog and the test
  // cannot act on it in the ordinary way until it closes.
  WhenDialogAppears<TFormViviDaviMemberModelsEditor>([this](TFormViviDaviMemberModelsEditor* d) {
    VeskMemberModelClass* chosen = wind->commonModelCollection()->GetMemberModelByName(QStringLiteral("Barn"));
    ASSERT_TRUE(chosen && d->NodeOf(chosen));
    d->Highlight(chosen);
    // Highlighting the model is followed by toggling its node, so the model is ticked as well
    // before OK takes it.
    d->ToggleNodeState(d->NodeOf(chosen));
    d->btnOK->click();
  });
  ASSERT_TRUE(form->btnLoadDefaultModel->isEnabled());
  QTest::mouseClick(form->btnLoadDefaultModel, Qt::LeftButton);
  ASSERT_TRUE(form->defaultMemberModel());
  // Name, description and notes are typed after the model was loaded. "Hay barn" in the new mark
  // then shows that the form's text wins over the "Farm shed" saved with W1.
  Name(*form, QStringLiteral("W2"));
  form->cbDescription->setEditText(QStringLiteral("Hay barn"));
  form->rebNotes->setPlainText(QStringLiteral("Ridge line"));
  form->btnOK->click();
  ASSERT_EQ(form->result(), int(QDialog::Accepted)) << Shown().toStdString();
  ViviDaviMemberClass* w2 = Mark(QStringLiteral("W2"));
  ASSERT_TRUE(w2);
  EXPECT_EQ(form->lastWindMember(), w2);
  // "Barn" is the renamed "Shed", which was saved from W1, so W2 must carry W1's three values.
  ExpectW1Entries(*w2);
  EXPECT_EQ(w2->description(), QStringLiteral("Hay barn"));
  EXPECT_EQ(w2->note(), QStringLiteral("Ridge line"));
  EXPECT_EQ(w2->memberBitmap(), folder + QStringLiteral("Barn.png"));
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  // One undo has to remove the new mark altogether. The pointer w2 is not used after it, and the
  // mark is looked up again by name.
  VeskModuleUndoController().Undo(jobModel.get());
  EXPECT_FALSE(Mark(QStringLiteral("W2")));
}

TEST_F(WindMarkFormsTest, ACopyTakesEveryPropertyOfTheCurrentMarkAndTheFormsTexts) {
  wind->setCurrentMember(w1);
  auto form = std::make_unique<TFormViviDaviCopyCurrentMember>();
  form->setVeskMember(w1);
  form->InitialiseData(nullptr, jobModel.get(), settings.get());
  form->show();
  EXPECT_EQ(form->helpKeyword, QStringLiteral("Copying_Wind_Data"));
  EXPECT_EQ(form->cbDescription->currentText(), QStringLiteral("Farm shed"));
  // A clashing name keeps the form open with nothing made.
  Name(*form, QStringLiteral("W1"));
  form->btnOK->click();
  // The test looks at the result, the number of marks and the undo count together, since a refusal
  // must leave all three untouched.
  EXPECT_NE(form->result(), int(QDialog::Accepted));
  EXPECT_EQ(wind->numberOfMembers(), 1);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  VeskHeadlessMessages().clear();

  Name(*form, QStringLiteral("W1A"));
  form->btnOK->click();
  ASSERT_EQ(form->result(), int(QDialog::Accepted)) << Shown().toStdString();
  ViviDaviMemberClass* copy = Mark(QStringLiteral("W1A"));
  ASSERT_TRUE(copy);
  EXPECT_EQ(form->copiedMember(), copy);
  // The copy becomes the current mark, so further work goes into it and not into W1.
  EXPECT_EQ(wind->currentMember(), copy);
  ExpectW1Entries(*copy);
  EXPECT_EQ(copy->note(), QStringLiteral("Open paddock"));
  // Every part of the building is the current mark's.
  const auto same = [](VeskObjectClass* x, VeskObjectClass* y) {
    // Each part is written to a memory stream and the bytes are compared, so everything SaveIt
    // writes is covered without naming the properties one by one.
    VeskMemoryStream a, b;
    x->SaveIt(a);
    y->SaveIt(b);
    return a.data() == b.data();
  };
  EXPECT_TRUE(same(w1->buildingData(), copy->buildingData()));
  EXPECT_TRUE(same(w1->roofData(), copy->roofData()));
  EXPECT_TRUE(same(w1->terraindData(), copy->terraindData()));
  EXPECT_TRUE(same(w1->canopyData(), copy->canopyData()));
  EXPECT_TRUE(same(w1->freeRoofData(), copy->freeRoofData()));
  EXPECT_TRUE(same(w1->freeWallData(), copy->freeWallData()));
  // These values belong to the mark itself and are in none of the six parts above, so they are
  // compared singly.
  EXPECT_EQ(copy->ARIServiceability(), w1->ARIServiceability());
  EXPECT_EQ(copy->dominantOpeningType(), w1->dominantOpeningType());
  EXPECT_EQ(copy->openingPositionType(), w1->openingPositionType());
  EXPECT_EQ(copy->areaRatioType(), w1->areaRatioType());
  EXPECT_EQ(copy->buildingType(), w1->buildingType());
}

}  // namespace

#include "ViviDaviInputEditor.h"

namespace {

// A default model applied to the current building through the editor: the
// model's entries, the building's own name, one undo step.
TEST_F(WindMarkFormsTest, ADefaultModelAppliedToTheCurrentBuildingIsOneStep) {
  ASSERT_TRUE(SaveAsDefaultModel(QStringLiteral("Shed")));
  // W1 is moved away from the saved model, from 24000 to 9000 and from region B to C. Without
  // this, applying the model would change nothing that could be seen.
  w1->buildingData()->setLength(9000);
  w1->setRegionType(rgt_C);
  TFrameViviDaviInputEditor editor;
  editor.InitialiseData(nullptr, jobModel.get(), settings.get());
  // Cleared after the editor was given its data, so the one step counted below comes from applying
  // the model.
  VeskModuleUndoController().Clear();
  ASSERT_TRUE(editor.ApplyMemberModel(wind->commonModelCollection()->GetMemberModelByName(QStringLiteral("Shed"))));
  ExpectW1Entries(*w1);
  EXPECT_EQ(w1->markName(), QStringLiteral("W1"));
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  VeskModuleUndoController().Undo(jobModel.get());
  // The mark is fetched again by its name after the undo, so the check does not rely on w1 still
  // being the object in the model.
  auto* back = dynamic_cast<ViviDaviMemberClass*>(wind->GetMemberByMarkName(QStringLiteral("W1")));
  ASSERT_TRUE(back);
  EXPECT_DOUBLE_EQ(back->buildingData()->length(), 9000);
  // A locked building takes no model.
  back->setLocked(true);
  // ApplyMemberModel is given no mark and works on the current one, so the locked mark has to be
  // current for the refusal to be its own.
  wind->setCurrentMember(back);
  EXPECT_FALSE(editor.ApplyMemberModel(wind->commonModelCollection()->GetMemberModelByName(QStringLiteral("Shed"))));
}

}  // namespace
