#include "VeskDraftGroupListEditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "VeskBracingDialogLaunchers.h"
#include "VeskBracingEditorsCommand.h"
#include "VeskBracingModel.h"
#include "VeskBracingSpanGroup.h"
#include "VeskBracingSystemData.h"
#include "VeskCellGrid.h"
#include "VeskCommonDraftInputEditor.h"
#include "VeskDraftListParts.h"
#include "VeskDrawingPlane.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"

namespace dgr = draft_group_rules;

namespace {
constexpr int kShowColumn = 2;
constexpr int kTransparentColumn = 3;
}  // namespace

TFormVeskDraftGroupListEditor::TFormVeskDraftGroupListEditor(dgr::DraftList list, QWidget* parent)
    : TFormVeskBaseEditor(parent), p_List(list) {
  btnCancel->setFocusPolicy(Qt::NoFocus);
  auto* v = new QVBoxLayout(PanelMain);
  StringGrid = draft_list_parts::AddListGrid(PanelMain, v, floorings() ? 4 : 2, 25);
  draft_list_parts::AddListButtons(PanelMain, v,
                                   {{&btnAdd, "&Add", nullptr, [this] { Add(); }},
                                    {&btnCopy, "Co&py", nullptr, [this] { Copy(); }},
                                    {&btnDelete, "&Delete", nullptr, [this] { Delete(); }},
                                    {&btnSortAsc, "Sort", "btnSortAsc", [this] { Sort(0); }},
                                    {&btnSortDes, "Sort", "btnSortDes", [this] { Sort(1); }}});
  btnSortAsc->setToolTip(QStringLiteral("Sort ascending"));
  btnSortDes->setToolTip(QStringLiteral("Sort descending"));
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) { return CellEdited(e); });
  connect(StringGrid, &QTableWidget::currentCellChanged, this, [this] { EnableButtons(); });
  resize(floorings() ? 460 : 380, 360);
}

TFormVeskDraftGroupListEditor::~TFormVeskDraftGroupListEditor() = default;

VeskBracingModelClass* TFormVeskDraftGroupListEditor::plan() const {
  return VeskBracingEditorsCommand::BracingModelOf(dynamic_cast<VeskObjectClass*>(veskModel()));
}

void TFormVeskDraftGroupListEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  // The list's edits mark nothing to recalculate; the plan's own setting
  // comes back when the dialog closes.
  p_Paused.reset();
  p_Paused.emplace(plan());
}

void TFormVeskDraftGroupListEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  auto* jobModel = dynamic_cast<VeskObjectClass*>(veskModel());
  auto* c = undoController().DoCommand(
      std::make_unique<VeskBracingEditorsCommand>(jobModel, floorings() ? urest_BracingFloorings : urest_BracingSpanGroups),
      undoLimit());
  if (auto* command = dynamic_cast<VeskBracingEditorsCommand*>(c)) command->SetUndoValue(jobModel);
  // The list's snapshot holds its groups, not the count that names them.
  if (const VeskBracingModelClass* m = plan()) p_SpanGroupCounter = m->bracingModelData.SpanGroupCounter;
  StringGrid->SetMessageSettings(nullptr, helpKeyword);
  StringGrid->SetHeading(1, QStringLiteral("Name"));
  if (floorings()) {
    StringGrid->SetHeading(kShowColumn, QStringLiteral("Show"));
    StringGrid->SetHeading(kTransparentColumn, QStringLiteral("Transparent"));
    StringGrid->SetColumnWidthPx(kShowColumn, 50);
    StringGrid->SetColumnWidthPx(kTransparentColumn, 70);
  }
  for (int col = 1; col < StringGrid->columnCount(); ++col)
    if (QTableWidgetItem* h = StringGrid->horizontalHeaderItem(col)) h->setTextAlignment(Qt::AlignCenter);
  StringGrid->SetStretchColumn(1);
  FillGrid();
}

int TFormVeskDraftGroupListEditor::count() const {
  const VeskBracingModelClass* m = plan();
  if (!m) return 0;
  return floorings() ? m->numberOfFloorings() : m->numberOfSpanGroups();
}

VeskBracingCommonGroupClass* TFormVeskDraftGroupListEditor::item(int row) const {
  const VeskBracingModelClass* m = plan();
  if (!m || row < 0 || row >= count()) return nullptr;
  if (floorings()) return m->GetFlooring(row + 1);
  return m->GetSpanGroup(row + 1);
}

