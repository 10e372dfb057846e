#include "VeskCompLoadGridEditor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "VeskCompDialogLaunchers.h"
#include "VeskCompMember.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskInputCheck.h"
#include "VeskMessageDialogs.h"

namespace {

QStringList GLItems() { return {QStringLiteral("G "), QStringLiteral("L ")}; }

// Drop-downs for the list columns, the typed reference check on the
// magnitude, plain text elsewhere.
class LoadCellDelegate : public QStyledItemDelegate {
 public:
  explicit LoadCellDelegate(TFrameVeskCompLoadGridEditor* grid) : QStyledItemDelegate(grid), p_Grid(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    const int row = index.row() + 1;
    const QStringList items = ItemsOf(index.column(), row);
    if (!items.isEmpty()) {
      auto* box = new QComboBox(parent);
      box->setMaxVisibleItems(12);
      box->addItems(items);
      box->setEditable(index.column() == lgc_EndOffset);
      return box;
    }
    auto* edit = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
    if (edit && index.column() == lgc_Magnitude)
      QObject::connect(edit, &QLineEdit::textEdited, edit,
                       [grid = p_Grid, edit](const QString& text) { grid->MagnitudeTextEdited(edit, text); });
    return edit;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
      const QString text = index.data().toString();
      const int at = box->findText(text);
      if (at >= 0)
        box->setCurrentIndex(at);
      else if (box->isEditable())
        box->setEditText(text);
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

 private:
  QStringList ItemsOf(int column, int row) const {
    const CompLoadGridRules& r = p_Grid->rules;
    switch (column) {
      case lgc_Case: return r.LoadCaseCodes();
      case lgc_Type: return CompLoadGridRules::LoadTypeCodes();
      case lgc_Height: return CompLoadGridRules::HeightCodes();
      case lgc_GL: return GLItems();
      case lgc_HOffset: return CompLoadGridRules::HOffsetItems();
      case lgc_VOffset: return CompLoadGridRules::VOffsetItems();
      case lgc_EndOffset: return CompLoadGridRules::EndOffsetItems();
      case lgc_List: {
        QStringList names;
        for (const CompUDLoadItem& item : r.LoadListItems(r.LoadOfRow(row))) names << item.list->name();
        return names;
      }
      default: return {};
    }
  }
  TFrameVeskCompLoadGridEditor* p_Grid;
};

QPushButton* Button(QWidget* parent, QLayout* layout, const QString& caption, const QString& hint = QString()) {
  auto* b = new QPushButton(caption, parent);
  b->setToolTip(hint);
  b->setAutoDefault(false);
  layout->addWidget(b);
  return b;
}

}  // namespace

TFrameVeskCompLoadGridEditor::TFrameVeskCompLoadGridEditor(QWidget* parent) : TFrameVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskCompLoadGridEditor"));
  p_MagnitudeHeading = CompLoadGridRules::InitialMagnitudeHeading();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  StringGrid = new QTableWidget(this);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->setItemDelegate(new LoadCellDelegate(this));
  StringGrid->verticalHeader()->hide();
  StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  StringGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  StringGrid->installEventFilter(this);
  layout->addWidget(StringGrid, 1);

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(2, 2, 2, 2);
  btnSW = Button(this, buttons, QStringLiteral("&SW"));
  btnUDL = Button(this, buttons, QStringLiteral("&UDL "));
  btnAxial = Button(this, buttons, QStringLiteral("&Axial "));
  btnMoment = Button(this, buttons, QStringLiteral("&Mom "));
  btnPoint = Button(this, buttons, QStringLiteral("&PL "));
  btnCopy = Button(this, buttons, QStringLiteral("&Copy"), QStringLiteral("Copy or move current load line"));
  btnDelete = Button(this, buttons, QStringLiteral("&Delete"), QStringLiteral("Delete the currently selected load line"));
  btnCombinations = Button(this, buttons, QStringLiteral("Com&binations"),
                           QStringLiteral("Se load combination factors and deflection limits"));
  btnUp = Button(this, buttons, QStringLiteral("Up     "), QStringLiteral("Move the currently selected load line UP"));
  btnDown = Button(this, buttons, QStringLiteral("Down"), QStringLiteral("Move the currently selected load line DOWN"));
  buttons->addStretch();
  layout->addLayout(buttons);
  BuildMenus();

