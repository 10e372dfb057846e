#pragma once
// A job on the job road over the default steel, bolt and weld libraries
// whose connection marks name library items the libraries lack, as marks
// from another office open: the names stand in the parts' records and the
// fix-up finds no item for them.
#include <QApplication>
#include <QComboBox>
#include <QFile>

#include <memory>

#include "BoltBottomData.h"
#include "BoltData.h"
#include "BoltTopData.h"
#include "ColumnHaunchSteelData.h"
#include "ColumnSteelData.h"
#include "DefaultConnectionLibraries.h"
#include "DefaultMaterialData.h"
#include "JointSteelDataFromComp.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "SteelDataFromComp.h"
#include "SteelMaterial.h"
#include "VeskBolt.h"
#include "VeskBoltCollection.h"
#include "VeskBoltGroup.h"
#include "VeskBoltLength.h"
#include "VeskCommonDataModule.h"
#include "VeskConnectUpdateDataEditor.h"
#include "VeskConnectUpdateDataPresenter.h"
#include "VeskConnectionRegistration.h"
#include "VeskMaterialCollection.h"
#include "VeskMessages.h"
#include "VeskInputEditorCore.h"
#include "VeskModel.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskStream.h"
#include "VeskSystemData.h"
#include "VeskWeld.h"
#include "VeskWeldCollection.h"
#include "WeldData.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"
#include "ZoziRuvururUpdateMissingDataForm.h"
#include "modules/ModuleTestSupport.h"

namespace connect_repair_test {

using CP = VeskConnectUpdateDataPresenter;

class ConnectRepairFixture : public module_test::ModuleFixture {
 protected:
  void SetUp() override {
    static const bool registered = [] {
      RegisterConnectionClasses();
      return true;
    }();
    (void)registered;
    ModuleFixture::SetUp();
    Settings()->setApplicationName(QStringLiteral("ZOZIruvurur"));
    // The libraries a first start writes, read into the job.
    CreateDefaultConnectionLibraryFiles(dataBase);
    ReadDefaultMaterialLibraries();
    auto owned = std::make_unique<ZoziRuvururModelClass>(job());
    connect = owned.get();
    job()->setModuleModel(jm_Connect, std::move(owned));
    job()->setCurrentModel(connect);
    VeskHeadlessMessages().clear();
  }
  void TearDown() override {
    VeskHeadlessMessages().clear();
    ModuleFixture::TearDown();
  }

  VeskModelClass* job() const { return road->model(); }
  VeskBoltCollectionClass* bolts() const { return dynamic_cast<VeskBoltCollectionClass*>(job()->boltCollection()); }
  VeskWeldCollectionClass* welds() const { return dynamic_cast<VeskWeldCollectionClass*>(job()->weldCollection()); }
  VeskMaterialCollectionClass* materials() const {
    return dynamic_cast<VeskMaterialCollectionClass*>(job()->materialCollection());
  }
  VeskSteelMaterialCollectionClass* steel() const { return materials()->steelCollection(); }

  // A member on a 310UC96.8 column with the settings' default parts.
  ZoziRuvururMemberClass* Member(const char* mark) {
    auto* m = static_cast<ZoziRuvururMemberClass*>(connect->CreateAndAddMember(false));
    m->setMarkName(QLatin1String(mark));
    m->UpdateDefaultMaterialData(Settings());
    m->columnSteelData()->setMaterialMSGName(QStringLiteral("Universal Columns, 310UC96.8, 300"));
    return m;
  }
  // A welded end plate joint at the column top with the default parts.
  static ZoziRuvururJointClass* Joint(ZoziRuvururMemberClass* m, JointTypeSet type = jt_Flange,
                                      ConnectionTypeSet connection = ct_EndPlate) {
    ZoziRuvururJointClass* j = m->CreateAndAddConnectJoint();
    j->setName(m->GetNextConnectJointName(QStringLiteral("Connection joint")));
    j->setJointType(type);
    j->setConnectionType(connection);
    j->setPositionType(pt_Top);
    return j;
  }
  void Defaults(ZoziRuvururJointClass* j) const { j->UpdateDefaultMaterialData(Settings()); }

