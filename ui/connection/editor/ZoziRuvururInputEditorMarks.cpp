// The connection editor's list and tree of marks: building them, choosing
// a mark (one undoable step, nothing when it is current already), the
// status icons and the mark hint; the mark's description and notes.
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QHash>
#include <QMenu>
#include <QVBoxLayout>

#include "VeskAddictSpellEdit.h"
#include "VeskAddictSpellRichEdit.h"
#include "VeskCommonDataCollection.h"
#include "VeskEditControls.h"
#include "VeskMemberModel.h"
#include "VeskNotesEditor.h"

#include "VeskColor.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskMarkStateHint.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "VeskUndoRedoEditType.h"
#include "ZoziRuvururInputEditor.h"
#include "ZoziRuvururJointEntryEditors.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"

namespace {
// The views' items carry the mark's address under this role, written as a void pointer from a
// VeskMemberClass pointer. MarkOf casts back to exactly that type, so a pointer of a derived class
// must be converted to VeskMemberClass before it is stored. An item without the data gives null.
// The items do not own the marks, so the views must be filled again before a destroyed mark's item
// is read.
constexpr int kMarkRole = Qt::UserRole;
VeskMemberClass* MarkOf(const QVariant& data) { return static_cast<VeskMemberClass*>(data.value<void*>()); }
}  // namespace

// Needs a panel that already has a layout, as the finished column is added to it at the end. List
// and tree are both made here and stay filled side by side; the tree starts hidden.
void TFrameZoziRuvururInputEditor::BuildMarkColumn(QWidget* panel) {
  auto* marks = new QWidget(panel);
  marks->setObjectName(QStringLiteral("PanelMarkList"));
  marks->setFixedWidth(150);
  auto* list = new QVBoxLayout(marks);
  list->setContentsMargins(0, 0, 0, 0);
  NumMarksLabel = new QLabel(marks);
  NumMarksLabel->setObjectName(QStringLiteral("NumMarksLabel"));
  NumMarksLabel->setAlignment(Qt::AlignCenter);
  NumMarksLabel->setWordWrap(true);
  list->addWidget(NumMarksLabel);
  lvAvaliableMarks = new QListWidget(marks);
  lvAvaliableMarks->setObjectName(QStringLiteral("lvAvaliableMarks"));
  tvAvaliableMarks = new QTreeWidget(marks);
  tvAvaliableMarks->setObjectName(QStringLiteral("tvAvaliableMarks"));
  tvAvaliableMarks->setHeaderHidden(true);
  tvAvaliableMarks->hide();
  for (QAbstractItemView* view :
       {static_cast<QAbstractItemView*>(lvAvaliableMarks), static_cast<QAbstractItemView*>(tvAvaliableMarks)}) {
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this,
            [this, view](const QPoint& p) { ppmMarkList->popup(view->viewport()->mapToGlobal(p)); });
    list->addWidget(view, 1);
  }
  // Clearing and filling the views also emits this signal. Without the p_FillingViews test each
  // refill would run SelectListedMark and could record a selection the user never made.
  connect(lvAvaliableMarks, &QListWidget::itemSelectionChanged, this, [this] {
    if (!p_FillingViews) SelectListedMark();
  });
  connect(tvAvaliableMarks, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (!p_FillingViews) SelectListedMark();
  });
  // The mark itself keeps whether its branch is open, because the tree items are destroyed on
  // every refill. Changes made while filling or during the first show are not the user's and are
  // not written back. The state index depends on the expansion, so the icons follow.
  for (auto signal : {&QTreeWidget::itemExpanded, &QTreeWidget::itemCollapsed})
    connect(tvAvaliableMarks, signal, this, [this](QTreeWidgetItem* item) {
      if (p_FillingViews || FirstShow) return;
      if (auto* mark = MarkOf(item->data(0, kMarkRole))) mark->setExpanded(item->isExpanded());
      UpdateMarkListIcons();
    });
  auto* click = new QLabel(QStringLiteral("Click onto the mark you wish to view"), marks);
  click->setWordWrap(true);
  list->addWidget(click);
  panel->layout()->addWidget(marks);
}

