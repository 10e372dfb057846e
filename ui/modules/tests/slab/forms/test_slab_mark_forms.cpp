// The slab mark and default-model forms: the current slab saved as a
// default model goes into its country's folder as one ".3BDK" file, a
// renamed model moves its file, a new mark from it takes the model's
// values and the form's name, description and notes in one undo step; a
// copy keeps the slab's entries; Cancel changes nothing.
#include <QDir>
#include <QImage>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "../../../../../slab/tests/SlabTestSupport.h"
#include "ModalCloser.h"
#include "VeskAddictSpellRichEdit.h"
#include "VeskInputEditorCore.h"
#include "VeskMemberModel.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"
#include "ZudoVevezoCommonDataCollection.h"
#include "ZudoVevezoCommonModelCollection.h"
#include "ZudoVevezoDefaultModelForms.h"
#include "ZudoVevezoInputEditor.h"
#include "ZudoVevezoMarkForms.h"
#include "ZudoVevezoMember.h"
#include "ZudoVevezoModel.h"
#include "ZudoVevezoModelLoad.h"

namespace {

// Gives each test a job with one filled slab, S1, over two temporary folders: one for the database
// with its default models, one for the job's files. The forms are run without an event loop of
// their own: a test fills the fields, clicks a button and reads the result, the model, the files
// and the undo count.
class SlabMarkFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterSlabTestClasses();
    // The messages and the undo controller are shared by the whole test program, so they are
    // emptied before and after each test; the undo counts below are absolute and rely on it.
    VeskHeadlessMessages().clear();
    VeskModuleUndoController().Clear();
    ASSERT_TRUE(dataBase.isValid() && jobs.isValid());
    // The closing slash matters: Folder appends the models' folder name straight to this path.
    db = dataBase.path() + u'/';
    settings->setDataBaseSystemPath(db);
    settings->setApplicationName(QStringLiteral("ZUDOvevezo"));
    settings->systemData.DoSpellCheck = false;
    // Makes the second temporary folder the job's folder; the picture test expects its copy there.
    settings->lastFileDataList.SetLastFileData(settings.get(), jobs.path() + u'/', QStringLiteral("Job"), 10);
    auto owned = std::make_unique<ZudoVevezoModelClass>(jobModel.get());
    // The plain pointer is taken before the move, which leaves the unique_ptr empty; from then on
    // the job model owns the slab model.
    slabs = owned.get();
    jobModel->setModuleModel(jm_Didudi, std::move(owned));
    jobModel->setCurrentModel(slabs);
    slabs->setCommonDataCollection(std::make_unique<ZudoVevezoCommonDataCollectionClass>(slabs));
    slabs->setCommonModelCollection(std::make_unique<ZudoVevezoCommonModelCollectionClass>(slabs));
    slabs->commonModelCollection()->CreateAndAddModelGroup()->setName(QStringLiteral("Floors"));
    s1 = slabs->CreateAndAddSlabMember();
    s1->setMarkName(QStringLiteral("S1"));
    s1->setDescription(QStringLiteral("Level 1 floor"));
    // Depth 180, three spans, B1 and live load 4 are the entries ExpectS1Entries looks for. A new
    // slab has 100 and one span, so defaults cannot pass for them.
    s1->setThickness(180);
    s1->setNumberOf(3);
    s1->setExposureType(ect_B1);
    s1->setFc(32);        // B1's least f'c
    s1->setReoCover(40);  // and top cover: a slab that designs
    s1->setLiveLoad(4);
    // SaveAsDefaultModel hands its form only the job, so the slab it saves is the current one set
    // here.
    slabs->setCurrentMember(s1);
  }
  void TearDown() override {
    VeskHeadlessMessages().clear();
    VeskModuleUndoController().Clear();
  }
  QString Folder(const char* country) const {
    return db + QStringLiteral("ZudoVevezoDefaultModels/") + QLatin1String(country) + u'/';
  }
  // Saves the current slab through the real form and returns the model found under that name, null
  // if there is none. The result is checked with EXPECT because a fatal ASSERT cannot be used in a
  // function that returns a value; callers assert on the pointer instead.
  VeskMemberModelClass* SaveAsDefaultModel(const QString& name) {
    TFormZudoVevezoMemberModelEditor editor;
    editor.setEditModeType(fem_Create);
    editor.InitialiseData(nullptr, jobModel.get(), settings.get());
    editor.ebModelName->setText(name);
    editor.btnOK->click();
    EXPECT_EQ(editor.result(), int(QDialog::Accepted));
    return slabs->commonModelCollection()->GetMemberModelByName(name);
  }
  static void ExpectS1Entries(const ZudoVevezoMemberClass& m) {
    EXPECT_EQ(m.thickness(), 180);
    EXPECT_EQ(m.numberOf(), 3);
    EXPECT_EQ(m.exposureType(), ect_B1);
    EXPECT_DOUBLE_EQ(m.liveLoad(), 4);
  }
  // Emptied first, since typed keys would otherwise add to a name the form already suggests. Keys
  // are sent one by one, as a user would type them.
  static void Name(TFormVeskMarkFormBase& form, const QString& name) {
    form.ebMemberName->clear();
    QTest::keyClicks(form.ebMemberName, name);
  }
  // The whole slab model as it would be saved, so that two snapshots reveal a change in any saved
  // value. DoBeforeUndoRedo runs first each time, so both snapshots are taken in the same state.
  QByteArray ModelBytes() const {
    slabs->DoBeforeUndoRedo();
    VeskMemoryStream stream;
    slabs->SaveIt(stream);
    return stream.data();
  }

  // Declared first and so destroyed last: the folders outlive the models and settings that refer
  // to them.
  QTemporaryDir dataBase, jobs;
  QString db;
  std::unique_ptr<VeskModelClass> jobModel = std::make_unique<VeskModelClass>(nullptr);
  std::unique_ptr<VeskSystemDataClass> settings = std::make_unique<VeskSystemDataClass>(nullptr);
  ZudoVevezoModelClass* slabs = nullptr;
  ZudoVevezoMemberClass* s1 = nullptr;
};

