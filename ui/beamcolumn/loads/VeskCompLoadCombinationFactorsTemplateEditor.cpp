/*
 * Shows the load combination factor templates of the beam/column library as a grid of names that
 * can be added to, copied, deleted, sorted, renamed and spell checked. List changes go straight
 * into the library object, and FillGrid then rebuilds the grid from it, so grid row r - 1 has to
 * stand for library template r. InitialiseControls takes the undo copy before the first sort
 * changes the library. SelectRow and the grid's selection signal lead to UpdateActions, which
 * enables the buttons. OK works on the selected template and closes the dialog once the library
 * save has succeeded.
 */
#include "VeskCompLoadCombinationFactorsTemplateEditor.h"

#include <QDir>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <exception>

#include "CompEditCommandTarget.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompEditorsCommand.h"
#include "VeskCompModel.h"
#include "VeskDescriptionEditor.h"
#include "VeskExceptions.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskAddictSpellEdit.h"
#include "VeskSystemData.h"

// ---- rules ----

QString CompTemplateListRules::NameRefusal(const VeskCompCommonDataCollectionClass& library,
                                           const VeskCompLCFactorsCollectionTemplateClass* named, const QString& text) {
  // Blanks around the name do not count: "  A " is tested as "A", and a text of blanks alone is
  // refused as no name. Callers that store an accepted text trim it again, so the stored name is
  // the tested one.
  const QString name = text.trimmed();
  if (name.isEmpty()) return QStringLiteral("No Template name has been entered.");
  // The template being renamed goes along with the name, so the lookup can tell it from the
  // others.
  if (library.LCFactorsTemplateNameAlreadyExists(name, named))
    return QStringLiteral("The Template name '") + name + QStringLiteral("' already exists in the list.");
  return QString();
}

VeskCompLCFactorsCollectionTemplateClass* CompTemplateListRules::Add(VeskCompCommonDataCollectionClass& library) {
  return library.CreateAndAddLCFactorsTemplate();
}

VeskCompLCFactorsCollectionTemplateClass* CompTemplateListRules::Copy(VeskCompCommonDataCollectionClass& library,
                                                                      VeskCompLCFactorsCollectionTemplateClass& source) {
  // The free name is asked for before the new template joins the library. It is set after the
  // paste, so it stands whatever the paste writes into the copy.
  const QString name = library.GetNextLCFactorsTemplateName(source.name());
  VeskCompLCFactorsCollectionTemplateClass* t = library.CreateAndAddLCFactorsTemplate();
  source.PastePropertiesTo(t, false);
  t->setName(name);
  return t;
}

bool SaveCompCommonLibrary(QWidget* owner, VeskCompModelClass* model, VeskSystemDataClass* settings) {
  // Without a model or settings there is no file to write, and the caller goes on as after a save.
  // ActionOKExecute closes the dialog on true and keeps it open on false.
  if (!model || !settings) return true;
  const QString file = QDir(settings->dataBaseSystemPath()).filePath(model->GetCommonDataFileName());
  return SaveCommonDataOrTell(owner, model, settings, QStringLiteral("beam/column library"), file);
}

