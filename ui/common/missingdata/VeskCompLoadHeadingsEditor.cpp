/*
 * Edits the load combination headings of the common library in a grid, one heading to a row.
 * Changes go straight into the library's own objects: a cell edit runs through StoreCell, while
 * the buttons, the colour dialog and the K1 selector change the headings directly. Cancel
 * therefore depends on p_Snapshot, which InitialiseControls takes before the first change and
 * UndoUnconfirmedChanges restores. The checked radio button decides through ShownFactors which
 * factor set of a heading is shown and written, so a change of method refills the grid. Grid rows
 * count from 0 and the collection from 1, hence the row + 1 in the lookups.
 */
#include "VeskCompLoadHeadingsEditor.h"

#include <QColorDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "VeskCellGrid.h"
#include "VeskColor.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompHeadingsSnapshot.h"
#include "VeskCompK1Selector.h"
#include "VeskCompMember.h"
#include "VeskCompMissingLoadData.h"
#include "VeskCompModel.h"
#include "VeskCompSystemData.h"
#include "VeskDescriptionEditor.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskNumberEntry.h"
#include "VeskSystemData.h"

namespace {
// Grid columns by index. The unnamed 6, 9 and 12 are narrow gaps between the groups and column 0
// has no heading. The headings array and the gap widths in the constructor follow these numbers,
// so a moved column must be moved there too.
enum {
  hc_Name = 1,
  hc_Color = 2,
  hc_Pitch = 3,
  hc_Other = 4,
  hc_DeadOnly = 5,
  hc_Dead = 7,
  hc_Live = 8,
  hc_K1Beam = 10,
  hc_K1Joint = 11,
  hc_DeflLimit = 13,
  hc_DeflRatio = 14,
  hc_DeflLimitCan = 15,
  hc_Count = 16
};
constexpr double kMaxDeflLimit = 300;  // mm
constexpr double kMaxDeflRatio = 2000;
QString Two(double v) { return QString::number(v, 'f', 2); }

// Widens each column to its heading and a group's columns to the group's
// text, so that no heading is clipped. Gives the width of the columns
// other than the stretching one.
int FitColumnsToHeadings(TVeskCellGrid& grid, const std::vector<TVeskCellGrid::THeadingGroup>& groups,
                         int stretch) {
  QHeaderView& header = *grid.horizontalHeader();
  const int margin = 2 * grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header) + 4;
  for (int c = 0; c < grid.columnCount(); ++c) {
    const QTableWidgetItem* item = grid.horizontalHeaderItem(c);
    const int text = item ? header.fontMetrics().horizontalAdvance(item->text()) + margin : 0;
    if (c != stretch && grid.columnWidth(c) < text) grid.setColumnWidth(c, text);
  }
  for (const TVeskCellGrid::THeadingGroup& g : groups) {
    const int columns = g.LastColumn - g.FirstColumn + 1;
    int width = 0;
    for (int c = g.FirstColumn; c <= g.LastColumn; ++c) width += grid.columnWidth(c);
    // Measured after the single headings have widened their columns, so only what is still lacking
    // is added. With 5 pixels missing over 2 columns, each gets 5 / 2 = 2 and the first also the
    // remainder 1, so they grow by 3 and 2. The columns test below also keeps the division from a
    // zero divisor.
    const int missing = header.fontMetrics().horizontalAdvance(g.Text) + margin - width;
    if (missing <= 0 || columns <= 0) continue;
    // Spread over the group's columns, the first ones taking the rest.
    for (int c = g.FirstColumn; c <= g.LastColumn; ++c)
      grid.setColumnWidth(c, grid.columnWidth(c) + missing / columns + (c - g.FirstColumn < missing % columns));
  }
  // Summed last, so that the widening for the groups is included.
  int total = 0;
  for (int c = 0; c < grid.columnCount(); ++c)
    if (c != stretch) total += grid.columnWidth(c);
  return total;
}
}  // namespace

