// A facia whose steel size the library lost, on a job of the job road over
// the default libraries: saved, the size removed from the database's steel
// library, opened again, listed by the repair form and relinked there. The
// job saved after OK differs from the one saved before only in the name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include "DefaultMaterialData.h"
#include "FaciaData.h"
#include "MemberSpanTimberData.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "SteelSupportGrade.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskCompUpdateMaterialDataEditor.h"
#include "VeskCompUpdateMissingDataForm.h"
#include "VeskInputEditorCore.h"
#include "VeskMaterialCollection.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace {

class FaciaRepairRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterBeamColumnClasses();
    VeskHeadlessMessages().clear();
    VeskModuleUndoController().Clear();
    ASSERT_TRUE(jobDir.isValid() && dbDir.isValid());
    folder = jobDir.path() + QLatin1Char('/');
    db = dbDir.path() + QLatin1Char('/');
    CreateDefaultLibraryFiles(db);
    settings.setDataBaseSystemPath(db);
  }
  void TearDown() override {
    VeskHeadlessMessages().clear();
    VeskModuleUndoController().Clear();
  }

  static VeskCompModelClass* CompOf(VeskModelClass& job) { return dynamic_cast<VeskCompModelClass*>(job.compModel()); }
  static SteelMaterialClass* Channels(VeskModelClass& job) {
    return job.materialLibraries()->steelCollection()->GetMaterialByName(QStringLiteral("Parallel Flange Channels"));
  }
  static FaciaDataClass* FaciaOf(VeskCompMemberClass& m) { return m.materialData()->timberData()->faciaData(); }

  // W1: an MGP10 90 x 45 cantilever of 2700, one material for its spans,
  // its facia a 250PFC of grade 300.
  void NewJob() {
    job = CreateModel(nullptr, &settings, nullptr, QStringLiteral("Job"), folder, db);
    VeskCompMemberClass* m = CompOf(*job)->CreateAndAddCompMember(false);
    m->setMarkName(QStringLiteral("W1"));
    m->compData.BM_lengthXAxis = QStringLiteral("r -2700");
    m->RecalculateSpans(lat_XAxis);
    // The supports bear on the library's first steel grade.
    SteelSupportGradeClass* bearing = job->materialLibraries()->steelCollection()->GetGrade(1);
    for (int i = 1; i <= m->GetNumberOfMemberXYSupports(true); ++i) {
      VeskCompSupportMaterialClass* s = m->GetMemberXYSupport(true, i)->material();
      s->setMaterialType(smt_Steel);
      s->setSteelGrade(bearing);
    }
    VeskCompMaterialDataClass* d = m->materialData();
    d->setSpanMaterialType(smt_Timber);
    MemberSpanTimberDataClass* t = d->timberData();
    t->timberData.TimberMaterialName.Assign(QStringLiteral("MGP Pine"));
    t->timberData.TimberGradeName.Assign(QStringLiteral("MGP10"));
    t->timberData.DepthDimensionName.Assign(QStringLiteral("90"));
    t->timberData.WidthDimensionName.Assign(QStringLiteral("45"));
    t->FixUp();
    FaciaDataClass* f = FaciaOf(*m);
    f->setUseModulas(false);
    f->setSpanMaterialType(smt_Steel);
    f->setData.SteelMaterialName.Assign(QStringLiteral("Parallel Flange Channels"));
    f->setData.SteelMaterialSizeName.Assign(QStringLiteral("250PFC"));
    f->setData.SteelMaterialGradeName.Assign(QStringLiteral("300"));
    f->FixUp();
  }
  // Every file the save writes into the job folder, by name.
  std::map<QString, QByteArray> Saved(VeskModelClass& model) {
    model.SaveToFileAll(folder + QStringLiteral("Job"), nullptr);
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
      QFile file(folder + name);
      if (file.open(QIODevice::ReadOnly)) files[name] = file.readAll();
    }
    return files;
  }
  // Opened as the module window opens it: its beam/column model current.
  std::unique_ptr<VeskModelClass> Reopen() {
    auto model = LoadJobModel(false, db, QString(), &settings, nullptr, nullptr, QStringLiteral("Job"), folder);
    if (model && model->compModel()) model->setCurrentModel(model->compModel());
    return model;
  }

  QTemporaryDir jobDir, dbDir;
  QString folder, db;
  VeskSystemDataClass settings{nullptr};
  std::unique_ptr<VeskModelClass> job;
};

