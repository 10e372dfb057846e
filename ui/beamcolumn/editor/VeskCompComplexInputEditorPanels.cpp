// The detailed screen's member notes and the pop-ups of its member
// drawing: the drawing's dialogs, span alignment, display switches and copy
// commands, and the support and axial support commands.
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "CompCopyPasteActions.h"
#include "VeskAddictSpellEdit.h"
#include "VeskAddictSpellRichEdit.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskCommonEditStringCommand.h"
#include "VeskCompComplexInputEditor.h"
#include "VeskCompCurrentParts.h"
#include "VeskCompMemberDrawingEditor.h"
#include "VeskCompSystemData.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSupport.h"
#include "VeskEditControls.h"
#include "VeskSystemData.h"
#include "VeskUndoRedoEditType.h"

namespace {
// A note as the edit shows it: one line break per paragraph.
QString NotesForEdit(const QString& note) {
  // QTextEdit separates paragraphs with a single "\n" in its plain text, so a stored "a\r\nb" has
  // to become "a\nb". Otherwise LoadNotes() would find the two different on every refresh and set
  // the text anew.
  QString text = note;
  return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
}  // namespace

// ---- member notes ----

void TFrameVeskCompComplexInputEditor::BuildNotesPanel(QWidget* parent) {
  // The parent must already have a vertical box layout; the cast doesn't check it.
  auto* slot = static_cast<QVBoxLayout*>(parent->layout());
  lbNotes = new QLabel(QStringLiteral(" Member notes "), parent);
  lbNotes->setObjectName(QStringLiteral("lbNotes"));
  rebNotes = new TVeskAddictSpellRichEdit(parent);
  rebNotes->setObjectName(QStringLiteral("rebNotes"));
  // A note is stored as a plain string, so pasted text drops its formatting on the way in.
  rebNotes->setAcceptRichText(false);
  rebNotes->setToolTip(QStringLiteral("Type in member notes"));
  rebNotes->setStatusTip(QStringLiteral(
      "Enter notes that will appear on the schedule. For notes to appear on calc. sheet only enter *"));
  rebNotes->setMinimumHeight(44);
  // Lets eventFilter() see when the focus or the mouse leaves the notes, which is when they are
  // stored.
  rebNotes->installEventFilter(this);
  // The short-cut notes: insert one, or edit them in the notes editor.
  ppmNotes = new QMenu(this);
  ppmNotes->setObjectName(QStringLiteral("ppmNotes"));
  // This command belongs to the screen's named actions and may be absent; the menu then starts
  // with the editor entry.
  if (QAction* insert = Action(QStringLiteral("ActionInsertShortcutNotes"))) {
    insert->setVisible(true);
    ppmNotes->addAction(insert);
  }
  QAction* edit = ppmNotes->addAction(QStringLiteral("Shortcut notes..."));
  edit->setObjectName(QStringLiteral("ActionEditShortcutNotes"));
  connect(edit, &QAction::triggered, this, [this] { EditShortcutNotes(); });
  // Asked each time the menu opens, because a notes editor may be plugged in after this panel was
  // built.
  connect(ppmNotes, &QMenu::aboutToShow, this, [this, edit] { edit->setEnabled(hasNotesEditor()); });
  rebNotes->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(rebNotes, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    UpdateActions();
    // A scroll area reports the menu point in its viewport's coordinates, so the viewport does the
    // mapping and not the edit itself.
    ppmNotes->popup(rebNotes->viewport()->mapToGlobal(p));
  });
  auto* hint = new QLabel(QStringLiteral("Double click on notes to insert a short cut note"), parent);
  hint->setWordWrap(true);
  QFont small = hint->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  hint->setFont(small);
  slot->addWidget(lbNotes);
  slot->addWidget(rebNotes, 1);
  slot->addWidget(hint);
}