  connect(btnSW, &QPushButton::clicked, this, [this] { AddSelfWeight(); });
  connect(btnUDL, &QPushButton::clicked, this, [this] {
    pmUDL->clear();
    for (const CompUDLoadItem& item : rules.UDLMenuItems()) {
      QAction* a = pmUDL->addAction(item.list ? item.list->name() : QStringLiteral("USER"));
      a->setToolTip(item.list ? item.list->description() : QStringLiteral("USER"));
      const int tag = item.tag;
      connect(a, &QAction::triggered, this, [this, tag] { AddUDLoad(tag); });
    }
    pmUDL->popup(QCursor::pos());
  });
  for (const auto& pair : {std::pair{btnPoint, pmPoint}, {btnAxial, pmAxial}, {btnMoment, pmMoment}, {btnCopy, pmCopy}})
    connect(pair.first, &QPushButton::clicked, this, [menu = pair.second] { menu->popup(QCursor::pos()); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteLoad(); });
  connect(btnUp, &QPushButton::clicked, this, [this] { MoveLoad(true); });
  connect(btnDown, &QPushButton::clicked, this, [this] { MoveLoad(false); });
  connect(StringGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { CellChanged(item); });
  connect(StringGrid, &QTableWidget::currentCellChanged, this, [this] {
    if (p_Filling) return;
    SetMagnitudeHeading();
    UpdateActions();
  });
}

TFrameVeskCompLoadGridEditor::~TFrameVeskCompLoadGridEditor() = default;

void TFrameVeskCompLoadGridEditor::setVeskModel(IVeskJobModel* model) {
  TFrameVeskBaseEmptyEditor::setVeskModel(model);
  rules.setJobModel(model);
}

void TFrameVeskCompLoadGridEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFrameVeskBaseEmptyEditor::setVeskSystemData(settings);
  rules.setSettings(settings);
}

void TFrameVeskCompLoadGridEditor::FillLoadMenu(QMenu* menu, const QString& loadType, const QStringList& entries) {
  for (int e = 0; e < entries.size(); ++e) {
    if (e > 0) menu->addSeparator();
    if (e == 3) {
      referenceActions << menu->addAction(entries[e]);
      continue;
    }
    QMenu* sub = menu->addMenu(entries[e]);
    const bool unit = e == 0;
    if (!unit) referenceActions << sub->menuAction();
    connect(sub, &QMenu::aboutToShow, this, [this, sub, unit, loadType] {
      sub->clear();
      for (int tag : unit ? rules.UnitCaseTags() : rules.ReferenceCaseTags()) {
        QAction* a = sub->addAction(rules.CaseTagCaption(tag));
        if (unit) connect(a, &QAction::triggered, this, [this, loadType, tag] { AddUnitLoad(loadType, tag); });
      }
    });
  }
}

void TFrameVeskCompLoadGridEditor::BuildMenus() {
  pmUDL = new QMenu(this);
  pmPoint = new QMenu(this);
  pmAxial = new QMenu(this);
  pmMoment = new QMenu(this);
  pmCopy = new QMenu(this);
  FillLoadMenu(pmPoint, QStringLiteral("P"),
               {QStringLiteral("Add Unit Point Load"), QStringLiteral("Add Point Load From Reaction"),
                QStringLiteral("Add Point Load From Draft Reaction"),
                QStringLiteral("Add Multiple Point Load From Reaction")});
  FillLoadMenu(pmAxial, QStringLiteral("A"),
               {QStringLiteral("Add Unit Axial Load"), QStringLiteral("Add Axial Load From Reaction"),
                QStringLiteral("Add Axial Load From Draft Reaction"),
                QStringLiteral("Add Multiple Axial Load From Reaction")});
  FillLoadMenu(pmMoment, QStringLiteral("M"),
               {QStringLiteral("Add Unit Moment Load"), QStringLiteral("Add Moment Load From Moment"),
                QStringLiteral("Add Moment Load From Draft Reaction"),
                QStringLiteral("Add Multiple Moment Load From Moment")});
  ActionCopyToCurrent = pmCopy->addAction(QString());
  ActionCopyToOther = pmCopy->addAction(QString());
  ActionMoveToOther = pmCopy->addAction(QString());
  connect(ActionCopyToCurrent, &QAction::triggered, this, [this] { CopyLoad(CompLoadCopy::ToCurrent); });
  connect(ActionCopyToOther, &QAction::triggered, this, [this] { CopyLoad(CompLoadCopy::ToOther); });
  connect(ActionMoveToOther, &QAction::triggered, this, [this] { CopyLoad(CompLoadCopy::MoveToOther); });
}

