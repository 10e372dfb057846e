// What a joint's status, results pane and printed page say is what its
// design did, on jobs a user makes on the job road over the default
// libraries a first start writes: a job saved and opened again in a new
// process designs as it was saved, every print road checks a joint's
// entries as Design does, a row of information fails nothing, and opening
// and closing the window leaves the job's files as they were.
#include <QComboBox>
#include <QDir>
#include <QTreeWidget>

#include "../../../../graphics/tests/RecordingPaintDevice.h"
#include "../../../reports/tests/PrintJobRoadTestSupport.h"
#include "CapPlateColumnData.h"
#include "CapPlateRafterData.h"
#include "CleatSteelData.h"
#include "ColumnEndPlateData.h"
#include "ColumnHaunchSteelData.h"
#include "ConnectCompMembersSupport.h"
#include "ConnectJointDrawing.h"
#include "ConnectReportDrawers.h"
#include "ConnectReportModel.h"
#include "ConnectWindowTestSupport.h"
#include "ModalCloser.h"
#include "VeskLibraryLaunchers.h"
#include "VeskLibraryServices.h"
#include "VeskSteelMaterialEditor.h"
#include "NewProcessTestSupport.h"
#include "PdfFileDialogReplacement.h"
#include "RafterCapPlateData.h"
#include "RafterHaunchSteelData.h"
#include "VeskFileUtils.h"
#include "VeskPaintBox.h"
#include "VeskXMLWriter.h"
#include "StiffenerData.h"
#include "VeskPrinters.h"
#include "VeskReportSelection.h"
#include "WeldData.h"
#include "ZoziRuvururCalculationData.h"
#include "ZoziRuvururCalculationRecord.h"

namespace {

using new_process_test::ChildFolder;
using Side = TConnectDataFromCompEdits::Side;

QString Flat(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }


// The fixture's bolted flange joint on C1 (310UB40.4 on 310UC96.8 through a
// 230 x 20 plate, four M20 8.8/S on top and two below, 120 kN m and 150
// kN) with its welds sized, 8 mm flange and 6 mm web fillets.
ZoziRuvururJointClass* WeldedUp(ZoziRuvururJointClass* j) {
  for (auto [w, size] : {std::pair<WeldDataClass*, int>{j->rafterSteelData()->flangeWeldData(), 8},
                         std::pair<WeldDataClass*, int>{j->rafterSteelData()->webWeldData(), 6}}) {
    w->setWeldName(QStringLiteral("E48XX SP"));
    w->setSize(size);
  }
  return j;
}

// One record of a joint's part: its name, where it lies and its table.
struct PartRecord {
  QString name;
  void* record;
  const VeskFieldTable* table;
};

// Every record a joint's drawing and checks read: the joint's and those of
// the parts its need predicates call for (their plates, bolts, stiffeners,
// cap plate with its sides, cleat and haunches, each with its welds), and
// its member's column.
QList<PartRecord> JointRecords(ZoziRuvururMemberClass& m, ZoziRuvururJointClass& j) {
  QList<PartRecord> out;
  const auto weld = [&](const QString& name, WeldDataClass* w) {
    out.append({name + QStringLiteral(" weld"), &w->weldData, &WeldDataSaveDataTypeFields()});
  };
  const auto steelWelds = [&](const QString& name, ConnectCommonSteelDataClass* steel) {
    weld(name + QStringLiteral(" flange"), steel->flangeWeldData());
    weld(name + QStringLiteral(" web"), steel->webWeldData());
  };
  out.append({QStringLiteral("joint"), &j.jointData, &ZoziRuvururJointSaveDataTypeFields()});
  for (auto [name, plate, needed] :
       {std::tuple<const char*, EndPlateDataClass*, bool>{"rafter end plate", j.rafterEndPlateData(), j.needRafterEndPlate()},
        std::tuple<const char*, EndPlateDataClass*, bool>{"column end plate", j.columnEndPlateData(), j.needColumnEndPlate()}}) {
    if (!needed) continue;
    out.append({QLatin1String(name), &plate->plateData, &EndPlateDataSaveDataTypeFields()});
    weld(QLatin1String(name), plate->weldData());
  }
  for (auto [name, bolts, needed] :
       {std::tuple<const char*, BoltDataClass*, bool>{"top bolts", j.boltTopData(), j.needTopBolts()},
        std::tuple<const char*, BoltDataClass*, bool>{"bottom bolts", j.boltBottomData(), j.needBottomBolts()}})
    if (needed) out.append({QLatin1String(name), &bolts->boltData, &BoltDataSaveDataTypeFields()});
  if (j.needDoublerPlate())
    for (auto [name, plate] : {std::pair<const char*, DoublerPlateDataClass*>{"top doubler", j.doublerPlateTopData()},
                               std::pair<const char*, DoublerPlateDataClass*>{"bottom doubler", j.doublerPlateBottomData()}})
      out.append({QLatin1String(name), &plate->plateData, &DoublerPlateDataSaveDataTypeFields()});
  if (j.needStiffener()) {
    out.append({QStringLiteral("stiffener"), &j.stiffenerData()->stiffenerData, &StiffenerDataSaveDataTypeFields()});
    weld(QStringLiteral("stiffener"), j.stiffenerData()->weldData());
  }
  if (j.needCapPlate()) {
    RafterCapPlateDataClass* cap = j.rafterCapPlateData();
    out.append({QStringLiteral("cap plate"), &cap->capData, &RafterCapPlateDataSaveDataTypeFields()});
    for (auto [name, side] : {std::pair<const char*, CapPlateDataClass*>{"cap column side", cap->columnData()},
                              std::pair<const char*, CapPlateDataClass*>{"cap rafter side", cap->rafterData()}}) {
      out.append({QLatin1String(name), &side->sideData, &CapPlateDataSaveDataTypeFields()});
      out.append({QLatin1String(name) + QStringLiteral(" bolts"), &side->boltData()->boltData, &BoltDataSaveDataTypeFields()});
      weld(QLatin1String(name), side->weldData());
    }
  }
  if (j.needRafter()) {
    out.append({QStringLiteral("rafter"), &j.rafterSteelData()->rafterData, &RafterSteelDataSaveDataTypeFields()});
    steelWelds(QStringLiteral("rafter"), j.rafterSteelData());
  }
  for (auto [name, haunch, needed] :
       {std::tuple<const char*, HaunchSteelDataClass*, bool>{"column haunch", j.columnHaunchSteelData(), j.needColumnHaunch()},
        std::tuple<const char*, HaunchSteelDataClass*, bool>{"rafter haunch", j.rafterHaunchSteelData(), j.needRafterHaunch()}}) {
    if (!needed) continue;
    out.append({QLatin1String(name), &haunch->haunchData, &HaunchSteelDataSaveDataTypeFields()});
    steelWelds(QLatin1String(name), haunch);
  }
  if (j.needCleat()) {
    out.append({QStringLiteral("cleat"), &j.cleatSteelData()->cleatData, &CleatSteelDataSaveDataTypeFields()});
    steelWelds(QStringLiteral("cleat"), j.cleatSteelData());
  }
  out.append({QStringLiteral("column"), &m.columnSteelData()->columnData, &ColumnSteelDataSaveDataTypeFields()});
  steelWelds(QStringLiteral("column"), m.columnSteelData());
  return out;
}

// What the joint holds that no drawing or check of it reads from its file:
// the state of its last design, which a design makes again, and whether
// its doubler plates are one where it has none.
bool NotRead(const ZoziRuvururJointClass& j, const PartRecord& r, const VeskFieldInfo& f) {
  static const QStringList design = {QStringLiteral("CriticalCase"), QStringLiteral("CurrentCriticalCase"),
                                     QStringLiteral("CalculateCriticalCase"), QStringLiteral("ValidToDraw")};
  if (r.name != QLatin1String("joint")) return false;
  const QLatin1String name(f.xmlName);
  return design.contains(name) || (name == QLatin1String("UseSingleDoublerPlate") && !j.needDoublerPlate());
}

// Every field of those records as text, one "record field=value" a line,
// also the ones the file leaves out (derived ones).
QStringList JointFields(ZoziRuvururMemberClass& m, ZoziRuvururJointClass& j) {
  QStringList lines;
  for (const PartRecord& r : JointRecords(m, j))
    for (const VeskFieldInfo& f : r.table->fields()) {
      if (NotRead(j, r, f)) continue;
      VeskXMLAttributes a;
      f.write(f.xmlName, static_cast<const char*>(r.record) + f.offset,
              static_cast<const char*>(r.table->defaults()) + f.offset, VeskWriteRule::Always, a);
      lines << QStringLiteral("%1 %2=%3").arg(r.name, QLatin1String(f.xmlName), a.Value(QLatin1String(f.xmlName)));
    }
  return lines;
}

// Every entry a joint keeps in its file moved away from its default: flags
// turned, numbers raised; kinds and library names stay, and what the joint
// derives is derived again, as its checks do.
void EnterEveryField(ZoziRuvururMemberClass& m, ZoziRuvururJointClass& j, const ZoziRuvururSystemDataClass* settings) {
  int n = 0;
  for (const PartRecord& r : JointRecords(m, j))
    for (const VeskFieldInfo& f : r.table->fields()) {
      if (f.rule == VeskWriteRule::Never) continue;
      void* field = static_cast<char*>(r.record) + f.offset;
      VeskXMLAttributes a;
      f.write(f.xmlName, field, static_cast<const char*>(r.table->defaults()) + f.offset, VeskWriteRule::Always, a);
      const QString value = a.Value(QLatin1String(f.xmlName));
      ++n;
      if (f.write == &VeskFieldDetail::WriteBool)
        f.read(field, value == QLatin1String("0") ? QStringLiteral("-1") : QStringLiteral("0"));
      else if (f.write == &VeskFieldDetail::WriteInt32)
        f.read(field, QString::number(value.toInt() + 3 + n % 5));
      else if (f.write == &VeskFieldDetail::WriteDouble)
        f.read(field, QString::number(value.toDouble() + 2.5 + n % 3));
    }
  j.CalculateGeometry(settings);
}

// What the joint's views draw: each dimension, plate and weld band, and
// the notes.
QStringList DrawnJoint(ZoziRuvururMemberClass& m, ZoziRuvururJointClass& j) {
  TVeskPaintBox pb;
  pb.SetBounds(0, 0, 1200, 600);
  j.SetPaintBox(pb, 1);
  pb.Rescale();
  ConnectDrawRecord r;
  DrawConnectJoint(pb, TVeskDrawSettings{}, &m, &j, nullptr, &r);
  QStringList lines;
  for (const auto& d : r.dimensions)
    lines << QStringLiteral("dimension %1 %2 %3 at %4").arg(d.view, d.text).arg(d.value).arg(d.x);
  for (const auto& p : r.plates)
    lines << QStringLiteral("plate %1 %2 %3 x %4 at %5, %6")
                 .arg(p.view, p.name)
                 .arg(p.width)
                 .arg(p.height)
                 .arg(p.corner.x())
                 .arg(p.corner.y());
  for (const auto& w : r.welds) lines << QStringLiteral("weld %1 %2 %3 x %4").arg(w.view, w.name).arg(w.rect.width()).arg(w.rect.height());
  for (const QString& note : r.notes) lines << QStringLiteral("note ") + note;
  return lines;
}

// The joint types with each connection type, one mark each.
struct JointKind {
  JointTypeSet type;
  ConnectionTypeSet connection;
};
constexpr JointKind kJointKinds[] = {
    {jt_Simple, ct_EndPlate}, {jt_Simple, ct_Cleat},     {jt_Simple, ct_Welded},     {jt_ApexSquare, ct_EndPlate},
    {jt_ApexSquare, ct_Welded}, {jt_ApexEqual, ct_EndPlate}, {jt_ApexEqual, ct_Welded}, {jt_Flange, ct_EndPlate},
    {jt_Flange, ct_Cleat},     {jt_Flange, ct_Welded},     {jt_Web, ct_EndPlate},      {jt_Web, ct_Cleat},
    {jt_Web, ct_Welded},
};

class ConnectStatusRoad : public connect_window_test::ConnectWindowFixture {
 protected:
  void SetUp() override {
    RegisterCompForConnectTests();
    ConnectWindowFixture::SetUp();
    Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  }
  QString Dialogs() const { return VeskHeadlessMessages().dialogs().join(QStringLiteral(" | ")); }