TFormVeskCompLoadHeadingsEditor::TFormVeskCompLoadHeadingsEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompLoadHeadingsEditor"));
  setWindowTitle(QStringLiteral("Load headings editor"));
  helpKeyword = QStringLiteral("Combination_Heading_Editor ");
  resize(900, 420);
  auto* layout = new QVBoxLayout(PanelMain);
  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(hc_Count);
  const char* const headings[hc_Count] = {"",    "Heading", "Color", "Apply load normal to member",
                                          "Apply load to other members", "Dead load only", "", "Dead", "Live", "",
                                          "Beam", "Joint", "", "Limit", "Ratio", "Deflection limit for cantilever"};
  for (int c = 1; c < hc_Count; ++c) {
    StringGrid->SetHeading(c, QString::fromLatin1(headings[c]));
    StringGrid->SetColumnWidthPx(c, 50);
  }
  const std::vector<TVeskCellGrid::THeadingGroup> groups = {
      {hc_Dead, hc_Live, QStringLiteral("Combination factors")},
      {hc_K1Beam, hc_K1Joint, QStringLiteral("K1 values")},
      {hc_DeflLimit, hc_DeflRatio, QStringLiteral("Deflection")}};
  StringGrid->SetHeadingGroups(groups);
  StringGrid->SetColumnWidthPx(0, 20);
  StringGrid->SetColumnWidthPx(hc_Color, 35);
  StringGrid->SetColumnWidthPx(hc_Other, 40);
  StringGrid->SetColumnWidthPx(hc_DeadOnly, 40);
  StringGrid->SetColumnWidthPx(hc_DeflLimitCan, 55);
  for (int c : {6, 9, 12}) StringGrid->SetColumnWidthPx(c, 20);
  StringGrid->SetStretchColumn(hc_Name);
  // Room for every column, the heading names keeping at least 150 pixels.
  const int fixed = FitColumnsToHeadings(*StringGrid, groups, hc_Name);
  // Never wider than a 1280 screen leaves a dialog: the grid scrolls.
  constexpr int kRoomWidth = 1280 - 16;
  // With 700 pixels of fixed columns and a name heading that needs 120, this gives 700 + 150 + 60
  // = 910. The dialog then takes 910 rather than its present 900, and would stop at 1264.
  const int wanted = fixed + std::max(150, StringGrid->horizontalHeader()->sectionSizeHint(hc_Name)) + 60;
  resize(std::min(kRoomWidth, std::max(width(), wanted)), height());
  StringGrid->setContextMenuPolicy(Qt::CustomContextMenu);
  layout->addWidget(StringGrid, 1);
  auto* row = new QHBoxLayout;
  btnAdd = new QPushButton(QStringLiteral("&Add"), PanelMain);
  btnCopy = new QPushButton(QStringLiteral("Co&py"), PanelMain);
  btnDelete = new QPushButton(QStringLiteral("&Delete"), PanelMain);
  // Without this, Enter in the dialog could press one of these buttons when it has the focus.
  for (QPushButton* b : {btnAdd, btnCopy, btnDelete}) row->addWidget(b), b->setAutoDefault(false);
  row->addStretch(1);
  auto* group = new QGroupBox(QStringLiteral(" Combination factors "), PanelMain);
  auto* methods = new QHBoxLayout(group);
  rbWorkingStress = new QRadioButton(QStringLiteral("Working stress"), group);
  rbLimitStateStrength = new QRadioButton(QStringLiteral("Limit state strength"), group);
  rbLimitStateServiceability = new QRadioButton(QStringLiteral("Limit state serviceability"), group);
  for (QRadioButton* b : {rbWorkingStress, rbLimitStateStrength, rbLimitStateServiceability}) {
    methods->addWidget(b);
    connect(b, &QRadioButton::toggled, this, [this, b](bool on) {
      // A change of method toggles two buttons, one off and one on. Only the one going on refills
      // the grid, after p_Color has been set, because ShowHeadingRow paints the factor cells with
      // it.
      if (!on) return;
      p_Color = b->palette().color(QPalette::Window);
      FillHeadingsGrid();
    });
  }
  row->addWidget(group);
  layout->addLayout(row);
  connect(btnAdd, &QPushButton::clicked, this, [this] { AddHeading(false); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { AddHeading(true); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteHeading(); });
  connect(StringGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateActions(); });
  connect(StringGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex index = StringGrid->indexAt(at);
    if (index.column() != hc_K1Beam && index.column() != hc_K1Joint) return;
    // SelectK1 works on the current row, and a right click need not have made the clicked row
    // current.
    StringGrid->SelectCell(index.row(), index.column());
    SelectK1();
  });
  connect(StringGrid, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) {
    VeskCompLoadCombinationFactorsClass* h = c == hc_Color ? GetSelectedHeading() : nullptr;
    if (!h) return;
    const QColor chosen = QColorDialog::getColor(TColorToQColor(h->color()), this);
    // Cancelling the colour dialog gives an invalid colour, and the heading keeps its own.
    if (!chosen.isValid()) return;
    h->setColor(QColorToTColor(chosen));
    ShowHeadingRow(r, h);
  });
  // Check boxes reach StoreCell as the texts "1" and "0", so one function handles both kinds of
  // cell. An empty answer accepts the edit and any other text refuses it.
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) -> TVeskCellVerdict {
    const QString refusal = StoreCell(e.Column, e.Row, e.Kind == VeskCellKind::ck_CheckBox
                                                            ? (e.Checked ? QStringLiteral("1") : QStringLiteral("0"))
                                                            : e.Text);
    return refusal.isEmpty() ? TVeskCellVerdict::Accept() : TVeskCellVerdict::Refuse(refusal);
  });
}