void TFrameVeskCompComplexInputEditor::LoadNotes() {
  VeskCompMemberClass* mark = currentCompMember();
  lbNotes->setText(mark ? QStringLiteral(" Member notes for ") + mark->markName() : QStringLiteral(" Member notes "));
  // Text being typed for this mark stays while the notes have the focus.
  if (mark && mark == p_NotesMark.get() && rebNotes->hasFocus()) return;
  // Records whose note the box holds. NotesLeft() stores text just when this is still the current
  // mark, so the link has to change together with the text.
  p_NotesMark = mark;
  const QString note = mark ? NotesForEdit(mark->note()) : QString();
  // Equal text is left alone, since setPlainText would put the cursor back to the start and drop
  // the edit's own undo steps.
  if (rebNotes->toPlainText() != note) rebNotes->setPlainText(note);
}

// Stores the box's text as one undoable step. It runs when the focus or mouse leaves the notes and
// after a line is inserted or the spelling is checked, so it may be called often: with unchanged
// text it returns before a command is made.
void TFrameVeskCompComplexInputEditor::NotesLeft() {
  VeskCompMemberClass* mark = currentCompMember();
  // The panel shows another mark's notes: nothing of them belongs here.
  if (!mark || mark != p_NotesMark.get() || p_WritingNotes) return;
  QString text = GetRichEditText(rebNotes);
  if (text == mark->note()) return;
  // The spelling check below can open a dialog, which takes the focus and brings eventFilter()
  // back here. The flag turns that inner call away and is reset on return.
  const QScopedValueRollback writing(p_WritingNotes, true);
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCommonEditStringCommand>(veskModel(), uret_Note), UndoRedoCopiesOf(settings()));
  // Must be taken before setNote(), while the mark still has its old note.
  command->SetUndoValue(mark->note());
  // Should the check give back an empty list, value(0, text) keeps the typed text.
  if (settings() && settings()->systemData.DoSpellCheck) text = SpellCheckTexts(this, {text}, false).value(0, text);
  mark->setNote(text);
  // Read back from the mark and not from the text: if 1200 characters were typed and 1000 were
  // kept, Redo has to bring back those 1000.
  command->SetRedoValue(mark->note());
  // What was kept (a note holds 1000 characters) is what the panel shows.
  if (GetRichEditText(rebNotes) != mark->note()) rebNotes->setPlainText(NotesForEdit(mark->note()));
  RefreshFloatingMarkViewerData();
  DoOnActivateMDTime();
}

void TFrameVeskCompComplexInputEditor::InsertNoteLine(const QString& line) {
  VeskCompMemberClass* mark = currentCompMember();
  if (!mark) return;
  // Makes the current mark the owner of the box's text; without it NotesLeft() could turn the new
  // line away.
  p_NotesMark = mark;
  rebNotes->append(line);
  // Stored directly, because inserting a line from a menu need not move the focus out of the
  // notes.
  NotesLeft();
}

void TFrameVeskCompComplexInputEditor::SpellCheck() {
  TFrameVeskCompInputEditor::SpellCheck();
  VeskCompMemberClass* mark = currentCompMember();
  if (!mark) return;
  p_NotesMark = mark;
  const QString text = GetRichEditText(rebNotes);
  const QString checked = SpellCheckTexts(this, {text}, true).value(0, text);
  // The box is rewritten just when the check changed something, so otherwise the cursor stays
  // where it was.
  if (checked != text) rebNotes->setPlainText(NotesForEdit(checked));
  NotesLeft();
}

bool TFrameVeskCompComplexInputEditor::eventFilter(QObject* watched, QEvent* event) {
  // Leave means the mouse has left the box, so text can be stored while the cursor is still in it.
  // The event isn't consumed; the base class handles it as well.
  if (watched == rebNotes && (event->type() == QEvent::FocusOut || event->type() == QEvent::Leave)) NotesLeft();
  return TFrameVeskCompInputEditor::eventFilter(watched, event);
}

// ---- drawing and support pop-ups ----

