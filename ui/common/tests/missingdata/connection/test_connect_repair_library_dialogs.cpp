// The connection repair form's library buttons with the program's own
// dialogs, as the application registers them: each opens its dialog on the
// job's libraries; a bolt group the joints use deleted in the bolt editor
// and OK leaves them naming it as missing, never pointing at the freed
// group (nor at a deleted weld); a group imported from another database
// folder under the name the joints miss repairs them.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "ConnectRepairTestSupport.h"
#include "ModalCloser.h"
#include "RepairLibraryDialogsTestSupport.h"
#include "VeskBoltGrade.h"
#include "VeskBoltGroupEditor.h"
#include "VeskCommonDataModule.h"
#include "VeskConnectUpdateDataEditor.h"
#include "VeskImportBoltData.h"
#include "VeskImportMaterialData.h"
#include "VeskInputEditorCore.h"
#include "VeskLibraryLaunchers.h"
#include "VeskLibraryServices.h"
#include "VeskSteelMaterialEditor.h"
#include "VeskWeldEditor.h"
#include "WidgetTestApp.h"
#include "ZoziRuvururUpdateMissingDataForm.h"

namespace {

using namespace connect_repair_test;

constexpr JointElementTypeSet kBoltKinds[] = {jet_JointTopBolt, jet_JointBottomBolt, jet_ColumnCapPlateBolt,
                                              jet_RafterCapPlateBolt};

class ConnectRepairLibraryDialogsTest : public ConnectRepairFormFixture {
 protected:
  void SetUp() override {
    ConnectRepairFormFixture::SetUp();
    // The factories app/main.cpp installs.
    VeskLibraryDialogs::InstallLibraryServices();
    // The cap plates' bolts as the top bolts.
    for (JointElementTypeSet kind : {jet_ColumnCapPlateBolt, jet_RafterCapPlateBolt})
      joint->BoltDataOf(kind)->setBoltGBLName(joint->boltTopData()->boltGBLName());
    AsOpened();
    ASSERT_FALSE(connect->hasMissingData());
  }
  TFormZoziRuvururUpdateMissingData& Form() { return ConnectRepairFormFixture::Form(false); }
};

TEST_F(ConnectRepairLibraryDialogsTest, EachButtonOpensTheProgramsDialogOnTheJobsLibraries) {
  using namespace repair_dialogs_test;
  TFormZoziRuvururUpdateMissingData& f = Form();
  const struct {
    const char* caption;
    QPushButton* button;
    std::function<const void*(QWidget*)> library;
    const void* expected;
  } cases[] = {
      {"Steel properties", f.btnSteelProperties,
       LibraryOf<TFormVeskSteelMaterialEditor>(&TFormVeskSteelMaterialEditor::materialCollection), materials()},
      {"Bolt properties", f.btnBoltProperties,
       LibraryOf<TFormVeskBoltGroupEditor>(&TFormVeskBoltGroupEditor::boltCollection), bolts()},
      {"Import materials", f.btnImportMaterials,
       LibraryOf<TFormVeskImportMaterialData>(&TFormVeskImportMaterialData::materialCollection), materials()},
      {"Import bolts", f.btnImportBolts,
       LibraryOf<TFormVeskImportBoltData>(&TFormVeskImportBoltData::destinationCollection), bolts()},
  };
  const QByteArray members = MembersBytes();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(c.button->text(), QLatin1String(c.caption));
    ASSERT_TRUE(c.button->isEnabled());
    ExpectDialogOnTheJob([&] { c.button->click(); }, c.library, c.expected, {road->job(), job(), Settings()});
    // Cancel puts the library back as new objects: the joints bind them by name.
    EXPECT_FALSE(connect->hasMissingData());
    EXPECT_EQ(MembersBytes(), members);
  }
}

// The bolt editor's delete frees the group; OK then relinks every joint by
// the names stored before it opened.
TEST_F(ConnectRepairLibraryDialogsTest, AUsedBoltGroupDeletedAndOkLeavesTheJointsMissingItToRepair) {
  ZoziRuvururMemberClass* c2 = Member("C2");
  ZoziRuvururJointClass* other = Joint(c2);
  Defaults(other);
  AsOpened();
  VeskBoltGroupClass* used = joint->boltTopData()->boltGroup();
  ASSERT_TRUE(used);
  ASSERT_EQ(other->boltTopData()->boltGroup(), used);
  const QString name = used->name();
  TFormZoziRuvururUpdateMissingData& f = Form();
  const int top = Tab("tsJointBoltTopData");
  ASSERT_EQ(f.imageIndexOf(top), 1);

  bool deleted = false;
  WhenDialogAppears<TFormVeskBoltGroupEditor>([&](TFormVeskBoltGroupEditor* d) {
    d->SelectBoltGroup(used, nullptr);
    VeskHeadlessMessages().queueResult(mrYes);
    d->btnDelete->click();
    deleted = !bolts()->GetBoltGroupByName(name);
    d->btnOK->click();
  });
  f.btnBoltProperties->click();
  ASSERT_TRUE(deleted);
  ASSERT_FALSE(bolts()->GetBoltGroupByName(name));

  for (ZoziRuvururJointClass* j : {joint, other})
    for (JointElementTypeSet kind : kBoltKinds) {
      const BoltDataClass* data = j->BoltDataOf(kind);
      if (data->storedGroupName() != name) continue;
      EXPECT_EQ(data->boltGroup(), nullptr) << int(kind);
      EXPECT_EQ(data->bolt(), nullptr) << int(kind);
      EXPECT_EQ(data->missingBoltData()->boltGroupName(), name) << int(kind);
    }
  for (JointElementTypeSet kind : {jet_ColumnCapPlateBolt, jet_RafterCapPlateBolt})
    EXPECT_EQ(joint->BoltDataOf(kind)->missingBoltData()->boltGroupName(), name) << int(kind);
  EXPECT_EQ(f.imageIndexOf(top), 3);
  EXPECT_EQ(f.imageIndexOf(Tab("tsJointBoltBottomData")), 3);
  TFrameVeskConnectUpdateDataEditor* frame = f.frame(top);
  EXPECT_EQ(frame->lvAvaliableMarks->count(), 2);
  EXPECT_EQ(frame->edits[0]->text(), name);
  EXPECT_EQ(frame->lists[0]->findText(name), -1) << "the freed group is not offered";
  // Drawn and stored again: nothing reads the freed group.
  connect->SetToRedraw();
  EXPECT_FALSE(MembersBytes().isEmpty());

  // The repair goes on: both joints' top bolts onto another group.
  Pick(*frame, 0, QStringLiteral("8.8/TB"));
  Pick(*frame, 1, QStringLiteral("M20"));
  ASSERT_GT(frame->lists[2]->count(), 0);
  frame->lists[2]->setCurrentIndex(0);
  emit frame->lists[2]->activated(0);
  ASSERT_TRUE(frame->btnUpdate->isEnabled());
  frame->btnUpdate->click();
  for (ZoziRuvururJointClass* j : {joint, other}) {
    EXPECT_FALSE(j->boltTopData()->hasMissingData());
    EXPECT_EQ(j->boltTopData()->boltGroup(), bolts()->GetBoltGroupByName(QStringLiteral("8.8/TB")));
  }
}