  // K1 as a user makes it: the beam/column marks C1 and R1, the connection
  // window opened on them (which calculates them), a new mark and "Add",
  // the joint made "Flange" in its grid, its column taken from C1 and its
  // rafter from R1 at R1's second support with their sections, Design.
  ZoziRuvururMemberClass* MakeK1() {
    EXPECT_TRUE(AddRoadPortalMarks(*road->model(), Settings()));
    ZoziRuvururMemberClass* k1 = NewMarkWithAJoint(QStringLiteral("K1"));
    TFrameZoziRuvururInputEditor& e = Editor();
    if (auto* type = qobject_cast<QComboBox*>(e.StringGridJoints->cellWidget(0, 1))) {
      type->setCurrentIndex(int(jt_Flange));
      emit type->activated(int(jt_Flange));
    }
    EXPECT_TRUE(PickFromComp({{Side::Column, "C1", 1, 1}, {Side::Rafter, "R1", 1, 2}}));
    e.ShowCurrentMember(0);
    VeskHeadlessMessages().clear();
    e.CalculateMember();
    return k1;
  }
  // K1 of MakeK1 with a 165 x 25 plate, four M20 8.8/S x 80 on top and two
  // below, 8 mm flange and 6 mm web fillets, the column going on 400 mm
  // above the rafter's top (the plate's top bolts have the column's flange
  // behind them), designed in the window: ADOPT.
  ZoziRuvururMemberClass* MakeAdoptedK1() {
    ZoziRuvururMemberClass* k1 = MakeK1();
    if (!k1) return nullptr;
    ZoziRuvururJointClass* j = WeldedUp(k1->GetConnectJoint(1));
    j->rafterEndPlateData()->setThickness(25);
    j->rafterSteelData()->setRafterDistance(400);
    for (BoltDataClass* b : {static_cast<BoltDataClass*>(j->boltTopData()), static_cast<BoltDataClass*>(j->boltBottomData())})
      b->setBoltGBLName(QStringLiteral("8.8/S, M20, 80"));
    Editor().CalculateMember();
    return k1;
  }
  ZoziRuvururMemberClass* Mark(const char* mark) const {
    return connect ? dynamic_cast<ZoziRuvururMemberClass*>(connect->GetMemberByMarkName(QLatin1String(mark))) : nullptr;
  }
  // What a checker reads of a mark: its state, the largest ratio of its
  // current joint and the first line its page and pane close with, or the
  // first line of the reason it is not designed.
  QString Reading(const char* mark) {
    ZoziRuvururMemberClass* m = Mark(mark);
    if (!m) return QStringLiteral("%1 missing").arg(QLatin1String(mark));
    const ZoziRuvururJointClass* j = m->currentConnectJoint();
    const ConnectReportMember view = ConnectReportMemberView(*m);
    const QList<ConnectNoteLine> notes = view.joints.isEmpty() ? QList<ConnectNoteLine>{}
                                                               : ConnectJointNoteLines(view, view.joints.first());
    return QStringLiteral("calculated %1 status %2 ratio %3 | %4")
        .arg(m->calculated())
        .arg(int(m->calculationStatus()))
        .arg(j && j->calculationData() ? j->calculationData()->maximumStressRatio() : -1, 0, 'f', 4)
        .arg(notes.isEmpty() ? QStringLiteral("no verdict") : notes.first().text);
  }
  // What the results pane draws of the mark's current joint, its texts in
  // the order drawn.
  QString PaneText(const char* mark) {
    ZoziRuvururMemberClass* m = Mark(mark);
    if (!m || m->numberOfConnectJoints() == 0) return QStringLiteral("%1 missing").arg(QLatin1String(mark));
    ConnectReportMember view = ConnectReportMemberView(*m);
    int index = 0;
    for (int i = 1; i <= m->numberOfConnectJoints(); ++i)
      if (m->GetConnectJoint(i) == m->currentConnectJoint()) index = i - 1;
    RecordingPaintDevice device(96, 2000, 3000);
    {
      QPainter painter(&device);
      TVeskCanvas canvas;
      canvas.Attach(&painter);
      TVeskRect area, reached;
      area.Create(0, 0, 2000, 3000);
      DrawConnectJointSummary(canvas, view, view.joints.value(index), reached, area, *Settings());
      canvas.Detach();
    }
    QStringList texts;
    for (const auto& t : device.engine.texts) texts << t.text;
    return texts.join(u' ');
  }
  // The text of every page of a print of the window to a PDF file.
  QString PrintFromWindow(TConnectPrintScope scope, const QString& name) {
    const QString pdf = root.path() + u'/' + name;
    Window().UpdateConnectMenuItems();
    VeskHeadlessMessages().clear();
    {
      const PdfFileDialogReplacement dialog(pdf);
      EXPECT_TRUE(Window().PrintConnect(scope, false)) << name.toStdString();
    }
    return reports_test::ReadPdf(pdf).texts.join(u'\n');
  }
  // The suite's print of the whole job: the print window's "Select all" and
  // "Print to PDF" into the file.
  QString PrintWholeJobTo(const QString& pdf) {
    reports_test::FakePrinter fake;
    fake.system->printers = {{QStringLiteral("Office laser")}};
    fake.system->defaultName = QStringLiteral("Office laser");
    Settings()->reportSelect()->SetDefaults();
    VeskHeadlessMessages().clear();
    PrintWholeJobSelectingAll(*road, fake.printer.get(), pdf);
    return reports_test::ReadPdf(pdf).texts.join(u'\n');
  }
  // What the whole-job print says of K1: its page, its verdict and its
  // governing 1.45.
  static QString WholeJobReading(const QString& whole) {
    return QStringLiteral("%1 %2 %3")
        .arg(whole.contains(QStringLiteral("Mark:K1")) ? QStringLiteral("Mark:K1") : QStringLiteral("no K1 page"))
        .arg(whole.contains(QStringLiteral("NOTADEQUATE:JointConnectionjoint1ofK1"))
                 ? QStringLiteral("NOTADEQUATE:JointConnectionjoint1ofK1")
                 : QStringLiteral("no verdict"))
        .arg(whole.contains(QStringLiteral("f/F=1.45>1.00")) ? QStringLiteral("1.45") : QStringLiteral("no 1.45"));
  }
  // The job's files as they lie in its folder.
  QMap<QString, QByteArray> JobFolderFiles(const QString& folder) const {
    QMap<QString, QByteArray> files;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files)) {
      QFile in(f.absoluteFilePath());
      if (in.open(QIODevice::ReadOnly)) files[f.fileName()] = in.readAll();
    }
    return files;
  }
  // The job of another run opened from its folder with a fresh road, as the
  // suite opens the last job.
  void OpenJobOf(const QString& folder) {
    window.reset();
    road->FreeJob();
    Settings()->setDataBaseSystemPath(folder + QStringLiteral("/database/"));
    ASSERT_TRUE(road->OpenJob(folder + QStringLiteral("/jobs/"), QStringLiteral("Job")))
        << Dialogs().toStdString();
    connect = dynamic_cast<ZoziRuvururModelClass*>(road->model()->connectModel());
    ASSERT_TRUE(connect);
  }
};

