/*
 * Edits the soil library of the footing model in place, with a command taken on opening that holds
 * the earlier library. Typed cells pass through CheckCell, which asks one of the two refusal
 * functions, stores a good value in the soil and shows it as stored. The buttons change the
 * library and then rebuild the grid and its selection from it, so the grid holds no data of its
 * own. The button in a row makes that soil the current one and runs the soil editor on it.
 * p_Filling and p_ValidEntry keep the grid's own writes and refused entries apart from normal
 * input.
 */
#include "DodeDizuSoilStrataDataEditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "DodeDizuEditorsCommand.h"
#include "DodeDizuModel.h"
#include "DodeDizuSoil.h"
#include "DodeDizuSoilEditor.h"
#include "DodeDizuSoilStrataData.h"
#include "VeskAddictSpellEdit.h"
#include "VeskFixedText.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskNumberEntry.h"
#include "VeskSystemData.h"

namespace {

// Rounds for display: 18.456 is shown as 18.46.
QString TwoPlaces(double value) { return QString::asprintf("%.2f", value); }

// The name as the soil keeps it (cut to its field).
QString StoredName(const QString& text) {
  str80 stored;
  stored.Assign(text);
  return stored.ToString();
}

}  // namespace

QString DodeDizuSoilNameRefusal(const DodeDizuSoilStrataDataClass& library, const DodeDizuSoilClass* soil,
                                const QString& text) {
  // A name is judged as the soil keeps it: two names that differ only past
  // its field would be stored alike.
  const QString stored = StoredName(text);
  // A name of spaces counts as none, but the comparison below gets the stored text with its
  // spaces. The message there quotes what was typed, not the shortened form.
  if (stored.trimmed().isEmpty()) return QStringLiteral("No soil type has been entered.");
  if (library.FootSoilNameAlreadyExists(stored, soil))
    return QStringLiteral("The soil type '") + text + QStringLiteral("' already exists in the list.");
  return QString();
}

// Leaves value untouched on a refusal. A cohesion of 0 is taken and -1 refused; a friction angle
// of 0 or 89.99 is taken and 90 refused; a soil mass of 0 is refused. Any column not named in the
// tests falls under the rule for soil mass.
QString DodeDizuSoilValueRefusal(int column, const QString& text, double& value) {
  double read = 0;
  const bool number = ReadVeskNumber(text.trimmed(), read);
  // A soil without cohesion (sand) is the usual case, so cohesion takes 0.
  // An undrained clay has no friction angle, and the sliding check takes
  // tan phi, which has no value at 90 degrees and turns negative past it.
  if (column == TFormDodeDizuSoilStrataDataEditor::colCohesion) {
    if (!number || read < 0) return QStringLiteral("Value entered must be 0 or greater.");
  } else if (column == TFormDodeDizuSoilStrataDataEditor::colFrictionAngle) {
    if (!number || read < 0 || read >= 90) return QStringLiteral("Value entered must be 0 or more and less than 90.");
  } else if (!number || read <= 0) {
    return QStringLiteral("Value entered must be greater than 0.");
  }
  value = read;
  return QString();
}