void TFrameVeskCompComplexInputEditor::BuildDrawingMenus() {
  // Makes a named action owned by this screen. It appears nowhere until it is added to a menu
  // below.
  auto command = [this](const char* name, const QString& caption, std::function<void()> run) {
    auto* a = new QAction(caption, this);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, std::move(run));
    return a;
  };
  // Gives back a handler that remembers its dialog. The choice travels as an int because that is
  // what RunMemberDialog() is declared to take.
  auto dialog = [this](VeskCompDialogSet d) { return [this, d] { RunMemberDialog(int(d)); }; };
  ActionBearingLengths =
      command("ActionBearingLengths", QStringLiteral("Bearing Lengths..."), dialog(VeskCompDialogSet::MemberRigidData));
  ActionSpanEndConditions = command("ActionSpanEndConditions", QStringLiteral("Span end conditions..."),
                                    dialog(VeskCompDialogSet::MemberSpanCuttingPlane));
  // Goes straight to the restraints editor and not through RunMemberDialog(), so no calculation is
  // started from here.
  ActionRestraints = command("ActionRestraints", QStringLiteral("Restraints..."), [this] {
    if (VeskCompMemberClass* mark = currentCompMember()) EditMemberRestraints(mark);
  });
  ActionSupportsData =
      command("ActionSupportsData", QStringLiteral("Supports data..."), dialog(VeskCompDialogSet::MemberSupports));
  // A second action for the same dialog as ActionBearingLengths, for the support menu.
  // UpdateDrawingMenus() has to enable both.
  ActionSupportBearingLengths = command("ActionSupportBearingLengths", QStringLiteral("Bearing Lengths..."),
                                        dialog(VeskCompDialogSet::MemberRigidData));
  ActionSupports = command("ActionSupports", QStringLiteral("Supports..."), dialog(VeskCompDialogSet::MemberSupports));
  ActionSupportMaterial = command("ActionSupportMaterial", QStringLiteral("Support material..."),
                                  dialog(VeskCompDialogSet::SupportMaterial));
  ActionAxialSupportMaterial = command("ActionAxialSupportMaterial", QStringLiteral("Axial support material..."),
                                       dialog(VeskCompDialogSet::AxialSupportBasePlate));

  QMenu* drawing = drawingFrame->ppm2D;
  drawing->setObjectName(QStringLiteral("ppmDrawing"));
  using S = VeskCompSystemDataSaveDataType;
  // The order is shared with the array of states in RefreshDisplaySwitches(), which matches them
  // by index and treats the first three as the load strings. A new switch must be added at the
  // same place in both.
  const struct {
    const char* name;
    const char* caption;
    bool S::*value;
  } kSwitches[] = {{"ActionShowBaseLoadCaseString", "Show Base Load Case String", &S::ShowBaseLoadCaseString},
                   {"ActionShowMagnitudeString", "Show Magnitude String", &S::ShowMagnitudeString},
                   {"ActionShowMagnSourceString", "Show Magnitude Source String", &S::ShowMagnSourceString},
                   {"ActionDrawCompactedLoads", "Show as Combined Loads", &S::DrawCompactedLoads},
                   {"ActionShowActualCrossSection", "Show actual Cross Section", &S::ShowActualCrossSection}};
  for (const auto& sw : kSwitches) {
    QAction* a = drawing->addAction(QLatin1String(sw.caption));
    a->setObjectName(QLatin1String(sw.name));
    // Keeps the original caption, since the visible text is rewritten whenever the switch changes.
    a->setData(QLatin1String(sw.caption));
    connect(a, &QAction::triggered, this, [this, value = sw.value] {
      if (!settings() || !settings()->compSystemData()) return;
      bool& on = settings()->compSystemData()->compData.*value;
      on = !on;
      // The captions change at once, while the costlier redraw waits for the timer.
      RefreshDisplaySwitches();
      Timer1.start();
    });
    displaySwitches << a;
  }
  // Clicks in a row redraw once.
  Timer1.setSingleShot(true);
  // Starting a running timer begins its wait again: clicks at 0 and 30 ms give one redraw at 80
  // ms.
  Timer1.setInterval(50);
  connect(&Timer1, &QTimer::timeout, this, [this] { RefreshDrawings(); });
  // The menu's first entry at this moment is the anchor. What is inserted before it stands above
  // the switches, and what is added later stands below them, so it must be read before the
  // inserts.
  QAction* switches = drawing->actions().value(0);
  auto* alignment = new QMenu(QStringLiteral("Span Alignment"), drawing);
  alignment->setObjectName(QStringLiteral("mnuSpanAlignment"));
  // An action group is exclusive by default, so one alignment is ticked at a time.
  auto* alignments = new QActionGroup(alignment);
  const char* const names[] = {"ActionSpanAlignmentTopToTop", "ActionSpanAlignmentCenterToCenter",
                               "ActionSpanAlignmentBottomToBottom"};
  const char* const captions[] = {"Top To Top", "Center To Center", "Bottom To Bottom"};
  for (int i = 0; i < 3; ++i) {
    // The index doubles as the alignment's value: 0 is top, 1 centre, 2 bottom. SetSpanAlignment()
    // casts it to the enumeration, so the names can't be reordered freely.
    ActionSpanAlignment[i] = command(names[i], QLatin1String(captions[i]), [this, i] { SetSpanAlignment(i); });
    ActionSpanAlignment[i]->setCheckable(true);
    alignments->addAction(ActionSpanAlignment[i]);
    alignment->addAction(ActionSpanAlignment[i]);
  }
  drawing->insertActions(switches, {ActionBearingLengths, ActionSpanEndConditions, ActionRestraints});
  drawing->insertMenu(switches, alignment);
  drawing->insertAction(switches, ActionSupportsData);
  drawing->insertSeparator(switches);
  drawing->addSeparator();
  drawing->addActions({copyPaste->ActionSelectMark, copyPaste->ActionPasteMark, copyPaste->ActionPasteMarkGroup});
  drawing->addSeparator();
  drawing->addActions({copyPaste->ActionSelectSpan, copyPaste->ActionPasteSpan});

  QMenu* support = drawingFrame->ppmSupport;
  support->setObjectName(QStringLiteral("ppmSupport"));
  support->addActions({ActionSupportBearingLengths, ActionSupports, ActionSupportMaterial});
  support->addSeparator();
  support->addActions({copyPaste->ActionSelectSupport, copyPaste->ActionPasteSupport});
  drawingFrame->ppmAxialSupport->setObjectName(QStringLiteral("ppmAxialSupport"));
  drawingFrame->ppmAxialSupport->addAction(ActionAxialSupportMaterial);

  // The click that chose the menu made its span or support current: each
  // menu offers what that part allows as it opens.
  for (QMenu* menu : {drawing, support, drawingFrame->ppmAxialSupport})
    connect(menu, &QMenu::aboutToShow, this, [this] {
      copyPaste->Update();
      UpdateDrawingMenus();
    });
}

