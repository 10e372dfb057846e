#include "VeskSetUserBrushes.h"

#include <QVBoxLayout>

TFormVeskSetUserBrushes::TFormVeskSetUserBrushes(QWidget* parent) : TFormVeskSetUserColors(parent) {
  setWindowTitle(QStringLiteral("Set User Brushes"));
  // The brushes have no editors' colours: the inherited page goes.
  pcMain->removeTab(pcMain->indexOf(tsEditors));
  tsEditors->hide();
  tsGeneral = new QWidget(pcMain);
  pcMain->addTab(tsGeneral, QStringLiteral("General"));
  auto* page = new QVBoxLayout(tsGeneral);
  StringGrid = new QTableWidget(0, 2, tsGeneral);
  page->addWidget(StringGrid);
  AttachColourGrid(StringGrid);
}

void TFormVeskSetUserBrushes::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  SetGridRows();
}

void TFormVeskSetUserBrushes::SetGridRows() { StringGrid->setRowCount(2); }

// Also reached while the constructor takes the inherited page away, before
// the grid exists.
void TFormVeskSetUserBrushes::SizeGrid() {
  if (StringGrid) SizeColourGrid(StringGrid);
}

void TFormVeskSetUserBrushes::showEvent(QShowEvent* event) {
  TFormVeskSetUserColors::showEvent(event);
  // Only the modules' own pages show; the base's page and tab stay hidden.
  const int index = pcMain->indexOf(tsGeneral);
  pcMain->setTabVisible(index, false);
  if (pcMain->count() > 1) pcMain->setCurrentIndex(index == 0 ? 1 : 0);
}
