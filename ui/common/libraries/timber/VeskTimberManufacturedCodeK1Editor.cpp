/*
 * Shows six load-duration factors of one material in a grid and sends each accepted entry straight
 * back to that material. RefreshControls rebuilds the rows from material and markDesignMethod, so
 * both must be set before it runs. An edit then goes through CheckCell, which changes one factor
 * in the design record and stores the record again.
 */
#include "VeskTimberManufacturedCodeK1Editor.h"

#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

#include "TimberMaterial.h"
#include "VeskCellGrid.h"
#include "VeskColor.h"
#include "VeskManufacturedCodeRules.h"
#include "VeskSystemData.h"

namespace {
// The position is the key: caption r stands beside K1[r], so reordering the texts would relabel
// the stored factors.
const char* const kLoadDurations[6] = {"Permanent, 50+ years", "Long Term, 5 months",      "Medium Term, 5 days",
                                       "Short Term, 5 hours",  "Standard Test, 5 minutes", "Instantaneous, 5 seconds"};
}

TFrameVeskTimberManufacturedCodeK1Editor::TFrameVeskTimberManufacturedCodeK1Editor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskTimberManufacturedCodeK1Editor"));
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  StringGrid = new TVeskCellGrid(this);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(3);
  StringGrid->setColumnHidden(0, true);
  StringGrid->SetHeading(1, QStringLiteral("Load duration"));
  StringGrid->SetHeading(2, QStringLiteral("K1"));
  StringGrid->SetStretchColumn(1);
  StringGrid->SetColumnWidthPx(2, 45);
  StringGrid->verticalHeader()->hide();
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) { return CheckCell(e); });
  connect(StringGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
    const int row = current.row();
    // The refill moves the selection too; without the p_Filling test it would overwrite the
    // remembered row. Grid rows count from 0 and selectedRow from 1, so row 3 is kept as 4.
    if (row >= 0 && !p_Filling) selectedRow = row + 1;
  });
  box->addWidget(StringGrid);
  setMinimumSize(230, 170);
}

void TFrameVeskTimberManufacturedCodeK1Editor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  p_Dimmer = DimmerSettingsOf(veskSystemData());
  StringGrid->SetMessageSettings(&p_Dimmer, helpKeyword);
  setEnabled(material != nullptr);
  FillK1Grid();
}

void TFrameVeskTimberManufacturedCodeK1Editor::ShowFrame() { StringGrid->SetStretchColumn(1); }

void TFrameVeskTimberManufacturedCodeK1Editor::FillK1Grid() {
  p_Filling = true;
  StringGrid->SetDataRowCount(6);
  const VeskSystemDataClass* s = veskSystemData();
  for (int r = 0; r < 6; ++r) {
    StringGrid->SetReadOnlyCell(r, 1, QString::fromLatin1(kLoadDurations[r]));
    StringGrid->SetCellAlignment(r, 1, Qt::AlignCenter);
    if (!material) continue;
    const double k1 = VeskManufacturedCodeRules::DesignData(material, markDesignMethod).K1[r];
    const QString text = QString::number(k1, 'f', 2);
    if (material->useK1())
      StringGrid->SetTextCell(r, 2, text);
    else
      StringGrid->SetReadOnlyCell(r, 2, text);
    // These bounds colour the cell and refuse nothing: a stored 2.6 is shown in the error colours,
    // 2.5 is not.
    if (s && (k1 < 0.1 || k1 > 2.5))
      StringGrid->SetCellColors(r, 2, TColorToQColor(s->systemData.ErrorColor),
                                TColorToQColor(s->systemData.ErrorFontColor));
  }
  // Runs before p_Filling is cleared, so selectedRow stays as it was. A selectedRow of 0 is
  // clamped to 1 and selects grid row 0.
  StringGrid->SelectCell(std::clamp(selectedRow, 1, 6) - 1, 2);
  p_Filling = false;
}

TVeskCellVerdict TFrameVeskTimberManufacturedCodeK1Editor::CheckCell(const TVeskCellEdit& edit) {
  if (!material || edit.Column != 2 || !material->useK1()) return TVeskCellVerdict::Refuse();
  const VeskCodeCellVerdict v = VeskManufacturedCodeRules::CheckK1(edit.Text);
  p_ValidEntry = v.valid;
  if (!v.valid) return TVeskCellVerdict::Refuse(v.message);
  // The record is read, changed in one place and written back whole, so the other factors of this
  // design method keep their values.
  ManufacturedDataRecord data = VeskManufacturedCodeRules::DesignData(material, markDesignMethod);
  data.K1[edit.Row] = v.value;
  VeskManufacturedCodeRules::SetDesignData(material, markDesignMethod, data);
  StringGrid->SetCellColors(edit.Row, 2, QColor());
  StringGrid->SetCellText(edit.Row, 2, QString::number(v.value, 'f', 2));
  return TVeskCellVerdict::Accept();
}
