#include "VeskCompMemberGridEditor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <cmath>

#include "CompEditCommandTarget.h"
#include "VeskAddictSpellEdit.h"
#include "VeskCompMember.h"
#include "VeskCompMemberGridElement.h"
#include "VeskEditorsCommand.h"
#include "VeskMarkNames.h"
#include "VeskMessageDialogs.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "VeskNumberEntry.h"

namespace {
constexpr int kNumberWidth = 20;
constexpr int kDistanceWidth = 100;
constexpr int kSideWidth = 100;

// The side column has a drop-down, "Left" or "Right"; descriptions are
// typed in an edit that underlines misspelt words as they are typed.
class GridSideDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    if (index.column() == TFormVeskCompMemberGridEditor::gc_Description) {
      auto* edit = new TVeskAddictSpellEdit(parent);
      edit->setFrame(false);
      return edit;
    }
    if (index.column() != TFormVeskCompMemberGridEditor::gc_Side)
      return QStyledItemDelegate::createEditor(parent, option, index);
    auto* box = new QComboBox(parent);
    box->addItems({GridSideText(ha_Left), GridSideText(ha_Right)});
    return box;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
      box->setCurrentText(index.data().toString());
      return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
      model->setData(index, box->currentText());
      return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
  }
};

QString DistanceText(double distance) { return QString::number(distance, 'f', 0); }

// A whole number of millimetres, not negative.
bool ReadGridDistance(const QString& text, double& value) {
  double read = 0;
  if (!ReadVeskNumber(text, read) || read < 0 || std::fabs(read - std::round(read)) > 1e-9) return false;
  value = read;
  return true;
}
}  // namespace

QString GridSideText(HAlignementTypeSet side) {
  switch (side) {
    case ha_Left: return QStringLiteral("Left");
    case ha_Center: return QStringLiteral("Center");
    case ha_Right: return QStringLiteral("Right");
  }
  return QString();
}

TFormVeskCompMemberGridEditor::TFormVeskCompMemberGridEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompMemberGridEditor"));
  setWindowTitle(QStringLiteral("Member grid editor"));
  helpKeyword = QStringLiteral("CC_Member_Grids");
  auto* layout = new QVBoxLayout(PanelMain);
  StringGrid = new QTableWidget(1, gc_Count, PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->verticalHeader()->hide();
  StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid->setItemDelegate(new GridSideDelegate(StringGrid));
  layout->addWidget(StringGrid, 1);

  auto* row = new QHBoxLayout;
  auto button = [&](const char* caption, const char* name) {
    auto* b = new QPushButton(QString::fromLatin1(caption), PanelMain);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
  };
  auto action = [this](const char* caption, std::function<void()> run) {
    auto* a = new QAction(QString::fromLatin1(caption), this);
    connect(a, &QAction::triggered, this, [this, run = std::move(run)] {
      run();
      UpdateActions();
    });
    return a;
  };
  ActionAddRight = action("Add right", [this] { AddLine(ha_Right); });
  ActionAddLeft = action("Add left", [this] { AddLine(ha_Left); });
  ActionCopy = action("Copy", [this] { CopyLine(); });
  ActionDelete = action("Delete", [this] { DeleteLine(); });
  ActionSort = action("Sort", [this] { SortLines(); });
  ActionSpellCheck = action("Spell check", [this] { SpellCheck(); });
  ActionClearAll = action("Clear all", [this] { ClearLines(ha_Center); });
  ActionClearAllRight = action("Clear all right", [this] { ClearLines(ha_Right); });
  ActionClearAllLeft = action("Clear all left", [this] { ClearLines(ha_Left); });

  btnAdd = button("Add", "btnAdd");
  auto* addMenu = new QMenu(btnAdd);
  addMenu->addActions({ActionAddRight, ActionAddLeft});
  btnAdd->setMenu(addMenu);
  btnCopy = button("Copy", "btnCopy");
  btnDelete = button("Delete", "btnDelete");
  btnSort = button("Sort", "btnSort");
  btnSpellCheck = button("ABC", "btnSpellCheck");
  btnSpellCheck->setToolTip(QStringLiteral("Spell check"));
  btnClear = button("Clear", "btnClear");
  auto* clearMenu = new QMenu(btnClear);
  clearMenu->addActions({ActionClearAll, ActionClearAllRight, ActionClearAllLeft});
  btnClear->setMenu(clearMenu);
  row->addStretch(1);
  layout->addLayout(row);
  const std::pair<QPushButton*, QAction*> plain[] = {
      {btnCopy, ActionCopy}, {btnDelete, ActionDelete}, {btnSort, ActionSort}, {btnSpellCheck, ActionSpellCheck}};
  for (const auto& [b, a] : plain) connect(b, &QPushButton::clicked, a, &QAction::trigger);

  connect(StringGrid, &QTableWidget::cellChanged, this, &TFormVeskCompMemberGridEditor::CellChanged);
  connect(StringGrid, &QTableWidget::currentCellChanged, this, [this] { UpdateActions(); });
  resize(560, 340);
  UpdateActions();
}

void TFormVeskCompMemberGridEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  p_CurrentMember = comp_edit_command::CurrentCompMemberOf(model);
}

void TFormVeskCompMemberGridEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (auto* job = dynamic_cast<VeskModelClass*>(veskModel()); job && p_CurrentMember) {
    auto* command =
        undoController().DoCommand(std::make_unique<VeskEditorsCommand>(job, urest_VeskMember), undoLimit());
    command->SetUndoValue(job);
    p_MemberEdit.Begin(job);
  }
  StringGrid->setHorizontalHeaderLabels(
      {QString(), QStringLiteral("Distance"), QStringLiteral("Add element to"), QStringLiteral("Description")});
  for (int c = 0; c < gc_Count; ++c)
    if (QTableWidgetItem* h = StringGrid->horizontalHeaderItem(c)) h->setTextAlignment(Qt::AlignCenter);
  FillGrid();
}

void TFormVeskCompMemberGridEditor::UndoUnconfirmedChanges() {
  TFormVeskBaseEditor::UndoUnconfirmedChanges();
  p_MemberEdit.Finish(result() == QDialog::Accepted, undoLimit());
}

VeskCompMemberGridElementClass* TFormVeskCompMemberGridEditor::LineOfRow(int row) const {
  const QTableWidgetItem* number = row >= 0 ? StringGrid->item(row, gc_Number) : nullptr;
  if (!number || !p_CurrentMember) return nullptr;
  auto* line = static_cast<VeskCompMemberGridElementClass*>(number->data(Qt::UserRole).value<void*>());
  // Only a line the member still owns.
  for (int i = 1; i <= p_CurrentMember->numberOfGridElements(); ++i)
    if (p_CurrentMember->GetGridElement(i) == line) return line;
  return nullptr;
}

void TFormVeskCompMemberGridEditor::FillRow(int row, VeskCompMemberGridElementClass* line) {
  const bool filling = p_Filling;
  p_Filling = true;
  const QString cells[gc_Count] = {line ? QString::number(row + 1) : QString(),
                                   line ? DistanceText(line->distance()) : QString(),
                                   line ? GridSideText(line->HAlignement()) : QString(),
                                   line ? line->description() : QString()};
  const QColor back = palette().color(line ? QPalette::Base : QPalette::Button);
  for (int c = 0; c < gc_Count; ++c) {
    auto* item = new QTableWidgetItem(cells[c]);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (line && c != gc_Number) flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    item->setBackground(back);
    if (c == gc_Number) item->setData(Qt::UserRole, QVariant::fromValue<void*>(line));
    StringGrid->setItem(row, c, item);
  }
  p_Filling = filling;
}

void TFormVeskCompMemberGridEditor::FillGrid() {
  p_Filling = true;
  const int lines = p_CurrentMember ? p_CurrentMember->numberOfGridElements() : 0;
  StringGrid->clearContents();
  StringGrid->setRowCount(std::max(lines, 1));
  FillRow(0, nullptr);
  for (int i = 1; i <= lines; ++i) FillRow(i - 1, p_CurrentMember->GetGridElement(i));
  SizeColumns();
  p_Filling = false;
  MarkSpelling();
  UpdateActions();
}

void TFormVeskCompMemberGridEditor::MarkSpelling() {
  const bool filling = p_Filling;
  p_Filling = true;
  MarkMisspeltCells(StringGrid, gc_Description);
  p_Filling = filling;
}

void TFormVeskCompMemberGridEditor::SizeColumns() {
  StringGrid->setColumnWidth(gc_Number, kNumberWidth);
  StringGrid->setColumnWidth(gc_Distance, kDistanceWidth);
  StringGrid->setColumnWidth(gc_Side, kSideWidth);
  StringGrid->horizontalHeader()->setSectionResizeMode(gc_Description, QHeaderView::Stretch);
}

void TFormVeskCompMemberGridEditor::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEditor::resizeEvent(event);
  SizeColumns();
}

void TFormVeskCompMemberGridEditor::CellChanged(int row, int column) {
  if (p_Filling) return;
  VeskCompMemberGridElementClass* line = LineOfRow(row);
  QTableWidgetItem* item = StringGrid->item(row, column);
  if (!line || !item) return;
  const QString text = item->text();
  switch (column) {
    case gc_Distance: {
      double value = 0;
      if (ReadGridDistance(text, value)) {
        line->setDistance(value);
      } else if (!ignoreValidate) {
        ShowMessageNoDimmer(QStringLiteral("The distance must be a whole number of millimetres, 0 or more."));
      }
      break;
    }
    case gc_Side:
      line->setHAlignement(text == GridSideText(ha_Left) ? ha_Left : ha_Right);
      break;
    case gc_Description: line->setDescription(text); break;
    default: break;
  }
  // The cell shows what the line holds (a refused distance comes back).
  FillRow(row, line);
  MarkSpelling();
}

