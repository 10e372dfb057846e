// The load module's new-mark and copy-mark forms driven as a user drives
// them on a job of the job road: the proposed location, the load type, a
// default model's dead loads, one Undo for a new mark, and a copy.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "LoadWindowTestSupport.h"
#include "LiveLoad.h"
#include "VeskCommonModelCollection.h"
#include "VeskInputEditorCore.h"
#include "VeskLoadCopyCurrentMemberForm.h"
#include "VeskLoadCreateNewMemberForm.h"
#include "VeskLoadMember.h"
#include "VeskLoadMemberModelEditorForm.h"
#include "VeskMemberModel.h"

namespace {

using namespace load_window_test;

// Exposes the model file step.
class MarkModelEditor : public TFormVeskLoadMemberModelEditor {
 public:
  using TFormVeskLoadMemberModelEditor::SaveMemberAsModelFile;
};

// The load model holds the floor mark "F1" with a dead load, current.
class LoadMarkForms : public LoadWindowFixture {
 protected:
  void SetUp() override {
    LoadWindowFixture::SetUp();
    VeskModuleUndoController().Clear();
    f1 = load->CreateAndAddLoadMember();
    f1->setMarkName(QStringLiteral("F1"));
    f1->setLocationType(lt_Floor);
    f1->setLoadType(QStringLiteral("U"));
    DeadLoadClass* d = f1->CreateAndAddDeadLoad();
    d->setDescription(QStringLiteral("Tiles"));
    d->setMagnitude(0.55);
    load->setCurrentMember(f1);
  }
  void TearDown() override {
    VeskModuleUndoController().Clear();
    LoadWindowFixture::TearDown();
  }
  std::unique_ptr<TFormVeskLoadCreateNewMember> NewForm(LocationTypeSet where) {
    auto form = std::make_unique<TFormVeskLoadCreateNewMember>();
    form->locationType = where;
    form->InitialiseData(road->job(), road->model(), Settings());
    form->show();
    QApplication::processEvents();
    return form;
  }
  VeskLoadMemberClass* M(const char* mark) const {
    return dynamic_cast<VeskLoadMemberClass*>(load->GetMemberByMarkName(QLatin1String(mark)));
  }
  VeskLoadMemberClass* f1 = nullptr;
};

// From the floor list "Floor" is chosen; from a lintel mark none is, and
// the new mark is a floor mark. One Undo removes it and F1 is current again.
TEST_F(LoadMarkForms, NewMarkTakesTheProposedLocationAndOneUndoRemovesIt) {
  {
    auto form = NewForm(lt_Floor);
    EXPECT_TRUE(form->rbFloor->isChecked());
    EXPECT_FALSE(form->rbRoof->isChecked());
    SaveReviewShot(form.get(), "load_new_mark_form");
  }
  auto form = NewForm(lt_Lintel);
  EXPECT_FALSE(form->rbRoof->isChecked() || form->rbWall->isChecked() || form->rbFloor->isChecked());
  form->ebMemberName->setText(QStringLiteral(" L2 "));
  form->cbDescription->setCurrentText(QStringLiteral("Lintel over door"));
  form->btnOK->click();
  ASSERT_FALSE(form->isVisible()) << Shown().join('|').toStdString();
  VeskLoadMemberClass* l2 = M("L2");
  ASSERT_TRUE(l2);
  EXPECT_EQ(l2->locationType(), lt_Floor);
  EXPECT_EQ(l2->loadType(), QStringLiteral("U"));
  EXPECT_EQ(l2->numberOfDeadLoads(), 0);
  EXPECT_EQ(l2->description(), QStringLiteral("Lintel over door"));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(M("L2"), nullptr);
  ASSERT_TRUE(load->currentMember());
  EXPECT_EQ(load->currentMember()->markName(), QStringLiteral("F1"));
}

// A roof point-load default model applied with "Wall" and "U" gives a wall
// "U" mark carrying the model's dead loads.
TEST_F(LoadMarkForms, DefaultModelGivesItsDeadLoadsAndTheChoicesOverrideIt) {
  VeskLoadMemberClass* roof = load->CreateAndAddLoadMember();
  roof->setMarkName(QStringLiteral("RP"));
  roof->setLocationType(lt_Roof);
  roof->setLoadType(QStringLiteral("P"));
  DeadLoadClass* d = roof->CreateAndAddDeadLoad();
  d->setDescription(QStringLiteral("Hanger"));
  d->setMagnitude(0.5);
  load->setCurrentMember(roof);
  {
    MarkModelEditor editor;
    editor.InitialiseData(road->job(), road->model(), Settings());
    QString problem;
    ASSERT_TRUE(editor.SaveMemberAsModelFile(QStringLiteral("Roof hanger"), problem)) << problem.toStdString();
  }
  VeskMemberModelGroupClass* group = load->commonModelCollection()->CreateAndAddModelGroup();
  VeskMemberModelClass* model = group->CreateAndAddMemberModel();
  model->setName(QStringLiteral("Roof hanger"));

  auto form = NewForm(lt_Roof);
  form->setDefaultMemberModel(model);
  form->rbWall->click();
  form->rbU->click();
  form->ebMemberName->setText(QStringLiteral("W9"));
  form->cbDescription->setCurrentText(QStringLiteral("Wall hanger"));
  form->btnOK->click();
  ASSERT_FALSE(form->isVisible()) << Shown().join('|').toStdString();
  VeskLoadMemberClass* w9 = M("W9");
  ASSERT_TRUE(w9);
  EXPECT_EQ(w9->locationType(), lt_Wall);
  EXPECT_EQ(w9->loadType(), QStringLiteral("U"));
  ASSERT_EQ(w9->numberOfDeadLoads(), 1);
  EXPECT_EQ(w9->GetDeadLoad(1)->description(), QStringLiteral("Hanger"));
  EXPECT_DOUBLE_EQ(w9->GetDeadLoad(1)->magnitude(), 0.5);
}

// A model asking for its picture in the job gets a copy named after the
// mark only when the picture lies in the default-model folder; one named
// from elsewhere is shown where it is and copied nowhere.
TEST_F(LoadMarkForms, DefaultModelPictureIsCopiedOnlyOutOfTheModelFolder) {
  const QString models = LoadDefaultModelsFolderOf(road->model(), Settings());
  ASSERT_TRUE(QDir().mkpath(models));
  QTemporaryDir elsewhere;
  ASSERT_TRUE(elsewhere.isValid());
  const QString inside = models + QStringLiteral("Roof A.png");
  const QString outside = elsewhere.path() + QStringLiteral("/Roof A.png");
  for (const QString& file : {inside, outside}) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("png");
  }
  const QString jobFolder = Settings()->lastDataPath();
  ASSERT_FALSE(jobFolder.isEmpty());
  VeskMemberModelClass* model = load->commonModelCollection()->CreateAndAddModelGroup()->CreateAndAddMemberModel();
  model->setName(QStringLiteral("Roof A"));
  model->setSaveBitmap(true);
  struct Row {
    QString picture, mark, expected;
  } rows[] = {{inside, QStringLiteral("R1"), QDir(jobFolder).filePath(QStringLiteral("R1.png"))},
              {outside, QStringLiteral("R2"), outside}};
  for (const Row& r : rows) {
    model->setMemberBitmap(r.picture);
    auto form = NewForm(lt_Roof);
    form->setDefaultMemberModel(model);
    form->ebMemberName->setText(r.mark);
    form->cbDescription->setCurrentText(QStringLiteral("Roof"));
    form->btnOK->click();
    ASSERT_TRUE(M(r.mark.toLatin1().constData())) << Shown().join('|').toStdString();
    EXPECT_EQ(QDir::cleanPath(M(r.mark.toLatin1().constData())->memberBitmap()), QDir::cleanPath(r.expected));
  }
  EXPECT_TRUE(QFileInfo::exists(QDir(jobFolder).filePath(QStringLiteral("R1.png"))));
  EXPECT_FALSE(QFileInfo::exists(QDir(jobFolder).filePath(QStringLiteral("R2.png"))));
}