TEST_F(SlabMarkFormsTest, TheDefaultModelGoesIntoItsCountrysFolderAndARenameMovesIt) {
  ASSERT_TRUE(SaveAsDefaultModel(QStringLiteral("S1")));
  EXPECT_EQ(DidudiDefaultModelsFolderOf(jobModel.get(), settings.get()), Folder("Australia"));
  EXPECT_EQ(QDir(Folder("Australia")).entryList({QStringLiteral("*.3BDK")}, QDir::Files), QStringList{"S1.3BDK"});
  // Read back from the file rather than from the collection in memory, so this proves what was
  // written. Members count from 1.
  auto written = LoadDidudiModelFile(nullptr, db, Folder("Australia"), nullptr, nullptr, QStringLiteral("S1"));
  ASSERT_EQ(written->numberOfMembers(), 1);
  ExpectS1Entries(*static_cast<ZudoVevezoMemberClass*>(written->GetMember(1)));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0) << "saving a default model is no edit of the job";

  jobModel->modelSystemData()->setMaterialCodeType(mct_NewZealand);
  ASSERT_TRUE(SaveAsDefaultModel(QStringLiteral("S1 NZ")));
  EXPECT_TRUE(QFileInfo::exists(Folder("NewZealand") + QStringLiteral("S1 NZ.3BDK")));
  // Back to Australia before the rename, which is expected in that country's folder.
  jobModel->modelSystemData()->setMaterialCodeType(mct_Australia);

  VeskMemberModelClass* model = slabs->commonModelCollection()->GetMemberModelByName(QStringLiteral("S1"));
  TFormZudoVevezoMemberModelEditor editor;
  editor.setEditModeType(fem_Edit);
  editor.setVeskMemberModel(model);
  editor.InitialiseData(nullptr, jobModel.get(), settings.get());
  editor.ebModelName->setText(QStringLiteral("S2"));
  editor.btnOK->click();
  ASSERT_EQ(editor.result(), int(QDialog::Accepted));
  // Both halves are needed: the new file alone would also be there after a mere copy.
  EXPECT_FALSE(QFileInfo::exists(Folder("Australia") + QStringLiteral("S1.3BDK")));
  EXPECT_TRUE(QFileInfo::exists(Folder("Australia") + QStringLiteral("S2.3BDK")));
}

