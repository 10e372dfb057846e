// A default footing model applied to the current footing from the editor:
// F1 (600 square founded at 800, 400 deep, on "Rock", the "Roof" set)
// saved as a default model, then applied onto F2, which keeps its name;
// one undo step puts F2 back as it was; a damaged model file is told.
#include <QDialog>
#include <QFile>
#include <QPushButton>

#include "DodeDizuInputEditor.h"
#include "DodeDizuSoilStrataData.h"
#include "FootFormsTestSupport.h"
#include "VeskFileUtils.h"
#include "VeskXMLWriter.h"

namespace {

using namespace foot_forms_test;

class FootEditorDefaultModelTest : public FootFormsFixture {
 protected:
  VeskMemberModelClass* SaveF1AsModel(const QString& name) {
    foot->setCurrentMember(f1);
    TFormDodeDizuMemberModelEditor editor;
    editor.setEditModeType(fem_Create);
    editor.InitialiseData(nullptr, jobModel.get(), settings.get());
    editor.ebModelName->setText(name);
    editor.btnOK->click();
    EXPECT_EQ(editor.result(), int(QDialog::Accepted)) << Shown().join(u'|').toStdString();
    return foot->commonModelCollection()->GetMemberModelByName(name);
  }
  TFrameDodeDizuInputEditor& Editor() {
    if (!editor) {
      editor = std::make_unique<TFrameDodeDizuInputEditor>();
      editor->InitialiseData(nullptr, jobModel.get(), settings.get());
      editor->resize(1100, 760);
      editor->ShowFrame();
    }
    return *editor;
  }
  // The footing model as its file holds it.
  QString Xml() const {
    VeskXMLWriter w;
    foot->SaveToXML(w);
    return w.text();
  }
  std::unique_ptr<TFrameDodeDizuInputEditor> editor;
};

TEST_F(FootEditorDefaultModelTest, TheModelsFootingGoesOntoTheCurrentOneAsOneUndoStep) {
  VeskMemberModelClass* model = SaveF1AsModel(QStringLiteral("Pad 600"));
  ASSERT_TRUE(model);
  foot->setCurrentMember(f2);
  TFrameDodeDizuInputEditor& e = Editor();
  ASSERT_EQ(e.currentFootMember(), f2);
  const QString before = Xml();
  const int steps = VeskModuleUndoController().undoCount();
  const int soils = foot->soilStrataData()->numberOfSoils();
  const int schedules = foot->numberOfMemberSchedules();
  ASSERT_TRUE(e.ApplyMemberModel(model));
  EXPECT_EQ(foot->soilStrataData()->numberOfSoils(), soils);
  EXPECT_EQ(foot->numberOfMemberSchedules(), schedules);
  DodeDizuMemberClass* f = Mark(QStringLiteral("F2"));
  ASSERT_TRUE(f);
  EXPECT_EQ(f->footingType(), est_Square);
  EXPECT_DOUBLE_EQ(f->foundingDepth(), 800);
  EXPECT_DOUBLE_EQ(f->footingDepth(), 400);
  EXPECT_DOUBLE_EQ(f->minBredth(), 600);
  EXPECT_EQ(f->footSoilName(), QStringLiteral("Rock"));
  EXPECT_EQ(f->numberOfLoadCollections(), 1);
  EXPECT_EQ(e.sebFoundingDepth->value(), 800) << "the entries show it";
  EXPECT_EQ(VeskModuleUndoController().undoCount(), steps + 1);
  VeskModuleUndoController().Undo(jobModel.get());
  EXPECT_EQ(Mark(QStringLiteral("F2"))->numberOfLoadCollections(), 0);
  EXPECT_EQ(Mark(QStringLiteral("F2"))->footingType(), est_Circle);
  EXPECT_EQ(Xml(), before) << "the model as it is saved";
}

TEST_F(FootEditorDefaultModelTest, ALockedFootingADamagedModelFileOrAModelWithoutItsFileChangesNothingOutsideIt) {
  VeskMemberModelClass* model = SaveF1AsModel(QStringLiteral("Pad 600"));
  ASSERT_TRUE(model);
  foot->setCurrentMember(f2);
  f2->setLocked(true);
  TFrameDodeDizuInputEditor& e = Editor();
  const QByteArray before = ModelBytes();
  EXPECT_FALSE(e.ApplyMemberModel(model));
  EXPECT_EQ(ModelBytes(), before);
  // A damaged model file is told, though a job file message came earlier
  // in the run, and changes nothing.
  f2->setLocked(false);
  const QByteArray unlocked = ModelBytes();
  {
    QFile damaged(ModelsFolder() + QStringLiteral("Pad 600.3FOT"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("<not a footing model");
  }
  VeskHeadlessMessages().clear();
  {
    const VeskHeldFileMessages earlier{fmk_JobFileCannotOpen, fmk_JobFileNewerVersion};
    EXPECT_FALSE(e.ApplyMemberModel(model));
  }
  EXPECT_EQ(Shown().size(), 1) << Shown().join(u'|').toStdString();
  EXPECT_TRUE(Shown().value(0).contains(QStringLiteral("Pad 600.3FOT"))) << Shown().join(u'|').toStdString();
  EXPECT_EQ(ModelBytes(), unlocked);
  // A name that leaves the folder reads no file from outside it: F2 only
  // loses the picture a model without a file cannot give it.
  model->setName(QStringLiteral("../Pad 600"));
  ASSERT_TRUE(e.ApplyMemberModel(model));
  EXPECT_EQ(Mark(QStringLiteral("F2"))->footingType(), est_Circle) << "F2's own shape";
}

}  // namespace
