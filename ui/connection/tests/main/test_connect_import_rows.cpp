// The connection rows of the imports and the connection mark details
// viewer: a connection mark with its joints, saved as a default model of
// another database folder, comes back with its values through "Models..."
// and from a job through "Models from job...", the viewer shows its joints,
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
#include "ZoziRuvururMemberDetailsViewer.h"
#include "ZoziRuvururModel.h"

namespace {

// Supplies the connection module's side of the shared import tests: its names, its file extension,
// an empty model, and a mark to fill and check again. The first three tests only start a scenario
// inherited from the base fixture, which reaches the connection classes through these overrides.
// Fill, Expect and ExpectViewer describe one and the same mark, so a value changed in one has to
// change in the others. The last test leaves the import aside and drives the viewer directly on a
// model in memory.
class ConnectImportRowsTest : public module_import_test::ModuleImportFixture {
 protected:
  void SetUp() override {
    // The connection classes, import row and viewer are registered before the base SetUp, so they
    // are already known to whatever it sets up.
    RegisterConnectionClasses();
    RegisterZoziRuvururImportRow();
    RegisterZoziRuvururMemberDetailsViewer();
    ModuleImportFixture::SetUp();
  }
  QString App() const override { return QStringLiteral("ZOZIruvurur"); }
  const VeskModuleLibraryNames& Names() const override { return ConnectModuleLibraryNames(); }
  QString Extension() const override { return QStringLiteral(".3CON"); }
  VeskJobModuleSet Slot() const override { return jm_Connect; }
  // The model owns both collections, and each gets the model as its parent through a raw pointer.
  // Without libraries the model is returned as constructed.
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
    // The unchecked cast holds because the mark belongs to a model that NewModel made, whose
    // members are of this class.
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
    // The cast is checked here, so a mark of another class ends this check as a failure instead of
    // being read as a connection mark.
    const auto* c = dynamic_cast<const ZoziRuvururMemberClass*>(&mark);
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ(c->columnSteelData()->columnLength(), 3600);
    // Stops on a wrong count, since joints 1 and 2 are read next. They are found by position, so
    // the order in which Fill added them must survive as well.
    ASSERT_EQ(c->numberOfConnectJoints(), 2);
    EXPECT_EQ(c->GetConnectJoint(1)->name(), QStringLiteral("J1"));
    EXPECT_EQ(c->GetConnectJoint(1)->jointType(), jt_Flange);
    EXPECT_DOUBLE_EQ(c->GetConnectJoint(1)->rafterSteelData()->rafterLength(), 5000);
    EXPECT_EQ(c->GetConnectJoint(2)->jointType(), jt_Web);
  }
  const char* ViewerClass() const override { return "TFormZoziRuvururMemberDetailsViewer"; }
  void ExpectViewer(TFormVeskMemberDetailsViewer& shown) const override {
    // Relies on ViewerClass() naming this same class; the two must change together.
    auto& v = static_cast<TFormZoziRuvururMemberDetailsViewer&>(shown);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Vesk connect Mark details"));
    ASSERT_EQ(v.cbJoint->count(), 2);
    EXPECT_EQ(v.cbJoint->itemText(0), QStringLiteral("J1"));
    EXPECT_EQ(v.ebJointType->text(), QStringLiteral("Flange"));
    EXPECT_EQ(v.ebColumnLength->text(), QStringLiteral("3600"));
    EXPECT_EQ(v.ebRafterLength->text(), QStringLiteral("5000"));
  }
};

TEST_F(ConnectImportRowsTest, AConnectionModelOfAnotherFolderComesBackWithItsJointsAndCancelTakesItBack) {
  // The row is looked up by the lower-case name, while App() gives the mixed-case one.
  EXPECT_TRUE(FindModuleImportRow(QStringLiteral("zoziruvurur"))->notes);
  CopyAModelFromAnotherFolder("connect_details");
}

TEST_F(ConnectImportRowsTest, AConnectionMarkOfAnotherJobBecomesAModelTheConnectionReaderOpens) {
  TurnAMarkOfAJobIntoAModel();
}