// K1 on the portal's marks: the flange joint of R1 (250UB25.7) on C1
// (310UC96.8) designs on R1's two reactions raised to the Cl 9.1.4 minima
// (V* the settings' 40 kN, M* 0.5 x 0.9 x Ze 319.4e3 x fy 320 = 45.99 kN m):
// NTF = 45.99e6 / (248 - 8) = 191.62 kN on the new joint's 165 x 16 end
// plate, whose pair outside the flange is a T-stub (EN 1993-1-8 Table 6.6)
// from the toe of the 5 mm flange fillet, mx = 40 - 0.8 x 5 = 36, its least
// pattern 0.5 bp = 82.5: 0.9 x 250 x 16^2 x 82.5 / 36 = 132.0 kN in
// flexure: 1.4517, NOT ADEQUATE (1.2097 on the lever 40 - 20/2); its top
// bolts stand above the column's top (R1's top at C1's), so the column
// flange reads not checked. Saved, the suite left, and the job opened again
// by a second start of the program (a new process): right after the
// opening, R1 has no results yet and K1 is not designed, never passed;
// opened in the connection window, which calculates the marks it reads
// first, K1 is 1.45 and NOT ADEQUATE again, so also after "re-analyse all",
// on its page and in the whole-job print; closing the window leaves every
// file of the job as it was, and asks nothing. R1 deleted, K1 reads not
// designed and names R1. The whole-job print of the job as saved, the
// first thing after the opening, prints K1 at 1.45 and NOT ADEQUATE too.
TEST_F(ConnectStatusRoad, AJointOpenedAgainInANewProcessDesignsAsItWasSaved) {
  ZoziRuvururMemberClass* k1 = MakeK1();
  ASSERT_TRUE(k1);
  ASSERT_TRUE(k1->calculated()) << Dialogs().toStdString();
  const QString saved = Reading("K1");
  EXPECT_EQ(saved, QStringLiteral("calculated 1 status 1 ratio 1.4517 | NOT ADEQUATE : Joint Connection joint 1 of K1"));
  ASSERT_TRUE(road->SaveJob());
  window.reset();
  road->CloseJob(QStringLiteral("Alpha"));

  const new_process_test::ChildRun child =
      new_process_test::RunCaseInNewProcess(QStringLiteral("ConnectStatusRoad.DISABLED_TheJobOpenedInANewProcess"), root.path());
  ASSERT_EQ(child.exitCode, 0) << child.output.toStdString();
  const QStringList lines = new_process_test::ReadLines(root.path() + QStringLiteral("/reopened.txt"));
  const auto line = [&](const char* key) {
    const QString head = QLatin1String(key) + QStringLiteral(": ");
    for (const QString& l : lines)
      if (l.startsWith(head)) return l.mid(head.size()).toStdString();
    return std::string("(none)");
  };
  const auto has = [&](const char* key, const char* text) { return line(key).find(text) != std::string::npos; };
  SCOPED_TRACE(lines.join(u'\n').toStdString());
  EXPECT_EQ(line("opened"), "calculated 0 status 4 ratio 0.0000 | no verdict");
  EXPECT_EQ(line("opened links"), "C1 found 1, R1 found 1");
  EXPECT_EQ(line("designed before the window"), "calculated 0 status 4 ratio 0.0000 | no verdict");
  EXPECT_TRUE(has("why not", "the beam/column member R1 has no results")) << line("why not");
  EXPECT_EQ(line("window"), saved.toStdString());
  EXPECT_EQ(line("re-analysed"), saved.toStdString());
  EXPECT_EQ(line("page"), "NOTADEQUATE:JointConnectionjoint1ofK1 1.45");
  EXPECT_EQ(line("window marks"), "unmodified") << "the save button has nothing to save";
  EXPECT_EQ(line("closed"), "asked nothing, files as they were");
  EXPECT_EQ(line("whole job"), "Mark:K1 NOTADEQUATE:JointConnectionjoint1ofK1 1.45");
  EXPECT_EQ(line("whole job at once"), "Mark:K1 NOTADEQUATE:JointConnectionjoint1ofK1 1.45");
  EXPECT_EQ(line("R1 deleted"), "calculated 0 status 4 ratio 0.0000 | no verdict");
  EXPECT_TRUE(has("R1 deleted told", "Selected member R1 from VESKcomp can not be found.")) << line("R1 deleted told");
  EXPECT_TRUE(has("R1 deleted page", "ConnectjointConnectionjoint1NOTdesigned.")) << line("R1 deleted page");
  EXPECT_TRUE(has("R1 deleted page", "SelectedmemberR1fromVESKcompcannotbefound."));
  // Its section's properties are not known, never 0.
  EXPECT_TRUE(has("R1 deleted page", "Properties=notknown")) << line("R1 deleted page");
  EXPECT_TRUE(has("R1 deleted page", "Member=R1ismissing")) << line("R1 deleted page");
  EXPECT_FALSE(has("R1 deleted page", "CSA=0")) << line("R1 deleted page");
  EXPECT_FALSE(has("R1 deleted page", "ADOPT"));
}