// The tree setting decides which view is asked. A view keeps its current item after its selection
// is cleared, so the item must also be selected; otherwise a cleared view would still name a mark.
VeskMemberClass* TFrameZoziRuvururInputEditor::selectedMember() const {
  if (settings() && settings()->systemData.ShowMarksInTreeView) {
    const QTreeWidgetItem* item = tvAvaliableMarks->currentItem();
    return item && item->isSelected() ? MarkOf(item->data(0, kMarkRole)) : nullptr;
  }
  const QListWidgetItem* item = lvAvaliableMarks->currentItem();
  return item && item->isSelected() ? MarkOf(item->data(kMarkRole)) : nullptr;
}

// Fills both views again from the model, makes the mark current and then selects it in them. A
// null mark falls back to the first undeleted one. The current member is set directly, with no
// undo step; SelectListedMark is the way that records one. Without a model the views end up empty.
void TFrameZoziRuvururInputEditor::SelectMarkInList(VeskMemberClass* mark) {
  VeskCommonBaseModelClass* model = moduleModel();
  p_FillingViews = true;
  NumMarksLabel->setText(ConnectMarkCountText(model ? model->numberOfMembers() : 0));
  if (model) {
    // Read before the clear below, which destroys the item. An empty tree gives an empty name.
    const QTreeWidgetItem* top = tvAvaliableMarks->topLevelItemCount() > 0 ? tvAvaliableMarks->topLevelItem(0) : nullptr;
    model->setTopMarkName(top ? top->text(0) : QString());
  }
  tvAvaliableMarks->clear();
  lvAvaliableMarks->clear();
  if (model) {
    // Each connection mark a root, its alternatives under it.
    QHash<const VeskMemberClass*, QTreeWidgetItem*> roots;
    // Roots come in a pass of their own because an alternative may stand before its source in the
    // model. With B, an alternative of A, as member 1 and A as member 2, a single pass would find
    // no root for B.
    for (int i = 1; i <= model->numberOfMembers(); ++i) {
      VeskMemberClass* m = model->GetMember(i);
      if (m->memberType() != mt_Connect) continue;
      auto* node = new QTreeWidgetItem(tvAvaliableMarks, QStringList(m->markName()));
      node->setData(0, kMarkRole, QVariant::fromValue<void*>(m));
      roots.insert(m, node);
    }
    // An alternative whose source has no root gets no leaf in the tree, but the list below still
    // shows it.
    for (int i = 1; i <= model->numberOfMembers(); ++i) {
      VeskMemberClass* m = model->GetMember(i);
      if (m->memberType() == mt_Connect) continue;
      if (QTreeWidgetItem* root = roots.value(m->sourceMember())) {
        auto* leaf = new QTreeWidgetItem(root, QStringList(m->markName()));
        leaf->setData(0, kMarkRole, QVariant::fromValue<void*>(m));
      }
    }
    // The list is flat and takes every member in model order: A with one alternative B gives two
    // rows here, but one root with one leaf in the tree.
    for (int i = 1; i <= model->numberOfMembers(); ++i) {
      VeskMemberClass* m = model->GetMember(i);
      auto* item = new QListWidgetItem(m->markName(), lvAvaliableMarks);
      item->setData(kMarkRole, QVariant::fromValue<void*>(m));
    }
    // Must come before ShowMarksAsList and ShowMarksAsTree, which both select whatever mark is
    // current by then.
    model->setCurrentMember(mark ? mark : model->GetFirstUndeletedMember());
  }
  ShowMarksAsList();
  const ZoziRuvururMemberClass* current = currentConnectMember();
  lbCurentMark->setText(ConnectMarkCaption(current, current ? GetSelectedJoint() : nullptr));
  p_FillingViews = false;
  ShowMarksAsTree();
  // The user's list colour applies only when there are marks and settings; otherwise the views
  // take the palette's button colour.
  const QString colour = model && model->numberOfMembers() > 0 && settings()
                             ? TColorToQColor(settings()->systemData.MarkListBackgroundColour).name()
                             : palette().color(QPalette::Button).name();
  for (QWidget* view : {static_cast<QWidget*>(lvAvaliableMarks), static_cast<QWidget*>(tvAvaliableMarks)})
    view->setStyleSheet(QStringLiteral("background-color: %1").arg(colour));
  // ShowMarksAsTree does this too, but it returns early when no mark is current, so the icons and
  // hint are brought up to date here for that case.
  UpdateMarkListIcons();
  UpdateMarkHint();
}

