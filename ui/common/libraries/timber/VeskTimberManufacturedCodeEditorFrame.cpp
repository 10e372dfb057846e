/*
 * Shows the codes of a timber material as grid rows and writes each accepted edit straight into
 * the code object. A typed cell goes through CheckCell, which validates it, stores it, calls the
 * CodeChanged hook and repaints the row. Adding, deleting and sorting change the material's own
 * list and then rebuild the rows with FillGrid. Row r stands for code r + 1 of the material, and
 * grid column c + 1 for column c of the rules table. materialCode follows the selection and is
 * also what FillGrid uses to restore it, so set it before a refill.
 */
#include "VeskTimberManufacturedCodeEditorFrame.h"

#include <QHeaderView>
#include <QPalette>
#include <QVBoxLayout>

#include "ManufacturedCode.h"
#include "TimberMaterial.h"
#include "VeskCellGrid.h"
#include "VeskLibraryDialog.h"
#include "VeskMessageDialogs.h"
#include "VeskMessages.h"
#include "VeskNumberEntry.h"
#include "VeskRename.h"
#include "VeskSystemData.h"

TFrameVeskTimberManufacturedCodeEditor::TFrameVeskTimberManufacturedCodeEditor(QWidget* parent, VeskCodeGridKind kind)
    : TFrameVeskBaseEmptyEditor(parent), p_Kind(kind) {
  setObjectName(QStringLiteral("FrameVeskTimberManufacturedCodeEditor"));
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  StringGrid = new TVeskCellGrid(this);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  const auto& columns = VeskManufacturedCodeRules::Columns(kind);
  // The extra column is the hidden column 0, which is why every table column is shifted by one
  // through GridColumn.
  StringGrid->SetColumns(int(columns.size()) + 1);
  StringGrid->setColumnHidden(0, true);
  StringGrid->verticalHeader()->hide();
  const int reaction = VeskManufacturedCodeRules::InternalReactionColumn(kind);
  std::vector<TVeskCellGrid::THeadingGroup> groups;
  // A negative index means this kind has no such pair of columns; the group list then stays empty.
  if (reaction >= 0)
    groups.push_back({GridColumn(reaction), GridColumn(reaction + 1), VeskManufacturedCodeRules::GroupHeading(kind)});
  StringGrid->SetHeadingGroups(groups);
  for (int c = 0; c < int(columns.size()); ++c) {
    StringGrid->SetHeading(GridColumn(c), QString::fromLatin1(columns[c].heading).trimmed());
    // A width of zero or less marks the column that takes up the spare width.
    if (columns[c].width > 0)
      StringGrid->SetColumnWidthPx(GridColumn(c), columns[c].width);
    else
      StringGrid->SetStretchColumn(GridColumn(c));
  }
  StringGrid->horizontalHeader()->setMinimumHeight(58);
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) { return CheckCell(e); });
  StringGrid->SetButtonHandler([this](int row, int) { ButtonClicked(row); });
  // The signal comes for every move of the current cell, also within a row, so onCodeSelected can
  // be called again for the same code. During FillGrid it is ignored, because FillGrid sets
  // materialCode itself and reports once at its end.
  connect(StringGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
    const int row = current.row();
    if (p_Filling || row < 0) return;
    materialCode = CodeOfRow(row);
    UpdateActions();
    if (onCodeSelected) onCodeSelected();
  });
  box->addWidget(StringGrid, 1);

  ButtonRow = new QHBoxLayout;
  auto button = [this](const char* name, const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    ButtonRow->addWidget(b);
    return b;
  };
  btnAdd = button("btnAdd", QStringLiteral("&Add"), QStringLiteral("Add new manufactured code"));
  btnCopy = button("btnCopy", QStringLiteral("Co&py"), QStringLiteral("Copy current manufactured code"));
  btnDelete = button("btnDelete", QStringLiteral("&Delete"), QStringLiteral("Delete current manufactured code"));
  btnSortAsc = button("btnSortAsc", QStringLiteral("Sort"), QStringLiteral("Sort ascending"));
  btnSortDes = button("btnSortDes", QStringLiteral("Sort"), QStringLiteral("Sort descending"));
  ButtonRow->addStretch(1);
  box->addLayout(ButtonRow);
  connect(btnAdd, &QPushButton::clicked, this, [this] { AddCode(false); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { AddCode(true); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteCode(); });
  connect(btnSortAsc, &QPushButton::clicked, this, [this] { SortCodes(0); });
  connect(btnSortDes, &QPushButton::clicked, this, [this] { SortCodes(1); });
}