TEST_F(FaciaRepairRoadTest, ASizeTheLibraryLostIsListedAndRelinkedWithNothingElseChanged) {
  NewJob();
  VeskCompMemberClass* w1 = dynamic_cast<VeskCompMemberClass*>(CompOf(*job)->GetMember(1));
  ASSERT_TRUE(w1 && w1->hasCantilever());
  ASSERT_TRUE(FaciaOf(*w1)->steelMaterialSize());
  ASSERT_FALSE(CompOf(*job)->hasMissingData());
  // 230PFC and 250PFC are both 300 grade channels of the default library.
  ASSERT_TRUE(Channels(*job)->GetSizeByName(QStringLiteral("230PFC")));
  ASSERT_TRUE(Saved(*job).count(QStringLiteral("Job.3NBM")));

  // The database's steel library loses the size; the job is opened again.
  Channels(*job)->RemoveSize(Channels(*job)->GetSizeByName(QStringLiteral("250PFC")));
  job->SaveJobLibraries(nullptr);
  job.reset();
  job = Reopen();
  ASSERT_TRUE(job && CompOf(*job) && CompOf(*job)->numberOfMembers() == 1);
  w1 = dynamic_cast<VeskCompMemberClass*>(CompOf(*job)->GetMember(1));
  FaciaDataClass* facia = FaciaOf(*w1);
  EXPECT_FALSE(facia->steelMaterialSize());
  EXPECT_EQ(facia->missingSteelData()->materialCodeName(), QStringLiteral("250PFC"));
  ASSERT_TRUE(CompOf(*job)->hasMissingMemberFaciaData());
  ASSERT_TRUE(CompOf(*job)->hasMissingData());
  // Saved as opened, the lost size keeps its name in the file.
  const std::map<QString, QByteArray> opened = Saved(*job);

  TFormVeskCompUpdateMissingData form;
  form.InitialiseData(nullptr, job.get(), &settings);
  form.show();
  QApplication::processEvents();
  const int leaf = TFormVeskCompUpdateMissingData::leafIndex("tsMemberFaciaData");
  EXPECT_EQ(form.activeLeaf(), leaf) << "the form opens on the facia";
  EXPECT_EQ(form.imageIndexOf(form.leafSheet(leaf)), 3);
  TFrameVeskCompUpdateMaterialDataEditor* frame = form.leafFrame(leaf);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->labelNumMarks->text(), QStringLiteral("1 faulty mark in current job"));
  EXPECT_EQ(frame->ebSteelMaterialSize->text(), QStringLiteral("250PFC"));
  EXPECT_EQ(frame->LabelOf(frame->ebSteelMaterialSize)->text(), QStringLiteral("Missing material size"));
  EXPECT_EQ(frame->cbMaterialList->currentText(), QStringLiteral("Parallel Flange Channels"));
  const int size = frame->cbSteelSizes->findText(QStringLiteral("230PFC"));
  ASSERT_GE(size, 0);
  frame->cbSteelSizes->setCurrentIndex(size);
  emit frame->cbSteelSizes->activated(size);
  SaveReviewShot(&form, "missingdata_form_member_facia_size");
  EXPECT_EQ(frame->cbSteelGrade->currentText(), QStringLiteral("300"));
  ASSERT_TRUE(frame->btnUpdate->isEnabled());
  frame->btnUpdate->click();
  EXPECT_EQ(frame->labelNumMarks->text(), QStringLiteral("0 faulty marks in current job"));
  EXPECT_EQ(form.imageIndexOf(form.leafSheet(leaf)), 1);
  form.btnOK->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().isEmpty()) << "nothing left missing: no question";
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1) << "OK is one step to undo";
  ASSERT_TRUE(facia->steelMaterialSize());
  EXPECT_EQ(facia->steelMaterialSize()->name(), QStringLiteral("230PFC"));
  EXPECT_FALSE(CompOf(*job)->hasMissingData());

  // Saved again: every file as when opened, but the facia's size name.
  const std::map<QString, QByteArray> after = Saved(*job);
  ASSERT_TRUE(opened.count(QStringLiteral("Job.3NBM")));
  for (const auto& [name, bytes] : opened) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_TRUE(after.count(name));
    // The file is UTF-16 text: the name is replaced as text.
    const auto text = [](const QByteArray& b) {
      return QString::fromUtf16(reinterpret_cast<const char16_t*>(b.constData()), b.size() / 2);
    };
    const QString expected = text(bytes).replace(QStringLiteral("250PFC"), QStringLiteral("230PFC"));
    const QString got = text(after.at(name));
    if (name.endsWith(QLatin1String(".3NBM"))) EXPECT_NE(text(bytes), got) << "the file names the new size";
    const QStringList want = expected.split(u'\n'), have = got.split(u'\n');
    ASSERT_EQ(have.size(), want.size());
    for (int i = 0; i < want.size(); ++i)
      EXPECT_EQ(have[i], want[i]) << "line " << i + 1 << ": " << have[i].toStdString();
  }
}

}  // namespace