TEST_F(ConnectImportRowsTest, TheDescriptionImportReadsTheConnectionLibraryOfAnotherFolder) {
  ImportADescriptionFromAnotherFolder();
}

// The joint's names and support page follow its type and support; choosing
// a joint makes it the mark's current joint.
TEST_F(ConnectImportRowsTest, TheViewerShowsTheChosenJointByItsTypeAndSupport) {
  // Declared before the viewer and so destroyed after it: the viewer never outlives the mark it
  // points to.
  ZoziRuvururModelClass model(nullptr);
  auto* mark = static_cast<ZoziRuvururMemberClass*>(model.CreateAndAddMember(false));
  ZoziRuvururJointClass* joint = mark->CreateAndAddConnectJoint();
  joint->setName(QStringLiteral("J1"));
  ZoziRuvururJointClass* other = mark->CreateAndAddConnectJoint();
  other->setName(QStringLiteral("J2"));
  other->setJointType(jt_Web);
  // The loop below changes only this joint, so it has to be the one the viewer shows.
  mark->setCurrentConnectJoint(joint);
  TFormZoziRuvururMemberDetailsViewer viewer;
  viewer.InitialiseData(nullptr, nullptr, settings.get());
  viewer.setVeskMember(mark);
  // One position, pt_Top, reads Cap, Left or Front by joint type. Support pages are 0 for timber,
  // 1 for steel and 2 for concrete of either strength listed, and they are enabled for the Simple
  // joint only.
  const struct {
    JointTypeSet type;
    SupportMaterialTypeSet support;
    const char* joint;
    const char* position;  // of pt_Top
    const char* material;
    int page;  // -1: no support values
    bool supportEnabled;
  } cases[] = {
      {jt_Simple, spmt_None, "Simple", "Cap", "None", -1, true},
      {jt_Simple, spmt_timberSD3, "Simple", "Cap", "Timber SD3", 0, true},
      {jt_Simple, spmt_Steel, "Simple", "Cap", "Steel", 1, true},
      {jt_Simple, spmt_Concrete50, "Simple", "Cap", "Concrete 50MPA", 2, true},
      {jt_Flange, spmt_Concrete20, "Flange", "Left", "Concrete 20MPA", 2, false},
      {jt_Web, spmt_Steel, "Web", "Front", "Steel", 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.joint) + " " + c.material);
    joint->setJointType(c.type);
    joint->setSuppMaterialType(c.support);
    joint->setPositionType(pt_Top);
    // The setters act on the joint, not on the viewer, so the fields are compared only after a
    // refresh.
    viewer.RefreshData();
    EXPECT_EQ(viewer.ebJointType->text(), QLatin1String(c.joint));
    EXPECT_EQ(viewer.ebPositionType->text(), QLatin1String(c.position));
    EXPECT_EQ(viewer.ebSuppMaterialType->text(), QLatin1String(c.material));
    // The viewer is not shown yet, so isVisible() would be false for every child; isHidden() still
    // tells whether the pages themselves were hidden.
    EXPECT_EQ(viewer.pcSupportData->isHidden(), c.page < 0);
    if (c.page >= 0) EXPECT_EQ(viewer.pcSupportData->currentIndex(), c.page);
    EXPECT_EQ(viewer.pcSupportData->isEnabled(), c.supportEnabled);
  }
  viewer.show();
  viewer.PageControl->setCurrentWidget(viewer.tsData);
  viewer.pcJoint->setCurrentWidget(viewer.tsRafter);
  QCoreApplication::processEvents();
  SaveReviewShot(&viewer, "connect_details_rafter");
  // Index 1 is J2, the second joint added. Changing the index is enough here to move the mark's
  // current joint, with no activated() signal sent.
  viewer.cbJoint->setCurrentIndex(1);
  EXPECT_EQ(mark->currentConnectJoint(), other);
  EXPECT_EQ(viewer.ebJointType->text(), QStringLiteral("Web"));
  // A viewer without a mark must survive a refresh, and it then takes its data tab away.
  viewer.setVeskMember(nullptr);
  viewer.RefreshData();
  EXPECT_FALSE(viewer.isTabShown(viewer.tsData));
}

}  // namespace