// Defined here because the header only forward declares VeskCompHeadingsSnapshot, and the
// unique_ptr needs the complete type to delete it.
TFormVeskCompLoadHeadingsEditor::~TFormVeskCompLoadHeadingsEditor() = default;

// Null when there is no job model or its comp model is of another type. The callers test for it,
// and the editor then shows an empty grid.
VeskCompModelClass* TFormVeskCompLoadHeadingsEditor::compModel() const {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
}

void TFormVeskCompLoadHeadingsEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  VeskCompModelClass* model = compModel();
  VeskCompCommonDataCollectionClass* library = model ? model->compCommonDataCollection() : nullptr;
  p_LCFactorsCollection = library ? library->LCFactorsCollection() : nullptr;
  // Must come before the sort and any edit, since Restore has only this state to go back to.
  p_Snapshot = std::make_unique<VeskCompHeadingsSnapshot>(library);
  if (VeskSystemDataClass* s = veskSystemData(); s && s->compSystemData()) {
    const VeskCompSystemDataClass* c = s->compSystemData();
    const std::pair<QRadioButton*, TColor> colours[] = {{rbWorkingStress, c->compData.WSEditorColor},
                                                        {rbLimitStateStrength, c->compData.LSEditorColor},
                                                        {rbLimitStateServiceability, c->compData.LSSEditorColor}};
    for (const auto& [button, colour] : colours) {
      QPalette p = button->palette();
      p.setColor(QPalette::Window, StoredTColorToQColor(colour, p));
      button->setPalette(p);
      // The Window colour of a button is painted only with this on. The palettes must be set
      // before p_Color is read from one below.
      button->setAutoFillBackground(true);
    }
  }
  // Without a current member the editor starts on the limit states, the
  // method of a new mark.
  auto* member = model ? dynamic_cast<VeskCompMemberClass*>(model->currentMember()) : nullptr;
  QRadioButton* start =
      member && member->compData.MarkDesignMethod == dmt_PermissibleStress ? rbWorkingStress : rbLimitStateStrength;
  // The toggled handler would fill the grid before the headings are sorted. With the signal
  // blocked, p_Color is set by hand and the grid is filled once, after the sort.
  const bool mute = start->blockSignals(true);
  start->setChecked(true);
  start->blockSignals(mute);
  p_Color = start->palette().color(QPalette::Window);
  if (p_LCFactorsCollection) p_LCFactorsCollection->SortLCFactors(0);
  FillHeadingsGrid();
}

// The three sets are separate, so factors and K1 values typed under one method leave the other two
// as they are. Name, colour, flags and deflection limits belong to the heading itself and stay the
// same under every method. Serviceability is the answer when neither of the other buttons is
// checked.
VeskCompFactorsClass* TFormVeskCompLoadHeadingsEditor::ShownFactors(VeskCompLoadCombinationFactorsClass* h) const {
  if (!h) return nullptr;
  if (rbWorkingStress->isChecked()) return h->workingStress();
  if (rbLimitStateStrength->isChecked()) return h->lSStrength();
  return h->lSServiceability();
}

