/*
 * Lists the marks of the current module model in a table whose first one or two rows act as its
 * heading. The list settings decide the visible columns, the column widths and the number of
 * heading rows, which in turn fixes the row where the members start. A refresh therefore builds
 * the heading first, then the member rows, then hides columns. The check boxes write to those
 * settings and repeat the steps they affect. A double click finds the member by the mark name
 * stored in its row, makes it current and emits a signal. Closing stores position, size and
 * widths.
 */
#include "VeskFloatingMarkViewer.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLinearGradient>
#include <QVBoxLayout>

#include "DodeDizuSystemData.h"
#include "VeskCommonBaseModel.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskCompSystemData.h"
#include "VeskLoadSystemData.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "ViviDaviSystemData.h"
#include "ZoziRuvururSystemData.h"
#include "ZudoVevezoSystemData.h"

namespace {

QString DependencyHeading(int dependencyType) {
  return dependencyType != 0 ? QStringLiteral("Mark dependent on") : QStringLiteral("Reactions applied to");
}

// The last column of the table that decides each column's visibility.
bool FloatingColumnShown(const VeskFloatingMarkViewerClass& list, int column) {
  switch (column) {
    case 1:
      return list.showSize();
    case 3:
      return list.showReactions();
    case 4:
      return list.showDescription();
    case 5:
    case 7:
      return list.showEngineer();
    case 6:
    case 8:
      return list.showDate();
    default:
      return true;
  }
}

// The mark name is kept under a role of its own, so finding the member does not depend on the text
// the cell displays.
constexpr int kMarkRole = Qt::UserRole + 1;

}  // namespace

// With both engineer and date shown, "Created" spans columns 5 and 6 and "Edited" 7 and 8, with
// the single captions below them, while columns 0 to 4 span both rows. With either one hidden,
// such a group would have one visible column, so one row with full captions is used. The number of
// rows has to agree with fixedRows().
QList<VeskFloatingHeaderCell> FloatingMarkHeader(bool showEngineer, bool showDate, int dependencyType) {
  if (showEngineer && showDate) {
    QList<VeskFloatingHeaderCell> cells = {
        {0, 0, 2, 1, QStringLiteral("Mark")},      {0, 1, 2, 1, QStringLiteral("Size")},
        {0, 2, 2, 1, QStringLiteral("Length")},    {0, 3, 2, 1, DependencyHeading(dependencyType)},
        {0, 4, 2, 1, QStringLiteral("Description")}, {0, 5, 1, 2, QStringLiteral("Created")},
        {0, 7, 1, 2, QStringLiteral("Edited")},    {1, 5, 1, 1, QStringLiteral("Engineer")},
        {1, 6, 1, 1, QStringLiteral("Date")},      {1, 7, 1, 1, QStringLiteral("Engineer")},
        {1, 8, 1, 1, QStringLiteral("Date")},
    };
    return cells;
  }
  const QStringList texts = {QStringLiteral("Mark"),        QStringLiteral("Size"),         QStringLiteral("Length"),
                             DependencyHeading(dependencyType), QStringLiteral("Description"), QStringLiteral("Created by"),
                             QStringLiteral("Date created"), QStringLiteral("Edited by"),  QStringLiteral("Date edited")};
  QList<VeskFloatingHeaderCell> cells;
  for (int c = 0; c < FloatingMarkColumns; ++c) cells.append({0, c, 1, 1, texts[c]});
  return cells;
}

// The order of the texts is the column order, so a text added or moved here has to match the
// heading and FloatingColumnShown.
QStringList FloatingMarkRowTexts(const VeskMemberClass& member) {
  const double length = member.memberLength();
  return {member.markName(),
          member.markName().contains(QStringLiteral("~G")) ? QString() : member.GetSizeString(QStringLiteral(", ")),
          length > 0 ? FormatFloatDecimals(0, 0, length, 0) : QStringLiteral("n/a"),
          QString(),
          member.description(),
          member.userNameCreated(),
          DateToText(member.dateCreated()),
          member.userNameEdited(),
          DateToText(member.dateEdited())};
}