TEST_F(ConnectRepairLibraryDialogsTest, AGroupImportedUnderTheMissingNameRepairsTheJoints) {
  MissBolts(joint->boltTopData(), "Site 8.8/S", "M20", "65");
  MissBolts(joint->BoltDataOf(jet_RafterCapPlateBolt), "Site 8.8/S", "M20", "65");
  // Another office's database folder holds the group.
  QTemporaryDir office;
  ASSERT_TRUE(office.isValid());
  const QString folder = office.path() + u'/';
  {
    VeskBoltCollectionClass theirs(nullptr);
    VeskBoltGradeClass* grade = theirs.CreateAndAddBoltGrade();
    grade->setName(QStringLiteral("8.8/S"));
    VeskBoltGroupClass* group = theirs.CreateAndAddBoltGroup();
    group->setName(QStringLiteral("Site 8.8/S"));
    group->setBoltGrade(grade);
    VeskBoltClass* bolt = group->CreateAndAddBolt();
    bolt->setName(QStringLiteral("M20"));
    bolt->setDiameter(20);
    bolt->CreateAndAddLength()->setSize(65);
    theirs.SaveCollection(folder, nullptr);
  }
  TFormZoziRuvururUpdateMissingData& f = Form();
  const int top = Tab("tsJointBoltTopData");
  ASSERT_EQ(f.imageIndexOf(top), 3);
  ASSERT_EQ(f.frame(top)->lvAvaliableMarks->count(), 1);

  bool imported = false;
  WhenDialogAppears<TFormVeskImportBoltData>([&](TFormVeskImportBoltData* d) {
    ASSERT_TRUE(d->OpenSource(folder));
    d->btnCopyAll->click();
    imported = bolts()->GetBoltGroupByName(QStringLiteral("Site 8.8/S")) != nullptr;
    d->btnOK->click();
  });
  f.btnImportBolts->click();
  ASSERT_TRUE(imported);
  for (JointElementTypeSet kind : {jet_JointTopBolt, jet_RafterCapPlateBolt}) {
    const BoltDataClass* data = joint->BoltDataOf(kind);
    EXPECT_FALSE(data->hasMissingData()) << int(kind);
    EXPECT_EQ(data->boltGBLName(), QStringLiteral("Site 8.8/S, M20, 65")) << int(kind);
  }
  EXPECT_EQ(f.imageIndexOf(top), 1) << "the tab images follow the import";
  EXPECT_EQ(f.frame(top)->lvAvaliableMarks->count(), 0);
}

// The weld list editor through the launcher's bracket, as the connection
// window's "Weld list..." runs it: a weld in use deleted and OK leaves the
// parts that used it naming it as missing.
TEST_F(ConnectRepairLibraryDialogsTest, AUsedWeldDeletedAndOkLeavesItsPartsMissingIt) {
  WeldDataClass* flange = joint->rafterSteelData()->flangeWeldData();
  VeskWeldClass* used = flange->weld();
  ASSERT_TRUE(used);
  const QString name = used->name();
  TFormZoziRuvururUpdateMissingData& f = Form();
  WhenDialogAppears<TFormVeskWeldEditor>([&](TFormVeskWeldEditor* d) {
    d->SelectWeld(used);
    VeskHeadlessMessages().queueResult(mrYes);
    d->btnDelete->click();
    d->btnOK->click();
  });
  EXPECT_EQ(RunLibraryEditorOnModel(VeskLibraryEditorSet::WeldList, connect, &f), int(QDialog::Accepted));
  ASSERT_FALSE(welds()->GetWeldByName(name));
  EXPECT_EQ(flange->weld(), nullptr);
  EXPECT_EQ(flange->missingWeldData()->weldName(), name);
  EXPECT_TRUE(connect->HasMissingJointData(jet_RafterFlangeWeld));
  EXPECT_FALSE(MembersBytes().isEmpty());
}

}  // namespace

