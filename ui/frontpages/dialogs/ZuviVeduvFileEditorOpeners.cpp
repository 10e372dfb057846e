/*
 * Picks the viewer or editor window by the dynamic type of an image item and runs it modally over
 * the owner, which is dimmed meanwhile. The two PageItemHas functions answer in advance whether
 * the matching Open function will find a window to run. RegisterFrontFileEditors hands the same
 * editors to the launchers, to be started without an item.
 */
#include "ZuviVeduvFileEditorOpeners.h"

#include <QDialog>

#include "VeskFileEditorLaunchers.h"
#include "ZuviVeduvCADImageEditor.h"
#include "ZuviVeduvPDFImageEditor.h"
#include "ZuviVeduvPDFImageViewer.h"
#include "ZuviVeduvPageImage.h"
#include "ZuviVeduvSpreadsheetWindows.h"

// A null item answers false, since dynamic_cast of a null pointer gives null.
bool PageItemHasFileViewer(const ZuviVeduvPageImageClass* item) {
  return dynamic_cast<const ZuviVeduvPagePDFImageClass*>(item) != nullptr;
}

bool PageItemHasFileEditor(const ZuviVeduvPageImageClass* item) {
  return dynamic_cast<const ZuviVeduvPagePDFImageClass*>(item) || dynamic_cast<const ZuviVeduvPageCADImageClass*>(item);
}

bool OpenPageItemFileViewer(TFormVeskBaseEmptyEditor& owner, ZuviVeduvPageImageClass* item) {
  auto* pdf = dynamic_cast<ZuviVeduvPagePDFImageClass*>(item);
  if (!pdf) return false;
  TFormZuviVeduvPDFImageViewer viewer(&owner);
  viewer.fileName = pdf->fileName();
  // The viewer gets the address of the item's own preview object, so the item has to stay alive
  // until exec returns.
  viewer.PDFPreview = &pdf->PDFPreview();
  viewer.helpKeyword = owner.helpKeyword;
  viewer.InitialiseData(owner.veskJob(), owner.veskModel(), owner.veskSystemData());
  viewer.setWindowState(Qt::WindowMaximized);
  owner.ShowDimmer();
  const bool chosen = viewer.exec() == QDialog::Accepted;
  owner.ReleaseDimmer();
  return chosen;
}

namespace {
// The file editors open maximized on a file, or on none.
template <class Editor>
void RunFileEditor(QWidget* owner, const QString& fileName, VeskSystemDataClass* settings) {
  // The editor lives on the stack for one modal run. It is given the settings but neither a job
  // nor a model.
  Editor editor(owner);
  editor.fileName = fileName;
  editor.InitialiseData(nullptr, nullptr, settings);
  editor.setWindowState(Qt::WindowMaximized);
  editor.exec();
}
const auto RunPDFEditor = RunFileEditor<TFormZuviVeduvPDFImageEditor>;
const auto RunCADEditor = RunFileEditor<TFormZuviVeduvCADImageEditor>;
}  // namespace

void OpenPageItemFileEditor(TFormVeskBaseEmptyEditor& owner, ZuviVeduvPageImageClass* item) {
  // Stays null for an item that is neither PDF nor CAD; the function then returns before the
  // dimmer is shown, so ShowDimmer and ReleaseDimmer stay paired.
  void (*run)(QWidget*, const QString&, VeskSystemDataClass*) = nullptr;
  if (dynamic_cast<ZuviVeduvPagePDFImageClass*>(item)) run = RunPDFEditor;
  if (dynamic_cast<ZuviVeduvPageCADImageClass*>(item)) run = RunCADEditor;
  if (!run) return;
  owner.ShowDimmer();
  run(&owner, item->fileName(), owner.veskSystemData());
  owner.ReleaseDimmer();
}

void RegisterFrontFileEditors() {
  SetVeskFileEditor(VeskFileEditorKind::PDF,
                    [](QWidget* owner, VeskSystemDataClass* settings) { RunPDFEditor(owner, QString(), settings); });
  SetVeskFileEditor(VeskFileEditorKind::CAD,
                    [](QWidget* owner, VeskSystemDataClass* settings) { RunCADEditor(owner, QString(), settings); });
  SetVeskFileEditor(VeskFileEditorKind::Spreadsheet, RunSpreadsheetEditor);
}
