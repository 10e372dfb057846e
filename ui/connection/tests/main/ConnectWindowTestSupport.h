#pragma once
// A job on the job road over the default steel, bolt and weld libraries
// with a connection model, and the connection module window on it.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "DoublerPlateBottomData.h"
#include "DoublerPlateTopData.h"
#include "RafterEndPlateData.h"
#include "VeskBolt.h"
#include "VeskBoltLength.h"
#include "DefaultConnectionLibraries.h"
#include "DefaultMaterialData.h"
#include "ModuleTestSupport.h"
#include "NewProcessTestSupport.h"
#include "ColumnSteelData.h"
#include "ConnectDataFromCompEdits.h"
#include "JointSteelDataFromComp.h"
#include "ZoziRuvururSystemData.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskMaterialCollection.h"
#include "VeskSteelMaterialCollection.h"
#include "RafterSteelData.h"
#include "ValidateConnectEntries.h"
#include "VeskInputCheck.h"
#include "VeskConnectionRegistration.h"
#include "VeskJobModules.h"
#include "VeskCommonModel.h"
#include "VeskMemberModel.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "ZoziRuvururInputEditor.h"
#include "ZoziRuvururMain.h"
#include "ZoziRuvururMemberDrawingEditor.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"

namespace connect_window_test {

// What a second start of the program wrote of a saved job, a line a mark:
// the line that starts with a head, and the number named in it ("ratio 1.04").
struct ConnectReadBack {
  QStringList lines;
  QString line(const QString& head) const {
    for (const QString& l : lines)
      if (l.startsWith(head)) return l;
    return QString();
  }
  double number(const QString& head, const char* what) const {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("\\b") + QLatin1String(what) + QStringLiteral(" (-?[0-9.]+)")).match(line(head + u' '));
    return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
  }
};