void TFrameZoziRuvururInputEditor::RefreshMarkList() {
  TFrameVeskInputEditor::RefreshMarkList();
  SelectMarkInList(currentMember());
}

// Selects the row of the current mark, or leaves nothing selected when there is none. The earlier
// p_FillingViews is put back rather than set to false, since SelectMarkInList calls this while its
// own fill is still running.
void TFrameZoziRuvururInputEditor::ShowMarksAsList() {
  const bool filling = p_FillingViews;
  p_FillingViews = true;
  lvAvaliableMarks->clearSelection();
  for (int i = 0; i < lvAvaliableMarks->count(); ++i) {
    QListWidgetItem* item = lvAvaliableMarks->item(i);
    if (MarkOf(item->data(kMarkRole)) != currentMember()) continue;
    lvAvaliableMarks->setCurrentItem(item);
    item->setSelected(true);
  }
  p_FillingViews = filling;
}

void TFrameZoziRuvururInputEditor::ShowMarksAsTree() {
  if (!currentMember()) return;
  const bool filling = p_FillingViews;
  p_FillingViews = true;
  RestoreMarkTree(tvAvaliableMarks);
  p_FillingViews = filling;
  UpdateMarkListIcons();
  UpdateMarkHint();
}

// A mark's state index depends on the current mark and on whether its branch is open. List rows
// have no branches and pass false, so one mark may show different icons in the two views.
void TFrameZoziRuvururInputEditor::UpdateMarkListIcons() {
  VeskMemberClass* current = currentMember();
  for (QTreeWidgetItemIterator it(tvAvaliableMarks); *it; ++it)
    if (VeskMemberClass* mark = MarkOf((*it)->data(0, kMarkRole)))
      (*it)->setIcon(0, MarkStateIcon(mark->GetStateIndex(current, (*it)->isExpanded())));
  for (int i = 0; i < lvAvaliableMarks->count(); ++i) {
    QListWidgetItem* item = lvAvaliableMarks->item(i);
    if (VeskMemberClass* mark = MarkOf(item->data(kMarkRole)))
      item->setIcon(MarkStateIcon(mark->GetStateIndex(current, false)));
  }
  tvAvaliableMarks->viewport()->update();
}

// With no selected mark, or one of another class, the hint stays empty, and setting it clears the
// old tooltips.
void TFrameZoziRuvururInputEditor::UpdateMarkHint() {
  auto* mark = dynamic_cast<ZoziRuvururMemberClass*>(selectedMember());
  QString hint;
  if (mark) {
    bool expanded = false;
    if (settings() && settings()->systemData.ShowMarksInTreeView)
      if (const QTreeWidgetItem* item = tvAvaliableMarks->currentItem()) expanded = item->isExpanded();
    hint = ConnectMarkHint(mark, mark->GetStateIndex(currentMember(), expanded));
  }
  setToolTip(hint);
  lvAvaliableMarks->setToolTip(hint);
  tvAvaliableMarks->setToolTip(hint);
}

