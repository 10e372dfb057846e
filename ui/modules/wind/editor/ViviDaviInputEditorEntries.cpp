// The wind editor's entries as the user leaves them: each change one
// command on the module's undo controller, then the calculation.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextEdit>

#include "VeskEditControls.h"
#include "VeskNoteLineBreaks.h"
#include "VeskNumberEntry.h"
#include "VeskSystemData.h"
#include "ViviDaviEntryRules.h"
#include "ViviDaviInputEditor.h"
#include "ViviDaviMember.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviViewsPage.h"

using namespace wind_entries;

// The table row found by the edit's object name steers the whole exit: how the text is committed,
// which entries show again and what is refreshed. Without a mark, a row or an editable mark it
// leaves before anything is written.
void TFrameViviDaviInputEditor::ebExit(QLineEdit* edit) {
  ViviDaviMemberClass* m = currentWindMember();
  const WindNumberRow* row = FindWindNumberRow(edit->objectName());
  if (!m || !row || p_IgnoreNotifyEvent || !MarkEditable(m)) return;
  QString message;
  const WindCommit commit = CommitWindNumber(jobModel(), *row, edit->text(), undoLimit(), message);
  ShowEditErrorState(edit, false, settings());
  // A refused entry does not end here. With ignoreValidate set it only stays silent; either way
  // the typed text gives way to the stored value below, and the calculation still runs, because
  // Unchanged alone returns early.
  if (commit == WindCommit::Refused && !ignoreValidate) {
    const TVeskEntryTeller teller{this, settings(), helpKeyword, false};
    teller.Tell(message);
  }
  // The stored value shows again, the sides that wall A set with it.
  p_IgnoreNotifyEvent = true;
  // Normally just the left entry is rewritten from the mark; a row with setAll rewrites the whole
  // table, since one entry can change several values.
  for (const WindNumberRow& r : WindNumberRows())
    if (QLineEdit* e = p_Entries.value(QLatin1String(r.control)); e && (e == edit || row->setAll)) {
      const QSignalBlocker b(e);
      e->setText(WindNumberText(r, *m));
    }
  p_IgnoreNotifyEvent = false;
  if (row->area) ShowFreeRoofArea();
  if (commit == WindCommit::Unchanged) return;
  if (commit == WindCommit::Committed && row->list) RefreshFloatingMarkViewerData();
  ValidateAndRefresh();
}

void TFrameViviDaviInputEditor::cbChange(QComboBox* box) {
  ViviDaviMemberClass* m = currentWindMember();
  // A negative index means no item is chosen. Its empty data would convert to 0 and be committed
  // like a real choice.
  if (!m || p_IgnoreNotifyEvent || !MarkEditable(m) || box->currentIndex() < 0) return;
  const int value = box->currentData().toInt();
  // These starting values serve cbDominantOpenings. A box found in the choice table replaces both,
  // and any other box leaves without a command.
  VeskUndoRedoEditTypeSet kind = uret_WindDominantOpeningType;
  int old = int(m->dominantOpeningType());
  if (const WindChoiceList* list = FindWindChoiceList(box->objectName())) {
    kind = list->kind;
    old = list->get(*m);
  } else if (box != cbDominantOpenings) {
    return;
  }
  if (!CommitWindInteger(jobModel(), kind, old, value, undoLimit())) return;
  // Refilling the lists can move their index; while the flag is set, a change signal arriving here
  // returns at once and is not taken as the user's choice.
  p_IgnoreNotifyEvent = true;
  if (kind == uret_WindBuildingType) {
    ShowBuildingTypePage();
    FillDominantOpenings();
    ShowOpeningPanels();
    RefreshFloatingMarkViewerData();
  } else if (kind == uret_WindRoofBType || kind == uret_WindRoofDType) {
    // The setter may have given the other side the same type.
    for (const char* c : {"cbRoofTypeB", "cbRoofTypeD"}) {
      // Both names must exist in p_Lists and in the choice table, because the results of the
      // lookups are used directly.
      QComboBox* side = ChoiceList(QLatin1String(c));
      const QSignalBlocker b(side);
      side->setCurrentIndex(side->findData(FindWindChoiceList(QLatin1String(c))->get(*m)));
    }
  } else if (kind == uret_WindDominantOpeningType) {
    ShowOpeningPanels();
  }
  p_IgnoreNotifyEvent = false;
  EnableControls();
  ValidateAndRefresh();
}