// The second start of the program: only run by the case above.
TEST_F(ConnectStatusRoad, DISABLED_TheJobOpenedInANewProcess) {
  const QString folder = ChildFolder();
  if (folder.isEmpty()) GTEST_SKIP() << "run by AJointOpenedAgainInANewProcessDesignsAsItWasSaved";
  QStringList lines;
  // The job as saved, for the whole-job print at once at the end.
  const QString again = folder + QStringLiteral("/again");
  for (const char* sub : {"/jobs", "/database"})
    ASSERT_TRUE(CopyFolder(folder + QLatin1String(sub), again + QLatin1String(sub), false));
  ASSERT_NO_FATAL_FAILURE(OpenJobOf(folder));
  ZoziRuvururMemberClass* k1 = Mark("K1");
  ASSERT_TRUE(k1);
  lines << QStringLiteral("opened: ") + Reading("K1");
  if (const JointSteelDataFromCompClass* links = k1->GetDataFromComp(1))
    lines << QStringLiteral("opened links: %1 found %2, %3 found %4")
                 .arg(links->columnSteelData()->markName())
                 .arg(!links->columnSteelData()->markNotFound())
                 .arg(links->GetRafterSteelData(1)->markName())
                 .arg(!links->GetRafterSteelData(1)->markNotFound());
  {
    // Designed as "Calculate all" of a print does, before anything read R1's
    // results: R1 has none yet. The run keeps why on the mark, shown by
    // nobody while it goes on.
    VeskKeptMessages kept;
    connect->CalculateAllMembers(true, true, false, Settings(), nullptr);
    lines << QStringLiteral("designed before the window: ") + Reading("K1");
    lines << QStringLiteral("why not: ") + connect->NotDesignedMarks().join(u'|').simplified() +
                 (kept.first().isEmpty() ? QString() : QStringLiteral(" (shown: ") + kept.first() + u')');
  }
  const QString jobs = folder + QStringLiteral("/jobs/");
  const QMap<QString, QByteArray> files = JobFolderFiles(jobs);
  VeskHeadlessMessages().clear();
  Window();
  lines << QStringLiteral("window: ") + Reading("K1");
  lines << QStringLiteral("window marks: %1").arg(road->IsModelModified() ? QStringLiteral("modified") : QStringLiteral("unmodified"));
  VeskHeadlessMessages().queueAnswer(true);
  Editor().CalculateVeskModel(true, true);
  lines << QStringLiteral("re-analysed: ") + Reading("K1");
  const QString page = Flat(PrintFromWindow(TConnectPrintScope::CurrentJoint, QStringLiteral("k1.pdf")));
  lines << QStringLiteral("page: %1 %2")
               .arg(page.contains(QStringLiteral("NOTADEQUATE:JointConnectionjoint1ofK1"))
                        ? QStringLiteral("NOTADEQUATE:JointConnectionjoint1ofK1")
                        : page)
               .arg(page.contains(QStringLiteral("f/F=1.45>1.00")) ? QStringLiteral("1.45") : QStringLiteral("no 1.45"));
  // File > Exit at once.
  VeskHeadlessMessages().clear();
  Window().close();
  QCoreApplication::processEvents();
  const bool asked = Dialogs().contains(QStringLiteral("have not been saved"));
  window.reset();
  lines << QStringLiteral("closed: %1, %2")
               .arg(asked ? QStringLiteral("asked to save") : QStringLiteral("asked nothing"),
                    JobFolderFiles(jobs) == files ? QStringLiteral("files as they were") : QStringLiteral("files changed"));
  const QString whole = Flat(PrintWholeJobTo(folder + QStringLiteral("/whole.pdf")));
  lines << QStringLiteral("whole job: ") + WholeJobReading(whole);
  // R1 deleted from the beam/column marks.
  ASSERT_TRUE(DeleteCompMark(*road->model(), "R1"));
  connect->setCurrentMember(k1);
  VeskHeadlessMessages().clear();
  Window();
  Editor().ShowCurrentMember(0);
  VeskHeadlessMessages().clear();
  Editor().CalculateMember();
  lines << QStringLiteral("R1 deleted: ") + Reading("K1");
  lines << QStringLiteral("R1 deleted told: ") + Dialogs().simplified();
  lines << QStringLiteral("R1 deleted page: ") + Flat(PrintFromWindow(TConnectPrintScope::CurrentJoint, QStringLiteral("gone.pdf")));
  ASSERT_NO_FATAL_FAILURE(OpenJobOf(again));
  lines << QStringLiteral("whole job at once: ") + WholeJobReading(Flat(PrintWholeJobTo(again + QStringLiteral("/whole.pdf"))));
  ASSERT_TRUE(new_process_test::WriteLines(folder + QStringLiteral("/reopened.txt"), lines));
}

// Entries Design refuses are refused by every print: the current joint,
// all the mark's joints, every mark and the whole job each print the
// joint's page "NOT designed" with Design's message and no ratio, close by
// naming the mark with it, and leave the mark held. Bolts 30 mm long are
// 27.4 mm short of the 15.4 mm flange and the 20 mm plate (30 - 1.1 x 20 = 8
// of shaft for a grip of 35.4), which reads 28 in whole millimetres; a gauge
// of 180 on the 230 plate leaves (230 - 180) / 2 = 25 mm to its edge, under
// the 1.5 df = 30 mm of AS 4100 Table 9.6.2.
TEST_F(ConnectStatusRoad, EveryPrintRefusesWhatDesignRefuses) {
  const struct {
    const char* entries;
    std::function<void(ZoziRuvururJointClass*)> enter;
    const char* told;
  } cases[] = {
      {"bolts 30 mm long",
       [](ZoziRuvururJointClass* j) {
         for (BoltDataClass* b : {static_cast<BoltDataClass*>(j->boltTopData()),
                                  static_cast<BoltDataClass*>(j->boltBottomData())})
           b->setBoltGBLName(QStringLiteral("8.8/S, M20, 30"));
       },
       "Selected Top bolt is too short by 28 mm"},
      {"gauge 180",
       [](ZoziRuvururJointClass* j) {
         j->boltTopData()->setGauge(180);
         j->boltBottomData()->setGauge(180);
       },
       "edge"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entries);
    ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
    connect->setCurrentMember(c1);
    c.enter(WeldedUp(FlangeJoint(c1, ct_EndPlate)));
    TFrameZoziRuvururInputEditor& e = Editor();
    e.ShowCurrentMember(0);
    VeskHeadlessMessages().clear();
    e.CalculateMember();
    const QString told = Dialogs();
    ASSERT_TRUE(told.contains(QLatin1String(c.told))) << told.toStdString();
    ASSERT_EQ(c1->calculationStatus(), cst_CalculationHeld);
    SaveReviewShot(&Window(), c.entries[0] == 'b' ? "connect_refused_bolts" : "connect_refused_gauge");
    const QString refusal = Flat(told.section(QStringLiteral(" | "), 0, 0));
    const auto expectRefused = [&](const QString& page, const char* road) {
      SCOPED_TRACE(road);
      const QString flat = Flat(page);
      EXPECT_TRUE(flat.contains(QStringLiteral("ConnectjointConnectionjoint1NOTdesigned."))) << flat.toStdString();
      EXPECT_TRUE(flat.contains(refusal)) << refusal.toStdString();
      EXPECT_FALSE(flat.contains(QStringLiteral("ADOPT")));
      EXPECT_FALSE(flat.contains(QStringLiteral("Boltedgedistancesareatleast")));
      EXPECT_EQ(c1->calculationStatus(), cst_CalculationHeld);
      EXPECT_FALSE(c1->calculated());
    };
    for (const auto& [scope, name] : {std::pair{TConnectPrintScope::CurrentJoint, "current.pdf"},
                                      std::pair{TConnectPrintScope::AllJoints, "joints.pdf"},
                                      std::pair{TConnectPrintScope::AllMembers, "members.pdf"}}) {
      const QString page = PrintFromWindow(scope, QLatin1String(name));
      expectRefused(page, name);
      EXPECT_TRUE(Dialogs().contains(QStringLiteral("could not be designed"))) << Dialogs().toStdString();
      EXPECT_TRUE(Flat(Dialogs()).contains(QStringLiteral("C1:") + refusal)) << Dialogs().toStdString();
    }
    window.reset();
    expectRefused(PrintWholeJobTo(root.path() + QStringLiteral("/whole.pdf")), "whole job");
    EXPECT_TRUE(Flat(Dialogs()).contains(QStringLiteral("C1:") + refusal)) << Dialogs().toStdString();
    connect->DeleteMember(c1, false);
  }
}