// A new mark from the model: its values, the form's name, description and
// notes; one Undo removes it. Cancel leaves the model byte for byte.
TEST_F(SlabMarkFormsTest, ANewMarkFromADefaultModelTakesItsValuesAndTheFormsTexts) {
  VeskMemberModelClass* model = SaveAsDefaultModel(QStringLiteral("Floor 180"));
  ASSERT_TRUE(model);
  // Taken after the model is saved, so the cancelled form is the only thing that can make a
  // difference.
  const QByteArray before = ModelBytes();
  {
    TFormZudoVevezoCreateNewMember form;
    form.setLastVeskMember(s1);
    form.InitialiseData(nullptr, jobModel.get(), settings.get());
    form.show();
    Name(form, QStringLiteral("S9"));
    form.btnCancel->click();
  }
  EXPECT_EQ(ModelBytes(), before);

  TFormZudoVevezoCreateNewMember form;
  form.setLastVeskMember(s1);
  form.InitialiseData(nullptr, jobModel.get(), settings.get());
  form.show();
  // The model is chosen before the texts are entered, so the texts checked below are those typed
  // last.
  form.setDefaultMemberModel(model);
  Name(form, QStringLiteral("S3"));
  form.cbDescription->setEditText(QStringLiteral("Roof slab"));
  form.rebNotes->setPlainText(QStringLiteral("Over the plant room"));
  form.btnOK->click();
  ASSERT_EQ(form.result(), int(QDialog::Accepted));
  auto* s3 = dynamic_cast<ZudoVevezoMemberClass*>(slabs->GetMemberByMarkName(QStringLiteral("S3")));
  ASSERT_TRUE(s3);
  ExpectS1Entries(*s3);
  EXPECT_EQ(s3->description(), QStringLiteral("Roof slab"));
  EXPECT_EQ(s3->note(), QStringLiteral("Over the plant room"));
  // Exactly one: neither saving the default model nor the cancelled form has pushed a step.
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  VeskModuleUndoController().Undo(jobModel.get());
  EXPECT_FALSE(slabs->GetMemberByMarkName(QStringLiteral("S3")));
}

TEST_F(SlabMarkFormsTest, ACopyKeepsTheSlabsEntriesAndTakesTheFormsName) {
  TFormZudoVevezoCopyCurrentMember form;
  form.setVeskMember(s1);
  form.InitialiseData(nullptr, jobModel.get(), settings.get());
  form.show();
  // S1 is the name of the slab being copied, so the first OK is refused and the same form is used
  // for the second try.
  Name(form, QStringLiteral("S1"));
  form.btnOK->click();
  EXPECT_NE(form.result(), int(QDialog::Accepted)) << "a clashing name keeps the form open";
  EXPECT_EQ(slabs->numberOfMembers(), 1);
  Name(form, QStringLiteral("S4"));
  form.btnOK->click();
  ASSERT_TRUE(form.copiedMember());
  EXPECT_EQ(form.copiedMember()->markName(), QStringLiteral("S4"));
  ExpectS1Entries(*form.copiedMember());
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
}

}  // namespace