void TFormVeskCompLoadHeadingsEditor::FillHeadingsGrid() {
  const int n = p_LCFactorsCollection ? p_LCFactorsCollection->numberOfLoadCombinationFactors() : 0;
  StringGrid->SetDataRowCount(n);
  for (int r = 0; r < n; ++r) ShowHeadingRow(r, p_LCFactorsCollection->GetLoadCombinationFactors(r + 1));
  UpdateActions();
}

// Needs a heading that is not null. Numbers show two decimals but the ratio none, and this rounds
// only the text: a factor typed as 1.234 is passed on in full and shown as 1.23.
void TFormVeskCompLoadHeadingsEditor::ShowHeadingRow(int row, VeskCompLoadCombinationFactorsClass* h) {
  VeskCompFactorsClass* f = ShownFactors(h);
  StringGrid->SetTextCell(row, hc_Name, h->name());
  StringGrid->SetReadOnlyCell(row, hc_Color, QString());
  StringGrid->SetCellColors(row, hc_Color, TColorToQColor(h->color()));
  StringGrid->SetCheckCell(row, hc_Pitch, h->modifyByPitch());
  StringGrid->SetCheckCell(row, hc_Other, h->applyToOther());
  StringGrid->SetCheckCell(row, hc_DeadOnly, h->deadLoadOnly());
  const std::pair<int, double> numbers[] = {{hc_Dead, f->deadLoad()},
                                            {hc_Live, f->liveLoad()},
                                            {hc_K1Beam, f->k1Beam()},
                                            {hc_K1Joint, f->k1Joint()},
                                            {hc_DeflLimit, double(h->headingData.DeflLimit)},
                                            {hc_DeflRatio, double(h->headingData.DeflRatio)},
                                            {hc_DeflLimitCan, h->deflLimitCan()}};
  for (const auto& [column, value] : numbers) {
    StringGrid->SetTextCell(row, column,
                            column == hc_DeflRatio ? QString::number(std::round(value), 'f', 0) : Two(value));
    StringGrid->SetCellAlignment(row, column, Qt::AlignRight | Qt::AlignVCenter);
  }
  for (int column : {hc_Dead, hc_Live, hc_K1Beam, hc_K1Joint}) StringGrid->SetCellColors(row, column, p_Color);
  for (int column : {hc_K1Beam, hc_K1Joint}) StringGrid->SetCellHint(row, column, QStringLiteral("Right click to select K1 values!"));
}

// Only judges the text and changes nothing. Columns without a rule here, such as the colour or the
// gaps, count as valid.
QString TFormVeskCompLoadHeadingsEditor::ValidateHeadingCell(int column, int row, const QString& text) const {
  VeskCompLoadCombinationFactorsClass* h =
      p_LCFactorsCollection && row >= 0 && row < p_LCFactorsCollection->numberOfLoadCombinationFactors()
          ? p_LCFactorsCollection->GetLoadCombinationFactors(row + 1)
          : nullptr;
  if (column == hc_Name) {
    const QString name = text.trimmed();
    if (name.isEmpty()) return QStringLiteral("No description has been entered");
    if (p_LCFactorsCollection && p_LCFactorsCollection->LoadCombinationFactorsNameAlreadyExists(name, h))
      return QStringLiteral("The heading '") + name + QStringLiteral("' already exists.");
    return QString();
  }
  double value = 0;
  const bool number = ReadVeskNumber(text.trimmed(), value);  // finite only
  if (column == hc_DeflRatio) {
    // Both ends are allowed, and the test comes before StoreCell rounds: 2000 passes and 2000.4 is
    // refused, while 0.4 passes and is stored as 0.
    if (!number || value < 0 || value > kMaxDeflRatio)
      return VeskRangeMessage(QStringLiteral("Deflection Ratio"), 0, kMaxDeflRatio);
    return QString();
  }
  if (column == hc_Dead || column == hc_Live || column == hc_K1Beam || column == hc_K1Joint ||
      column == hc_DeflLimit || column == hc_DeflLimitCan) {
    // Zero is refused here, unlike for the ratio. Only the two deflection limits have an upper
    // bound: 300 passes and 300.5 is refused, but a factor of 500 would pass.
    if (!number || value <= 0) return QStringLiteral("The value entered must be greater than ") + VeskLimitText(0) + ".";
    if ((column == hc_DeflLimit || column == hc_DeflLimitCan) && value > kMaxDeflLimit)
      return VeskBoundsMessage(QStringLiteral("The value entered must be between "), 0, kMaxDeflLimit);
  }
  return QString();
}