// A joint refused before its first design (bolts 30 mm long, 28 mm short
// of the 15.4 mm flange, the 20 mm plate, washers and nut): the results
// pane gives the reason its page prints, and the rafter end plate shows the
// edge distances a reopened job derives for it, never 0. With M20 bolts,
// the settings' end distance factor 2.0 and rounding to 5 mm (the 310UB40.4
// rafter's flange 10.2 mm, the bolts' offset 40, gauge 90, the plate 230
// wide): the end distance RU(20 x 2.0) = 40, to the inner row RU(10.2 + 40 +
// 40 + 40) = 135, to the sides RU((230 - 90) / 2) = 70, top and bottom.
TEST_F(ConnectStatusRoad, ARefusedJointGivesItsReasonInThePaneAndShowsItsEdgeDistances) {
  ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
  connect->setCurrentMember(c1);
  ZoziRuvururJointClass* j = WeldedUp(FlangeJoint(c1, ct_EndPlate));
  for (BoltDataClass* b : {static_cast<BoltDataClass*>(j->boltTopData()), static_cast<BoltDataClass*>(j->boltBottomData())})
    b->setBoltGBLName(QStringLiteral("8.8/S, M20, 30"));
  const auto distances = [](const ZoziRuvururJointClass& joint) {
    const EndPlateDataSaveDataType& d = joint.rafterEndPlateData()->plateData;
    return QList<int>{d.TopEndEdgeDistance,    d.TopEndEdgeDistance2,    d.TopSideEdgeDistance,
                      d.BottomEndEdgeDistance, d.BottomEndEdgeDistance2, d.BottomSideEdgeDistance};
  };
  ASSERT_EQ(distances(*j), (QList<int>{0, 0, 0, 0, 0, 0})) << "a joint nothing has derived yet";
  TFrameZoziRuvururInputEditor& e = Editor();
  e.ShowCurrentMember(0);
  VeskHeadlessMessages().clear();
  e.CalculateMember();
  const QString told = Dialogs();
  ASSERT_TRUE(told.contains(QStringLiteral("Selected Top bolt is too short by 28 mm"))) << told.toStdString();
  ASSERT_EQ(c1->calculationStatus(), cst_CalculationHeld);
  EXPECT_EQ(distances(*j), (QList<int>{40, 135, 70, 40, 135, 70}));
  const QString reason = Flat(told.section(QStringLiteral(" | "), 0, 0));
  const QString pane = Flat(PaneText("C1"));
  EXPECT_TRUE(pane.contains(QStringLiteral("ConnectjointConnectionjoint1NOTdesigned."))) << pane.toStdString();
  EXPECT_TRUE(pane.contains(reason)) << pane.toStdString();
  const QString page = Flat(PrintFromWindow(TConnectPrintScope::CurrentJoint, QStringLiteral("refused.pdf")));
  EXPECT_TRUE(page.contains(reason)) << page.toStdString();
  // As the job saved and opened again derives them.
  window.reset();
  ASSERT_TRUE(road->SaveJob());
  ASSERT_NO_FATAL_FAILURE(OpenJobOf(root.path()));
  ASSERT_TRUE(Mark("C1"));
  EXPECT_EQ(distances(*Mark("C1")->GetConnectJoint(1)), (QList<int>{40, 135, 70, 40, 135, 70}));
}

// The fixture's joint with both gauges 170 on a 300 wide end plate and its
// stiffeners on, the rafter's top 400 mm below the column's. The column
// flange under the four top bolts (phi 0.9): e = (305 - 170) / 2 = 67.5, m =
// (170 - 9.9)/2 - 0.8 x 16.5 = 66.85, t2 = 10.2 + 2 x 40 = 90.2 mm, mp = 0.9
// x 0.300 x 15.4^2 = 64.03 kN: mp ((2 e + t2 - 22) / m + pi) = 395.80 kN
// (below the bare flange's least, 413.25 by its own mechanism; its T-stub's
// group in mode 1 423.35) against NTF = 120e6 / 293.8 = 408.44 kN: 1.0319,
// so stiffeners are required, and the top pair is applied: that row is
// information, the stiffened flange decides: its T-stub beside the
// stiffener, alpha m = 4.45 m = 297.48 mm a row, n = min(e, the plate's (300
// - 170) / 2 = 65, 1.25 m) = 65, at the least of EN 1993-1-8 Table 6.2's
// modes, mode 2 (0.45 x 300 x 15.4^2 x 297.48 + 65 x 325.36e3) / 131.85 =
// 232.63 kN a row (mode 1 284.95): 465.27 kN, 0.878 (on the 230 plate, n =
// 30 gave 199.12 a row, 1.026, which fails). The end plate's pairs in mode 2,
// 268.54 + 257.46 = 526.00 kN: 0.777. The largest ratio is the web in
// tension and compression at once, (408.44 + 408.44) / (0.9 x 320 x 9.9 x
// 293.8) = 0.975: ADOPT, on the status, the pane and the page alike. Without
// the top pair the bare flange's 1.0319 decides: NOT ADEQUATE.
TEST_F(ConnectStatusRoad, APassingJointPrintsAdoptAndItsInformationAsInformation) {
  ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
  ZoziRuvururJointClass* j = WeldedUp(FlangeJoint(c1, ct_EndPlate));
  j->rafterSteelData()->setRafterDistance(400);
  j->boltTopData()->setGauge(170);
  j->boltBottomData()->setGauge(170);
  j->rafterEndPlateData()->setWidth(300);
  ASSERT_TRUE(j->stiffenerData()->applyTopWeb());
  TFrameZoziRuvururInputEditor& e = Editor();
  e.ShowCurrentMember(0);
  VeskHeadlessMessages().clear();
  e.CalculateMember();
  ASSERT_TRUE(c1->calculated()) << Dialogs().toStdString();
  const ZoziRuvururCalculationRecordSaveDataType& r = j->calculationData()->GetData(1)->recordData;
  EXPECT_NEAR(r.ColumnWebTensStiffener, 408.44 / 395.80, 0.0005);
  EXPECT_NEAR(r.StiffenedColTensFlange, 408.44 / 465.27, 0.0005);
  EXPECT_NEAR(r.EndPlateFlexure, 408.44 / 526.00, 0.0005);
  EXPECT_TRUE(r.TensionStiffenerApplied);
  EXPECT_NEAR(j->calculationData()->maximumStressRatio(), 816.88e3 / (0.9 * 320 * 9.9 * 293.8), 0.0005);
  EXPECT_EQ(c1->calculationStatus(), cst_CalculationPass);
  EXPECT_EQ(Reading("C1"), QStringLiteral("calculated 1 status 0 ratio 0.9752 | ADOPT : Joint Connection joint 1 of C1"));
  const ConnectReportMember view = ConnectReportMemberView(*c1);
  // The joint held, not a copy of it: the row found must outlive the loop.
  const ConnectReportJoint joint = view.joints.value(0);
  const ConnectReportRow* information = nullptr;
  for (const ConnectReportRow& row : joint.checks)
    if (row.label.contains(QStringLiteral("Web stiffeners required"))) information = &row;
  ASSERT_TRUE(information);
  EXPECT_TRUE(information->label.endsWith(QStringLiteral(" - applied"))) << information->label.toStdString();
  EXPECT_FALSE(information->cells.value(0).counts);
  EXPECT_FALSE(ConnectCheckValueFails(information->cells.value(0), 1.0));
  SaveReviewShot(&Window(), "connect_adopt_with_information_row");
  const QString page = Flat(PrintFromWindow(TConnectPrintScope::CurrentJoint, QStringLiteral("adopt.pdf")));
  EXPECT_TRUE(page.contains(QStringLiteral("ADOPT:JointConnectionjoint1ofC1"))) << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("Webstiffenersrequired-applied")));
  EXPECT_TRUE(page.contains(QStringLiteral("0.98")));
  EXPECT_FALSE(page.contains(QStringLiteral("NOTADEQUATE")));

  j->stiffenerData()->setApplyTopWeb(false);
  e.CalculateMember();
  EXPECT_EQ(c1->calculationStatus(), cst_CalculationFailed);
  const QString failed = Flat(PrintFromWindow(TConnectPrintScope::CurrentJoint, QStringLiteral("fails.pdf")));
  EXPECT_TRUE(failed.contains(QStringLiteral("NOTADEQUATE:JointConnectionjoint1ofC1"))) << failed.toStdString();
  EXPECT_TRUE(failed.contains(QStringLiteral("failsPrimaryWebstiffenersrequiredf/F=1.03>1.00"))) << failed.toStdString();
}