TFormDodeDizuSoilStrataDataEditor::TFormDodeDizuSoilStrataDataEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormDodeDizuSoilStrataDataEditor"));
  setWindowTitle(QStringLiteral("Soil strata data editor"));
  helpKeyword = QStringLiteral("Footing_Models");
  resize(600, 320);
  auto* layout = new QVBoxLayout(PanelMain);
  layout->setContentsMargins(4, 4, 4, 4);
  sgSoils = new TVeskCellGrid(PanelMain);
  sgSoils->setObjectName(QStringLiteral("sgSoils"));
  sgSoils->SetColumns(6);
  // A width of 0 means that no width is set: the name column takes the space left over through
  // SetStretchColumn.
  const struct {
    int column;
    const char* heading;
    int width;
  } columns[] = {{0, "", 20},
                 {colName, "Soil type", 0},
                 {colSoilMass, "Soil mass", 80},
                 {colFrictionAngle, "Friction angle", 80},
                 {colCohesion, "Soil cohesion", 80},
                 {colSoil, "", 40}};
  for (const auto& c : columns) {
    sgSoils->SetHeading(c.column, QString::fromUtf8(c.heading));
    if (QTableWidgetItem* h = sgSoils->horizontalHeaderItem(c.column)) h->setTextAlignment(Qt::AlignCenter);
    // The fixed columns widen to their heading where the font needs it.
    const int heading = sgSoils->horizontalHeader()->fontMetrics().horizontalAdvance(QString::fromUtf8(c.heading)) + 12;
    if (c.width > 0) sgSoils->SetColumnWidthPx(c.column, std::max(c.width, heading));
  }
  sgSoils->SetStretchColumn(colName);
  sgSoils->SetMessageSettings(nullptr, helpKeyword);
  sgSoils->SetCellCheck([this](const TVeskCellEdit& edit) { return CheckCell(edit); });
  // The grid hands over a 0-based row, while EditSoil counts from 1.
  sgSoils->SetButtonHandler([this](int row, int column) {
    if (column == colSoil) EditSoil(row + 1);
  });
  // FillGrid may move the current cell while rows are still being written, so changes during
  // filling are left to the SelectRow call that follows it.
  connect(sgSoils, &QTableWidget::currentCellChanged, this, [this] {
    if (!p_Filling) UpdateActions();
  });
  // An entry left by Escape after a refusal holds its stored value again.
  connect(sgSoils->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
    // Put off to the next turn of the event loop, when an editor reopened by a refusal can be
    // found at the current index. In that case the entry is still open and Add and Copy stay
    // blocked.
    QTimer::singleShot(0, this, [this] {
      if (sgSoils->indexWidget(sgSoils->currentIndex())) return;  // reopened
      p_ValidEntry = true;
      UpdateActions();
    });
  });
  layout->addWidget(sgSoils, 1);
  auto* buttons = new QHBoxLayout;
  // The tuples hold the addresses of the button members, so the loop assigns btnAdd and the others
  // directly. Without auto-default, Enter in the dialog does not press any of them.
  for (auto [button, caption, name] :
       {std::tuple{&btnAdd, "&Add", "btnAdd"}, {&btnCopy, "Co&py", "btnCopy"}, {&btnDelete, "&Delete", "btnDelete"},
        {&btnSpellCheck, "Spell check", "btnSpellCheck"}, {&btnSortUp, "Sort", "btnSortUp"},
        {&btnSortDown, "Sort", "btnSortDown"}}) {
    *button = new QPushButton(QString::fromUtf8(caption), PanelMain);
    (*button)->setObjectName(QString::fromLatin1(name));
    (*button)->setAutoDefault(false);
    buttons->addWidget(*button);
  }
  btnSpellCheck->setToolTip(QStringLiteral("Spell check"));
  btnSortUp->setToolTip(QStringLiteral("Sort ascending"));
  btnSortDown->setToolTip(QStringLiteral("Sort descending"));
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(btnAdd, &QPushButton::clicked, this, [this] { AddSoil(); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { CopySoil(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteSoil(); });
  connect(btnSpellCheck, &QPushButton::clicked, this, [this] { SpellCheckSoils(); });
  // Passes 0 for ascending and 1 for descending order.
  connect(btnSortUp, &QPushButton::clicked, this, [this] { SortSoils(0); });
  connect(btnSortDown, &QPushButton::clicked, this, [this] { SortSoils(1); });
}

DodeDizuModelClass* TFormDodeDizuSoilStrataDataEditor::footModel() const {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<DodeDizuModelClass*>(job->footModel()) : nullptr;
}

// Null when there is no footing model, so the methods started by a button test it before they
// change anything.
DodeDizuSoilStrataDataClass* TFormDodeDizuSoilStrataDataEditor::library() const {
  const DodeDizuModelClass* model = footModel();
  return model ? model->soilStrataData() : nullptr;
}

// Checks the row against the library first, so GetSoil is called with rows from 1 to
// numberOfSoils.
DodeDizuSoilClass* TFormDodeDizuSoilStrataDataEditor::SoilOfRow(int row) const {
  const DodeDizuSoilStrataDataClass* l = library();
  return l && row >= 1 && row <= l->numberOfSoils() ? l->GetSoil(row) : nullptr;
}

// No current cell means currentRow() is -1, hence row 0 and a null soil.
DodeDizuSoilClass* TFormDodeDizuSoilStrataDataEditor::selectedSoil() const {
  return SoilOfRow(sgSoils->currentRow() + 1);
}

void TFormDodeDizuSoilStrataDataEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // The snapshot also notes each footing's soil place, so that Cancel
  // links every footing to its soil in the library put back.
  if (auto* job = dynamic_cast<VeskModelClass*>(veskModel()); job && library()) {
    auto* command =
        undoController().DoCommand(std::make_unique<DodeDizuEditorsCommand>(job, urest_FootSoilStrataData), undoLimit());
    // The library is saved before the user can edit it. A later call would replace the state to go
    // back to with one that is already changed.
    command->SetUndoValue(job);
  }
  sgSoils->SetMessageSettings(nullptr, helpKeyword);
  FillGrid();
  SelectRow(1);
}