bool AskCompListDelete(QWidget* owner, const VeskSystemDataClass* settings, const QString& what) {
  // Without settings, or with the prompt switched off, the answer is yes and no question is shown.
  if (!settings || !settings->systemData.ConfirmToDelete) return true;
  // The caller's text brings its own question mark: "the selected template?" gives "Are you sure
  // you wish to delete the selected template?" above the hint on the preference.
  const QString question =
      QStringLiteral("Are you sure you wish to delete %s\n\n(See Set>System>Preferences>General to remove this prompt)")
          .replace(QStringLiteral("%s"), what);
  return MessageDialogDimmed(owner, nullptr, question, VeskMsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes;
}

// ---- dialog ----

TFormVeskCompLoadCombinationFactorsTemplateEditor::TFormVeskCompLoadCombinationFactorsTemplateEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Load combination factors template editor"));
  helpKeyword = QStringLiteral("Default_Combinations_Editor");
  resize(420, 360);
  auto* layout = new QVBoxLayout(PanelMain);
  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(2);
  StringGrid->SetNumbered(true);
  StringGrid->SetHeading(1, QStringLiteral("Template name"));
  if (QTableWidgetItem* h = StringGrid->horizontalHeaderItem(1)) h->setTextAlignment(Qt::AlignCenter);
  StringGrid->SetColumnWidthPx(0, 20);
  StringGrid->SetStretchColumn(1);
  StringGrid->SetMessageSettings(nullptr, helpKeyword);
  // Typing in a cell renames the template at once, so the name rule has to pass before setName.
  // The grid counts rows from 0 and TemplateOfRow from 1: an edit in grid row 2 renames template
  // 3. While FillGrid runs, texts are accepted without renaming, since they come from the
  // templates themselves.
  StringGrid->SetCellCheck([this](const TVeskCellEdit& edit) {
    VeskCompLCFactorsCollectionTemplateClass* t = TemplateOfRow(edit.Row + 1);
    if (p_Filling || !t || !library()) return TVeskCellVerdict::Accept();
    const QString refusal = CompTemplateListRules::NameRefusal(*library(), t, edit.Text);
    if (!refusal.isEmpty()) return TVeskCellVerdict::Refuse(refusal);
    t->setName(edit.Text.trimmed());
    return TVeskCellVerdict::Accept();
  });
  layout->addWidget(StringGrid, 1);
  auto* buttons = new QHBoxLayout;
  // The pairs hold the addresses of the button members, so the loop both creates the buttons and
  // stores them. Auto default is off so that Enter is not taken by one of them instead of OK.
  for (auto [button, caption] : {std::pair{&btnAdd, "&Add"}, {&btnCopy, "Co&py"}, {&btnDelete, "&Delete"},
                                 {&btnSortUp, "Sort"}, {&btnSortDown, "Sort"}}) {
    *button = new QPushButton(QString::fromUtf8(caption), PanelMain);
    (*button)->setAutoDefault(false);
    buttons->addWidget(*button);
  }
  btnSortUp->setToolTip(QStringLiteral("Sort ascending"));
  btnSortDown->setToolTip(QStringLiteral("Sort descending"));
  btnSpellCheck = new QPushButton(QStringLiteral("Spell check"), PanelMain);
  btnSpellCheck->setObjectName(QStringLiteral("btnSpellCheck"));
  btnSpellCheck->setToolTip(QStringLiteral("Spell check"));
  btnSpellCheck->setAutoDefault(false);
  buttons->addWidget(btnSpellCheck);
  connect(btnSpellCheck, &QPushButton::clicked, this, [this] { SpellCheckNames(); });
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(btnAdd, &QPushButton::clicked, this, [this] { AddTemplate(); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { CopyTemplate(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteTemplate(); });
  connect(btnSortUp, &QPushButton::clicked, this, [this] { Sort(true); });
  connect(btnSortDown, &QPushButton::clicked, this, [this] { Sort(false); });
  // During a fill the grid's row count and the current row are in flux; the callers of FillGrid
  // select a row afterwards, which updates the buttons once.
  connect(StringGrid, &QTableWidget::currentCellChanged, this, [this] {
    if (!p_Filling) UpdateActions();
  });
  connect(StringGrid, &QTableWidget::cellDoubleClicked, this, [this] { ActionOKExecute(); });
}

VeskCompModelClass* TFormVeskCompLoadCombinationFactorsTemplateEditor::compModel() const {
  return comp_edit_command::CompModelOf(veskModel());
}

VeskCompCommonDataCollectionClass* TFormVeskCompLoadCombinationFactorsTemplateEditor::library() const {
  VeskCompModelClass* model = compModel();
  return model ? model->compCommonDataCollection() : nullptr;
}

VeskCompLCFactorsCollectionTemplateClass* TFormVeskCompLoadCombinationFactorsTemplateEditor::TemplateOfRow(int row) const {
  // Rows outside 1 to n, and a missing library, give null, so callers test the result instead of
  // the range.
  const VeskCompCommonDataCollectionClass* l = library();
  return l && row >= 1 && row <= l->numberOfLCFactorsTemplates() ? l->GetLCFactorsTemplate(row) : nullptr;
}

VeskCompLCFactorsCollectionTemplateClass* TFormVeskCompLoadCombinationFactorsTemplateEditor::selectedTemplate() const {
  // With no current cell Qt reports row -1, so row 0 is asked for and the result is null.
  return TemplateOfRow(StringGrid->currentRow() + 1);
}

void TFormVeskCompLoadCombinationFactorsTemplateEditor::SelectRow(int row) {
  // On an empty list row 1 does not exist; selectedTemplate is then null and UpdateActions turns
  // Copy, Delete and OK off.
  StringGrid->SelectCell(row - 1, 1);
  UpdateActions();
}

void TFormVeskCompLoadCombinationFactorsTemplateEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (auto* job = dynamic_cast<VeskModelClass*>(veskModel()); job && library()) {
    // The command keeps the library as it is now. It has to come before the sort below, which
    // already changes the order of the templates.
    auto* command =
        undoController().DoCommand(std::make_unique<VeskCompEditorsCommand>(job, urest_CompCommonDataCollection), undoLimit());
    command->SetUndoValue(job);
  }
  setWindowTitle(windowTitle() + (saveMode ? QStringLiteral(" (Select to Save)") : QStringLiteral(" (Select to Load)")));
  if (library()) library()->SortLCFactorsTemplates(1);
  FillGrid();
  SelectRow(1);
}

void TFormVeskCompLoadCombinationFactorsTemplateEditor::FillGrid() {
  p_Filling = true;
  const VeskCompCommonDataCollectionClass* l = library();
  const int n = l ? l->numberOfLCFactorsTemplates() : 0;
  StringGrid->SetDataRowCount(n);
  for (int row = 1; row <= n; ++row) StringGrid->SetTextCell(row - 1, 1, TemplateOfRow(row)->name());
  p_Filling = false;
}

void TFormVeskCompLoadCombinationFactorsTemplateEditor::UpdateActions() {
  const VeskCompCommonDataCollectionClass* l = library();
  const bool selected = selectedTemplate() != nullptr;
  // Changing the list is left to save mode. Sorting is offered in both modes, but needs at least
  // two templates.
  btnAdd->setEnabled(saveMode && l);
  btnCopy->setEnabled(saveMode && selected);
  btnDelete->setEnabled(saveMode && selected);
  const bool many = l && l->numberOfLCFactorsTemplates() > 1;
  btnSortUp->setEnabled(many);
  btnSortDown->setEnabled(many);
  btnOK->setEnabled(selected);
}

void TFormVeskCompLoadCombinationFactorsTemplateEditor::AfterNew(VeskCompLCFactorsCollectionTemplateClass* added) {
  FillGrid();
  // The last row is selected, so this relies on the library appending a new template at its end.
  SelectRow(library()->numberOfLCFactorsTemplates());
  (void)added;
}

void TFormVeskCompLoadCombinationFactorsTemplateEditor::AddTemplate() {
  if (!saveMode || !library()) return;
  AfterNew(CompTemplateListRules::Add(*library()));
}

void TFormVeskCompLoadCombinationFactorsTemplateEditor::CopyTemplate() {
  VeskCompLCFactorsCollectionTemplateClass* source = selectedTemplate();
  if (!saveMode || !source) return;
  AfterNew(CompTemplateListRules::Copy(*library(), *source));
}

void TFormVeskCompLoadCombinationFactorsTemplateEditor::DeleteTemplate() {
  VeskCompLCFactorsCollectionTemplateClass* t = selectedTemplate();
  if (!saveMode || !t) return;
  if (!AskCompListDelete(this, veskSystemData(), QStringLiteral("the selected template?"))) return;
  // The row is read before the removal, because the refill can move the current cell. Deleting row
  // 5 of 5 selects row 4, deleting row 2 of 5 keeps row 2, and deleting the last remaining
  // template asks for row 1 of an empty list.
  const int row = StringGrid->currentRow() + 1;
  library()->RemoveLCFactorsTemplate(t);
  FillGrid();
  SelectRow(std::min(row, std::max(1, library()->numberOfLCFactorsTemplates())));
}

void TFormVeskCompLoadCombinationFactorsTemplateEditor::Sort(bool ascending) {
  if (!library()) return;
  library()->SortLCFactorsTemplates(ascending ? 1 : 0);
  FillGrid();
  SelectRow(1);
}

void TFormVeskCompLoadCombinationFactorsTemplateEditor::SpellCheckNames() {
  VeskCompCommonDataCollectionClass* l = library();
  if (!l) return;
  QStringList names;
  for (int row = 1; row <= l->numberOfLCFactorsTemplates(); ++row) names << TemplateOfRow(row)->name();
  // The result is matched to the names by position, and the loop below stops at the shorter of the
  // two lists.
  const QStringList checked = SpellCheckTexts(this, names, false);
  for (int row = 1; row <= names.size() && row <= checked.size(); ++row) {
    VeskCompLCFactorsCollectionTemplateClass* t = TemplateOfRow(row);
    const QString& text = checked.at(row - 1);
    // A name the checker left alone is skipped, so it is neither tested nor written again.
    if (!t || text == names.at(row - 1)) continue;
    // A correction may not give the name of another template, nor none.
    if (const QString refusal = CompTemplateListRules::NameRefusal(*l, t, text); !refusal.isEmpty()) {
      MessageDialogDimmed(this, nullptr, refusal, VeskMsgDlgType::mtError, mbOK, helpKeyword);
      continue;
    }
    t->setName(text.trimmed());
  }
  // The selected row is kept over the refill, because ActionOKExecute takes the selected template
  // right after this call.
  const int row = StringGrid->currentRow() + 1;
  FillGrid();
  SelectRow(std::max(1, row));
}

void TFormVeskCompLoadCombinationFactorsTemplateEditor::ActionOKExecute() {
  // The check runs before the template is fetched: it can rename templates and it refills the
  // grid.
  if (veskSystemData() && veskSystemData()->systemData.DoSpellCheck) SpellCheckNames();
  VeskCompLCFactorsCollectionTemplateClass* t = selectedTemplate();
  if (!t) return;
  // The headings go into the template before the library is saved, so the
  // one save holds them.
  if (saveMode && LCFactorsCollection) {
    LCFactorsCollection->UpdateTemplateData(*t);
    // The change is made through the template, so the library is marked modified here; otherwise
    // the save below could find nothing to write.
    library()->SetModified();
  }
  // A failed save leaves the dialog open with the list as it is, so the user can try again or
  // cancel.
  if (!SaveCompCommonLibrary(this, compModel(), veskSystemData())) return;
  accept();
}