// A knee joint (Flange: the 250UB31.4 rafter on a 165 x 16 end plate to the
// flange of the 200UC46.2, four M20 8.8/S on top and two below, stiffeners
// on) designed NOT ADEQUATE, and a mark of each joint type with each
// connection type whose every entry is away from its default: saved, and
// read by a new process. Every field of every part comes back, those the
// file leaves out derived again from the rest, and the knee draws as it did
// before the save (the plate 415 deep with the bolts 40 mm in from its ends,
// where it drew them on its edges), before anything designs it.
TEST_F(ConnectStatusRoad, EveryEntryOfAJointOfEachTypeComesBackInANewProcess) {
  ZoziRuvururMemberClass* knee = Add(QStringLiteral("K1"));
  knee->columnSteelData()->setMaterialMSGName(LibrarySection("Universal Columns", "200UC46.2"));
  ZoziRuvururJointClass* j = WeldedUp(FlangeJoint(knee, ct_EndPlate));
  j->rafterSteelData()->setMaterialMSGName(LibrarySection("Universal Beams", "250UB31.4"));
  j->rafterEndPlateData()->setWidth(165);
  j->rafterEndPlateData()->setThickness(16);
  TFrameZoziRuvururInputEditor& e = Editor();
  e.ShowCurrentMember(0);
  VeskHeadlessMessages().clear();
  e.CalculateMember();
  ASSERT_EQ(knee->calculationStatus(), cst_CalculationFailed) << Dialogs().toStdString();
  ASSERT_EQ(j->rafterEndPlateData()->depth(), 415);
  QStringList expected = QStringList{QStringLiteral("K1")} + JointFields(*knee, *j) + DrawnJoint(*knee, *j);
  ASSERT_TRUE(expected.contains(QStringLiteral("rafter end plate TopEndEdgeDistance=40")));
  window.reset();
  int i = 0;
  for (const JointKind& kind : kJointKinds) {
    ZoziRuvururMemberClass* m = Add(QStringLiteral("T%1").arg(++i));
    ZoziRuvururJointClass* each = FlangeJoint(m, kind.connection);
    each->setJointType(kind.type);
    EnterEveryField(*m, *each, Settings()->connectSystemData());
    expected << m->markName() << JointFields(*m, *each);
  }
  ASSERT_TRUE(road->SaveJob());
  road->CloseJob(QStringLiteral("Alpha"));

  const new_process_test::ChildRun child =
      new_process_test::RunCaseInNewProcess(QStringLiteral("ConnectStatusRoad.DISABLED_TheJointsReadInANewProcess"), root.path());
  ASSERT_EQ(child.exitCode, 0) << child.output.toStdString();
  const QStringList read = new_process_test::ReadLines(root.path() + QStringLiteral("/joints.txt"));
  ASSERT_EQ(read.size(), expected.size());
  for (qsizetype k = 0; k < expected.size(); ++k) EXPECT_EQ(read[k].toStdString(), expected[k].toStdString()) << k;
}

// The second start of the program: only run by the case above.
TEST_F(ConnectStatusRoad, DISABLED_TheJointsReadInANewProcess) {
  const QString folder = ChildFolder();
  if (folder.isEmpty()) GTEST_SKIP() << "run by EveryEntryOfAJointOfEachTypeComesBackInANewProcess";
  ASSERT_NO_FATAL_FAILURE(OpenJobOf(folder));
  QStringList lines;
  for (int i = 1; i <= connect->numberOfConnectMembers(); ++i) {
    ZoziRuvururMemberClass* m = connect->GetMember(i);
    ZoziRuvururJointClass* j = m->GetConnectJoint(1);
    lines << m->markName() << JointFields(*m, *j);
    if (m->markName() == QLatin1String("K1")) lines << DrawnJoint(*m, *j);
  }
  ASSERT_TRUE(new_process_test::WriteLines(folder + QStringLiteral("/joints.txt"), lines));
}

// A mark of every joint type with each connection type on a 310UC96.8
// column and again on a 300x8SHS one, each designed (or refused) in the
// window as a user leaves it, saved, and the program left. A second start
// (a new process) opens the job and the connection window on each mark in
// turn and closes it again: the window finds nothing to save, closing it
// asks nothing, and every file of the job's folder is as it was, byte for
// byte (deriving a joint's geometry once set the rafter plate's depth to 0
// and back through its setter, and the window marked the job changed).
TEST_F(ConnectStatusRoad, OpeningTheWindowOnEveryJointTypeChangesNoFile) {
  int i = 0;
  for (const char* column : {"310UC96.8", "300x8SHS"}) {
    const bool hollow = QLatin1String(column).endsWith(QLatin1String("SHS"));
    for (const JointKind& kind : kJointKinds) {
      ZoziRuvururMemberClass* m = Add(QStringLiteral("T%1").arg(++i));
      if (hollow) m->columnSteelData()->setMaterialMSGName(LibrarySection("Square Hollow Sections", column));
      ZoziRuvururJointClass* j = WeldedUp(FlangeJoint(m, kind.connection));
      j->setJointType(kind.type);
      connect->setCurrentMember(m);
      Editor().ShowCurrentMember(0);
      Editor().CalculateMember();
    }
  }
  window.reset();
  ASSERT_TRUE(road->SaveJob());
  road->CloseJob(QStringLiteral("Alpha"));

  const new_process_test::ChildRun child = new_process_test::RunCaseInNewProcess(
      QStringLiteral("ConnectStatusRoad.DISABLED_TheWindowOpenedOnEachMarkInANewProcess"), root.path());
  ASSERT_EQ(child.exitCode, 0) << child.output.toStdString();
  const QStringList lines = new_process_test::ReadLines(root.path() + QStringLiteral("/opened.txt"));
  ASSERT_EQ(lines.size(), i) << lines.join(u'\n').toStdString();
  for (const QString& line : lines)
    EXPECT_TRUE(line.endsWith(QStringLiteral(": nothing to save, asked nothing, files as they were")))
        << line.toStdString();
}