TFormVeskFloatingMarkViewer::TFormVeskFloatingMarkViewer(QWidget* parent) : TFormVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FormVeskFloatingMarkViewer"));
  setWindowTitle(QStringLiteral("Marks in the current job"));
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setMinimumSize(500, 500);
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  chbShowSize = new QCheckBox(QStringLiteral("Show size"), this);
  chbShowEngineer = new QCheckBox(QStringLiteral("Show engineer"), this);
  chbShowDescription = new QCheckBox(QStringLiteral("Show description"), this);
  chbShowDate = new QCheckBox(QStringLiteral("Show date"), this);
  for (QCheckBox* box : {chbShowSize, chbShowEngineer, chbShowDescription, chbShowDate}) {
    top->addWidget(box);
    // clicked comes from the user's click and not from setChecked(), and the lambda calls the
    // virtual chbClick, so an override in a derived list is reached.
    connect(box, &QCheckBox::clicked, this, [this, box] { chbClick(box); });
  }
  top->addStretch(1);
  layout->addLayout(top);
  StringGrid = new QTableWidget(this);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->setColumnCount(FloatingMarkColumns);
  // The table's own headers are hidden because the captions are ordinary cells, which allows them
  // to be merged over two rows.
  StringGrid->horizontalHeader()->hide();
  StringGrid->verticalHeader()->hide();
  StringGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  layout->addWidget(StringGrid, 1);
  connect(StringGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { StringGridDblClickCell(row); });
}

void TFormVeskFloatingMarkViewer::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEmptyEditor::setVeskModel(model);
  p_Model = CurrentModuleModel(model);
}

VeskSystemCommonDataClass* FloatingMarkListModule(VeskSystemDataClass* settings) {
  if (!settings) return nullptr;
  const QString application = settings->applicationName();
  if (VeskSameText(application, QStringLiteral("ZUDOvevezo"))) return settings->didudiSystemData();
  if (VeskSameText(application, QStringLiteral("ZOZIruvurur"))) return settings->connectSystemData();
  if (VeskSameText(application, QStringLiteral("DODEdizu"))) return settings->footSystemData();
  if (VeskSameText(application, QStringLiteral("VESKload"))) return settings->loadSystemData();
  if (VeskSameText(application, QStringLiteral("VIVIdavi"))) return settings->windSystemData();
  return settings->compSystemData();
}

// p_ListSettings stays null without settings. The methods that start work on the list return early
// then; the private steps below them rely on that check and use the pointer directly.
void TFormVeskFloatingMarkViewer::setVeskSystemData(VeskSystemDataClass* settings) {
  TFormVeskBaseEmptyEditor::setVeskSystemData(settings);
  VeskSystemCommonDataClass* module = FloatingMarkListModule(settings);
  p_ListSettings = module ? module->floatingMarkViewer() : nullptr;
}

// The row of the first member as well as the number of heading rows: with 2, member 1 is in row 2
// and member 3 in row 4.
int TFormVeskFloatingMarkViewer::fixedRows() const {
  return p_ListSettings && p_ListSettings->showEngineer() && p_ListSettings->showDate() ? 2 : 1;
}

void TFormVeskFloatingMarkViewer::InitialiseControls() {
  TFormVeskBaseEmptyEditor::InitialiseControls();
  if (!p_ListSettings) return;
  for (int c = 0; c < FloatingMarkColumns; ++c) StringGrid->setColumnWidth(c, p_ListSettings->columnWidth(c));
  BuildGridHeader();
  RefreshGrid();
  SetColumnVisibility();
  // The boxes are set from the settings with their signals blocked, so that showing a state is not
  // taken for a change of it.
  const QSignalBlocker b1(chbShowSize), b2(chbShowEngineer), b3(chbShowDescription), b4(chbShowDate);
  chbShowSize->setChecked(p_ListSettings->showSize());
  chbShowEngineer->setChecked(p_ListSettings->showEngineer());
  chbShowDescription->setChecked(p_ListSettings->showDescription());
  chbShowDate->setChecked(p_ListSettings->showDate());
}