// ---- filling ----

int TFrameVeskCompLoadGridEditor::currentRow() const {
  const int row = StringGrid->currentRow() + 1;
  return rules.LoadOfRow(row) ? row : 0;
}

void TFrameVeskCompLoadGridEditor::SelectCell(int row, int column) {
  StringGrid->setFocus();
  StringGrid->setCurrentCell(row - 1, column);
}

void TFrameVeskCompLoadGridEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  FillGrid();
  MuteChangeEvents = false;
}

void TFrameVeskCompLoadGridEditor::ShowFrame() {
  Initialising = false;
  SizeColumns();
}

void TFrameVeskCompLoadGridEditor::FillGrid() {
  const int keep = StringGrid->currentRow();
  p_Filling = true;
  StringGrid->clear();
  StringGrid->setColumnCount(rules.columnCount());
  StringGrid->setRowCount(rules.numberOfRows());
  const bool mark = rules.member() != nullptr;
  for (QPushButton* b : {btnSW, btnUDL, btnAxial, btnMoment, btnPoint, btnCopy, btnDelete, btnCombinations, btnUp,
                         btnDown})
    b->setEnabled(mark);
  for (int row = 1; row <= rules.numberOfRows(); ++row) FillRow(row);
  QStringList headings;
  for (int c = 0; c < rules.columnCount(); ++c)
    headings << (c == lgc_Magnitude ? p_MagnitudeHeading : CompLoadGridRules::ColumnHeading(c));
  StringGrid->setHorizontalHeaderLabels(headings);
  for (int c = 0; c < rules.columnCount(); ++c)
    if (QTableWidgetItem* h = StringGrid->horizontalHeaderItem(c)) h->setToolTip(CompLoadGridRules::ColumnHint(c));
  const int row = RefreshingData ? std::clamp(keep, 0, StringGrid->rowCount() - 1) : 0;
  StringGrid->setCurrentCell(row, lgc_Magnitude);
  p_Filling = false;
  SetMagnitudeHeading();
  SizeColumns();
  UpdateActions();
}

void TFrameVeskCompLoadGridEditor::FillRow(int row) {
  const bool wasFilling = p_Filling;
  p_Filling = true;
  const VeskCompMemberLoadClass* load = rules.LoadOfRow(row);
  const QBrush background = palette().brush(load ? QPalette::Base : QPalette::Button);
  for (int c = 0; c < rules.columnCount(); ++c) {
    auto* item = new QTableWidgetItem;
    item->setBackground(background);
    item->setToolTip(CompLoadGridRules::ColumnHint(c));
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const bool editable = rules.IsEditable(row, c);
    if (load && (c == lgc_Apply || c == lgc_Along)) {
      flags |= Qt::ItemIsUserCheckable;
      item->setCheckState(rules.CellText(row, c) == u"1" ? Qt::Checked : Qt::Unchecked);
    } else if (c == lgc_GL) {
      const QString index = rules.CellText(row, c);
      item->setText(index.isEmpty() ? QString() : GLItems().value(index.toInt()));
    } else {
      item->setText(rules.CellText(row, c));
    }
    if (editable && c != lgc_Apply && c != lgc_Along) flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    if (c == lgc_Apply || c == lgc_Along || (c >= lgc_Case && c <= lgc_Along && c != lgc_Magnitude &&
                                               c != lgc_Location))
      item->setTextAlignment(Qt::AlignCenter);
    // Imported lists show in the load module's colours.
    StringGrid->setItem(row - 1, c, item);
  }
  p_Filling = wasFilling;
}