void TFrameVeskCompComplexInputEditor::RefreshDisplaySwitches() {
  const VeskCompSystemDataClass* comp = settings() ? settings()->compSystemData() : nullptr;
  // Without beam and column settings there is nothing to toggle; the switches are disabled and
  // keep their last captions.
  for (QAction* a : displaySwitches) a->setEnabled(comp != nullptr);
  if (!comp) return;
  const auto& c = comp->compData;
  // Same order as the switches were added in BuildDrawingMenus().
  const bool on[] = {c.ShowBaseLoadCaseString, c.ShowMagnitudeString, c.ShowMagnSourceString, c.DrawCompactedLoads,
                     c.ShowActualCrossSection};
  // A frame alternative geometry's combined loads carry no load strings.
  const VeskCompMemberClass* mark = currentCompMember();
  // An ordinary mark keeps its three string switches even with combined loads on; a frame
  // alternative geometry loses them until the loads are drawn apart again.
  const bool strings = !(mark && mark->memberType() == mt_CompFrameAltGeo && c.DrawCompactedLoads);
  for (int i = 0; i < displaySwitches.size() && i < int(std::size(on)); ++i) {
    displaySwitches[i]->setText(CompSwitchCaption(displaySwitches[i]->data().toString(), on[i]));
    // Covers the three load strings. The other two switches keep the state given to them above.
    if (i < 3) displaySwitches[i]->setEnabled(strings);
  }
}