// The second start of the program: only run by the case above. For each
// mark, the job saved with that mark current and opened again, then the
// window opened on it and closed.
TEST_F(ConnectStatusRoad, DISABLED_TheWindowOpenedOnEachMarkInANewProcess) {
  const QString folder = ChildFolder();
  if (folder.isEmpty()) GTEST_SKIP() << "run by OpeningTheWindowOnEveryJointTypeChangesNoFile";
  const QString jobs = folder + QStringLiteral("/jobs/");
  QStringList lines;
  ASSERT_NO_FATAL_FAILURE(OpenJobOf(folder));
  const int marks = connect->numberOfConnectMembers();
  for (int i = 1; i <= marks; ++i) {
    ASSERT_NO_FATAL_FAILURE(OpenJobOf(folder));
    connect->setCurrentMember(connect->GetMember(i));
    ASSERT_TRUE(road->SaveJob());
    ASSERT_NO_FATAL_FAILURE(OpenJobOf(folder));
    const QMap<QString, QByteArray> files = JobFolderFiles(jobs);
    ASSERT_FALSE(files.isEmpty());
    // Closing without saving reads the job again: the mark is named first.
    const ZoziRuvururMemberClass* m = connect->GetMember(i);
    const ZoziRuvururJointClass* j = m->GetConnectJoint(1);
    const QString mark = QStringLiteral("%1 (joint type %2, connection %3, %4)")
                             .arg(m->markName())
                             .arg(int(j->jointType()))
                             .arg(int(j->connectionType()))
                             .arg(m->columnSteelData()->materialSizeName());
    VeskHeadlessMessages().clear();
    Window();
    const bool modified = road->IsModelModified();
    // File > Exit, not saving.
    VeskHeadlessMessages().clear();
    VeskHeadlessMessages().queueAnswer(false);
    Window().close();
    QCoreApplication::processEvents();
    const bool asked = Dialogs().contains(QStringLiteral("have not been saved"));
    window.reset();
    lines << QStringLiteral("%1: %2, %3, %4")
                 .arg(mark, modified ? QStringLiteral("marked modified") : QStringLiteral("nothing to save"),
                      asked ? QStringLiteral("asked to save") : QStringLiteral("asked nothing"),
                      JobFolderFiles(jobs) == files ? QStringLiteral("files as they were")
                                                    : QStringLiteral("files changed"));
  }
  ASSERT_TRUE(new_process_test::WriteLines(folder + QStringLiteral("/opened.txt"), lines));
}

// K1 designed (ADOPT) on R1 and C1, then R1 changed in the beam/column
// module without reopening the job: its dead load raised by 80 kN/m, or R1
// deleted. Whichever road shows K1 first (the whole-job print, or the
// connection window with its pane, its dot and its print), every road then
// shows the design of the members as they are now, never the rows of the
// first design.
//
// K1: the fixture's flange joint with a 165 x 25 plate, four M20 8.8/S x
// 80 on top and two below, 8 mm flange and 6 mm web fillets. Before the
// change V* is the Cl 9.1.4 minimum 40 kN, 20 kN a bottom bolt: 0.22 of
// phi Vf = 0.8 x 0.62 x 830 x 225 (threads in the shear plane, AS 4100 Cl
// 9.3.2.1) = 92.63 kN; the top bolts' tension governs: ADOPT. With 80 kN/m
// more on R1 (4000 mm, self weight 25.7 x 9.81 = 0.252 kN/m), 1.35 G at
// its second support is 1.35 x (80 + 1.49 + 0.252) x 4 / 2 = 220.70 kN,
// 110.35 kN a bottom bolt: 110.35 / 92.63 = 1.19, NOT ADEQUATE. R1 gone,
// K1 is not designed and says R1 cannot be found.
struct ChangedMember {
  const char* name;
  bool deleteR1;  // else 80 kN/m more dead load
  bool windowFirst;
};

class ConnectChangedMemberRoad : public ConnectStatusRoad, public ::testing::WithParamInterface<ChangedMember> {};

TEST_P(ConnectChangedMemberRoad, NoRoadShowsTheDesignMadeBeforeTheMemberChanged) {
  const ChangedMember& c = GetParam();
  ZoziRuvururMemberClass* k1 = MakeAdoptedK1();
  ASSERT_TRUE(k1);
  ASSERT_EQ(k1->calculationStatus(), cst_CalculationPass) << Reading("K1").toStdString() << Dialogs().toStdString();
  const QString before = Flat(PrintFromWindow(TConnectPrintScope::CurrentJoint, QStringLiteral("before.pdf")));
  ASSERT_TRUE(before.contains(QStringLiteral("ADOPT:JointConnectionjoint1ofK1"))) << before.toStdString();
  ASSERT_TRUE(before.contains(QStringLiteral("0.22#"))) << before.toStdString();
  // To the beam/column module.
  window.reset();
  if (c.deleteR1)
    ASSERT_TRUE(DeleteCompMark(*road->model(), "R1"));
  else
    ASSERT_TRUE(AddCompLoad(*road->model(), "R1", "A", "U", QStringLiteral("80")));

  const QString reading = c.deleteR1 ? QStringLiteral("calculated 0 status 4 ratio 0.0000 | no verdict")
                                     : QStringLiteral("calculated 1 status 1 ratio 1.1913 | NOT ADEQUATE : Joint "
                                                      "Connection joint 1 of K1");
  const int dot = c.deleteR1 ? 1 + 3 : 1 + 1;  // held; designed, not passed
  const auto expectPage = [&](const QString& text, const char* road) {
    SCOPED_TRACE(road);
    const QString page = Flat(text);
    EXPECT_FALSE(page.contains(QStringLiteral("ADOPT"))) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("0.22#"))) << page.toStdString();
    if (c.deleteR1) {
      EXPECT_TRUE(page.contains(QStringLiteral("ConnectjointConnectionjoint1NOTdesigned."))) << page.toStdString();
      EXPECT_TRUE(page.contains(QStringLiteral("SelectedmemberR1fromVESKcompcannotbefound."))) << page.toStdString();
    } else {
      EXPECT_TRUE(page.contains(QStringLiteral("NOTADEQUATE:JointConnectionjoint1ofK1"))) << page.toStdString();
      EXPECT_TRUE(page.contains(QStringLiteral("220.70"))) << page.toStdString();
      EXPECT_TRUE(page.contains(QStringLiteral("f/F=1.19>1.00"))) << page.toStdString();
    }
  };
  const auto wholeJob = [&] {
    const QString whole = Flat(PrintWholeJobTo(root.path() + QStringLiteral("/whole.pdf")));
    // K1's pages, which the report appendix follows.
    const qsizetype at = whole.indexOf(QStringLiteral("Mark:K1"));
    const qsizetype end = whole.indexOf(QStringLiteral("TIMBERTREATMENT"), at);
    ASSERT_GE(at, 0) << whole.toStdString();
    ASSERT_GT(end, at) << whole.toStdString();
    expectPage(whole.mid(at, end - at), "whole job");
    // The contents list the mark as the page says it.
    EXPECT_EQ(whole.contains(QStringLiteral("K1-notdesigned")), c.deleteR1) << whole.toStdString();
    EXPECT_EQ(Reading("K1"), reading);
    EXPECT_EQ(Mark("K1")->GetStateIndex(nullptr, false), dot);
  };
  const auto inTheWindow = [&] {
    Window();
    EXPECT_EQ(Reading("K1"), reading);
    EXPECT_EQ(Mark("K1")->GetStateIndex(nullptr, false), dot);
    const QString pane = Flat(PaneText("K1"));
    EXPECT_FALSE(pane.contains(QStringLiteral("ADOPT"))) << pane.toStdString();
    EXPECT_TRUE(pane.contains(c.deleteR1 ? QStringLiteral("SelectedmemberR1fromVESKcompcannotbefound.")
                                         : QStringLiteral("NOTADEQUATE:JointConnectionjoint1ofK1")))
        << pane.toStdString();
    expectPage(PrintFromWindow(TConnectPrintScope::CurrentJoint, QStringLiteral("current.pdf")), "current joint");
    expectPage(PrintFromWindow(TConnectPrintScope::AllJoints, QStringLiteral("joints.pdf")), "the mark's joints");
    expectPage(PrintFromWindow(TConnectPrintScope::AllMembers, QStringLiteral("members.pdf")), "every mark");
    window.reset();
  };
  if (c.windowFirst) {
    inTheWindow();
    wholeJob();
  } else {
    wholeJob();
    inTheWindow();
  }
}

INSTANTIATE_TEST_SUITE_P(, ConnectChangedMemberRoad,
                         ::testing::Values(ChangedMember{"LoadRaisedThenTheWholeJob", false, false},
                                           ChangedMember{"LoadRaisedThenTheWindow", false, true},
                                           ChangedMember{"DeletedThenTheWholeJob", true, false},
                                           ChangedMember{"DeletedThenTheWindow", true, true}),
                         [](const ::testing::TestParamInfo<ChangedMember>& info) { return std::string(info.param.name); });