// Shows the model and the settings as they are now, but leaves the column widths and the check
// boxes alone.
void TFormVeskFloatingMarkViewer::RefreshData() {
  if (!p_ListSettings) return;
  BuildGridHeader();
  RefreshGrid();
  SetColumnVisibility();
}

// Needs p_ListSettings. It also empties the member rows, so RefreshGrid has to follow.
void TFormVeskFloatingMarkViewer::BuildGridHeader() {
  // Spans outlive the cell contents; those of a two-row heading would otherwise still merge cells
  // once the heading has one row.
  StringGrid->clearSpans();
  StringGrid->clearContents();
  const int fixed = fixedRows();
  StringGrid->setRowCount(fixed + 1);
  const QBrush fixedBrush = palette().brush(QPalette::Button);
  for (int r = 0; r < fixed; ++r)
    for (int c = 0; c < FloatingMarkColumns; ++c) {
      // Each heading cell gets an item, including those a span will cover, so item() below finds
      // one for every cell of the heading. Enabled alone, it can be neither selected nor edited.
      auto* item = new QTableWidgetItem;
      item->setBackground(fixedBrush);
      item->setFlags(Qt::ItemIsEnabled);
      StringGrid->setItem(r, c, item);
    }
  for (const VeskFloatingHeaderCell& cell :
       FloatingMarkHeader(p_ListSettings->showEngineer(), p_ListSettings->showDate(), p_ListSettings->dependencyType())) {
    QTableWidgetItem* item = StringGrid->item(cell.row, cell.column);
    item->setText(cell.text);
    // A heading over both fixed rows sits on the lower line.
    item->setTextAlignment(cell.rowSpan > 1 ? Qt::AlignHCenter | Qt::AlignBottom : Qt::AlignCenter);
    if (cell.rowSpan > 1 || cell.columnSpan > 1) StringGrid->setSpan(cell.row, cell.column, cell.rowSpan, cell.columnSpan);
  }
}

// Fills the rows below the heading and selects one of them for the current mark. Members are
// counted from 1, so member i goes to row fixed + i - 1.
void TFormVeskFloatingMarkViewer::RefreshGrid() {
  const int fixed = fixedRows();
  const int members = p_Model ? p_Model->numberOfMembers() : 0;
  // Without members one row remains below the heading. Its blank items carry no mark name, so a
  // double click on it does nothing.
  StringGrid->setRowCount(fixed + std::max(members, 1));
  for (int c = 0; c < FloatingMarkColumns; ++c) StringGrid->setItem(fixed, c, new QTableWidgetItem);
  for (int i = 1; i <= members; ++i) FillRow(fixed + i - 1, p_Model->GetMember(i));
  // The current mark's row; a frame set's rows count as its source's when
  // frame sets are not shown, and the later match wins.
  int selected = 1;
  VeskMemberClass* current = p_Model ? p_Model->currentMember() : nullptr;
  if (current)
    for (int i = 1; i <= members; ++i) {
      VeskMemberClass* m = p_Model->GetMember(i);
      if (m == current || (!p_ListSettings->showFrameSets() && m == current->sourceMember())) selected = fixed + i - 1;
    }
  StringGrid->selectRow(selected);
}

// Makes new items for one member's row; setItem gives them to the table, which deletes those they
// replace. An override that does not call this leaves the row without the stored mark name, and
// MemberOfRow then finds no member for it.
void TFormVeskFloatingMarkViewer::FillRow(int row, VeskMemberClass* member) {
  QLinearGradient fade(0, 0, 0, 1);
  // The coordinates 0 to 1 are relative to the area painted, so the fade runs from top to bottom
  // whatever the row height.
  fade.setCoordinateMode(QGradient::ObjectMode);
  fade.setColorAt(0, palette().color(QPalette::Base));
  fade.setColorAt(1, palette().color(QPalette::Button));
  const QStringList texts = FloatingMarkRowTexts(*member);
  for (int c = 0; c < FloatingMarkColumns; ++c) {
    // Column 3, the dependency, is left blank here for an override to fill.
    auto* item = new QTableWidgetItem(c == 3 ? QString() : texts[c]);
    item->setBackground(QBrush(fade));
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    item->setToolTip(item->text());
    if (c == 0) item->setData(kMarkRole, member->markName());
    StringGrid->setItem(row, c, item);
  }
}