QString TFormVeskCompLoadHeadingsEditor::StoreCell(int column, int row, const QString& text) {
  VeskCompLoadCombinationFactorsClass* h =
      p_LCFactorsCollection && row >= 0 && row < p_LCFactorsCollection->numberOfLoadCombinationFactors()
          ? p_LCFactorsCollection->GetLoadCombinationFactors(row + 1)
          : nullptr;
  // A single space, since an empty text would tell the caller that the edit was accepted.
  if (!h) return QStringLiteral(" ");
  // The flags are stored first and return at once, as they have no text to validate and their cell
  // already shows the new state.
  switch (column) {
    case hc_Pitch: h->setModifyByPitch(text == QLatin1String("1")); return QString();
    case hc_Other: h->setApplyToOther(text == QLatin1String("1")); return QString();
    case hc_DeadOnly: h->setDeadLoadOnly(text == QLatin1String("1")); return QString();
    default: break;
  }
  // Nothing is written until the text has passed, so a refused entry leaves the heading as it was.
  const QString refusal = ValidateHeadingCell(column, row, text);
  if (!refusal.isEmpty()) return refusal;
  double value = 0;
  // The result needs no test: a number column has just passed the same read, and the name column
  // does not use the value.
  ReadVeskNumber(text.trimmed(), value);
  VeskCompFactorsClass* f = ShownFactors(h);
  switch (column) {
    case hc_Name: h->setName(text.trimmed()); break;
    case hc_Dead: f->setDeadLoad(value); break;
    case hc_Live: f->setLiveLoad(value); break;
    case hc_K1Beam: f->setK1Beam(value); break;
    case hc_K1Joint: f->setK1Joint(value); break;
    case hc_DeflLimit: h->setDeflLimit(value); break;
    case hc_DeflRatio: h->setDeflRatio(std::round(value)); break;  // a whole span/ratio
    case hc_DeflLimitCan: h->setDeflLimitCan(value); break;
    default: break;
  }
  // Shows the stored value in place of the typed text: 1.5 becomes 1.50, and a ratio of 359.6
  // becomes 360.
  ShowHeadingRow(row, h);
  return QString();
}

VeskCompLoadCombinationFactorsClass* TFormVeskCompLoadHeadingsEditor::GetSelectedHeading() const {
  const int row = StringGrid->currentRow();
  // The grid can have a current row that stands for no heading, such as the placeholder row. The
  // null for it is what turns off Copy and Delete and stops SelectK1.
  if (!p_LCFactorsCollection || row < 0 || StringGrid->IsPlaceholderRow(row) ||
      row >= p_LCFactorsCollection->numberOfLoadCombinationFactors())
    return nullptr;
  return p_LCFactorsCollection->GetLoadCombinationFactors(row + 1);
}

void TFormVeskCompLoadHeadingsEditor::UpdateActions() {
  btnAdd->setEnabled(p_LCFactorsCollection != nullptr);
  btnCopy->setEnabled(GetSelectedHeading() != nullptr);
  btnDelete->setEnabled(GetSelectedHeading() != nullptr);
}