  // The part's record names a group, bolt and length; the fix-up finds what it can.
  static void MissBolts(BoltDataClass* b, const char* group, const char* bolt, const char* length) {
    b->boltData.BoltGroupName.Assign(QLatin1String(group));
    b->boltData.BoltName.Assign(QLatin1String(bolt));
    b->boltData.BoltLengthName.Assign(QLatin1String(length));
    b->missingBoltData()->setBoltGroupName(QString());
    b->missingBoltData()->setBoltName(QString());
    b->missingBoltData()->setBoltLengthName(QString());
    b->FixUp();
  }
  static void MissWeld(WeldDataClass* w, const char* name) {
    w->weldData.WeldName.Assign(QLatin1String(name));
    w->missingWeldData()->setWeldName(QString());
    w->FixUp();
  }
  static void MissSteel(SteelDataClass* s, const char* material, const char* size, const char* grade) {
    s->SetNamesFromRecord(QLatin1String(material), QLatin1String(size), QLatin1String(grade));
    s->FixUp();
  }

  std::unique_ptr<CP> Presenter(const VeskConnectUpdateDescriptor& d, bool replace) const {
    auto p = std::make_unique<CP>(d, replace);
    p->SetModel(connect, bolts(), materials(), welds());
    p->Refresh();
    return p;
  }
  // Chooses the library entry of that name; fails the test without one.
  static void Choose(CP& p, int level, const QString& name) {
    const int i = p.list(level).names.indexOf(name);
    ASSERT_GE(i, 0) << name.toStdString() << " is not offered";
    p.Choose(level, i);
  }

  // The first bolt group of the library with a bolt that has a length, and those.
  struct LibraryBolt {
    VeskBoltGroupClass* group = nullptr;
    VeskBoltClass* bolt = nullptr;
    VeskBoltLengthClass* length = nullptr;
  };
  LibraryBolt FirstBolt() const {
    for (int g = 1; g <= bolts()->numberOfBoltGroups(); ++g)
      for (int b = 1; b <= bolts()->GetBoltGroup(g)->numberOfBolts(); ++b)
        if (VeskBoltClass* bolt = bolts()->GetBoltGroup(g)->GetBolt(b); bolt->numberOfBoltLengths() > 0)
          return {bolts()->GetBoltGroup(g), bolt, bolt->GetBoltLength(1)};
    ADD_FAILURE() << "the bolt library has no bolt with a length";
    return {};
  }

  // The marks as a job opened in a window stands: fixed up as loading does
  // (which makes the parts' drawn bolts) and drawn once (which sits their
  // nuts at the parts' grips), as every restore does again.
  void AsOpened() const {
    connect->FixUp();
    connect->SetToRedraw();
  }
  QByteArray MembersBytes() const {
    VeskMemoryStream s;
    connect->SaveItUndoRedoMembers(s);
    return s.data();
  }
  QByteArray MatchTablesBytes() const {
    VeskMemoryStream s;
    steel()->SaveItUndoRedoMatchMissing(s);
    bolts()->SaveItUndoRedoMatchMissing(s);
    welds()->SaveItUndoRedoMatchMissing(s);
    return s.data();
  }

  ZoziRuvururModelClass* connect = nullptr;
};

// The repair form over C1 with one end plate joint of the settings'
// default parts, nothing missing, as a user opens it.
class ConnectRepairFormFixture : public ConnectRepairFixture {
 protected:
  void SetUp() override {
    ConnectRepairFixture::SetUp();
    // The program's image lists give the tabs and lists their icons.
    if (!VeskCommonDataModule()) dataModule = std::make_unique<TVeskCommonDataModuleUnit>();
    c1 = Member("C1");
    joint = Joint(c1);
    Defaults(joint);
    ASSERT_FALSE(connect->hasMissingData());
  }
  void TearDown() override {
    form.reset();
    dataModule.reset();
    VeskModuleUndoController().Clear();
    ConnectRepairFixture::TearDown();
  }
  TFormZoziRuvururUpdateMissingData& Form(bool replace) {
    form = std::make_unique<TFormZoziRuvururUpdateMissingData>();
    form->setReplaceMode(replace);
    form->InitialiseData(road->job(), job(), Settings());
    form->show();
    QApplication::processEvents();
    return *form;
  }
  // Chooses the entry of that name in a frame's library list, as a click does.
  static void Pick(TFrameVeskConnectUpdateDataEditor& f, int level, const QString& name) {
    QComboBox* box = f.lists[level];
    const int i = box->findText(name);
    ASSERT_GE(i, 0) << name.toStdString();
    box->setCurrentIndex(i);
    emit box->activated(i);
  }
  static int Tab(const char* sheet) { return TFormZoziRuvururUpdateMissingData::tabIndex(sheet); }

  std::unique_ptr<TVeskCommonDataModuleUnit> dataModule;
  std::unique_ptr<TFormZoziRuvururUpdateMissingData> form;
  ZoziRuvururMemberClass* c1 = nullptr;
  ZoziRuvururJointClass* joint = nullptr;
};

}  // namespace connect_repair_test