void TFormVeskFloatingMarkViewer::SetColumnVisibility() {
  for (int c = 0; c < FloatingMarkColumns; ++c) StringGrid->setColumnHidden(c, !FloatingColumnShown(*p_ListSettings, c));
}

void TFormVeskFloatingMarkViewer::chbClick(QObject* sender) {
  auto* box = qobject_cast<QCheckBox*>(sender);
  if (!box || !p_ListSettings) return;
  const bool on = box->isChecked();
  if (box == chbShowSize) p_ListSettings->setShowSize(on);
  if (box == chbShowDescription) p_ListSettings->setShowDescription(on);
  if (box == chbShowEngineer) p_ListSettings->setShowEngineer(on);
  if (box == chbShowDate) p_ListSettings->setShowDate(on);
  // Only these two can change the number of heading rows and so move the members. Going from two
  // rows to one moves member 1 from row 2 to row 1, so everything is rebuilt; the other boxes just
  // hide or show a column. The settings are written first because the rebuild reads them.
  if (box == chbShowEngineer || box == chbShowDate) {
    BuildGridHeader();
    RefreshGrid();
  }
  SetColumnVisibility();
}

// Heading rows, blank rows and a missing model give null. The row holds a name and no pointer, so
// the member is looked up in the model at the time of the click.
VeskMemberClass* TFormVeskFloatingMarkViewer::MemberOfRow(int row) const {
  const QTableWidgetItem* item = row >= fixedRows() ? StringGrid->item(row, 0) : nullptr;
  if (!item || !p_Model) return nullptr;
  const QString mark = item->data(kMarkRole).toString();
  return mark.isEmpty() ? nullptr : p_Model->GetMemberByMarkName(mark);
}

void TFormVeskFloatingMarkViewer::StringGridDblClickCell(int row) {
  VeskMemberClass* member = MemberOfRow(row);
  if (!member) return;
  // Set before the signal, so a receiver already finds the new current member in the model.
  // p_Model cannot be null here, as MemberOfRow found the member through it.
  p_Model->setCurrentMember(member);
  emit onSelectMember(this);
}

void TFormVeskFloatingMarkViewer::SaveFormProperties() {
  if (!p_ListSettings) return;
  p_ListSettings->setListLeft(x());
  p_ListSettings->setListTop(y());
  p_ListSettings->setListWidth(width());
  p_ListSettings->setListHeight(height());
  // A hidden column reports a width of 0; storing that would lose the width it should have when
  // shown again.
  for (int c = 0; c < FloatingMarkColumns; ++c)
    if (!StringGrid->isColumnHidden(c)) p_ListSettings->setColumnWidth(c, StringGrid->columnWidth(c));
}

void TFormVeskFloatingMarkViewer::showEvent(QShowEvent* event) {
  TFormVeskBaseEmptyEditor::showEvent(event);
  // Wide enough for every caption of its rows, which a module's list adds
  // to: at 500 the beam/column list cut "Reactions applied to".
  const QSize least = QSize(500, 500).expandedTo(layout() ? layout()->minimumSize() : QSize());
  setMinimumSize(least);
  if (p_ListSettings)
    setGeometry(p_ListSettings->listLeft(), p_ListSettings->listTop(),
                std::max(p_ListSettings->listWidth(), least.width()), std::max(p_ListSettings->listHeight(), least.height()));
}

void TFormVeskFloatingMarkViewer::closeEvent(QCloseEvent* event) {
  // Stored before the base handles the event and before onFormClose tells others, so a receiver
  // finds the settings up to date.
  SaveFormProperties();
  TFormVeskBaseEmptyEditor::closeEvent(event);
  emit onFormClose(this);
}
