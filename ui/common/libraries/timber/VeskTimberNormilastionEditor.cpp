#include "VeskTimberNormilastionEditor.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "Dimension.h"
#include "Normalisation.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskCellGrid.h"
#include "VeskColor.h"
#include "VeskMaterialCollection.h"
#include "VeskNumberEntry.h"
#include "VeskSystemData.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskEditorsCommand.h"

namespace {
const char* const kNormalisationHeadings[10] = {"Size", "F'b", "F't", "F's", "F'c", "F'p", "F'sj", "F'tp", "MOE", "MOR"};
}

TFormVeskTimberNormilastionEditor::TFormVeskTimberNormilastionEditor(QWidget* parent)
    : TFormVeskLibraryDialog(parent) {
  helpKeyword = QStringLiteral("NormalisationFactors");
  resize(594, 341);
  auto* box = new QVBoxLayout(PanelMain);
  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  // Column 0 is the grid's own (hidden); 1 the size, 2 .. 10 the factors.
  StringGrid->SetColumns(11);
  StringGrid->SetNumbered(false);
  StringGrid->setColumnHidden(0, true);
  for (int c = 0; c < 10; ++c) {
    StringGrid->SetHeading(c + 1, QString::fromLatin1(kNormalisationHeadings[c]));
    if (c) StringGrid->SetColumnWidthPx(c + 1, 52);
  }
  StringGrid->SetStretchColumn(1);
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) { return CheckCell(e); });
  box->addWidget(StringGrid, 1);
  auto* note = new QPlainTextEdit(PanelMain);
  note->setObjectName(QStringLiteral("MemoNote"));
  note->setReadOnly(true);
  note->setPlainText(QStringLiteral(
      "Normalisation factors are used to adjust the properties of timber sections from the base figures derived for the "
      "current species. For example, for MG pine all of the tests were carried out on 90 x 35 sections. To 'normalise' or "
      "correct for other depths and widths of the same specie, factors are used to correct for the size variants. These "
      "factors can be obtained from the timber manufacturers or advisary groups. eg.Pine Australia"));
  note->setMaximumHeight(80);
  box->addWidget(note);
}

int TFormVeskTimberNormilastionEditor::numberOfEntries() const {
  if (!timberGrade) return 0;
  return setDepth ? timberGrade->numberOfDepthNormalisation() : timberGrade->numberOfWidthNormalisation();
}

NormalisationClass* TFormVeskTimberNormilastionEditor::entry(int i) const {
  if (!timberGrade || i < 1 || i > numberOfEntries()) return nullptr;
  return setDepth ? timberGrade->GetDepthNormalisation(i) : timberGrade->GetWidthNormalisation(i);
}

double TFormVeskTimberNormilastionEditor::Factor(const NormalisationClass& n, int column) {
  switch (column) {
    case 1: return n.Fb();
    case 2: return n.Ft();
    case 3: return n.Fs();
    case 4: return n.Fc();
    case 5: return n.Fp();
    case 6: return n.Fsj();
    case 7: return n.Ftp();
    case 8: return n.E();
    default: return n.G();
  }
}

void TFormVeskTimberNormilastionEditor::SetFactor(NormalisationClass& n, int column, double value) {
  switch (column) {
    case 1: n.setFb(value); break;
    case 2: n.setFt(value); break;
    case 3: n.setFs(value); break;
    case 4: n.setFc(value); break;
    case 5: n.setFp(value); break;
    case 6: n.setFsj(value); break;
    case 7: n.setFtp(value); break;
    case 8: n.setE(value); break;
    default: n.setG(value); break;
  }
}

bool TFormVeskTimberNormilastionEditor::FactorAccepted(const QString& text, double& value, QString& message) {
  message.clear();
  double read = 0;
  if (!ReadVeskNumber(text.trimmed(), read)) return false;
  if (read <= 0) {
    message = QStringLiteral("The value entered must be greater than 0.");
    return false;
  }
  value = read;
  return true;
}

void TFormVeskTimberNormilastionEditor::InitialiseControls() {
  TFormVeskLibraryDialog::InitialiseControls();
  VeskTimberMaterialCollectionClass* library = materialCollection ? materialCollection->timberCollection() : nullptr;
  if (library && timberMaterial) library->currentMaterial = timberMaterial;
  TakeSnapshot(urest_TimberMaterial);
  if (timberGrade && timberMaterial)
    setWindowTitle(QStringLiteral("%1 normalisation factors for %2 - %3")
                       .arg(setDepth ? QStringLiteral("Depth") : QStringLiteral("Width"), timberGrade->name(),
                            timberMaterial->name()));
  p_Dimmer = DimmerSettingsOf(veskSystemData());
  StringGrid->SetMessageSettings(&p_Dimmer, helpKeyword);
  FillGrid();
  ShowLibraryState();
}

void TFormVeskTimberNormilastionEditor::FillGrid() {
  const int n = numberOfEntries();
  StringGrid->SetDataRowCount(n);
  const VeskSystemDataClass* s = veskSystemData();
  for (int r = 0; r < n; ++r) {
    const NormalisationClass* e = entry(r + 1);
    if (!e) continue;
    const DimensionClass* d = e->dimension();
    StringGrid->SetReadOnlyCell(r, 1, d ? QString::asprintf("%.1f", d->size()) : QString());
    for (int c = 1; c <= 9; ++c) {
      const double f = Factor(*e, c);
      const QString text = QString::asprintf("%.3f", f);
      if (libraryReadOnly())
        StringGrid->SetReadOnlyCell(r, c + 1, text);
      else
        StringGrid->SetTextCell(r, c + 1, text);
      // A factor loaded at 0 or below shows in the error colours.
      if (s && !(f > 0))
        StringGrid->SetCellColors(r, c + 1, TColorToQColor(s->systemData.ErrorColor),
                                  TColorToQColor(s->systemData.ErrorFontColor));
    }
  }
}

TVeskCellVerdict TFormVeskTimberNormilastionEditor::CheckCell(const TVeskCellEdit& edit) {
  const int column = edit.Column - 1;
  NormalisationClass* e = entry(edit.Row + 1);
  if (!e || column < 1 || column > 9 || libraryReadOnly()) return TVeskCellVerdict::Refuse();
  double value = 0;
  QString message;
  if (!FactorAccepted(edit.Text, value, message)) return TVeskCellVerdict::Refuse(message);
  SetFactor(*e, column, value);
  StringGrid->SetCellColors(edit.Row, edit.Column, QColor());
  StringGrid->SetCellText(edit.Row, edit.Column, QString::asprintf("%.3f", Factor(*e, column)));
  return TVeskCellVerdict::Accept();
}
