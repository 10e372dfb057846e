// The connection editor's results picture: the check table of the current
// joint, drawn off screen just big enough, its cells clickable.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>

#include "ConnectReportDrawers.h"
#include "ConnectReportModel.h"
#include "VeskCADData.h"
#include "VeskExceptions.h"
#include "VeskMemberModelPictures.h"
#include "VeskPaintBox.h"
#include "VeskSelectableObject.h"
#include "VeskPaintBoxView.h"
#include "VeskPrinters.h"
#include "VeskProgressWindow.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskJob.h"
#include "VeskReportPage.h"
#include "ZoziRuvururModel.h"
#include "ZoziRuvururModelLoad.h"
#include "ZoziRuvururResultInfoViewer.h"
#include "ZoziRuvururSystemData.h"
#include "VeskSystemData.h"
#include "ZoziRuvururInputEditor.h"
#include "ZoziRuvururMember.h"

void TFrameZoziRuvururInputEditor::DrawResults() {
  ZoziRuvururMemberClass* m = currentConnectMember();
  VeskSystemDataClass* s = settings();
  const ZoziRuvururJointClass* j = m ? m->currentConnectJoint() : nullptr;
  const QColor background = palette().color(QPalette::Window);
  if (m) m->ClearClickResults();
  int index = -1;
  for (int i = 1; m && j && i <= m->numberOfConnectJoints(); ++i)
    if (m->GetConnectJoint(i) == j) index = i - 1;
  if (!m || !s || index < 0) {
    ScreenBitMap = QImage(10, 10, QImage::Format_RGB32);
    ScreenBitMap.fill(background);
    pbResults->setPixmap(QPixmap::fromImage(ScreenBitMap));
    pbResults->resize(ScreenBitMap.size());
    return;
  }
  s->systemData.PrintToPrinter = false;
  ConnectReportMember view = ConnectReportMemberView(*m);
  if (index >= view.joints.size()) return;
  auto draw = [&](QImage& image, TVeskRect& extent) {
    // Only the last drawing's cells are clicked on.
    m->ClearClickResults();
    QPainter painter(&image);
    TVeskCanvas canvas;
    canvas.setFont(font());
    canvas.Attach(&painter);
    // As wide as the pane shows: a long row does not push the ratios out of it.
    TVeskRect area;
    area.Create(0, 0, std::max(200, sbMain->viewport()->width() - 4), 8000);
    DrawConnectJointSummary(canvas, view, view.joints[index], extent, area, *s);
    canvas.Detach();
  };
  ScreenBitMap = FittedResultsBitmap(draw, background);
  pbResults->setPixmap(QPixmap::fromImage(ScreenBitMap));
  pbResults->resize(ScreenBitMap.size());
}

bool TFrameZoziRuvururInputEditor::ShowResultInfoAt(const QPoint& point) {
  ZoziRuvururMemberClass* m = currentConnectMember();
  std::int32_t combination = 0;
  ConnectResultTypeSet type = crt_None;
  if (!m || !m->ResultClicked(point.x(), point.y(), combination, type)) return false;
  m->CalculateResultInfo(settings(), type);
  TFormZoziRuvururResultInfoViewer viewer(this);
  viewer.zoziRuvururMember = m;
  viewer.loadCombination = combination;
  viewer.resultType = type;
  ShowDimmer();
  viewer.exec();
  ReleaseDimmer();
  // The lines came from a design of that one result: the whole design
  // again, so that the picture and the reports keep every check.
  m->SetToCalculate();
  CalculateMember();
  return true;
}

// ---- printing ----

namespace {
// Every member of the model calculated under a progress window; false when
// one could not be, or the user stopped the run (aborted then).
bool CalculateUnderProgress(QWidget* owner, VeskCommonBaseModelClass& model, VeskSystemDataClass* settings,
                            bool* aborted = nullptr) {
  std::unique_ptr<VeskProgressWindow> window = CreateProgressWindow(owner);
  window->WriteStatusLabel(QStringLiteral("Status"), 1);
  window->Show();
  const bool ok = model.CalculateAllMembers(true, true, false, settings, window.get());
  if (aborted) *aborted = window->userAbort();
  window->Close();
  return ok;
}
}  // namespace

int TFrameZoziRuvururInputEditor::CalculateAllMarks() {
  VeskCommonBaseModelClass* model = moduleModel();
  if (!model || !settings()) return 0;
  return CalculateUnderProgress(this, *model, settings()) ? 1 : 0;
}

void TFrameZoziRuvururInputEditor::CalculateSourceMembers() {
  TFrameVeskInputEditor::CalculateSourceMembers();
  auto* job = dynamic_cast<VeskModelClass*>(jobModel());
  ZoziRuvururModelClass* model = connectModel();
  if (!job || !model || !settings()) return;
  if (VeskCommonBaseModelClass* comp = job->compModel(); comp && comp->hasMemberToCalculate()) {
    // The beam/column window's current mark stays its own.
    const VeskCommonBaseModelClass::CurrentMemberHold hold(comp);
    CalculateUnderProgress(this, *comp, settings());
  }
  // A mark whose links now read other sections or design actions than its
  // design read is set to be designed again on what they give now; one
  // whose links read as before keeps its design.
  TakeCompMemberData(*job);
}