// Runs after the user has changed the selection in a view, so the view is already ahead of the
// model. Either the model follows, as one undo step, or the view is set back to the current mark.
void TFrameZoziRuvururInputEditor::SelectListedMark() {
  VeskMemberClass* chosen = selectedMember();
  VeskCommonBaseModelClass* model = moduleModel();
  // Choosing the current mark again, or clearing the selection, only refreshes the hint, so no
  // empty undo step is recorded.
  if (!chosen || !model || chosen == currentMember()) {
    UpdateMarkHint();
    return;
  }
  // When SetLoadHeadings returns false the change is dropped: the branches below select the
  // current mark again, in the view the settings name.
  if (SetLoadHeadings()) {
    auto* command = VeskInputEditorCoreClass::undoController().DoCommand(
        std::make_unique<VeskCommonEditObjectCommand>(jobModel(), uret_SelectMember),
        VeskInputEditorCoreClass::undoLimit());
    // The order matters: the undo value is taken while the old mark is still current and the redo
    // value once the new one is. Going from A to B, undo holds A and redo holds B; moving
    // setCurrentMember outside the pair would make both the same.
    command->SetUndoValue(jobModel());
    model->setCurrentMember(chosen);
    command->SetRedoValue(jobModel());
    DoResetHoldCalculation();
    ShowCurrentMember(0);
  } else if (settings() && settings()->systemData.ShowMarksInTreeView) {
    ShowMarksAsTree();
  } else {
    ShowMarksAsList();
  }
  UpdateMarkHint();
}

// ---- description and notes ----

void TFrameZoziRuvururInputEditor::BuildNotesPanel(QWidget* panel) {
  auto* data = new QWidget(panel);
  data->setObjectName(QStringLiteral("PanelRightData"));
  data->setFixedWidth(190);
  auto* layout = new QVBoxLayout(data);
  layout->setContentsMargins(0, 0, 0, 0);
  FrameZoziRuvururAdditionalLoadsEditor = new TFrameZoziRuvururAdditionalLoadsEditor(data);
  layout->addWidget(FrameZoziRuvururAdditionalLoadsEditor);
  lbNotes = new QLabel(QStringLiteral("Member notes"), data);
  lbNotes->setObjectName(QStringLiteral("lbNotes"));
  rebNotes = new TVeskAddictSpellRichEdit(data);
  rebNotes->setObjectName(QStringLiteral("rebNotes"));
  // Pasted text loses its formatting, so the box takes in plain text only.
  rebNotes->setAcceptRichText(false);
  rebNotes->setToolTip(QStringLiteral("Type in member notes"));
  rebNotes->setStatusTip(QStringLiteral(
      "Enter notes that will appear on the schedule. For notes to appear on calc. sheet only enter *"));
  // The filter is what stores the notes: eventFilter calls rebNotesExit when the box loses the
  // focus.
  rebNotes->installEventFilter(this);
  auto* focus = new TVeskFocusLabels(this, [this] { return settings() && settings()->systemData.ShowFocusColor; });
  focus->Add(rebNotes, lbNotes);
  ppmNotes = new QMenu(this);
  ppmNotes->setObjectName(QStringLiteral("ppmNotes"));
  // The insert entry is left out of the menu when no such action is found.
  if (QAction* insert = Action(QStringLiteral("ActionInsertShortcutNotes"))) ppmNotes->addAction(insert);
  QAction* edit = ppmNotes->addAction(QStringLiteral("Shortcut notes..."));
  edit->setObjectName(QStringLiteral("ActionEditShortcutNotes"));
  connect(edit, &QAction::triggered, this, [this] { EditShortcutNotes(); });
  rebNotes->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(rebNotes, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    UpdateActions();
    ppmNotes->popup(rebNotes->viewport()->mapToGlobal(p));
  });
  auto* hint = new QLabel(QStringLiteral("Right click on notes to insert a short cut note"), data);
  hint->setWordWrap(true);
  layout->addWidget(lbNotes);
  layout->addWidget(rebNotes, 1);
  layout->addWidget(hint);
  panel->layout()->addWidget(data);
}