void TFormVeskCompLoadHeadingsEditor::AddHeading(bool copy) {
  if (!p_LCFactorsCollection) return;
  VeskCompLoadCombinationFactorsClass* source = copy ? GetSelectedHeading() : nullptr;
  if (copy && !source) return;
  VeskCompLoadCombinationFactorsClass* h = p_LCFactorsCollection->CreateAndAddLoadCombinationFactors();
  // Read before the paste and set again after it, so that the copy keeps its own number whatever
  // the paste brings over.
  const int number = h->number();
  if (source) {
    source->PastePropertiesTo(h, true);
    h->setNumber(number);
  } else {
    auto* job = dynamic_cast<VeskModelClass*>(veskModel());
    // Gives each of the three factor sets the first K1 of its table where its value is not above
    // zero. A copy skips this and keeps the K1 values of its source.
    comp_missing_load::SetNewHeadingK1(*h, job ? job->materialCodeType() : mct_Australia);
  }
  // Set after the paste, which could otherwise overwrite it. The name is derived from the source's
  // name, or from "Heading " for a new one.
  h->setName(p_LCFactorsCollection->GetNextLoadCombinationFactorsName(source ? source->name() : QStringLiteral("Heading ")));
  FillHeadingsGrid();
  // Relies on the collection keeping the new heading last.
  StringGrid->SelectCell(p_LCFactorsCollection->numberOfLoadCombinationFactors() - 1, hc_Name);
  UpdateActions();
}

void TFormVeskCompLoadHeadingsEditor::DeleteHeading() {
  VeskCompLoadCombinationFactorsClass* h = GetSelectedHeading();
  if (!h) return;
  if (const VeskSystemDataClass* s = veskSystemData(); s && s->systemData.ConfirmToDelete) {
    const VeskDimmerSettings d = DimmerSettingsOf(s);
    if (MessageDialogDimmed(this, &d,
                            QStringLiteral("Are you sure you wish to delete the selected load combination factors?\n\n"
                                           "(See Set>System>Preferences>General to remove this prompt)"),
                            VeskMsgDlgType::mtConfirmation, mbYes | mbNo, helpKeyword) != mrYes)
      return;
  }
  // Taken before the removal and the refill, which can change the current row. The heading h must
  // not be used once it is removed.
  const int row = StringGrid->currentRow();
  p_LCFactorsCollection->RemoveLoadCombinationFactors(h);
  FillHeadingsGrid();
  const int n = p_LCFactorsCollection->numberOfLoadCombinationFactors();
  // The row that moved up is selected, or the new last one: after deleting row 4 of 5, n is 4 and
  // min(4, 3) selects row 3. An empty list has nothing to select.
  if (n > 0) StringGrid->SelectCell(std::min(row, n - 1), hc_Name);
  UpdateActions();
}

void TFormVeskCompLoadHeadingsEditor::SelectK1() {
  VeskCompLoadCombinationFactorsClass* h = GetSelectedHeading();
  if (!h) return;
  TFormVeskCompK1Selector selector(this);
  // Must be set before InitialiseData, as the selector picks its tables by it. Both limit state
  // methods pass false and so offer the same values.
  selector.p_WorkingStress = rbWorkingStress->isChecked();
  selector.InitialiseData(veskJob(), veskModel(), veskSystemData());
  if (selector.exec() != QDialog::Accepted) return;
  // The values go into the shown set only and do not pass through ValidateHeadingCell. The
  // selector opens on the first pair of its list, not on the heading's present K1, so OK without a
  // choice writes that first pair.
  VeskCompFactorsClass* f = ShownFactors(h);
  f->setK1Beam(selector.p_K1Beam);
  f->setK1Joint(selector.p_K1Joint);
  ShowHeadingRow(StringGrid->currentRow(), h);
}

void TFormVeskCompLoadHeadingsEditor::ActionOKExecute() {
  // OK by keyboard can arrive while a cell is still being edited. Moving the focus closes the cell
  // editor, so its text goes through the cell check before validEntry is read.
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  if (!validEntry) return;
  if (VeskCompModelClass* model = compModel(); model && p_Snapshot) {
    // The library has to be marked as changed before the save call that follows.
    p_Snapshot->MarkLibraryWhenChanged();
    SaveCommonDataWithProgress(this, model, veskSystemData(), false);
  }
  accept();
}

void TFormVeskCompLoadHeadingsEditor::UndoUnconfirmedChanges() {
  // Only accept() sets the Accepted result, so closing the dialog in another way also puts the
  // headings back.
  if (result() != QDialog::Accepted && p_Snapshot) p_Snapshot->Restore();
  TFormVeskBaseEditor::UndoUnconfirmedChanges();
}