// The material both makes the code and adds it to its list, so callers must not add it again. An
// override has to keep to that.
ManufacturedCodeClass* TFrameVeskTimberManufacturedCodeEditor::CreateCode() {
  return material->CreateAndAddIBeamCode();
}

void TFrameVeskTimberManufacturedCodeEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  // The grid is handed the address of this member, so the settings live in the frame and not in a
  // local that would end with this call.
  p_Dimmer = DimmerSettingsOf(veskSystemData());
  StringGrid->SetMessageSettings(&p_Dimmer, helpKeyword);
  setEnabled(material != nullptr);
  FillGrid();
}

void TFrameVeskTimberManufacturedCodeEditor::ShowFrame() { UpdateActions(); }

ManufacturedCodeClass* TFrameVeskTimberManufacturedCodeEditor::CodeOfRow(int row) const {
  // Null stands for "no code here": no material, a placeholder row, or row -1 when the grid has no
  // current cell. Callers test for it before they use the result.
  if (!material || StringGrid->IsPlaceholderRow(row) || row < 0) return nullptr;
  return material->GetCode(row + 1);
}

// Compares pointers, not names, and never reads through the pointer passed in. A code that has
// left the list therefore just gives -1.
int TFrameVeskTimberManufacturedCodeEditor::RowOfCode(const ManufacturedCodeClass* code) const {
  if (!material || !code) return -1;
  for (int i = 1; i <= material->numberOfCodes(); ++i)
    if (material->GetCode(i) == code) return i - 1;
  return -1;
}

void TFrameVeskTimberManufacturedCodeEditor::FillGrid() {
  // Filling and selecting move the current cell; the flag keeps those moves from changing
  // materialCode while rows are still being written.
  p_Filling = true;
  const int codes = material ? material->numberOfCodes() : 0;
  StringGrid->SetDataRowCount(codes);
  for (int r = 0; r < codes; ++r) FillCodeRow(r, material->GetCode(r + 1));
  // A current code that is not in this material's list gives row -1; the first code then becomes
  // current and max(-1, 0) selects row 0. With no codes at all materialCode becomes null.
  const int row = RowOfCode(materialCode);
  if (row < 0) materialCode = CodeOfRow(0);
  StringGrid->SelectCell(std::max(row, 0), GridColumn(0));
  p_Filling = false;
  UpdateActions();
  if (onCodeSelected) onCodeSelected();
}

