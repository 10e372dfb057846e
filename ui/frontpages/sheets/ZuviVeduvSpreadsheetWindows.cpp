/*
 * Opens the spreadsheet viewer and editor as modal windows, for a page item or on their own. For
 * an item, the owner is dimmed, the window runs on the item's file name, the dimmer is released,
 * and an accepted result makes the item redo its images. The owner is used unchecked there, so it
 * must not be null.
 */
#include "ZuviVeduvSpreadsheetWindows.h"

#include <QFileInfo>

#include "VeskMainApplicationProxy.h"
#include "VeskModel.h"
#include "ZuviVeduvExcelImageEditor.h"
#include "ZuviVeduvExcelImageViewer.h"
#include "ZuviVeduvPageImage.h"

bool CanViewSpreadsheetOf(const ZuviVeduvPageItemClass* item) {
  const auto* sheet = dynamic_cast<const ZuviVeduvPageExcelImageClass*>(item);
  return sheet && QFileInfo(sheet->fileName()).isFile();
}

bool ViewSpreadsheetOf(TFormVeskBaseEmptyEditor* owner, ZuviVeduvPageItemClass* item) {
  // Also makes the static_cast below valid, and turns away a null item.
  if (!CanViewSpreadsheetOf(item)) return false;
  auto* sheet = static_cast<ZuviVeduvPageExcelImageClass*>(item);
  owner->ShowDimmer();
  bool ok = false;
  {
    // The inner block destroys the viewer before the owner's dimmer is released.
    TFormZuviVeduvExcelImageViewer viewer(owner);
    viewer.fileName = sheet->fileName();
    // A pointer to the item's own settings, so the item must outlive the viewer.
    viewer.excelPreview = &sheet->excelPreview();
    viewer.InitialiseData(owner->veskJob(), owner->veskModel(), owner->veskSystemData());
    ok = viewer.exec() == QDialog::Accepted;
  }
  owner->ReleaseDimmer();
  if (ok) sheet->FixUpImages();
  return ok;
}

bool CanEditSpreadsheetOf(const ZuviVeduvPageItemClass* item) {
  return dynamic_cast<const ZuviVeduvPageExcelImageClass*>(item) != nullptr;
}

bool EditSpreadsheetOf(TFormVeskBaseEmptyEditor* owner, ZuviVeduvPageItemClass* item) {
  auto* sheet = dynamic_cast<ZuviVeduvPageExcelImageClass*>(item);
  if (!sheet) return false;
  owner->ShowDimmer();
  bool ok = false;
  {
    TFormZuviVeduvExcelImageEditor editor(owner);
    // The name goes in only: nothing is copied back to the item, which afterwards reads the file
    // it already named.
    editor.fileName = sheet->fileName();
    editor.InitialiseData(owner->veskJob(), owner->veskModel(), owner->veskSystemData());
    editor.setWindowState(Qt::WindowMaximized);
    ok = editor.exec() == QDialog::Accepted;
  }
  owner->ReleaseDimmer();
  if (ok) sheet->FixUpImages();
  return ok;
}

void RunSpreadsheetEditor(QWidget* owner, VeskSystemDataClass* settings) {
  // Null for a null owner or another kind of window; the editor then runs without a job model.
  auto* window = dynamic_cast<TFormVeskMainApplicationProxy*>(owner);
  TFormZuviVeduvExcelImageEditor editor(owner);
  editor.InitialiseData(nullptr, window ? window->jobModel() : nullptr, settings);
  editor.setWindowState(Qt::WindowMaximized);
  editor.exec();
}