void TFrameZoziRuvururInputEditor::CallPrintingProcedure(bool printAll, TVeskCanvas& measure) {
  ZoziRuvururMemberClass* m = currentConnectMember();
  VeskSystemDataClass* s = settings();
  if (!s || !connectModel() || (!printAll && !m)) return;
  // Every mark prints, a mark that could not be designed as not designed;
  // only a calculation the user stopped ends the print.
  bool aborted = false;
  if (printAll) CalculateUnderProgress(this, *connectModel(), s, &aborted);
  if (aborted) return;
  TPrinter& printer = Printer();
  TDevMode* devMode = nullptr;
  if (!printer.GetDevMode(devMode)) {
    ShowMessageDialog(this, nullptr, QStringLiteral("Cannot set printer \"%1\"").arg(GetCurrentPrinterName(printer)),
                      helpKeyword);
    return;
  }
  SetDevModeA4Portrait(devMode, s->systemData.PrintDuplex, printer);
  measure.setPixelsPerInch(printer.PixelsPerInchY());
  TReportRun run;
  run.printer = &printer;
  run.measureCanvas = &measure;
  run.devMode = devMode;
  run.settings = s;
  run.job = dynamic_cast<const VeskJobClass*>(veskJob());
  run.model = dynamic_cast<VeskModelClass*>(jobModel());
  run.member = printAll ? nullptr : m;
  QStringList notDesigned;
  run.notCalculated = &notDesigned;
  QList<ConnectReportMember> members = ConnectReportModelViews(run);
  const bool allJoints = printAll || (s->connectSystemData() && s->connectSystemData()->connectData.PrintAllJoints);
  // The current joint alone unless all joints print.
  if (!allJoints && m && !members.isEmpty()) {
    int index = -1;
    for (int i = 1; i <= m->numberOfConnectJoints(); ++i)
      if (m->GetConnectJoint(i) == m->currentConnectJoint()) index = i - 1;
    QList<ConnectReportJoint>& joints = members.first().joints;
    QList<ConnectReportJoint> current;
    if (index >= 0 && index < joints.size()) current.append(joints[index]);
    joints = current;
  }
  s->systemData.CurrentReportType = rt_ConnectCalculation;
  printer.BeginDocDC(devMode);
  run.canvas = &printer.Canvas();
  // The drawer counts its first page itself, as under the dispatcher: the
  // page of one joint reads 1, not 2.
  s->ResetPrintingCounters();
  PrintConnectCalculation(run, members);
  printer.EndDoc();
  run.notCalculated = nullptr;
  DrawResults();
  if (!notDesigned.isEmpty()) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
    ShowMessageDialog(this, &dimmer, ConnectNotDesignedMessage(notDesigned), helpKeyword);
  }
}

// ---- the current joint to DXF ----

bool TFrameZoziRuvururInputEditor::canPrintReportToDXF() const {
  const ZoziRuvururMemberClass* m = currentConnectMember();
  const ZoziRuvururJointClass* j = m ? m->currentConnectJoint() : nullptr;
  return j && j->validToDraw();
}

bool TFrameZoziRuvururInputEditor::PrintReportToDXF() {
  ZoziRuvururMemberClass* m = currentConnectMember();
  ZoziRuvururJointClass* j = m ? m->currentConnectJoint() : nullptr;
  VeskSystemDataClass* s = settings();
  if (!s || !canPrintReportToDXF()) return false;
  const QString folder = s->lastDataPath().isEmpty() ? QDir::homePath() : s->lastDataPath();
  // Mark and joint names come from files: the proposal stays in the folder.
  QString proposed = FileInFolder(folder, m->markName() + u' ' + j->name(), QStringLiteral(".dxf"));
  if (proposed.isEmpty()) proposed = QDir(folder).filePath(QStringLiteral("Connection joint.dxf"));
  const QString path = chooseDxfFile ? chooseDxfFile(proposed)
                                     : QFileDialog::getSaveFileName(this, QStringLiteral("To DXF"), proposed,
                                                                    QStringLiteral("DXF files (*.dxf)"));
  if (path.isEmpty()) return false;
  const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
  auto refuse = [&](const QString& reason) {
    ShowMessageDialog(this, &dimmer, QStringLiteral("Cannot write \"%1\": %2.").arg(path, reason), helpKeyword);
    return false;
  };
  // Written beside the old drawing and moved over it whole: a failed write
  // keeps the old one.
  VeskCADDataClass cad(nullptr);
  cad.setExportClass(cet_DXF);
  cad.setFileName(path);
  TVeskPaintBox pb;
  pb.SetBounds(0, 0, 1200, 600);
  pb.setFont(font());
  j->SetPaintBox(pb, 1);
  pb.Rescale();
  try {
    j->DrawTo(pb, VeskDrawSettingsFrom(s), nullptr, &cad);
    cad.SaveToFile();
  } catch (const EVeskException& e) {
    return refuse(e.message());
  }
  return QFile::exists(path) || refuse(QStringLiteral("nothing was written"));
}
