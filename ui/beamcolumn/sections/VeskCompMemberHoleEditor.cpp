/*
 * Runs the modal dialog that lists a member's holes in a grid and lets the user add, copy, delete
 * and edit them. Grid row r stands for the member's hole r + 1, so each addition or removal must
 * change the member and the grid together. Accepted cell edits go straight into the hole objects
 * through CheckCell, which is why a snapshot is taken before the rows are filled. The buttons
 * follow the current row through UpdateActions, and OK hands the member's own validation of its
 * holes to AcceptAfterCheck.
 */
#include "VeskCompMemberHoleEditor.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "VeskCellGrid.h"
#include "VeskColor.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompHoleEditRules.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMember.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberHolePropertiesEditor.h"
#include "VeskEditorsCommand.h"
#include "VeskMarkNames.h"
#include "VeskMessageDialogs.h"
#include "VeskNode.h"
#include "VeskSystemData.h"

namespace {
using R = VeskCompHoleEditRules;
}

TFormVeskCompMemberHoleEditor::TFormVeskCompMemberHoleEditor(QWidget* parent) : TFormVeskCompSectionDataEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompMemberHoleEditor"));
  helpKeyword = QStringLiteral("Holes_In_Webs");
  auto* main = new QVBoxLayout(PanelMain);
  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(ColumnCount);
  // The name column is left out because it has no fixed width: it stretches over the space the
  // others leave.
  const struct {
    int column, width;
    const char* heading;
  } columns[] = {{0, 20, ""},           {ColApply, 20, ""},         {ColSource, 55, "Source"}, {ColType, 70, "Type"},
                 {ColShape, 75, "Shape"}, {ColProperties, 75, "Properties"}, {ColLabel, 75, "Label"}};
  for (const auto& c : columns) {
    StringGrid->SetColumnWidthPx(c.column, c.width);
    StringGrid->SetHeading(c.column, QLatin1String(c.heading));
  }
  StringGrid->SetHeading(ColName, QStringLiteral("Name"));
  StringGrid->SetStretchColumn(ColName);
  StringGrid->setMinimumSize(520, 200);
  main->addWidget(StringGrid);
  auto* buttons = new QHBoxLayout;
  btnAdd = new QPushButton(QStringLiteral("&Add"), PanelMain);
  btnCopy = new QPushButton(QStringLiteral("Co&py"), PanelMain);
  btnDelete = new QPushButton(QStringLiteral("&Delete"), PanelMain);
  for (QPushButton* b : {btnAdd, btnCopy, btnDelete}) {
    // Push buttons in a QDialog are auto-default otherwise, and Enter could then trigger one of
    // them while the user works in the grid.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch();
  main->addLayout(buttons);
  connect(btnAdd, &QPushButton::clicked, this, [this] { ActionAddExecute(); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { ActionCopyExecute(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { ActionDeleteExecute(); });
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) { return CheckCell(e); });
  StringGrid->SetButtonHandler([this](int row, int column) {
    if (column == ColProperties) EditProperties(row);
  });
  // Copy and Delete depend on the selected hole, so their state is worked out again whenever the
  // current cell changes.
  connect(StringGrid, &QTableWidget::currentCellChanged, this, [this] { UpdateActions(); });
}

TFormVeskCompMemberHoleEditor::~TFormVeskCompMemberHoleEditor() = default;

void TFormVeskCompMemberHoleEditor::InitialiseControls() {
  TFormVeskCompSectionDataEditor::InitialiseControls();
  // Has to come before the first edit, since CheckCell changes the holes at once and not on OK.
  TakeSnapshot(urest_VeskMember);
  StringGrid->SetMessageSettings(nullptr, helpKeyword);
  FillRows();
}

// The title needs the member, which the constructor cannot know: RunCompMemberHoleEditor passes
// job and model only after construction.
void TFormVeskCompMemberHoleEditor::showEvent(QShowEvent* event) {
  TFormVeskCompSectionDataEditor::showEvent(event);
  const VeskCompMemberClass* m = target().member;
  setWindowTitle(QStringLiteral("Member hole editor (") + (m ? m->markName() : QString()) + QStringLiteral(")"));
}

// Translates a grid row, counted from 0, to a member hole, counted from 1: row 0 is hole 1. No
// current row (-1), the placeholder row and rows past the last hole give null, so callers need
// only test the result.
VeskCompMemberHoleClass* TFormVeskCompMemberHoleEditor::HoleOfRow(int row) const {
  const VeskCompMemberClass* m = target().member;
  if (!m || row < 0 || StringGrid->IsPlaceholderRow(row) || row >= m->numberOfMemberHoles()) return nullptr;
  return m->GetMemberHole(row + 1);
}

int TFormVeskCompMemberHoleEditor::CurrentRow() const { return StringGrid->currentRow(); }

void TFormVeskCompMemberHoleEditor::UpdateActions() {
  const bool member = target().member != nullptr;
  VeskCompMemberHoleClass* h = HoleOfRow(CurrentRow());
  btnAdd->setEnabled(member);
  btnCopy->setEnabled(member && h);
  btnDelete->setEnabled(member && R::MayDelete(h));
  btnOK->setEnabled(member);
}

void TFormVeskCompMemberHoleEditor::FillRows() {
  const VeskCompMemberClass* m = target().member;
  // The row count is set before the cells are filled; without a member the grid gets no data rows.
  StringGrid->SetDataRowCount(m ? m->numberOfMemberHoles() : 0);
  for (int r = 0; m && r < m->numberOfMemberHoles(); ++r) FillRow(r);
  UpdateActions();
}

void TFormVeskCompMemberHoleEditor::FillRow(int row) {
  const VeskCompMemberHoleClass* h = HoleOfRow(row);
  if (!h) return;
  StringGrid->SetCheckCell(row, ColApply, h->toApply());
  StringGrid->SetTextCell(row, ColName, h->name());
  StringGrid->SetReadOnlyCell(row, ColSource, R::SourceName(*h));
  // The enum values serve as list indexes here, and CheckCell casts them back, so both name lists
  // must keep the enum order.
  StringGrid->SetDropDownCell(row, ColType, R::TypeNames(), int(h->holeType()));
  StringGrid->SetDropDownCell(row, ColShape, R::ShapeNames(), int(h->shapeType()));
  StringGrid->SetButtonCell(row, ColProperties);
  StringGrid->SetTextCell(row, ColLabel, h->holeLabel());
  // A stored name that clashes (from an older file) shows in the error look.
  if (!R::NameError(*target().member, h, h->name()).isEmpty() && veskSystemData())
    StringGrid->SetCellColors(row, ColName, TColorToQColor(veskSystemData()->systemData.ErrorColor),
                              TColorToQColor(veskSystemData()->systemData.ErrorFontColor));
}

// Checks one edited cell and writes it to the hole. A refusal leaves the hole as it was; cases
// that break out of the switch are accepted.
TVeskCellVerdict TFormVeskCompMemberHoleEditor::CheckCell(const TVeskCellEdit& e) {
  VeskCompMemberHoleClass* h = HoleOfRow(e.Row);
  VeskCompMemberClass* m = target().member;
  if (!h || !m) return TVeskCellVerdict::Refuse();
  switch (e.Column) {
    case ColApply:
      h->setToApply(e.Checked);
      break;
    case ColName: {
      const QString error = R::NameError(*m, h, e.Text);
      // Set on success as well as on failure, so a good name clears the mark left by a refused
      // one.
      validEntry = error.isEmpty();
      if (!validEntry) return TVeskCellVerdict::Refuse(error);
      h->setName(e.Text.trimmed());
      // Shows what was stored, not what was typed: " Hole 2 " becomes "Hole 2".
      StringGrid->SetCellText(e.Row, ColName, h->name());
      // Replaces the error colours FillRow may have given to a clashing stored name.
      StringGrid->SetCellColors(e.Row, ColName, QColor());
      break;
    }
    case ColType:
      // The index is checked before the cast, so an empty choice of -1 cannot become a hole type.
      if (e.Index < 0 || e.Index > int(ht_AlongZ)) return TVeskCellVerdict::Refuse();
      h->setHoleType(HoleTypeSet(e.Index));
      break;
    case ColShape:
      // The limit is the list offered, so "Strip" cannot be chosen here.
      if (e.Index < 0 || e.Index >= R::ShapeNames().size()) return TVeskCellVerdict::Refuse();
      h->setShapeType(ElementShapeTypeSet(e.Index));
      break;
    case ColLabel:
      h->setHoleLabel(e.Text.trimmed());
      StringGrid->SetCellText(e.Row, ColLabel, h->holeLabel());
      break;
    default:
      return TVeskCellVerdict::Refuse();
  }
  return TVeskCellVerdict::Accept();
}

// Adds a new hole or a copy of the current row's hole. A copy without a hole on the current row
// does nothing, and this is tested before the member is changed.
void TFormVeskCompMemberHoleEditor::AddHole(bool copy) {
  VeskCompMemberClass* m = target().member;
  if (!m) return;
  VeskCompMemberHoleClass* source = copy ? HoleOfRow(CurrentRow()) : nullptr;
  if (copy && !source) return;
  // At the member's start: the properties place it.
  VeskNodeClass* start = m->INode();
  VeskCompMemberHoleClass* h = m->CreateAndAddMemberHole(start ? start->point() : TPoint3D{});
  if (!h) return;
  if (source) {
    source->PastePropertiesTo(h, true);
    h->FixUp();
  }
  // Named after the paste, so the copy ends up with a fresh name whatever the paste carried over.
  h->setName(m->GetNextMemberHoleName(QStringLiteral("Hole")));
  // The row goes to the end of the grid, which presumes that the new hole is the last in the
  // member's list. FillRow looks the hole up by its row, so the hole must be in the member first.
  const int row = StringGrid->AppendDataRow();
  FillRow(row);
  StringGrid->SelectCell(row, ColName);
  UpdateActions();
}

void TFormVeskCompMemberHoleEditor::ActionDeleteExecute() {
  VeskCompMemberClass* m = target().member;
  const int row = CurrentRow();
  VeskCompMemberHoleClass* h = HoleOfRow(row);
  // Tested again here although the button is disabled for such holes, so a call by another way
  // cannot remove a fastener hole either.
  if (!m || !R::MayDelete(h)) return;
  // The question is asked only when the settings call for it; without settings the hole goes
  // unasked. An answer other than Yes leaves everything unchanged.
  if (veskSystemData() && veskSystemData()->systemData.ConfirmToDelete) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    if (MessageDialogDimmed(this, &dimmer, ConfirmDeleteQuestion(QStringLiteral("the selected hole?")),
                            VeskMsgDlgType::mtConfirmation, mbYes | mbNo, helpKeyword) != mrYes)
      return;
  }
  // An open cell editor is dropped first, so that its text is not checked against a row whose hole
  // has gone.
  StringGrid->CancelEditing();
  // From here on h must not be used; the row follows at once to keep rows and holes in step.
  m->RemoveMemberHole(h);
  StringGrid->RemoveDataRow(row);
  UpdateActions();
}

void TFormVeskCompMemberHoleEditor::EditProperties(int row) {
  VeskCompMemberHoleClass* h = HoleOfRow(row);
  if (!h) return;
  // The dimmer spans the modal call and is released once the properties editor returns, whatever
  // its outcome.
  ShowDimmer();
  RunCompMemberHolePropertiesEditor(this, veskJob(), veskModel(), veskSystemData(), h);
  ReleaseDimmer();
}

void TFormVeskCompMemberHoleEditor::ActionOKExecute() {
  VeskCompMemberClass* m = target().member;
  if (!m) return;
  // The check is passed as a function that captures the member found above, which was tested for
  // null first.
  AcceptAfterCheck([this, m] { return m->ValidateMemberHoles(this, veskSystemData(), true); });
}

// The member argument is unnamed and unused: the dialog finds its member through target() from the
// host's job and model. True means the dialog was accepted.
bool RunCompMemberHoleEditor(const VeskCompDialogHost& host, VeskCompMemberClass*) {
  TFormVeskCompMemberHoleEditor dialog(host.owner);
  dialog.InitialiseData(host.job, host.model, host.settings);
  return dialog.exec() == QDialog::Accepted;
}