void TFrameVeskCompComplexInputEditor::UpdateDrawingMenus() {
  VeskCompMemberClass* mark = currentCompMember();
  // A command needs both a current mark and a plugged-in dialog; if either is absent it is greyed.
  auto offer = [mark](QAction* a, VeskCompDialogSet d) { a->setEnabled(mark && HasCompDialog(d)); };
  offer(ActionBearingLengths, VeskCompDialogSet::MemberRigidData);
  offer(ActionSupportBearingLengths, VeskCompDialogSet::MemberRigidData);
  offer(ActionSpanEndConditions, VeskCompDialogSet::MemberSpanCuttingPlane);
  offer(ActionRestraints, VeskCompDialogSet::MemberRestraints);
  offer(ActionSupportsData, VeskCompDialogSet::MemberSupports);
  offer(ActionSupports, VeskCompDialogSet::MemberSupports);
  offer(ActionSupportMaterial, VeskCompDialogSet::SupportMaterial);
  offer(ActionAxialSupportMaterial, VeskCompDialogSet::AxialSupportBasePlate);
  // Comes after the offers because it takes back what the last one may have granted: a mark that
  // can't have a base plate gets no axial support material.
  if (mark && !mark->canApplyBasePlate()) ActionAxialSupportMaterial->setEnabled(false);
  const VeskCompMemberSpanClass* span = mark ? mark->currentMemberSpan() : nullptr;
  for (int i = 0; i < 3; ++i) {
    ActionSpanAlignment[i]->setEnabled(span != nullptr);
    // With no current span, none of the three is ticked.
    ActionSpanAlignment[i]->setChecked(span && int(span->spanAlignementType()) == i);
  }
  RefreshDisplaySwitches();
}

// After Cancel, the supports dialog leaves the mark uncalculated, whereas the two material dialogs
// still lead to DoOnCalculate(), though without asking for a material check.
void TFrameVeskCompComplexInputEditor::RunMemberDialog(int dialog) {
  VeskCompMemberClass* mark = currentCompMember();
  if (!mark) return;
  const auto which = VeskCompDialogSet(dialog);
  const bool ok = RunCompDialog(which, *this, mark);
  // The current mark is fetched again, as it may have changed while the dialog was open. The flag
  // is set before DoOnCalculate(), so the calculation that follows finds it.
  if (ok && (which == VeskCompDialogSet::SupportMaterial || which == VeskCompDialogSet::AxialSupportBasePlate))
    if (VeskCompMemberClass* current = currentCompMember()) current->compData.ValidateMaterials = true;
  // The material dialogs are followed by the road whatever their answer.
  if (ok || which == VeskCompDialogSet::SupportMaterial || which == VeskCompDialogSet::AxialSupportBasePlate)
    DoOnCalculate();
}

void TFrameVeskCompComplexInputEditor::SetSpanAlignment(int alignment) {
  VeskCompMemberClass* mark = currentCompMember();
  VeskCompMemberSpanClass* span = mark ? mark->currentMemberSpan() : nullptr;
  // Choosing the alignment the span already has ends here, so it leaves no empty undo step and
  // causes no redraw.
  if (!span || alignment < 0 || alignment > 2 || int(span->spanAlignementType()) == alignment) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // A snapshot of the mark: a later Undo of an earlier step of the mark
  // would otherwise take the alignment back unseen.
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCommonEditObjectCommand>(veskModel(), uret_VeskMember), UndoRedoCopiesOf(settings()));
  // The two snapshots must enclose the change: the first holds the model with the old alignment,
  // the second with the new one.
  command->SetUndoValue(veskModel());
  span->setSpanAlignementType(SpanAlignementTypeSet(alignment));
  command->SetRedoValue(veskModel());
  RefreshDrawings();
  UpdateDrawingMenus();
  // Pairs with setOverrideCursor() above. Qt stacks these cursors, so a return added in between
  // would leave the wait cursor on.
  QApplication::restoreOverrideCursor();
  DoOnActivateMDTime();
}