void TFrameViviDaviInputEditor::chbClick(QCheckBox* box) {
  if (p_IgnoreNotifyEvent) return;
  // Any box other than the first two counts as the single post flag, so a further check box needs
  // its own branch here.
  const VeskUndoRedoEditTypeSet kind = box == chbElevated       ? uret_WindElevated
                                       : box == chbBlockedUnder ? uret_WindFreeBlockedUnder
                                                                : uret_WindFreeRoofSinglePost;
  if (!CommitWindFlag(jobModel(), kind, box->isChecked(), undoLimit())) {
    // A locked mark keeps its flag: the box shows it again.
    if (const ViviDaviMemberClass* m = currentWindMember())
      SetCheckBoxSilently(box, WindFlag(*m, kind) ? Qt::Checked : Qt::Unchecked);
    return;
  }
  EnableControls();
  ValidateAndRefresh();
}

// The hooks are made while the editor's members are still being initialised, before the spin boxes
// exist. They therefore capture this and look up the boxes and the current mark at each call.
TVeskSpinEditRecorder::Hooks TFrameViviDaviInputEditor::SpinRecorderHooks() {
  TVeskSpinEditRecorder::Hooks hooks;
  const auto kindOf = [this](QAbstractSpinBox* spin) {
    return spin == sebARIStrength ? uret_WindARIStrength : uret_WindARIServiceability;
  };
  hooks.stored = [this, kindOf](QAbstractSpinBox* spin) {
    const ViviDaviMemberClass* m = currentWindMember();
    if (!m) return 0.0;
    return double(kindOf(spin) == uret_WindARIStrength ? m->ARIStrength() : m->ARIServiceability());
  };
  // Writes straight to the mark without an undo command; the record hook makes the one command for
  // the whole visit.
  hooks.write = [this, kindOf](QAbstractSpinBox* spin, double value) {
    ViviDaviMemberClass* m = currentWindMember();
    if (!m) return;
    if (kindOf(spin) == uret_WindARIStrength)
      m->setARIStrength(std::int32_t(value));
    else
      m->setARIServiceability(std::int32_t(value));
  };
  hooks.record = [this, kindOf](QAbstractSpinBox* spin, double undoValue, double value) {
    // The arrow clicks wrote the value already: the command starts from the
    // value on entering.
    ViviDaviMemberClass* m = currentWindMember();
    if (!m) return;
    // For example, entering at 500 and clicking up to 503 leaves 503 in the mark: it is put back
    // to 500 here, then the command goes from 500 to 503.
    if (kindOf(spin) == uret_WindARIStrength)
      m->setARIStrength(std::int32_t(undoValue));
    else
      m->setARIServiceability(std::int32_t(undoValue));
    CommitWindInteger(jobModel(), kindOf(spin), int(undoValue), int(value), undoLimit());
  };
  return hooks;
}

void TFrameViviDaviInputEditor::sebEnter(QSpinBox* spin) {
  if (MarkEditable(currentWindMember())) p_SpinRecorder.Enter(spin);
}

void TFrameViviDaviInputEditor::sebExit(QSpinBox* spin) {
  if (!MarkEditable(currentWindMember()) || p_IgnoreNotifyEvent) return;
  // The calculation waits until the recorder reports a change on leaving, so the write hook itself
  // starts none.
  if (p_SpinRecorder.Leave(spin)) ValidateAndRefresh();
}

void TFrameViviDaviInputEditor::cbDescriptionExit() {
  if (!p_IgnoreNotifyEvent) LeaveDescription(cbDescription->currentText());
}

// Notes start no calculation here; the results page is redrawn only while it is the one showing.
void TFrameViviDaviInputEditor::rebNotesExit() {
  if (p_IgnoreNotifyEvent || !LeaveNotes(EncodeNoteLineBreaks(GetRichEditText(rebNotes)))) return;
  if (pcRight->currentWidget() == tsResults) DrawResults();
}

// Corrected text takes the same path as typed text, so both exits are called directly once the
// check reports a change.
void TFrameViviDaviInputEditor::SpellCheck() {
  TFrameVeskInputEditor::SpellCheck();
  if (!CheckDescriptionAndNotesSpelling(cbDescription, rebNotes)) return;
  cbDescriptionExit();
  rebNotesExit();
}

void TFrameViviDaviInputEditor::InsertNoteLine(const QString& line) { InsertNoteAtCaret(rebNotes, line); }
