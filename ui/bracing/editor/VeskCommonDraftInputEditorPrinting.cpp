// The plan's drawings printed, previewed and written as CAD files: the
// floor and plane layouts and the wall details.
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>

#include "BracingReportModel.h"
#include "VeskBracingModel.h"
#include "VeskBracingPrintPreview.h"
#include "VeskBracingPrinting.h"
#include "VeskCommonDraftInputEditor.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskPaintBox.h"
#include "VeskReportPage.h"
#include "VeskSystemData.h"

namespace {

// Translates the pressed button into the answer the CAD batch understands. Cancel and a box closed
// without a choice both end in the default branch.
BracingCADAnswer AskOverwrite(QWidget* owner, const QString& question) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), question,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ignore |
                      QMessageBox::YesToAll,
                  owner);
  switch (box.exec()) {
    case QMessageBox::Yes: return BracingCADAnswer::Yes;
    case QMessageBox::YesToAll: return BracingCADAnswer::YesToAll;
    case QMessageBox::No: return BracingCADAnswer::No;
    case QMessageBox::Ignore: return BracingCADAnswer::Ignore;
    default: return BracingCADAnswer::Cancel;
  }
}

// "Name (*.x)|*.x|..." as the file dialog's filter lines.
QString DialogFilter(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QStringList lines;
  // The parts come in pairs of name and pattern, and the name already holds the pattern in
  // brackets. "A (*.a)|*.a|B (*.b)|*.b" splits into four parts; parts 0 and 2 are kept and give "A
  // (*.a);;B (*.b)".
  for (int i = 0; i < parts.size(); i += 2) lines << parts[i];
  return lines.join(QStringLiteral(";;"));
}

}  // namespace

// Collects what the printing code needs into one request. The plan is redrawn whether or not
// something was printed, and the result is passed on to the caller.
bool TFrameVeskCommonDraftInputEditor::PrintDrawing(BracingCadLayout drawing, bool toPrinter, bool printAll) {
  BracingPrintRequest request;
  request.owner = this;
  request.model = GetBracingModel();
  request.settings = settings();
  // The cast gives null when the job is of another class or there is none.
  request.jobModel = dynamic_cast<VeskModelClass*>(jobModel());
  request.jobName = settings() ? settings()->lastFileName() : QString();
  request.drawing = drawing;
  request.toPrinter = toPrinter;
  request.printAll = printAll;
  const bool printed = PrintBracingDrawing(request);
  RedrawPlan();
  return printed;
}

BracingCADOutcome TFrameVeskCommonDraftInputEditor::SaveDrawingsToCAD(const BracingCadEntry& entry, const QString& module) {
  VeskBracingModelClass* m = GetBracingModel();
  VeskSystemDataClass* s = settings();
  // Without a plan or settings an outcome with its default values is returned and no prompt
  // appears.
  if (!m || !s) return {};
  BracingCADRequest request;
  request.layout = entry.layout;
  request.all = entry.all;
  request.format = entry.format;
  request.folder = s->lastDataPath();
  request.jobFileName = s->lastFileName();
  request.module = module;
  // Works on a copy, so the standard dialogs below fill just the prompts that were left unset and
  // cadPrompts itself stays as it was. Whoever sets a prompt there replaces the matching dialog.
  BracingCADPrompts prompts = cadPrompts;
  if (!prompts.ask) prompts.ask = [this](const QString& question) { return AskOverwrite(this, question); };
  if (!prompts.saveAs)
    prompts.saveAs = [this](const QString& filter, const QString& extension, const QString&, const QString& proposed) {
      QFileDialog dialog(this, QStringLiteral("Save As"), proposed, DialogFilter(filter));
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      // Adds the extension when the user types a name without one.
      dialog.setDefaultSuffix(extension);
      // A cancelled dialog gives an empty path.
      return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                   : QString();
    };
  if (!prompts.error) prompts.error = [](const QString& message) { ShowErrorMessage(message); };
  if (!prompts.inform) prompts.inform = [](const QString& message) { ShowInformationMessage(message); };
  BracingModelView view = BracingReportModelView(*m, *s, entry.layout != BracingCadLayout::PlaneLayout);
  // The image just gives the canvas a device to work on and is thrown away at the end. It is
  // declared before the canvas so that it outlives it.
  QImage scratch(1, 1, QImage::Format_ARGB32);
  TVeskCanvas canvas;
  canvas.SetDevice(&scratch);
  TReportRun run;
  run.settings = s;
  // One canvas serves for both drawing and measuring.
  run.canvas = &canvas;
  run.measureCanvas = &canvas;
  run.model = dynamic_cast<VeskModelClass*>(jobModel());
  // The batch goes through the plan's items for this layout and calls the writer with the path and
  // title for an item. The writer uses run and view by reference, so both must stay alive until
  // the batch returns.
  const BracingCADOutcome outcome =
      RunBracingCADBatch(request, BracingCADItemsOf(*m, entry.layout), prompts,
                         [&](const BracingCADItem& item, const QString& path, const QString& title) {
                           WriteBracingCADDrawing(run, view, entry.layout, item.index, entry.format, path, title);
                         });
  RedrawPlan();
  return outcome;
}

void TFrameVeskCommonDraftInputEditor::PrintFloorPreview() {
  // The preview takes either a floor or a plane; the other argument stays null.
  if (VeskBracingModelClass* m = GetBracingModel()) PrintPreviewItem(m->currentFloorData(), nullptr);
}

void TFrameVeskCommonDraftInputEditor::PrintPlanePreview() {
  if (VeskBracingModelClass* m = GetBracingModel()) PrintPreviewItem(nullptr, m->currentDrawingPlane());
}

void TFrameVeskCommonDraftInputEditor::PrintPreviewItem(VeskBracingFloorDataClass* floor, VeskDrawingPlaneClass* plane) {
  if (!floor && !plane) return;
  // Releases the dimmer however the method is left, including by an exception from the preview.
  struct Dimmed {
    TFrameVeskCommonDraftInputEditor* editor;
    ~Dimmed() { editor->ReleaseDimmer(); }
  } dimmed{this};
  ShowDimmer();
  {
    // The inner block destroys the preview window before the plan is redrawn.
    TFormVeskBracingPrintPreview preview(window());
    preview.setPrintItem(floor, plane);
    preview.InitialiseData(GetBracingModel(), dynamic_cast<VeskModelClass*>(jobModel()), settings());
    preview.exec();
  }
  RedrawPlan();
  DoOnActivateMDTime();
}
