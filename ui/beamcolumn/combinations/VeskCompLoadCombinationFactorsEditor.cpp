#include "VeskCompLoadCombinationFactorsEditor.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "CompEditCommandTarget.h"
#include "VeskCellGrid.h"
#include "VeskColor.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompLoadCombinationFactorsTemplateEditor.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompSystemData.h"
#include "VeskDescriptionEditor.h"
#include "VeskEditorsCommand.h"
#include "VeskModel.h"
#include "VeskSystemData.h"

namespace {
// Widths of the columns; the heading column takes the rest.
constexpr int kWidths[CompCombinationFactorsRules::fc_Count] = {72, 44, 0, 40, 70, 70, 50, 20, 62,
                                                                62, 20, 50, 50, 20, 50, 50, 70};
}  // namespace

TFormVeskCompLoadCombinationFactorsEditor::TFormVeskCompLoadCombinationFactorsEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompLoadCombinationFactorsEditor"));
  setWindowTitle(QStringLiteral("Load combination factors editor"));
  helpKeyword = QStringLiteral("Load_Combination_Rules");
  askColour = [this](const QColor& current) { return QColorDialog::getColor(current, this); };
  p_Rules = std::make_unique<CompCombinationFactorsRules>(nullptr, nullptr);

  auto* layout = new QVBoxLayout(PanelMain);
  lblGateMessage = new QLabel(PanelMain);
  lblGateMessage->setObjectName(QStringLiteral("lblGateMessage"));
  lblGateMessage->setWordWrap(true);
  lblGateMessage->setStyleSheet(QStringLiteral("font-weight: bold; color: #b00000;"));
  lblGateMessage->hide();
  layout->addWidget(lblGateMessage);
  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  layout->addWidget(StringGrid, 1);

  auto* bottom = new QHBoxLayout;
  gbFactors = new QGroupBox(QStringLiteral(" Combination factors "), PanelMain);
  gbFactors->setObjectName(QStringLiteral("gbFactors"));
  auto* box = new QGridLayout(gbFactors);
  const auto radio = [this, box](const char* caption, const char* name, const char* hint, int column) {
    auto* r = new QRadioButton(QString::fromLatin1(caption), gbFactors);
    r->setObjectName(QLatin1String(name));
    r->setToolTip(QString::fromLatin1(hint));
    r->setAutoFillBackground(true);
    box->addWidget(r, 0, column);
    return r;
  };
  rbWorkingStress = radio("Working stress", "rbWorkingStress", "Show working stress combination factors", 0);
  rbLimitStateStrength = radio("Limit state strength", "rbLimitStateStrength", "Show limit state combination factors", 1);
  rbLimitStateServiceability = radio("Limit state serviceability", "rbLimitStateServiceability",
                                     "Show Limit State serviceability combination factors", 2);
  btnDefault = new QPushButton(QStringLiteral("default"), gbFactors);
  btnDefault->setObjectName(QStringLiteral("btnDefault"));
  btnDefault->setToolTip(QStringLiteral("Reset selected combination factors to default values"));
  btnDefault->setAutoDefault(false);
  box->addWidget(btnDefault, 0, 3);
  auto* note = new QHBoxLayout;
  const auto label = [this, note](const char* text) {
    auto* l = new QLabel(QString::fromLatin1(text), gbFactors);
    note->addWidget(l);
    return l;
  };
  lblNote1 = label("Note : Loads applied to case 1 are");
  lblNote2 = label("applied to");
  lblNote3 = label("all");
  lblNote4 = label("load cases.");
  note->addStretch(1);
  box->addLayout(note, 1, 0, 1, 4);
  bottom->addWidget(gbFactors, 1);

  auto* buttons = new QVBoxLayout;
  const auto button = [this, buttons](const char* caption, const char* name, const char* hint) {
    auto* b = new QPushButton(QString::fromLatin1(caption), PanelMain);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(QString::fromLatin1(hint));
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  btnSetHeadings = button("Set headings", "btnSetHeadings", "Create new combination factor heading and set factors");
  btnSave = button("Save", "btnSave", "Save current combination group as a templet");
  btnLoad = button("Load", "btnLoad", "Load selected combination template and apply to current member");
  bottom->addLayout(buttons);
  layout->addLayout(bottom);
  btnOK->setToolTip(QStringLiteral("Accept changes and return to Loading screen"));
  btnCancel->setToolTip(QStringLiteral("Cancel all changes and return to loading screen"));
  btnHelp->setToolTip(QStringLiteral("Show Help for current form"));

  const std::pair<QRadioButton*, CompDesignCase> cases[] = {{rbWorkingStress, CompDesignCase::WorkingStress},
                                                            {rbLimitStateStrength, CompDesignCase::LSStrength},
                                                            {rbLimitStateServiceability, CompDesignCase::LSService}};
  for (const auto& [r, c] : cases)
    connect(r, &QRadioButton::clicked, this, [this, c = c] { ChooseDesignCase(c); });
  connect(btnDefault, &QPushButton::clicked, this, &TFormVeskCompLoadCombinationFactorsEditor::ResetSelectedToDefault);
  connect(btnSetHeadings, &QPushButton::clicked, this, &TFormVeskCompLoadCombinationFactorsEditor::SetHeadings);
  connect(btnSave, &QPushButton::clicked, this, [this] { OpenTemplates(true); });
  connect(btnLoad, &QPushButton::clicked, this, [this] { OpenTemplates(false); });
  connect(StringGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
    if (column == C::fc_Color) ChooseColour(row);
  });
  connect(StringGrid, &QTableWidget::cellClicked, this, [this](int, int column) {
    StringGrid->setSelectionBehavior(column == C::fc_Color ? QAbstractItemView::SelectRows
                                                           : QAbstractItemView::SelectItems);
  });
  connect(StringGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateActions(); });
  StringGrid->SetCellCheck([this](const TVeskCellEdit& edit) {
    VeskCompLoadCombinationFactorsClass* heading = HeadingOfRow(edit.Row);
    if (!heading) return TVeskCellVerdict::Refuse();
    if (edit.Kind == VeskCellKind::ck_CheckBox) {
      p_Rules->SetCheck(heading, edit.Column, edit.Checked);
      return TVeskCellVerdict::Accept();
    }
    QString message;
    if (!p_Rules->SetCell(heading, edit.Column, edit.Text, message)) return TVeskCellVerdict::Refuse(message);
    if (edit.Column != C::fc_Heading) {
      FillRow(edit.Row, heading);
      return TVeskCellVerdict::Accept();
    }
    // A name added to the headings library is saved with it, as "Set
    // headings" saves the names it adds.
    if (p_Rules->TakeLibraryAdded())
      SaveCommonDataWithProgress(this, comp_edit_command::CompModelOf(veskModel()), veskSystemData(), false);
    // The name taken is no longer offered to the other headings.
    const auto rows = p_Rules->rows();
    for (std::size_t i = 0; i < rows.size(); ++i) FillRow(int(i), rows[i]);
    return TVeskCellVerdict::Accept();
  });
  BuildGrid();
  resize(1010, 560);
  UpdateActions();
}