// A copy keeps dead loads, live loads, pitch and load type under the new
// name.
TEST_F(LoadMarkForms, CopyKeepsTheLoadsPitchAndLoadType) {
  f1->setLocationType(lt_Roof);
  ASSERT_TRUE(f1->setPitch(22.5));
  f1->setLoadType(QStringLiteral("P"));
  f1->CreateAndAddLiveLoad()->setMagnitude(QStringLiteral("1.5"));
  TFormVeskLoadCopyCurrentMember form;
  form.setVeskMember(f1);
  form.InitialiseData(road->job(), road->model(), Settings());
  form.show();
  form.ebMemberName->setText(QStringLiteral("F2"));
  form.cbDescription->setCurrentText(QStringLiteral("Floor copy"));
  form.btnOK->click();
  ASSERT_FALSE(form.isVisible()) << Shown().join('|').toStdString();
  VeskLoadMemberClass* f2 = M("F2");
  ASSERT_TRUE(f2);
  EXPECT_DOUBLE_EQ(f2->pitch(), 22.5);
  EXPECT_EQ(f2->loadType(), QStringLiteral("P"));
  EXPECT_EQ(f2->locationType(), lt_Roof);
  ASSERT_EQ(f2->numberOfDeadLoads(), 1);
  EXPECT_DOUBLE_EQ(f2->GetDeadLoad(1)->magnitude(), 0.55);
  ASSERT_EQ(f2->numberOfLiveLoads(), 1);
  EXPECT_EQ(f2->GetLiveLoad(1)->magnitude(), QStringLiteral("1.5"));
  EXPECT_EQ(f1->numberOfDeadLoads(), 1);
}

}  // namespace