VeskBracingCommonGroupClass* TFormVeskDraftGroupListEditor::CreateItem(const QString& base) {
  VeskBracingModelClass* m = plan();
  if (!m) return nullptr;
  VeskBracingCommonGroupClass* made = nullptr;
  if (floorings()) {
    const QString name = m->GetNextFlooringName(base);
    made = m->CreateAndAddFlooring();
    made->setName(name);
  } else {
    const QString name = m->GetNextSpanGroupName(base);
    made = m->CreateAndAddSpanGroup();
    made->setName(name);
  }
  return made;
}

void TFormVeskDraftGroupListEditor::FillGrid() {
  const int n = count();
  StringGrid->SetDataRowCount(n);
  for (int r = 0; r < n; ++r) FillRow(r);
  EnableButtons();
}

void TFormVeskDraftGroupListEditor::FillRow(int row) {
  const VeskBracingCommonGroupClass* g = item(row);
  if (!g) return;
  StringGrid->SetTextCell(row, 1, g->name());
  if (const auto* f = dynamic_cast<const VeskBracingFlooringClass*>(g)) {
    StringGrid->SetCheckCell(row, kShowColumn, f->visible());
    StringGrid->SetCheckCell(row, kTransparentColumn, f->transparent());
  }
}

void TFormVeskDraftGroupListEditor::Append(VeskBracingCommonGroupClass* made) {
  if (!made) return;
  made->FixUp();
  const int row = StringGrid->AppendDataRow();
  FillRow(row);
  StringGrid->SelectCell(row, 1);
  StringGrid->setFocus();
  EnableButtons();
}

int TFormVeskDraftGroupListEditor::currentRow() const {
  return StringGrid->currentRow() < 0 ? 0 : StringGrid->currentRow();
}

void TFormVeskDraftGroupListEditor::EnableButtons() {
  btnAdd->setEnabled(plan() != nullptr);
  const bool onItem = item(currentRow()) != nullptr;
  btnCopy->setEnabled(onItem);
  btnDelete->setEnabled(onItem);
  btnSortAsc->setEnabled(count() > 1);
  btnSortDes->setEnabled(count() > 1);
}

TVeskCellVerdict TFormVeskDraftGroupListEditor::CellEdited(const TVeskCellEdit& edit) {
  VeskBracingCommonGroupClass* g = item(edit.Row);
  if (!g) return TVeskCellVerdict::Refuse();
  if (auto* f = dynamic_cast<VeskBracingFlooringClass*>(g); f && edit.Column == kShowColumn) {
    f->setVisible(edit.Checked);
    return TVeskCellVerdict::Accept();
  }
  if (auto* f = dynamic_cast<VeskBracingFlooringClass*>(g); f && edit.Column == kTransparentColumn) {
    f->setTransparent(edit.Checked);
    return TVeskCellVerdict::Accept();
  }
  if (edit.Column != 1) return TVeskCellVerdict::Refuse();
  const VeskBracingModelClass* m = plan();
  const dgr::NameVerdict v = dgr::CheckName(p_List, edit.Text, [&](const QString& name) {
    if (auto* f = dynamic_cast<VeskBracingFlooringClass*>(g)) return m->FlooringNameAlreadyExists(name, f);
    return m->SpanGroupNameAlreadyExists(name, static_cast<VeskBracingSpanGroupClass*>(g));
  });
  if (!v.accepted()) return TVeskCellVerdict::Refuse(v.refusal);
  g->setName(v.name);
  StringGrid->SetCellText(edit.Row, 1, v.name);
  return TVeskCellVerdict::Accept();
}

void TFormVeskDraftGroupListEditor::Add() {
  VeskBracingCommonGroupClass* made = CreateItem(dgr::Stem(p_List));
  if (!made) return;
  if (p_Plane && made->drawingPlane()) p_Plane->PastePropertiesTo(made->drawingPlane(), false);
  Append(made);
}

void TFormVeskDraftGroupListEditor::Copy() {
  VeskBracingCommonGroupClass* source = item(currentRow());
  if (!source) return;
  VeskBracingCommonGroupClass* made = CreateItem(source->name());
  if (!made) return;
  // A span group takes only the colour; a flooring also its plane and material.
  made->setColor(source->color());
  auto* from = dynamic_cast<VeskBracingFlooringClass*>(source);
  if (auto* to = dynamic_cast<VeskBracingFlooringClass*>(made); from && to) {
    if (from->drawingPlane() && to->drawingPlane()) from->drawingPlane()->PastePropertiesTo(to->drawingPlane(), false);
    to->setMaterialData(from->materialData());
  }
  Append(made);
}