class ConnectWindowFixture : public module_test::ModuleFixture {
 protected:
  void SetUp() override {
    static const bool registered = [] {
      RegisterConnectionClasses();
      return true;
    }();
    (void)registered;
    ModuleFixture::SetUp();
    Settings()->setApplicationName(QStringLiteral("ZOZIruvurur"));
    Settings()->systemData.ValidateJobFiles = false;
    Settings()->systemData.ShowMarksInTreeView = false;
    Settings()->systemData.DoSpellCheck = false;
    Settings()->systemData.ConfirmToDelete = false;
    // The libraries a first start writes, read into the job.
    for (const char* name : {"VeskSteelMaterial.3dta", "VeskTimberMaterial.3dta", "VeskMaterial.3dta"})
      QFile::remove(dataBase + QLatin1String(name));
    CreateDefaultLibraryFiles(dataBase);
    CreateDefaultConnectionLibraryFiles(dataBase);
    road->model()->LoadJobLibraries(dataBase, false, nullptr, nullptr);
    connect = dynamic_cast<ZoziRuvururModelClass*>(road->model()->connectModel());
    if (!connect) {
      auto owned = std::make_unique<ZoziRuvururModelClass>(road->model());
      connect = owned.get();
      road->model()->setModuleModel(jm_Connect, std::move(owned));
    }
    VeskHeadlessMessages().clear();
  }
  void TearDown() override {
    if (window) window->CloseDown = true;
    window.reset();
    ModuleFixture::TearDown();
  }
  ZoziRuvururMemberClass* Add(const QString& mark) {
    auto* m = static_cast<ZoziRuvururMemberClass*>(connect->CreateAndAddMember(false));
    m->setMarkName(mark);
    m->UpdateDefaultMaterialData(Settings());
    m->columnSteelData()->setMaterialMSGName(LibrarySection("Universal Columns", "310UC96.8"));
    if (!connect->currentMember()) connect->setCurrentMember(m);
    return m;
  }
  // "material, size, grade" of the library's first grade of the size.
  QString LibrarySection(const char* material, const char* size) const {
    VeskSteelMaterialCollectionClass* steel = road->model()->materialLibraries()->steelCollection();
    for (int i = 1; steel && i <= steel->numberOfMaterials(); ++i) {
      SteelMaterialClass* m = steel->GetMaterial(i);
      if (m->name() != QLatin1String(material)) continue;
      const SteelMaterialSizeClass* z = m->GetSizeByName(QLatin1String(size));
      if (z && z->numberOfGrades() > 0)
        return m->name() + QStringLiteral(", ") + z->name() + QStringLiteral(", ") + z->GetGrade(1)->name();
    }
    ADD_FAILURE() << "no " << material << " " << size << " in the steel library";
    return {};
  }
  // A 310UB40.4 rafter on the flange of the 310UC96.8 column through a
  // 230 x 20 end plate (grade 250), 120 kN m and 150 kN, its top 400 mm below
  // the column's: the column runs on past the top bolts.
  ZoziRuvururJointClass* FlangeJoint(ZoziRuvururMemberClass* m, ConnectionTypeSet connection) {
    ZoziRuvururJointClass* j = m->CreateAndAddConnectJoint();
    j->setName(m->GetNextConnectJointName(QStringLiteral("Connection joint")));
    j->setJointType(jt_Flange);
    j->setConnectionType(connection);
    j->UpdateDefaultMaterialData(Settings());
    j->rafterSteelData()->setRafterDistance(400);
    j->setAddGravityMoment(120);
    j->setAddGravityForce(150);
    RafterEndPlateDataClass* p = j->rafterEndPlateData();
    p->setWidth(230);
    p->setThickness(20);
    p->setYieldStress(250);
    p->setTensileStrength(410);
    j->boltTopData()->setBoltCountType(bct_Four);
    j->boltBottomData()->setBoltCountType(bct_TwoOutside);
    // A 60 mm bolt of the default M20: through the 15.4 flange, the 20
    // plate, washers and nut (the default 30 is 27 mm short).
    j->doublerPlateTopData()->setToApply(false);
    j->doublerPlateBottomData()->setToApply(false);
    j->FixUp();
    j->rafterSteelData()->setMaterialMSGName(LibrarySection("Universal Beams", "310UB40.4"));
    for (BoltDataClass* b : {static_cast<BoltDataClass*>(j->boltTopData()), static_cast<BoltDataClass*>(j->boltBottomData())})
      b->setBoltGBLName(QStringLiteral("8.8/S, M20, 60"));
    m->setCurrentConnectJoint(j);
    return j;
  }
  // C1 with the bolted joint, current, designed in the window.
  ZoziRuvururJointClass* DesignedJoint(ZoziRuvururMemberClass*& c1) {
    c1 = Add(QStringLiteral("C1"));
    ZoziRuvururJointClass* j = FlangeJoint(c1, ct_EndPlate);
    TFrameZoziRuvururInputEditor& e = Editor();
    e.ShowCurrentMember(0);
    e.CalculateMember();
    return j;
  }
  // The shortest length of the group's bolt that its plies take, as Auto
  // fix writes it.
  static void ShortestBolt(BoltDataClass* b) {
    VeskBoltLengthClass* best = nullptr;
    for (int i = 1; b->bolt() && i <= b->bolt()->numberOfBoltLengths(); ++i) {
      VeskBoltLengthClass* l = b->bolt()->GetBoltLength(i);
      b->setBoltLength(l);
      if (b->LengthFitsGrip() && (!best || l->size() < best->size())) best = l;
    }
    ASSERT_TRUE(best) << b->boltGBLName().toStdString();
    b->setBoltLength(best);
  }
  // The job saved and let go, the suite's DISABLED_ case run by a second
  // start of the program on its folder, and the lines it wrote to the file
  // there.
  ConnectReadBack ReadBackInANewProcess(const QString& suiteAndCase, const QString& file) {
    EXPECT_TRUE(road->SaveJob());
    if (window) window->CloseDown = true;
    window.reset();
    road->CloseJob(QStringLiteral("Alpha"));
    const new_process_test::ChildRun child = new_process_test::RunCaseInNewProcess(suiteAndCase, root.path());
    EXPECT_EQ(child.exitCode, 0) << child.output.toStdString();
    return {new_process_test::ReadLines(root.path() + u'/' + file)};
  }
  // In the second start: the job the first saved, opened from its folder
  // over the database the first wrote.
  bool OpenTheSavedJob(const QString& folder) {
    window.reset();
    road->FreeJob();
    Settings()->setDataBaseSystemPath(folder + QStringLiteral("/database/"));
    if (!road->OpenJob(folder + QStringLiteral("/jobs/"), QStringLiteral("Job"))) return false;
    connect = dynamic_cast<ZoziRuvururModelClass*>(road->model()->connectModel());
    return connect != nullptr;
  }
  TFormZoziRuvururMain& Window() {
    if (!window) {
      window = std::make_unique<TFormZoziRuvururMain>();
      window->CrashJobDir = work;
      Hand(*window);
      window->show();
      QCoreApplication::processEvents();
      EXPECT_TRUE(module_test::WaitShownAndCalculated(*window));
      window->resize(1274, 940);
      QCoreApplication::processEvents();
    }
    return *window;
  }
  TFrameZoziRuvururInputEditor& Editor() { return *Window().connectEditor(); }
  // A dialog of the job's settings, opened without a message shown yet.
  template <class Form>
  std::unique_ptr<Form> OpenDialog() {
    auto form = std::make_unique<Form>();
    form->InitialiseData(road->job(), road->model(), Settings());
    VeskHeadlessMessages().clear();
    return form;
  }
  // Types text into an entry of the dialog and leaves it: the message
  // told, if any.
  template <class Form>
  static QString LeaveEntry(Form& form, QLineEdit* edit, const QString& text) {
    VeskHeadlessMessages().clear();
    edit->setText(text);
    form.ebExit(edit);
    return VeskHeadlessMessages().dialogs().value(0);
  }
  // A mark as the new mark form makes it, shown in the window, and "Add"
  // clicked in its joint grid; the messages shown are cleared before.
  ZoziRuvururMemberClass* NewMarkWithAJoint(const QString& name) {
    auto* mark = static_cast<ZoziRuvururMemberClass*>(connect->CreateAndAddMember(false));
    mark->setMarkName(name);
    mark->UpdateDefaultMaterialData(Settings());
    mark->FixUp();
    connect->setCurrentMember(mark);
    Editor().ShowCurrentMember(0);
    VeskHeadlessMessages().clear();
    Editor().btnAddJoint->click();
    QCoreApplication::processEvents();
    return mark;
  }
  // The links dialog on the current mark: one entry, each side's mark,
  // span and reaction picked and its section taken, then OK. False when a
  // pick is refused.
  struct CompPick {
    TConnectDataFromCompEdits::Side side;
    const char* mark;
    int span, reaction;
  };
  bool PickFromComp(std::initializer_list<CompPick> picks) {
    TController dialogUndo, windowUndo;
    TConnectDataFromCompEdits links;
    links.Open(road->model(), Settings(), dialogUndo, 100);
    JointSteelDataFromCompClass* entry = links.Add();
    if (!entry) return false;
    for (const CompPick& p : picks) {
      links.SetMark(entry, p.side, QLatin1String(p.mark));
      if (!links.SetSpan(entry, p.side, p.span)) return false;
      links.SetReaction(entry, p.side, p.reaction);
      if (!links.SetApplyMaterial(entry, p.side, true)) return false;
    }
    links.Accept(windowUndo, 100);
    return true;
  }
  static QByteArray Bytes(VeskObjectClass& object) {
    VeskMemoryStream stream;
    object.SaveIt(stream);
    return stream.data().left(stream.size());
  }
  static QStringList VisibleTabs(QTabWidget* tabs) {
    QStringList shown;
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->isTabVisible(i)) shown << tabs->tabText(i);
    return shown;
  }

  ZoziRuvururModelClass* connect = nullptr;
  std::unique_ptr<TFormZoziRuvururMain> window;
};

}  // namespace connect_window_test