namespace {

// The picture copy of a default model goes into the job's folder under the
// mark's name; a mark name a job file gave that makes no file there copies
// nothing, names the mark, and the slab shows the model's own picture.
TEST_F(SlabMarkFormsTest, APictureCopyStaysInTheJobsFolderOrIsNotMade) {
  VeskMemberModelClass* model = SaveAsDefaultModel(QStringLiteral("Floor 180"));
  ASSERT_TRUE(model);
  const QString picture = Folder("Australia") + QStringLiteral("Floor 180.png");
  QImage(4, 4, QImage::Format_RGB32).save(picture);
  model->setMemberBitmap(picture);
  model->setSaveBitmap(true);
  const QString job = jobs.path() + u'/';
  EXPECT_EQ(DidudiDefaultModelPicture(nullptr, *model, QStringLiteral("S5"), settings.get()), job + "S5.png");
  EXPECT_TRUE(QFileInfo::exists(job + QStringLiteral("S5.png")));
  VeskHeadlessMessages().clear();
  // With the first name the copy would land at the job folder's path plus ../S6.png, outside it;
  // the checks after the loop look for that file. For each name the model's own picture comes back
  // and the last message contains the mark.
  for (const char* mark : {"../S6", "a/b", ".."}) {
    EXPECT_EQ(DidudiDefaultModelPicture(nullptr, *model, QLatin1String(mark), settings.get()), picture) << mark;
    ASSERT_FALSE(VeskHeadlessMessages().records().isEmpty()) << mark;
    EXPECT_TRUE(VeskHeadlessMessages().records().last().Text.contains(QLatin1String(mark))) << mark;
  }
  EXPECT_FALSE(QFileInfo::exists(dataBase.path() + QStringLiteral("/S6.png")));
  EXPECT_FALSE(QFileInfo::exists(jobs.path() + QStringLiteral("/../S6.png")));
  EXPECT_EQ(QDir(job).entryList({QStringLiteral("*.png")}, QDir::Files), QStringList{"S5.png"});
  // Without the save flag no copy is asked for, and the model's own path is returned.
  model->setSaveBitmap(false);
  EXPECT_EQ(DidudiDefaultModelPicture(nullptr, *model, QStringLiteral("S7"), settings.get()), picture);
}

}  // namespace

namespace {

// "Load a default model to current mark": the model's slab onto S2, which
// keeps its name; one undo step puts S2 back. A locked slab takes nothing.
TEST_F(SlabMarkFormsTest, ADefaultModelGoesOntoTheCurrentSlabAsOneUndoStep) {
  VeskMemberModelClass* model = SaveAsDefaultModel(QStringLiteral("Floor 180"));
  ASSERT_TRUE(model);
  ZudoVevezoMemberClass* s2 = slabs->CreateAndAddSlabMember();
  s2->setMarkName(QStringLiteral("S2"));
  slabs->setCurrentMember(s2);
  TFrameZudoVevezoInputEditor editor;
  editor.InitialiseData(nullptr, jobModel.get(), settings.get());
  editor.ShowFrame();
  ASSERT_EQ(editor.currentSlab(), s2);
  const int steps = VeskModuleUndoController().undoCount();
  ASSERT_TRUE(editor.ApplyMemberModel(model));
  // Looked up again by name, here and after the Undo, because the slab object may have been
  // replaced; s2 is not used past this point.
  auto* applied = dynamic_cast<ZudoVevezoMemberClass*>(slabs->GetMemberByMarkName(QStringLiteral("S2")));
  ASSERT_TRUE(applied);
  ExpectS1Entries(*applied);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), steps + 1);
  VeskModuleUndoController().Undo(jobModel.get());
  auto* back = dynamic_cast<ZudoVevezoMemberClass*>(slabs->GetMemberByMarkName(QStringLiteral("S2")));
  ASSERT_TRUE(back);
  // The new slab's own 100 and one span are back in place of the model's 180 and three.
  EXPECT_EQ(back->thickness(), 100);
  EXPECT_EQ(back->numberOf(), 1);

  // The editor is pointed at the restored slab before it is locked, so the refusal below concerns
  // this slab.
  slabs->setCurrentMember(back);
  editor.ShowCurrentMember(0);
  back->setLocked(true);
  EXPECT_FALSE(editor.ApplyMemberModel(model));
  EXPECT_EQ(back->thickness(), 100);
}

}  // namespace
