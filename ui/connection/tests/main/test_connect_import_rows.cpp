// The connection rows of the imports: a connection mark with its joints,
// saved as a default model of another database folder, comes back with its
// values through "Models..." and from a job through "Models from job...",
// and the other folder's descriptions are offered.
#include "ModuleImportTestSupport.h"
#include "ColumnSteelData.h"
#include "RafterSteelData.h"
#include "VeskConnectionRegistration.h"
#include "ZoziRuvururCommonDataCollection.h"
#include "ZoziRuvururCommonModelCollection.h"
#include "ZoziRuvururImportRow.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"

namespace {

class ConnectImportRowsTest : public module_import_test::ModuleImportFixture {
 protected:
  void SetUp() override {
    RegisterConnectionClasses();
    RegisterZoziRuvururImportRow();
    ModuleImportFixture::SetUp();
  }
  QString App() const override { return QStringLiteral("ZOZIruvurur"); }
  const VeskModuleLibraryNames& Names() const override { return ConnectModuleLibraryNames(); }
  QString Extension() const override { return QStringLiteral(".3CON"); }
  VeskJobModuleSet Slot() const override { return jm_Connect; }
  std::unique_ptr<VeskCommonBaseModelClass> NewModel(VeskObjectClass* parent, bool libraries) const override {
    auto model = std::make_unique<ZoziRuvururModelClass>(parent);
    if (libraries) {
      model->setCommonDataCollection(std::make_unique<ZoziRuvururCommonDataCollectionClass>(model.get()));
      model->setCommonModelCollection(std::make_unique<ZoziRuvururCommonModelCollectionClass>(model.get()));
    }
    return model;
  }
  // A 3600 column with two joints: a flange joint whose rafter is 5000
  // long, and a web joint.
  void Fill(VeskMemberClass& mark) const override {
    auto& c = static_cast<ZoziRuvururMemberClass&>(mark);
    c.columnSteelData()->setColumnLength(3600);
    ZoziRuvururJointClass* flange = c.CreateAndAddConnectJoint();
    flange->setName(QStringLiteral("J1"));
    flange->setJointType(jt_Flange);
    flange->rafterSteelData()->setRafterLength(5000);
    ZoziRuvururJointClass* web = c.CreateAndAddConnectJoint();
    web->setName(QStringLiteral("J2"));
    web->setJointType(jt_Web);
  }
  void Expect(const VeskMemberClass& mark) const override {
    const auto* c = dynamic_cast<const ZoziRuvururMemberClass*>(&mark);
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ(c->columnSteelData()->columnLength(), 3600);
    ASSERT_EQ(c->numberOfConnectJoints(), 2);
    EXPECT_EQ(c->GetConnectJoint(1)->name(), QStringLiteral("J1"));
    EXPECT_EQ(c->GetConnectJoint(1)->jointType(), jt_Flange);
    EXPECT_DOUBLE_EQ(c->GetConnectJoint(1)->rafterSteelData()->rafterLength(), 5000);
    EXPECT_EQ(c->GetConnectJoint(2)->jointType(), jt_Web);
  }
  // The connection module has no viewer of its own yet: the generic one
  // shows the mark.
  const char* ViewerClass() const override { return "TFormVeskMemberDetailsViewer"; }
  void ExpectViewer(TFormVeskMemberDetailsViewer& viewer) const override {
    EXPECT_TRUE(viewer.moduleTabs().isEmpty());
    EXPECT_EQ(viewer.veskMember()->markName(), QStringLiteral("M1"));
  }
};

TEST_F(ConnectImportRowsTest, AConnectionModelOfAnotherFolderComesBackWithItsJointsAndCancelTakesItBack) {
  EXPECT_TRUE(FindModuleImportRow(QStringLiteral("zoziruvurur"))->notes);
  CopyAModelFromAnotherFolder("connect_details");
}

TEST_F(ConnectImportRowsTest, AConnectionMarkOfAnotherJobBecomesAModelTheConnectionReaderOpens) {
  TurnAMarkOfAJobIntoAModel();
}

TEST_F(ConnectImportRowsTest, TheDescriptionImportReadsTheConnectionLibraryOfAnotherFolder) {
  ImportADescriptionFromAnotherFolder();
}

}  // namespace