void TFormVeskDraftGroupListEditor::Delete() {
  const int row = currentRow();
  VeskBracingCommonGroupClass* g = item(row);
  if (!g) return;
  if (!draft_list_parts::ConfirmDelete(this, veskSystemData(), dgr::DeleteSubject(p_List), helpKeyword)) return;
  VeskBracingModelClass* m = plan();
  if (auto* f = dynamic_cast<VeskBracingFlooringClass*>(g))
    m->RemoveFlooring(f);
  else
    m->RemoveSpanGroup(static_cast<VeskBracingSpanGroupClass*>(g));
  draft_list_parts::RemoveListRow(StringGrid, row);
  EnableButtons();
}

void TFormVeskDraftGroupListEditor::Sort(int order) {
  VeskBracingModelClass* m = plan();
  if (!m || count() < 2) return;
  if (const VeskSystemDataClass* s = veskSystemData(); s && s->bracingSystemData()) {
    auto& data = s->bracingSystemData()->bracingData;
    (floorings() ? data.DisplayFlooringInOrder : data.DisplaySpanGroupInOrder) = order;
  }
  floorings() ? m->SortFlooring(order) : m->SortSpanGroupsByName(order);
  FillGrid();
}

void TFormVeskDraftGroupListEditor::done(int result) {
  ignoreValidate = true;
  TFormVeskBaseEditor::done(result);
  if (VeskBracingModelClass* m = plan(); m && result != QDialog::Accepted)
    m->bracingModelData.SpanGroupCounter = p_SpanGroupCounter;
  p_Paused.reset();
}

TFormVeskDraftSpanGroupEditor::TFormVeskDraftSpanGroupEditor(QWidget* parent)
    : TFormVeskDraftGroupListEditor(dgr::DraftList::SpanGroup, parent) {
  setObjectName(QStringLiteral("FormVeskDraftSpanGroupEditor"));
  setWindowTitle(QStringLiteral("Span group editor"));
  helpKeyword = QStringLiteral("Span_Group_Editor");
}

TFormVeskDraftFlooringEditor::TFormVeskDraftFlooringEditor(QWidget* parent)
    : TFormVeskDraftGroupListEditor(dgr::DraftList::Flooring, parent) {
  setObjectName(QStringLiteral("FormVeskDraftFlooringEditor"));
  setWindowTitle(QStringLiteral("Flooring editor"));
  helpKeyword = QStringLiteral("Flooring_Editor");
}

namespace {

bool RunGroupList(TFrameVeskCommonDraftInputEditor& editor, bool floorings) {
  VeskBracingModelClass* m = editor.GetBracingModel();
  if (!m) return false;
  // Only the groups changed while the list is open get their spans again.
  for (int i = 1; i <= m->numberOfSpanGroups(); ++i) m->GetSpanGroup(i)->setJustModified(false);
  std::unique_ptr<TFormVeskDraftGroupListEditor> dialog;
  if (floorings)
    dialog = std::make_unique<TFormVeskDraftFlooringEditor>(&editor);
  else
    dialog = std::make_unique<TFormVeskDraftSpanGroupEditor>(&editor);
  dialog->setDrawingPlane(editor.GetCurrentDrawingPlane());
  dialog->InitialiseData(editor.veskJob(), editor.jobModel(), editor.settings());
  if (dialog->exec() != QDialog::Accepted) return false;
  if (floorings) {
    m->FixUpFlooring();
  } else {
    for (int i = 1; i <= m->numberOfSpanGroups(); ++i)
      if (VeskBracingSpanGroupClass* g = m->GetSpanGroup(i); g->justModified())
        m->CreateDrawMultipleDraftSpansForGroup(editor.GetCurrentDrawingPlane(), false, editor.settings(), g);
  }
  m->SetToRedraw();
  return true;
}

}  // namespace

void RegisterVeskDraftGroupDialogs() {
  RegisterBracingDialog(VeskBracingDialogSet::SpanGroupData,
                        [](TFrameVeskCommonDraftInputEditor& editor, int) { return RunGroupList(editor, false); });
  RegisterBracingDialog(VeskBracingDialogSet::FlooringData,
                        [](TFrameVeskCommonDraftInputEditor& editor, int) { return RunGroupList(editor, true); });
}