// Loads both boxes from the current mark and remembers that mark in p_TextsMember. The exit
// methods compare against it and store nothing when another mark has become current since.
void TFrameZoziRuvururInputEditor::ShowMarkTexts() {
  const ZoziRuvururMemberClass* m = currentConnectMember();
  p_TextsMember = m;
  {
    const QSignalBlocker b(cbDescription);
    // The index goes first because changing it rewrites the edit text; the description set
    // afterwards then stays. With -1 no library entry counts as chosen.
    cbDescription->setCurrentIndex(-1);
    cbDescription->setEditText(m ? m->description() : QString());
  }
  const QSignalBlocker b(rebNotes);
  if (m)
    SetRichEditEncodedText(m->note(), rebNotes);
  else
    rebNotes->clear();
}

// Filling the combo box makes its first entry current and overwrites the edit text, so the index
// is reset and the mark's own description put back at the end. The library counts from 1. Without
// a mark the box is emptied and disabled.
void TFrameZoziRuvururInputEditor::UpdateDescriptionList() {
  QStringList texts;
  if (const VeskCommonBaseModelClass* model = moduleModel())
    if (const VeskCommonDataCollectionClass* library = model->commonDataCollection())
      for (int i = 1; i <= library->numberOfDescriptions(); ++i) texts << library->GetDescription(i)->description();
  texts.sort(Qt::CaseInsensitive);
  const ZoziRuvururMemberClass* m = currentConnectMember();
  const QSignalBlocker b(cbDescription);
  cbDescription->clear();
  cbDescription->addItems(texts);
  cbDescription->setCurrentIndex(-1);
  cbDescription->setEditText(m ? m->description() : QString());
  cbDescription->setEnabled(m != nullptr);
}

namespace {
// The notes as a mark holds them: "#13#10" for each line break.
QString NotesOf(const TVeskAddictSpellRichEdit* notes) {
  // Gives the text the form note() has, so that the two can be compared directly: "A\r\nB" becomes
  // "A#13#10B".
  return GetRichEditText(notes).replace(QStringLiteral("\r\n"), VeskNoteLineBreak.toString());
}
}  // namespace

QString TFrameZoziRuvururInputEditor::CheckedText(const QString& text) {
  // SpellCheck sets p_IgnoreSpellCheck while it stores texts it has already checked, so they are
  // not checked a second time.
  if (p_IgnoreSpellCheck || !settings() || !settings()->systemData.DoSpellCheck) return text;
  return SpellCheckTexts(this, {text}, false).value(0, text);
}

// Stores the box's text in the mark as an edit. Nothing happens without a mark or when the box
// still shows another mark's text.
void TFrameZoziRuvururInputEditor::cbDescriptionExit() {
  ZoziRuvururMemberClass* m = currentConnectMember();
  if (!m || m != p_TextsMember) return;
  QString text = cbDescription->currentText();
  // Tested before the spell check, so leaving an unchanged box neither starts a check nor records
  // an edit.
  if (text == m->description()) return;
  text = CheckedText(text);
  cbDescription->setEditText(text);
  if (!GridEdits().SetDescription(m, text)) return;
  // What the mark kept (it holds a limited length) is what the box shows.
  cbDescription->setEditText(m->description());
  RefreshFloatingMarkViewerData();
  UpdateMarkHint();
  DoOnActivateMDTime();
}

// Works like cbDescriptionExit, but compares and stores the encoded form while the spell check
// gets the plain text.
void TFrameZoziRuvururInputEditor::rebNotesExit() {
  ZoziRuvururMemberClass* m = currentConnectMember();
  if (!m || m != p_TextsMember) return;
  if (NotesOf(rebNotes) == m->note()) return;
  const QString plain = rebNotes->toPlainText();
  const QString checked = CheckedText(plain);
  // The box is rewritten only when the check changed something, because setPlainText resets the
  // caret and the box's own undo history.
  if (checked != plain) {
    const QSignalBlocker b(rebNotes);
    rebNotes->setPlainText(checked);
  }
  if (!GridEdits().SetNote(m, NotesOf(rebNotes))) return;
  // The mark may keep something other than what it was given; the box is then loaded again from
  // the mark, so that both agree and the next exit sees no change.
  if (NotesOf(rebNotes) != m->note()) {
    const QSignalBlocker b(rebNotes);
    SetRichEditEncodedText(m->note(), rebNotes);
  }
  RefreshFloatingMarkViewerData();
  DoOnActivateMDTime();
}

