// The repair sequence before the suite prints the whole job: its save
// question saves through the job road, and only through it.
#include <QApplication>
#include <QDir>
#include <QTimer>

#include "JobRoadTestSupport.h"
#include "ModalCloser.h"
#include "ModelTestSupport.h"
#include "VeskCompUpdateMissingDataForm.h"
#include "VeskModel.h"
#include "VeskModulePrinting.h"
#include "VeskUpdateMissingDataForm.h"
#include "WidgetTestApp.h"

namespace {

// A beam/column model lacking names until its form mends it.
class RepairableModel : public TestBeamModelClass {
 public:
  using TestBeamModelClass::TestBeamModelClass;
  bool hasMissingData() const override { return missing; }
  bool missing = true;
};

// The module form's stand-in: mends the model, marks it changed, OK.
class MendingForm : public TFormVeskBaseEmptyEditor {
 public:
  explicit MendingForm(RepairableModel* model) : p_Model(model) {}

 protected:
  void showEvent(QShowEvent* e) override {
    TFormVeskBaseEmptyEditor::showEvent(e);
    QTimer::singleShot(0, this, [this] {
      p_Model->missing = false;
      p_Model->SetModified();
      accept();
    });
  }

 private:
  RepairableModel* p_Model;
};

class MissingDataPrintTest : public road_test::JobRoadTest {
 protected:
  void SetUp() override {
    JobRoadTest::SetUp();
    WidgetTestApp();
    RegisterModelTestClasses();
    CreateJob(QStringLiteral("Print test"));
    ASSERT_TRUE(road->SaveJob());
    auto model = std::make_unique<RepairableModel>(road->model());
    comp = model.get();
    road->model()->setModuleModel(jm_Comp, std::move(model));
    settings->setApplicationName(QStringLiteral("ZURIruvoz"));
    RegisterMissingDataForm(jm_Comp, [this](QWidget*) -> std::unique_ptr<TFormVeskBaseEmptyEditor> {
      return std::make_unique<MendingForm>(comp);
    });
    InstallMissingDataRepair();
    // The print window is cancelled: whatever is written comes from the repair.
    SetVeskPrintReportsDialog([this](QWidget*, VeskObjectClass*, VeskModelClass*, VeskSystemDataClass*) {
      ++printShown;
      return TReportPrintOutcome();
    });
  }
  void TearDown() override {
    SetVeskPrintReportsDialog({});
    SetVeskMissingDataRepair({});
    RegisterMissingDataForm(jm_Comp, [](QWidget* owner) -> std::unique_ptr<TFormVeskBaseEmptyEditor> {
      return std::make_unique<TFormVeskCompUpdateMissingData>(owner);
    });
    JobRoadTest::TearDown();
  }
  // Every file of the job folder with its bytes.
  QMap<QString, QByteArray> JobFolder() const {
    QMap<QString, QByteArray> files;
    for (const QString& f : QDir(jobs).entryList(QDir::Files)) files.insert(f, road_test::RoadReadBytes(jobs + f));
    return files;
  }
  // Print with OK on the sequence dialog and the answer to the save question.
  bool Print(int answer) {
    VeskHeadlessMessages().clear();
    VeskHeadlessMessages().queueResult(answer);
    WhenModal([this](QWidget* w) {
      auto* dialog = qobject_cast<TFormVeskUpdateMissingData*>(w);
      ASSERT_TRUE(dialog);
      typeSeen = settings->systemData.MissingDataType;
      dialog->btnOK->click();
    });
    return PrintWholeJob(nullptr, *road).windowOpened;
  }
  RepairableModel* comp = nullptr;
  int printShown = 0;
  int typeSeen = -1;
};

}  // namespace

TEST_F(MissingDataPrintTest, YesSavesTheRepairedModelThroughTheJobRoad) {
  const QMap<QString, QByteArray> before = JobFolder();
  const auto kinds = settings->systemData.MissingDataType;
  EXPECT_TRUE(Print(mrYes));
  // The form runs with all three kinds; the settings keep their own after.
  EXPECT_EQ(typeSeen, 7);
  EXPECT_EQ(settings->systemData.MissingDataType, kinds);
  ASSERT_EQ(VeskHeadlessMessages().dialogs().size(), 1);
  EXPECT_EQ(VeskHeadlessMessages().dialogs().at(0),
            QStringLiteral("Changes to the current Comp model have not been saved.\r\nDo you wish to save changes now?"));
  EXPECT_EQ(printShown, 1);
  // Committed by the road: nothing is left pending and the job folder has
  // the new files.
  EXPECT_FALSE(road->IsModelModified());
  EXPECT_NE(JobFolder(), before);
}

TEST_F(MissingDataPrintTest, NoLeavesTheJobFolderAsItWas) {
  const QMap<QString, QByteArray> before = JobFolder();
  EXPECT_TRUE(Print(mrNo));
  EXPECT_EQ(printShown, 1) << "the print run goes on";
  EXPECT_EQ(JobFolder(), before);
  EXPECT_TRUE(road->IsModelModified());
}

TEST_F(MissingDataPrintTest, CancelOfTheSequenceEndsThePrintRunSayingSoAndWritesNothing) {
  const QMap<QString, QByteArray> before = JobFolder();
  VeskHeadlessMessages().clear();
  WhenModal([](QWidget* w) {
    auto* dialog = qobject_cast<TFormVeskUpdateMissingData*>(w);
    ASSERT_TRUE(dialog);
    dialog->btnCancel->click();
  });
  EXPECT_FALSE(PrintWholeJob(nullptr, *road).windowOpened);
  EXPECT_EQ(printShown, 0);
  EXPECT_EQ(VeskHeadlessMessages().informations(),
            QStringList{QStringLiteral("The print was cancelled: the missing library data was not updated, and "
                                       "nothing was printed.")});
  EXPECT_EQ(JobFolder(), before);
  EXPECT_TRUE(comp->hasMissingData());
}