void TFormVeskCompMemberGridEditor::AddLine(HAlignementTypeSet side) {
  if (!p_CurrentMember) return;
  const double distance =
      (p_CurrentMember->HasGridElement(side) ? p_CurrentMember->GetMaxGridElementDistance(side) : 0.0) +
      p_CurrentMember->spacing();
  VeskCompMemberGridElementClass* line = p_CurrentMember->CreateAndAddGridElement();
  line->setHAlignement(side);
  line->setDistance(distance);
  FillGrid();
  StringGrid->setCurrentCell(StringGrid->rowCount() - 1, gc_Distance);
  if (StringGrid->isVisible()) StringGrid->setFocus();
}

void TFormVeskCompMemberGridEditor::CopyLine() {
  VeskCompMemberGridElementClass* from = LineOfRow(StringGrid->currentRow());
  if (!from) return;
  from->PastePropertiesTo(p_CurrentMember->CreateAndAddGridElement(), true);
  FillGrid();
  StringGrid->setCurrentCell(StringGrid->rowCount() - 1, gc_Distance);
  if (StringGrid->isVisible()) StringGrid->setFocus();
}

void TFormVeskCompMemberGridEditor::DeleteLine() {
  const int row = StringGrid->currentRow();
  VeskCompMemberGridElementClass* line = LineOfRow(row);
  if (!line) return;
  if (veskSystemData() && veskSystemData()->systemData.ConfirmToDelete) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    if (MessageDialogDimmed(this, &dimmer, ConfirmDeleteQuestion(QStringLiteral("the selected grid element?")),
                            VeskMsgDlgType::mtConfirmation, mbYes | mbNo, helpKeyword) != mrYes)
      return;
  }
  p_CurrentMember->RemoveGridElement(line);
  FillGrid();
  StringGrid->setCurrentCell(std::min(row, StringGrid->rowCount() - 1), gc_Distance);
}

void TFormVeskCompMemberGridEditor::SortLines() {
  if (!p_CurrentMember) return;
  p_CurrentMember->SortGridElements();
  FillGrid();
}

void TFormVeskCompMemberGridEditor::ClearLines(HAlignementTypeSet side) {
  if (!p_CurrentMember) return;
  for (int i = p_CurrentMember->numberOfGridElements(); i >= 1; --i) {
    VeskCompMemberGridElementClass* line = p_CurrentMember->GetGridElement(i);
    // A line is on the left or, whatever else it holds, on the right.
    const bool left = line->HAlignement() == ha_Left;
    if (side == ha_Center || (side == ha_Left) == left) p_CurrentMember->RemoveGridElement(line);
  }
  FillGrid();
}

void TFormVeskCompMemberGridEditor::SpellCheck() {
  if (!p_CurrentMember || p_CurrentMember->numberOfGridElements() == 0) return;
  const int count = p_CurrentMember->numberOfGridElements();
  QStringList texts;
  for (int i = 1; i <= count; ++i) texts << p_CurrentMember->GetGridElement(i)->description();
  const QStringList checked = SpellCheckTexts(this, texts, true);
  for (int i = 1; i <= count && i - 1 < checked.size(); ++i)
    p_CurrentMember->GetGridElement(i)->setDescription(checked.at(i - 1));
  FillGrid();
}

void TFormVeskCompMemberGridEditor::UpdateActions() {
  const bool member = p_CurrentMember != nullptr;
  const bool onLine = LineOfRow(StringGrid->currentRow()) != nullptr;
  const int lines = member ? p_CurrentMember->numberOfGridElements() : 0;
  const bool left = member && p_CurrentMember->HasGridElement(ha_Left);
  const bool right = member && lines > (left ? p_CurrentMember->numberOfGridElementsL() : 0);
  ActionAddRight->setEnabled(member);
  ActionAddLeft->setEnabled(member);
  btnAdd->setEnabled(member);
  ActionCopy->setEnabled(onLine);
  ActionDelete->setEnabled(onLine);
  ActionSort->setEnabled(lines > 1);
  ActionSpellCheck->setEnabled(lines > 0);
  ActionClearAll->setEnabled(lines > 0);
  ActionClearAllRight->setEnabled(right);
  ActionClearAllLeft->setEnabled(left);
  btnClear->setEnabled(onLine);
  const std::pair<QPushButton*, QAction*> plain[] = {
      {btnCopy, ActionCopy}, {btnDelete, ActionDelete}, {btnSort, ActionSort}, {btnSpellCheck, ActionSpellCheck}};
  for (const auto& [b, a] : plain) b->setEnabled(a->isEnabled());
}