TFormVeskCompLoadCombinationFactorsEditor::~TFormVeskCompLoadCombinationFactorsEditor() = default;

void TFormVeskCompLoadCombinationFactorsEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  VeskCompModelClass* comp = comp_edit_command::CompModelOf(model);
  p_Member = comp_edit_command::CurrentCompMemberOf(model);
  p_Library = comp ? comp->compCommonDataCollection() : nullptr;
  p_Rules = std::make_unique<CompCombinationFactorsRules>(p_Member, p_Library);
}

void TFormVeskCompLoadCombinationFactorsEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  lblGateMessage->setText(gateMessage);
  lblGateMessage->setVisible(!gateMessage.isEmpty());
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  if (job && p_Member) {
    // The whole mark: read back as taken, Cancel gives it back with its
    // flags and results.
    auto* command = undoController().DoCommand(std::make_unique<VeskEditorsCommand>(job, urest_VeskMember), undoLimit());
    command->SetUndoValue(job);
    p_MemberEdit.Begin(job);
  }
  p_Dimmer = DimmerSettingsOf(veskSystemData());
  StringGrid->SetMessageSettings(&p_Dimmer, helpKeyword);
  PaintRadioButtons();
  const CompDesignCase opening = p_Rules->openingCase();
  p_Rules->setDesignCase(opening);
  {
    const QSignalBlocker a(rbWorkingStress), b(rbLimitStateStrength);
    (opening == CompDesignCase::LSStrength ? rbLimitStateStrength : rbWorkingStress)->setChecked(true);
  }
  p_FactorColour = CaseColour(opening);
  btnCancel->setText(QStringLiteral("Cancel"));
  if (p_Member)
    setWindowTitle(QStringLiteral("Load combination factors editor - (") + p_Member->markName() + u')');
  FillGrid();
}