// A yield stress edited in the steel library's editor while the job is
// open, from the connection window's menu or from the beam/column
// module's: the editor changes the values behind the names (250UB25.7,
// grade "300"), which it leaves as they are. K1 of MakeAdoptedK1 (ADOPT,
// 0.7496: its 25 mm end plate's T-stub in mode 2 governs, the bolts in
// tension 0.6593) reads R1's 250UB25.7 grade 300, fy 320 MPa for its 7.8 mm
// flange; its governing ratio is in proportion to Cl 9.1.4's minimum
// moment 0.5 x 0.9 x Ze x fy, Ze the grade's 319.4e3 mm^3 that typing a
// yield leaves as it is: 45.99 kN m before, 0.5 x 0.9 x 319.4e3 x 520 =
// 74.74 kN m at 520 MPa, and 0.7496 x 520 / 320 = 1.2181 (1.2180 as the
// design rounds), NOT ADEQUATE. A
// yield K1 reads nothing of (200UC46.2's) changes nothing. Saved and
// opened by a second start of the program, the whole-job print, the first
// thing done, reads the same.
struct LibraryEdit {
  const char* name;
  bool fromConnectWindow;  // else the beam/column module's menu
};

class ConnectLibraryEditRoad : public ConnectStatusRoad, public ::testing::WithParamInterface<LibraryEdit> {
 protected:
  void SetUp() override {
    ConnectStatusRoad::SetUp();
    VeskLibraryDialogs::InstallLibraryServices();
  }
  // The yield stress of a size's grade typed in the steel material editor,
  // and OK.
  void EditYield(const char* material, const char* size, const char* grade, const char* yield) {
    int opened = 0;
    WhenModal([&](QWidget* dialog) {
      auto* d = qobject_cast<TFormVeskSteelMaterialEditor*>(dialog);
      ASSERT_TRUE(d);
      ++opened;
      SteelMaterialClass* m = d->steelLibrary()->GetMaterialByName(QLatin1String(material));
      ASSERT_TRUE(m);
      d->SelectMaterial(m);
      SteelMaterialSizeClass* z = m->GetSizeByName(QLatin1String(size));
      ASSERT_TRUE(z);
      d->SelectSize(z);
      int slot = 0;
      for (int i = 1; i <= z->numberOfGrades(); ++i)
        if (z->GetGrade(i)->name() == QLatin1String(grade)) slot = i;
      ASSERT_GT(slot, 0);
      d->StringGridGrade->CommitFromEditor(d->StringGridGrade->model()->index(1, slot + 1), QLatin1String(yield), -1);
      QCoreApplication::processEvents();
      ASSERT_EQ(z->GetGrade(slot)->gradeValues(), QString::fromLatin1(yield).toInt());
      d->btnOK->click();
    });
    if (GetParam().fromConnectWindow) {
      TFormZoziRuvururMain& w = Window();
      w.UpdateConnectMenuItems();
      QAction* properties = w.ConnectAction(QStringLiteral("ActionSteelMaterialProperties"));
      ASSERT_TRUE(properties && properties->isEnabled());
      properties->trigger();
    } else {
      // Another module's window on the job, the beam/column model its own.
      window.reset();
      module_test::TestModuleWindow other(QStringLiteral("VESKcomp"));
      Hand(other);
      RunLibraryEditorOnModel(VeskLibraryEditorSet::SteelMaterialProperties, road->model()->compModel(), &other);
    }
    ASSERT_EQ(opened, 1);
  }
};

TEST_P(ConnectLibraryEditRoad, AYieldTheJointReadsRaisedInTheLibraryEditorUnsetsItOnEveryRoad) {
  ZoziRuvururMemberClass* k1 = MakeAdoptedK1();
  ASSERT_TRUE(k1);
  const QString adopted = Reading("K1");
  ASSERT_EQ(adopted, QStringLiteral("calculated 1 status 0 ratio 0.7496 | ADOPT : Joint Connection joint 1 of K1"));
  ASSERT_NO_FATAL_FAILURE(EditYield("Universal Columns", "200UC46.2", "300", "520"));
  EXPECT_EQ(Reading("K1"), adopted) << "nothing K1 reads changed";
  EXPECT_EQ(Mark("K1")->GetStateIndex(nullptr, false), 1);
  ASSERT_NO_FATAL_FAILURE(EditYield("Universal Beams", "250UB25.7", "300", "520"));
  const QString notAdequate =
      QStringLiteral("calculated 1 status 1 ratio 1.2180 | NOT ADEQUATE : Joint Connection joint 1 of K1");
  if (GetParam().fromConnectWindow) {
    // The window designs what it shows again at once.
    EXPECT_EQ(Reading("K1"), notAdequate);
  } else {
    // Unset at once: its dot held, until a road shows it.
    EXPECT_FALSE(k1->calculated());
    EXPECT_EQ(Mark("K1")->GetStateIndex(nullptr, false), 1 + 3);
  }
  const auto expectPage = [](const QString& page, const char* road) {
    SCOPED_TRACE(road);
    EXPECT_TRUE(page.contains(QStringLiteral("NOTADEQUATE:JointConnectionjoint1ofK1"))) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("ADOPT:JointConnectionjoint1ofK1")));
  };
  expectPage(Flat(PrintWholeJobTo(root.path() + QStringLiteral("/whole.pdf"))), "whole job");
  EXPECT_EQ(Reading("K1"), notAdequate);
  Window();
  EXPECT_EQ(Reading("K1"), notAdequate);
  EXPECT_EQ(Mark("K1")->GetStateIndex(nullptr, false), 1 + 1);
  EXPECT_FALSE(Flat(PaneText("K1")).contains(QStringLiteral("ADOPT"))) << PaneText("K1").toStdString();
  expectPage(Flat(PrintFromWindow(TConnectPrintScope::CurrentJoint, QStringLiteral("edited.pdf"))), "current joint");
  window.reset();
  ASSERT_TRUE(road->SaveJob());
  road->CloseJob(QStringLiteral("Alpha"));
  const new_process_test::ChildRun child = new_process_test::RunCaseInNewProcess(
      QStringLiteral("ConnectStatusRoad.DISABLED_TheEditedLibraryOpenedInANewProcess"), root.path());
  ASSERT_EQ(child.exitCode, 0) << child.output.toStdString();
  EXPECT_EQ(new_process_test::ReadLines(root.path() + QStringLiteral("/reopened.txt")).join(u'|'),
            QStringLiteral("whole job: Mark:K1 NOTADEQUATE:JointConnectionjoint1ofK1|") + notAdequate);
}

INSTANTIATE_TEST_SUITE_P(, ConnectLibraryEditRoad,
                         ::testing::Values(LibraryEdit{"FromTheConnectionWindow", true},
                                           LibraryEdit{"FromTheBeamColumnModule", false}),
                         [](const ::testing::TestParamInfo<LibraryEdit>& info) { return std::string(info.param.name); });

// The second start of the program: only run by the case above.
TEST_F(ConnectStatusRoad, DISABLED_TheEditedLibraryOpenedInANewProcess) {
  const QString folder = ChildFolder();
  if (folder.isEmpty()) GTEST_SKIP() << "run by AYieldTheJointReadsRaisedInTheLibraryEditorUnsetsItOnEveryRoad";
  ASSERT_NO_FATAL_FAILURE(OpenJobOf(folder));
  const QString whole = Flat(PrintWholeJobTo(folder + QStringLiteral("/whole.pdf")));
  QStringList lines;
  lines << QStringLiteral("whole job: %1 %2")
               .arg(whole.contains(QStringLiteral("Mark:K1")) ? QStringLiteral("Mark:K1") : QStringLiteral("no K1 page"),
                    whole.contains(QStringLiteral("NOTADEQUATE:JointConnectionjoint1ofK1"))
                        ? QStringLiteral("NOTADEQUATE:JointConnectionjoint1ofK1")
                        : QStringLiteral("no verdict"));
  lines << Reading("K1");
  ASSERT_TRUE(new_process_test::WriteLines(folder + QStringLiteral("/reopened.txt"), lines));
}

}  // namespace