// Painting is held back until all rows are written. Both setUpdatesEnabled and p_Filling are
// switched back at the end, so an early return added in between would leave the grid frozen and
// CheckCell accepting entries without storing them.
void TFormDodeDizuSoilStrataDataEditor::FillGrid() {
  p_Filling = true;
  sgSoils->setUpdatesEnabled(false);
  const DodeDizuSoilStrataDataClass* l = library();
  const int n = l ? l->numberOfSoils() : 0;
  sgSoils->SetDataRowCount(n);
  for (int row = 1; row <= n; ++row) {
    const DodeDizuSoilClass* s = SoilOfRow(row);
    sgSoils->SetTextCell(row - 1, colName, s->name());
    sgSoils->SetTextCell(row - 1, colSoilMass, TwoPlaces(s->soilMass()));
    sgSoils->SetTextCell(row - 1, colFrictionAngle, TwoPlaces(s->frictionAngle()));
    sgSoils->SetTextCell(row - 1, colCohesion, TwoPlaces(s->soilCohesion()));
    sgSoils->SetButtonCell(row - 1, colSoil);
  }
  // Runs after the names are in their cells and still under p_Filling, so changes made by the
  // marking are not taken for user input.
  MarkMisspeltCells(sgSoils, colName);
  sgSoils->setUpdatesEnabled(true);
  p_Filling = false;
}

// Stores a good entry in the soil at once. The columns from colName to colCohesion are handled;
// the button column is accepted without effect. A soil found for the row also proves that
// library() is not null, which the name check relies on.
TVeskCellVerdict TFormDodeDizuSoilStrataDataEditor::CheckCell(const TVeskCellEdit& edit) {
  DodeDizuSoilClass* s = SoilOfRow(edit.Row + 1);
  if (p_Filling || !s || edit.Column < colName || edit.Column > colCohesion) return TVeskCellVerdict::Accept();
  QString refusal;
  double value = 0;
  if (edit.Column == colName)
    refusal = DodeDizuSoilNameRefusal(*library(), s, edit.Text);
  else
    refusal = DodeDizuSoilValueRefusal(edit.Column, edit.Text, value);
  // A good entry in any cell also lifts the block left by an earlier refusal.
  p_ValidEntry = refusal.isEmpty();
  if (!p_ValidEntry) {
    UpdateActions();
    return TVeskCellVerdict::Refuse(refusal);
  }
  QString shown;
  switch (edit.Column) {
    case colName:
      // The soil gets the whole typed text and is then read back, so the cell shows the name as
      // cut to its field.
      s->setName(edit.Text);
      shown = s->name();
      break;
    case colSoilMass:
      s->setSoilMass(value);
      shown = TwoPlaces(s->soilMass());
      break;
    case colFrictionAngle:
      s->setFrictionAngle(value);
      shown = TwoPlaces(s->frictionAngle());
      break;
    // The column test at the top leaves only colCohesion to arrive here.
    default:
      s->setSoilCohesion(value);
      shown = TwoPlaces(s->soilCohesion());
      break;
  }
  p_Filling = true;
  sgSoils->SetTextCell(edit.Row, edit.Column, shown);
  // The name has changed, so its spelling mark has to be worked out again.
  if (edit.Column == colName) MarkMisspeltCells(sgSoils, colName);
  p_Filling = false;
  UpdateActions();
  return TVeskCellVerdict::Accept();
}

// Takes a 1-based row and raises 0 to the first grid row. The buttons are refreshed here too,
// since selecting the cell that is already current sends no signal.
void TFormDodeDizuSoilStrataDataEditor::SelectRow(int row) {
  sgSoils->SelectCell(std::max(0, row - 1), colName);
  UpdateActions();
}

// Uses library() without a test, so it may be called only after the caller has found a library, as
// AddSoil and CopySoil do. It expects the new soil to be the last in the list.
void TFormDodeDizuSoilStrataDataEditor::AfterNew() {
  FillGrid();
  SelectRow(library()->numberOfSoils());
  sgSoils->setFocus();
}

void TFormDodeDizuSoilStrataDataEditor::AddSoil() {
  DodeDizuSoilStrataDataClass* l = library();
  if (!l || !p_ValidEntry) return;
  // The name is chosen before the new soil joins the list, so the unnamed newcomer plays no part
  // in the choice.
  const QString name = l->GetNextFootSoilName(QStringLiteral("Soil"));
  l->CreateAndAddFootSoil()->setName(name);
  AfterNew();
}

void TFormDodeDizuSoilStrataDataEditor::CopySoil() {
  DodeDizuSoilStrataDataClass* l = library();
  DodeDizuSoilClass* source = selectedSoil();
  if (!l || !source || !p_ValidEntry) return;
  DodeDizuSoilClass* copy = l->CreateAndAddFootSoil();
  source->PastePropertiesTo(copy, false);
  // Naming comes after the paste, which could otherwise put the source's name on the copy and
  // leave two soils with the same name.
  copy->setName(l->GetNextFootSoilName(QStringLiteral("Soil")));
  AfterNew();
}