QColor TFormVeskCompLoadCombinationFactorsEditor::CaseColour(CompDesignCase c) const {
  const VeskSystemDataClass* s = veskSystemData();
  const VeskCompSystemDataClass* comp = s ? s->compSystemData() : nullptr;
  if (!comp) return palette().color(QPalette::Base);
  const TColor colour = c == CompDesignCase::WorkingStress ? comp->compData.WSEditorColor
                        : c == CompDesignCase::LSStrength  ? comp->compData.LSEditorColor
                                                           : comp->compData.LSSEditorColor;
  // A system colour (the defaults) shows as an edit box does.
  if ((std::uint32_t(colour) >> 24) != 0) return palette().color(QPalette::Base);
  return TColorToQColor(colour);
}

void TFormVeskCompLoadCombinationFactorsEditor::PaintRadioButtons() {
  const std::pair<QRadioButton*, CompDesignCase> cases[] = {{rbWorkingStress, CompDesignCase::WorkingStress},
                                                            {rbLimitStateStrength, CompDesignCase::LSStrength},
                                                            {rbLimitStateServiceability, CompDesignCase::LSService}};
  for (const auto& [r, c] : cases) {
    QPalette p = r->palette();
    p.setColor(QPalette::Window, CaseColour(c));
    r->setPalette(p);
  }
}

void TFormVeskCompLoadCombinationFactorsEditor::BuildGrid() {
  StringGrid->SetColumns(C::fc_Count);
  StringGrid->SetNumbered(false);
  // The long headings are broken over the two heading rows.
  const char* headings[C::fc_Count] = {"",     "",      "\nHeading", "\nColor", "Apply load\nnormal to\nmember",
                                       "Apply load\nto other\nmembers", "Dead\nload\nonly", "", "Dead", "Live", "",
                                       "Beam", "Joint", "",      "Limit", "Ratio",
                                       "Deflection\nlimit for\ncantilever"};
  for (int c = 0; c < C::fc_Count; ++c) {
    StringGrid->SetHeading(c, QString::fromLatin1(headings[c]));
    if (c == C::fc_Heading)
      StringGrid->SetStretchColumn(c);
    else
      StringGrid->SetColumnWidthPx(c, kWidths[c]);
  }
  StringGrid->SetHeadingGroups({{C::fc_Dead, C::fc_Live, QStringLiteral("Combination factors")},
                                {C::fc_K1Beam, C::fc_K1Joint, QStringLiteral("K1 values")},
                                {C::fc_Limit, C::fc_Ratio, QStringLiteral("Deflection")}});
  StringGrid->SetDataRowCount(0);
}

VeskCompLoadCombinationFactorsClass* TFormVeskCompLoadCombinationFactorsEditor::HeadingOfRow(int row) const {
  const auto rows = p_Rules->rows();
  if (StringGrid->IsPlaceholderRow(row) || row < 0 || row >= int(rows.size())) return nullptr;
  return rows[std::size_t(row)];
}