void TFrameZoziRuvururInputEditor::SpellCheck() {
  TFrameVeskInputEditor::SpellCheck();
  if (!currentConnectMember()) return;
  // One sequence over both texts; each corrected one is its edit's change.
  const QStringList texts = {cbDescription->currentText(), rebNotes->toPlainText()};
  const QStringList checked = SpellCheckTexts(this, texts, true);
  // The fallback to the original text covers a result list shorter than the two texts; such a text
  // counts as unchanged.
  if (checked.value(0, texts[0]) != texts[0]) cbDescription->setEditText(checked[0]);
  if (checked.value(1, texts[1]) != texts[1]) {
    const QSignalBlocker b(rebNotes);
    rebNotes->setPlainText(checked[1]);
  }
  const bool ignore = p_IgnoreSpellCheck;
  // The exit methods do the storing, and each compares with the mark first, so an unchanged text
  // records nothing while one typed but not yet left is stored as well. The flag's earlier value
  // is restored afterwards.
  p_IgnoreSpellCheck = true;
  cbDescriptionExit();
  rebNotesExit();
  p_IgnoreSpellCheck = ignore;
}

bool TFrameZoziRuvururInputEditor::RunNotesEditor() {
  TFormVeskNotesEditor dialog(this);
  dialog.setEditMode(true);
  dialog.InitialiseData(veskJob(), jobModel(), settings());
  ShowDimmer();
  const bool ok = dialog.exec() == QDialog::Accepted;
  ReleaseDimmer();
  return ok;
}

// The name is overwritten in either case; an empty one means that nothing was chosen and gives
// false.
bool TFrameZoziRuvururInputEditor::ChooseShortcutNote(QString& name) {
  ShowDimmer();
  name = ChooseShortcutNoteName(this, veskJob(), jobModel(), settings());
  ReleaseDimmer();
  return !name.isEmpty();
}

void TFrameZoziRuvururInputEditor::InsertNoteLine(const QString& line) {
  if (!currentConnectMember()) return;
  // rebNotesExit refuses texts that belong to another mark, so the boxes are tied to the current
  // mark before the line goes in.
  p_TextsMember = currentConnectMember();
  // The edit keeps its caret while another control has the focus.
  const QTextCursor caret = rebNotes->textCursor();
  // The point is column and line, both counted from 0: a caret after three characters on the
  // second line gives (3, 1).
  InsertTextAtCaret(line, rebNotes, QPoint(caret.positionInBlock(), caret.blockNumber()));
  // Stored at once, because the notes box may not have the focus and then no focus-out event would
  // follow.
  rebNotesExit();
}

bool TFrameZoziRuvururInputEditor::eventFilter(QObject* watched, QEvent* event) {
  // Only a new width redraws the results: going from 400x300 to 400x250 does nothing. Drawing can
  // itself resize the viewport, and p_DrawingResults keeps that from starting another redraw
  // inside the first.
  if (sbMain && watched == sbMain->viewport() && event->type() == QEvent::Resize && !p_DrawingResults) {
    const auto* resize = static_cast<QResizeEvent*>(event);
    if (resize->size().width() != resize->oldSize().width()) {
      p_DrawingResults = true;
      DrawResults();
      p_DrawingResults = false;
    }
  }
  if (watched == pbResults && event->type() == QEvent::MouseButtonPress) {
    ShowResultInfoAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    // The press is consumed whether or not a result was under the pointer. The resize and focus
    // events handled here still go on to the base class, which the widgets need to react to them
    // themselves.
    return true;
  }
  if (event->type() == QEvent::FocusOut) {
    // Leaving for the box's own list is no leaving.
    if (watched == cbDescription && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
      cbDescriptionExit();
    // The notes are stored whatever the reason for losing the focus, a popup included.
    if (watched == rebNotes) rebNotesExit();
  }
  return TFrameVeskInputEditor::eventFilter(watched, event);
}