void TFrameVeskCompLoadGridEditor::SetMagnitudeHeading() {
  const VeskCompMemberLoadClass* load = rules.LoadOfRow(StringGrid->currentRow() + 1);
  p_MagnitudeHeading = CompLoadGridRules::MagnitudeHeading(load, p_MagnitudeHeading);
  if (QTableWidgetItem* h = StringGrid->horizontalHeaderItem(lgc_Magnitude)) h->setText(p_MagnitudeHeading);
}

void TFrameVeskCompLoadGridEditor::SizeColumns() {
  if (Initialising || StringGrid->columnCount() == 0) return;
  static const int fixed[] = {20, 20, 35, 35, 80, 0, 45, 35, 55, 0, 35};
  for (int c = 0; c <= lgc_Along; ++c)
    if (fixed[c] > 0) StringGrid->setColumnWidth(c, fixed[c]);
  const int client = StringGrid->viewport()->width();
  int first = 0;
  for (int c = 0; c <= lgc_List; ++c) first += StringGrid->columnWidth(c);
  const int v = std::max(0, client - first) / 30;
  if (StringGrid->columnCount() == 15) {
    const int narrow = v < 20 || 4 * v == 80 ? 4 * v : 80;
    const int wide = v <= 20 ? 5 * v : 100;
    StringGrid->setColumnWidth(lgc_HOffset, narrow);
    StringGrid->setColumnWidth(lgc_GlobalOffset, narrow);
    StringGrid->setColumnWidth(lgc_VOffset, wide);
    StringGrid->setColumnWidth(lgc_EndOffset, wide);
  }
  int total = 0;
  for (int c = 0; c < StringGrid->columnCount(); ++c)
    if (c != lgc_Magnitude && c != lgc_Location) total += StringGrid->columnWidth(c);
  const int location = std::max(40, (client - total) / 2);
  StringGrid->setColumnWidth(lgc_Location, location);
  StringGrid->setColumnWidth(lgc_Magnitude, std::max(60, client - total - location));
}

void TFrameVeskCompLoadGridEditor::resizeEvent(QResizeEvent* event) {
  TFrameVeskBaseEmptyEditor::resizeEvent(event);
  SizeColumns();
}

// ---- edits ----

void TFrameVeskCompLoadGridEditor::MagnitudeTextEdited(QLineEdit* edit, const QString& text) {
  const int row = StringGrid->currentRow() + 1;
  const VeskCompMemberLoadClass* load = rules.LoadOfRow(row);
  if (!load || text == load->magnitude()) return;
  const CompLoadGridRules::ReferenceCheck check = CompLoadGridRules::CheckTypedMagnitude(load, text);
  if (check.text != text) {
    const int at = edit->cursorPosition();
    edit->setText(check.text);
    edit->setCursorPosition(std::min(at, int(check.text.size())));
  }
  if (check.refused()) ShowMessageDialog(this, nullptr, check.message, helpKeyword);
}

void TFrameVeskCompLoadGridEditor::CellChanged(QTableWidgetItem* item) {
  if (p_Filling || MuteChangeEvents) return;
  const int row = item->row() + 1;
  const int column = item->column();
  bool changed = false;
  if (column == lgc_Apply || column == lgc_Along) {
    changed = rules.SetChecked(row, column, item->checkState() == Qt::Checked);
  } else if (column == lgc_GL) {
    changed = rules.SetChoice(row, column, GLItems().indexOf(item->text()));
  } else if (column == lgc_List) {
    for (const CompUDLoadItem& choice : rules.LoadListItems(rules.LoadOfRow(row)))
      if (choice.list->name() == item->text()) {
        changed = rules.SetUDLoad(row, choice.list);
        break;
      }
  } else {
    changed = rules.SetText(row, column, item->text());
  }
  if (!changed) {
    FillRow(row);
    return;
  }
  AfterChange(row, column == lgc_Magnitude || column == lgc_Apply || column == lgc_Along);
  if (column == lgc_Type || column == lgc_List) SetMagnitudeHeading();
}

