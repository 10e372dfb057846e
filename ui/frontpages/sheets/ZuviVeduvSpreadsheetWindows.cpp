#include "ZuviVeduvSpreadsheetWindows.h"

#include <QFileInfo>

#include "ZuviVeduvExcelImageViewer.h"
#include "ZuviVeduvPageImage.h"

bool CanViewSpreadsheetOf(const ZuviVeduvPageItemClass* item) {
  const auto* sheet = dynamic_cast<const ZuviVeduvPageExcelImageClass*>(item);
  return sheet && QFileInfo(sheet->fileName()).isFile();
}

bool ViewSpreadsheetOf(TFormVeskBaseEmptyEditor* owner, ZuviVeduvPageItemClass* item) {
  if (!CanViewSpreadsheetOf(item)) return false;
  auto* sheet = static_cast<ZuviVeduvPageExcelImageClass*>(item);
  owner->ShowDimmer();
  bool ok = false;
  {
    TFormZuviVeduvExcelImageViewer viewer(owner);
    viewer.fileName = sheet->fileName();
    viewer.excelPreview = &sheet->excelPreview();
    viewer.InitialiseData(owner->veskJob(), owner->veskModel(), owner->veskSystemData());
    ok = viewer.exec() == QDialog::Accepted;
  }
  owner->ReleaseDimmer();
  if (ok) sheet->FixUpImages();
  return ok;
}