void TFrameVeskTimberManufacturedCodeEditor::FillCodeRow(int row, ManufacturedCodeClass* code) {
  if (!code) return;
  // Must come before any text is read, since computed codes work out here the results that the
  // cells below show.
  BeforeFillRow(code);
  const auto& columns = VeskManufacturedCodeRules::Columns(p_Kind);
  const VeskSystemDataClass* s = veskSystemData();
  const QColor window = palette().color(QPalette::Base);
  const QColor fixed = palette().color(QPalette::Button);
  for (int c = 0; c < int(columns.size()); ++c) {
    const int gc = GridColumn(c);
    const QString text = VeskManufacturedCodeRules::CellText(p_Kind, c, code, markDesignMethod);
    switch (columns[c].kind) {
      case VeskCodeColumnKind::cck_Check:
        // The preference tick exists on every code. The other tick belongs to
        // CommonManufacturedCodeClass alone, so the dynamic_cast guards the static_cast and
        // another kind of code shows it unticked.
        StringGrid->SetCheckCell(row, gc,
                                 columns[c].field == cf_Preference
                                     ? code->preference()
                                     : dynamic_cast<CommonManufacturedCodeClass*>(code) &&
                                           static_cast<CommonManufacturedCodeClass*>(code)->applyCalculated());
        break;
      case VeskCodeColumnKind::cck_Button:
        StringGrid->SetButtonCell(row, gc);
        break;
      case VeskCodeColumnKind::cck_Computed:
        StringGrid->SetReadOnlyCell(row, gc, text);
        break;
      default:
        StringGrid->SetTextCell(row, gc, text);
        break;
    }
    const bool computed = columns[c].kind == VeskCodeColumnKind::cck_Computed;
    // The stored value is checked here just as a typed one is, so a value that was already bad
    // when the material was opened is marked too.
    bool valid = VeskManufacturedCodeRules::CheckCodeCell(p_Kind, c, text, material, code).valid;
    // A beam's worked-out values show whether its parts give a section.
    double value = 0;
    if (computed && p_Kind == VeskCodeGridKind::cgk_WebbedBeam) valid = ReadVeskNumber(text, value) && value > 0;
    const VeskCodeRowColours colours = VeskCodeRowColours::Of(s, code->preference(), valid, computed ? fixed : window);
    StringGrid->SetCellColors(row, gc, colours.background, colours.font);
  }
}

// Refusing leaves the code as it was, so each test that can refuse stands before the first write.
TVeskCellVerdict TFrameVeskTimberManufacturedCodeEditor::CheckCell(const TVeskCellEdit& edit) {
  ManufacturedCodeClass* code = CodeOfRow(edit.Row);
  const int column = edit.Column - 1;
  if (!code) return TVeskCellVerdict::Refuse();
  const auto& columns = VeskManufacturedCodeRules::Columns(p_Kind);
  if (column < 0 || column >= int(columns.size())) return TVeskCellVerdict::Refuse();
  // Ticks need no text check and do not call CodeChanged. The whole row is filled again because
  // the preference enters into the colours of every cell.
  if (columns[column].kind == VeskCodeColumnKind::cck_Check) {
    auto* common = dynamic_cast<CommonManufacturedCodeClass*>(code);
    if (columns[column].field == cf_Preference)
      code->setPreference(edit.Checked);
    else if (common)
      common->setApplyCalculated(edit.Checked);
    FillCodeRow(edit.Row, code);
    return TVeskCellVerdict::Accept();
  }
  const VeskCodeCellVerdict v = VeskManufacturedCodeRules::CheckCodeCell(p_Kind, column, edit.Text, material, code);
  p_ValidEntry = v.valid;
  if (!v.valid) return TVeskCellVerdict::Refuse(v.message);
  // WriteCell tells whether the results depend on this value. CodeChanged gets that answer before
  // the row is refilled, so a derived frame can react and the row then shows the outcome.
  const bool geometry = VeskManufacturedCodeRules::WriteCell(p_Kind, column, code, markDesignMethod, edit.Text);
  CodeChanged(code, geometry);
  FillCodeRow(edit.Row, code);
  return TVeskCellVerdict::Accept();
}

void TFrameVeskTimberManufacturedCodeEditor::UpdateActions() {
  const bool hasCode = CodeOfRow(StringGrid->currentRow()) != nullptr;
  btnAdd->setEnabled(material != nullptr);
  btnCopy->setEnabled(hasCode);
  btnDelete->setEnabled(hasCode);
  // Sorting needs at least two codes to have an effect.
  const bool sortable = material && material->numberOfCodes() > 1;
  btnSortAsc->setEnabled(sortable);
  btnSortDes->setEnabled(sortable);
}