VeskCompLoadCombinationFactorsClass* TFormVeskCompLoadCombinationFactorsEditor::selectedHeading() const {
  return HeadingOfRow(StringGrid->currentRow());
}

void TFormVeskCompLoadCombinationFactorsEditor::FillRow(int row, VeskCompLoadCombinationFactorsClass* h) {
  const VeskSystemDataClass* s = veskSystemData();
  const QColor errorBack = s ? TColorToQColor(s->systemData.ErrorColor) : QColor(Qt::yellow);
  const QColor errorFont = s ? TColorToQColor(s->systemData.ErrorFontColor) : QColor(Qt::red);
  const QColor fixed = palette().color(QPalette::Button);
  for (int c = 0; c < C::fc_Count; ++c) {
    if (!C::CellShown(h, c)) {
      StringGrid->ClearCell(row, c);
      if (C::IsGap(c)) StringGrid->SetCellColors(row, c, fixed);
      continue;
    }
    if (C::IsCheckColumn(c)) {
      StringGrid->SetCheckCell(row, c, C::CheckOn(h, c));
    } else if (c == C::fc_Heading) {
      FillHeadingChoices(row, h);
    } else if (C::CellEditable(h, c)) {
      StringGrid->SetTextCell(row, c, p_Rules->CellText(h, c));
      StringGrid->SetCellAlignment(row, c, Qt::AlignRight | Qt::AlignVCenter);
    } else {
      StringGrid->SetReadOnlyCell(row, c, p_Rules->CellText(h, c));
      if (C::IsFactorColumn(c) || C::IsDeflectionColumn(c))
        StringGrid->SetCellAlignment(row, c, Qt::AlignRight | Qt::AlignVCenter);
    }
    StringGrid->SetCellEditable(row, c, C::CellEditable(h, c));
    if (c == C::fc_Color)
      StringGrid->SetCellColors(row, c, TColorToQColor(h->color()));
    else if (C::IsFactorColumn(c))
      p_Rules->FactorValid(h, c) ? StringGrid->SetCellColors(row, c, p_FactorColour)
                                 : StringGrid->SetCellColors(row, c, errorBack, errorFont);
  }
}

void TFormVeskCompLoadCombinationFactorsEditor::FillHeadingChoices(int row, VeskCompLoadCombinationFactorsClass* h) {
  QStringList items = p_Rules->HeadingChoices(h);
  if (!items.contains(h->name())) items.prepend(h->name());
  StringGrid->SetDropDownCell(row, C::fc_Heading, items, int(items.indexOf(h->name())), true);
}