void TFrameVeskCompLoadGridEditor::AfterChange(int row, bool magnitude) {
  FillRow(row);
  if (MuteChangeEvents) return;
  if (onCalculate) onCalculate();
  if (magnitude && InputErrorCodes.IsEmpty() && onMagnitudeChange) onMagnitudeChange();
  UpdateActions();
}

void TFrameVeskCompLoadGridEditor::AfterAdd() {
  FillGrid();
  SelectCell(rules.numberOfLoads(), lgc_Magnitude);
  SetMagnitudeHeading();
  if (onCalculate) onCalculate();
  if (onMagnitudeChange) onMagnitudeChange();
}

void TFrameVeskCompLoadGridEditor::AddSelfWeight() {
  if (rules.AddSelfWeight()) AfterAdd();
}

void TFrameVeskCompLoadGridEditor::AddUDLoad(int tag) {
  if (rules.AddUDLoad(tag)) AfterAdd();
}

void TFrameVeskCompLoadGridEditor::AddUnitLoad(const QString& loadType, int caseTag) {
  if (rules.AddUnitLoad(loadType, caseTag)) AfterAdd();
}

void TFrameVeskCompLoadGridEditor::CopyLoad(CompLoadCopy copy) {
  if (!rules.CopyLoad(currentRow(), copy)) return;
  if (copy == CompLoadCopy::ToCurrent) {
    AfterAdd();
    return;
  }
  const int row = std::max(1, std::min(StringGrid->currentRow() + 1, rules.numberOfLoads()));
  FillGrid();
  SelectCell(row, lgc_Magnitude);
  if (onCalculate) onCalculate();
  if (onCopyLoad) onCopyLoad();
}

void TFrameVeskCompLoadGridEditor::DeleteLoad() {
  const int row = currentRow();
  if (!rules.DeleteLoad(row)) return;
  FillGrid();
  if (rules.numberOfLoads() > 0) SelectCell(std::min(row, rules.numberOfLoads()), lgc_Magnitude);
  if (onCalculate) onCalculate();
}

void TFrameVeskCompLoadGridEditor::MoveLoad(bool up) {
  const int row = rules.MoveLoad(currentRow(), up);
  if (row == 0) return;
  const int column = StringGrid->currentColumn();
  FillGrid();
  SelectCell(row, column);
  if (onCalculate) onCalculate();
}

void TFrameVeskCompLoadGridEditor::UpdateActions() {
  const int row = currentRow();
  btnSW->setEnabled(rules.ActionEnabled(CompLoadAction::SW, row));
  for (QPushButton* b : {btnUDL, btnAxial, btnMoment, btnPoint})
    b->setEnabled(rules.ActionEnabled(CompLoadAction::AddMenus, row));
  btnCopy->setEnabled(rules.ActionEnabled(CompLoadAction::Copy, row));
  btnDelete->setEnabled(rules.ActionEnabled(CompLoadAction::Delete, row));
  btnUp->setEnabled(rules.ActionEnabled(CompLoadAction::Up, row));
  btnDown->setEnabled(rules.ActionEnabled(CompLoadAction::Down, row));
  btnCombinations->setEnabled(rules.ActionEnabled(CompLoadAction::Combinations, row));
  for (QAction* a : std::as_const(referenceActions)) a->setEnabled(false);
  ActionCopyToCurrent->setText(rules.CopyCaption(CompLoadCopy::ToCurrent));
  ActionCopyToOther->setText(rules.CopyCaption(CompLoadCopy::ToOther));
  ActionMoveToOther->setText(rules.CopyCaption(CompLoadCopy::MoveToOther));
}

bool TFrameVeskCompLoadGridEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == StringGrid && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & Qt::AltModifier) {
      if (key->key() == Qt::Key_Up && btnUp->isEnabled()) MoveLoad(true);
      if (key->key() == Qt::Key_Down && btnDown->isEnabled()) MoveLoad(false);
      return true;
    }
  }
  return TFrameVeskBaseEmptyEditor::eventFilter(watched, event);
}