// The code is created only after a free name has been chosen, so cancelling the name dialog leaves
// the material untouched.
void TFrameVeskTimberManufacturedCodeEditor::AddCode(bool copy) {
  if (!material) return;
  ManufacturedCodeClass* source = copy ? CodeOfRow(StringGrid->currentRow()) : nullptr;
  if (copy && !source) return;
  const QString noun = VeskManufacturedCodeRules::CodeNoun(p_Kind);
  // Paired with ReleaseDimmer at the end. The loop is left only by break, never by return, so that
  // the release is reached.
  ShowDimmer();
  QString name;
  bool chosen = false;
  // A name already in use brings a message and a new name dialog; the loop ends with a free name
  // or with Cancel.
  for (;;) {
    TFormVeskRename rename(this);
    rename.formCaption =
        (copy ? QStringLiteral("Copy current timber %1 code") : QStringLiteral("Create new timber %1 code")).arg(noun);
    rename.labelCaption = QStringLiteral("New %1 code name").arg(noun);
    rename.veskSystemData = veskSystemData();
    if (rename.exec() != QDialog::Accepted) break;
    name = rename.newName;
    if (!material->CodeNameAlreadyExists(name, nullptr)) {
      chosen = true;
      break;
    }
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    ShowMessageDialog(this, &dimmer, QStringLiteral("The %1 code name '%2' already exists.").arg(noun, name),
                      helpKeyword);
  }
  if (chosen) {
    ManufacturedCodeClass* code = CreateCode();
    if (source) source->PastePropertiesTo(code, false);
    CodeMade(code, copy);
    // Set after the paste and CodeMade, so the chosen name stands whatever those two wrote.
    code->setName(name);
    // Made current before FillGrid, which then selects the new row wherever the material has put
    // it.
    materialCode = code;
    CodeChanged(code, true);
    FillGrid();
    if (onCodesChanged) onCodesChanged();
  }
  ReleaseDimmer();
}

void TFrameVeskTimberManufacturedCodeEditor::DeleteCode() {
  const int row = StringGrid->currentRow();
  ManufacturedCodeClass* code = CodeOfRow(row);
  if (!code) return;
  const VeskSystemDataClass* s = veskSystemData();
  // Without settings there is no prompt and the code is deleted straight away.
  if (s && s->systemData.ConfirmToDelete) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
    const QString question =
        QStringLiteral(
            "Are you sure you wish to delete %1\n\n(See Set>System>Preferences>General to remove this prompt)")
            .arg(QStringLiteral("the selected %1 code?").arg(VeskManufacturedCodeRules::CodeNoun(p_Kind)));
    if (MessageDialogDimmed(this, &dimmer, question, VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
  }
  // The frame never names a freed code: the row that takes the deleted
  // one's place, else the one above, else none.
  materialCode = nullptr;
  material->RemoveCode(code);
  const int codes = material->numberOfCodes();
  // With four codes, deleting row 1 leaves three and min(2, 3) picks code 2, the one that moved
  // up. Deleting the last row 3 gives min(4, 3), code 3, the one above.
  if (codes > 0) materialCode = material->GetCode(std::min(row + 1, codes));
  FillGrid();
  if (onCodesChanged) onCodesChanged();
}

// Index 0 sorts ascending and 1 descending. FillGrid then looks the current code up again, so the
// selection follows it to its new row.
void TFrameVeskTimberManufacturedCodeEditor::SortCodes(int index) {
  if (!material) return;
  material->SortCodes(index);
  FillGrid();
  if (onCodesChanged) onCodesChanged();
}

int TFrameVeskTimberManufacturedCodeEditor::RunCodeDialog(TFormVeskLibraryDialog& dialog) {
  // A host runs the dialog in its own way and does the set-up itself. The lines below are for a
  // frame without a host, and the two members are set before InitialiseData so that it can already
  // see them.
  if (runCodeDialog) return runCodeDialog(dialog);
  dialog.materialCollection = materialCollection;
  dialog.openedByLibraryEditor = true;
  dialog.InitialiseData(veskJob(), veskModel(), veskSystemData());
  return dialog.exec();
}