void TFormVeskCompLoadCombinationFactorsEditor::FillGrid() {
  const auto rows = p_Rules->rows();
  StringGrid->SetDataRowCount(int(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) FillRow(int(i), rows[i]);
  if (rows.empty())
    for (int c = 0; c < C::fc_Count; ++c)
      if (C::IsGap(c)) StringGrid->SetCellColors(0, c, palette().color(QPalette::Button));
  UpdateActions();
}

void TFormVeskCompLoadCombinationFactorsEditor::ChooseDesignCase(CompDesignCase c) {
  p_Rules->setDesignCase(c);
  p_FactorColour = CaseColour(c);
  const int row = StringGrid->currentRow(), column = StringGrid->currentColumn();
  FillGrid();
  if (row >= 0) StringGrid->SelectCell(row, std::max(column, 0));
}

void TFormVeskCompLoadCombinationFactorsEditor::ResetSelectedToDefault() {
  VeskCompLoadCombinationFactorsClass* h = selectedHeading();
  if (!h) return;
  const int row = StringGrid->currentRow();
  C::ResetToDefault(h);
  FillRow(row, h);
}

void TFormVeskCompLoadCombinationFactorsEditor::ChooseColour(int row) {
  VeskCompLoadCombinationFactorsClass* h = HeadingOfRow(row);
  if (!h || !askColour) return;
  const QColor chosen = askColour(TColorToQColor(h->color()));
  if (!chosen.isValid()) return;
  h->setColor(QColorToTColor(chosen));
  FillRow(row, h);
}

bool TFormVeskCompLoadCombinationFactorsEditor::CanSetHeadings() const {
  return p_Member && (editor ? HasCompDialog(VeskCompDialogSet::LoadHeadings)
                             : HasCompHostDialog(VeskCompDialogSet::LoadHeadings));
}

VeskCompLoadCombinationFactorsClass* TFormVeskCompLoadCombinationFactorsEditor::HeadingToName() const {
  if (VeskCompLoadCombinationFactorsClass* h = selectedHeading(); h && C::CellEditable(h, C::fc_Heading)) return h;
  for (VeskCompLoadCombinationFactorsClass* h : p_Rules->rows())
    if (C::CellEditable(h, C::fc_Heading) && h->hasDefaultHeading()) return h;
  return nullptr;
}

void TFormVeskCompLoadCombinationFactorsEditor::SetHeadings() {
  if (!CanSetHeadings()) return;
  // A heading added there names the row it was opened for (the current
  // row, else the first still on its default name): set and chosen in one
  // dialog.
  VeskCompLoadCombinationFactorsClass* named = HeadingToName();
  const QStringList offered = named ? p_Rules->HeadingChoices(named) : QStringList();
  ShowDimmer();
  if (editor) {
    RunCompDialog(VeskCompDialogSet::LoadHeadings, *editor, p_Member);
  } else {
    // Over another window the library opens over this dialog.
    VeskCompDialogHost host;
    host.owner = this;
    host.job = veskJob();
    host.model = veskModel();
    host.settings = veskSystemData();
    RunCompDialog(VeskCompDialogSet::LoadHeadings, host, p_Member);
  }
  ReleaseDimmer();
  QString added;
  if (named)
    for (const QString& name : p_Rules->HeadingChoices(named))
      if (!offered.contains(name)) added = name;  // the last one added
  QString refusal;
  if (!added.isEmpty()) p_Rules->SetCell(named, C::fc_Heading, added, refusal);
  // The names the library offers changed, so each heading's drop-down
  // takes them; a heading named shows its new name and factors.
  const auto rows = p_Rules->rows();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (!added.isEmpty())
      FillRow(int(i), rows[i]);
    else if (C::CellShown(rows[i], C::fc_Heading))
      FillHeadingChoices(int(i), rows[i]);
}

bool TFormVeskCompLoadCombinationFactorsEditor::OpenTemplates(bool save) {
  if (!p_Member || !p_Member->LCFactorsCollection()) return false;
  TFormVeskCompLoadCombinationFactorsTemplateEditor templates(this);
  templates.saveMode = save;
  templates.LCFactorsCollection = p_Member->LCFactorsCollection();
  templates.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  const bool ok = templates.exec() == QDialog::Accepted;
  ReleaseDimmer();
  if (!ok) return false;
  // Save mode copied the headings into the template before its save.
  if (!save)
    if (const VeskCompLCFactorsCollectionTemplateClass* t = templates.selectedTemplate())
      p_Member->LCFactorsCollection()->UpdateFromTemplateData(*t);
  FillGrid();
  return true;
}

void TFormVeskCompLoadCombinationFactorsEditor::UpdateActions() {
  btnDefault->setEnabled(selectedHeading() != nullptr);
  btnSetHeadings->setEnabled(CanSetHeadings());
  const VeskCompModelClass* model = comp_edit_command::CompModelOf(veskModel());
  const bool library = p_Member && model && model->compCommonDataCollection();
  btnSave->setEnabled(library);
  btnLoad->setEnabled(library);
}

void TFormVeskCompLoadCombinationFactorsEditor::UndoUnconfirmedChanges() {
  const bool undo = result() != QDialog::Accepted && undoController().CanUndo();
  TFormVeskBaseEditor::UndoUnconfirmedChanges();
  p_MemberEdit.Finish(result() == QDialog::Accepted, undoLimit());
  if (!undo) return;
  // The snapshot command makes its mark current again.
  p_Member = comp_edit_command::CurrentCompMemberOf(veskModel());
}