void TFormDodeDizuSoilStrataDataEditor::DeleteSoil() {
  DodeDizuSoilStrataDataClass* l = library();
  DodeDizuSoilClass* s = selectedSoil();
  if (!l || !s) return;
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  // Footings refer to soils of the library, so one in use must not be removed. footModel() needs
  // no test here, since library() was reached through it.
  if (footModel()->FootSoilUsed(s)) {
    ShowMessageDialog(this, &dimmer, QStringLiteral("Selected soil type is used by some member(s) and can not be deleted."),
                      helpKeyword);
    return;
  }
  if (veskSystemData() && veskSystemData()->systemData.ConfirmToDelete) {
    const QString question =
        QStringLiteral("Are you sure you wish to delete the selected soil type?\n\n"
                       "(See Set>System>Preferences>General to remove this prompt)");
    if (MessageDialogDimmed(this, &dimmer, question, VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
  }
  const int row = sgSoils->currentRow() + 1;
  l->RemoveFootSoil(s);
  FillGrid();
  // Unlike the depth tables, the library may be emptied. Deleting row 4 of 4 selects row 3;
  // deleting the last soil gives max(1, 0) = 1, which SelectRow turns into grid row 0.
  SelectRow(std::min(row, std::max(1, l->numberOfSoils())));
}

void TFormDodeDizuSoilStrataDataEditor::SpellCheckSoils() {
  DodeDizuSoilStrataDataClass* l = library();
  if (!l || l->numberOfSoils() <= 1) return;
  QStringList names;
  // The names are kept in row order, as each checked text is matched to its soil by position. The
  // list also serves below to tell which names were changed.
  for (int row = 1; row <= l->numberOfSoils(); ++row) names << SoilOfRow(row)->name();
  const QStringList checked = SpellCheckTexts(this, names, true);
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  // Bounded by both lists, in case fewer texts come back than were sent. Corrections are stored
  // one by one, so each is judged against those before it: if "Clai" and "Claay" both become
  // "Clay", the first soil takes the name and the second is refused and keeps its own.
  for (int row = 1; row <= names.size() && row <= checked.size(); ++row) {
    DodeDizuSoilClass* s = SoilOfRow(row);
    const QString& text = checked.at(row - 1);
    if (!s || text == names.at(row - 1)) continue;
    // A correction may not give the name of another soil, nor none.
    if (const QString refusal = DodeDizuSoilNameRefusal(*l, s, text); !refusal.isEmpty()) {
      ShowMessageDialog(this, &dimmer, refusal, helpKeyword);
      continue;
    }
    s->setName(text);
  }
  // With no current cell this is 0, which is raised to row 1 below.
  const int row = sgSoils->currentRow() + 1;
  FillGrid();
  SelectRow(std::max(1, row));
}

void TFormDodeDizuSoilStrataDataEditor::SortSoils(int order) {
  DodeDizuSoilStrataDataClass* l = library();
  if (!l || l->numberOfSoils() <= 1) return;
  l->SortFootSoils(order);
  FillGrid();
  SelectRow(1);
}

// Selects the row as well, so that the selection agrees with the soil being edited.
void TFormDodeDizuSoilStrataDataEditor::EditSoil(int row) {
  DodeDizuSoilClass* s = SoilOfRow(row);
  if (!s) return;
  SelectRow(row);
  // Must come before InitialiseData, where the soil editor takes its snapshot and fills its tables
  // from the current soil.
  library()->setCurrentSoil(s);
  TFormDodeDizuSoilEditor editor(this);
  editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  // Blocks until the soil editor closes. The grid is not refilled afterwards, because that dialog
  // edits the depth tables, which have no column here.
  editor.exec();
  ReleaseDimmer();
}

// Delete stays enabled for a soil that is in use, since DeleteSoil tests that on the click and
// tells the user why it can't be done. Spell check and sorting need at least two soils, as in
// their methods.
void TFormDodeDizuSoilStrataDataEditor::UpdateActions() {
  const DodeDizuSoilStrataDataClass* l = library();
  const bool selected = selectedSoil() != nullptr;
  const bool many = l && l->numberOfSoils() > 1;
  btnAdd->setEnabled(l && p_ValidEntry);
  btnCopy->setEnabled(selected && p_ValidEntry);
  btnDelete->setEnabled(selected);
  btnSpellCheck->setEnabled(many);
  btnSortUp->setEnabled(many);
  btnSortDown->setEnabled(many);
}

void TFormDodeDizuSoilStrataDataEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  UpdateActions();
}
