/*
 * Sets up the manufactured timber code dialog for cross-laminated panels. It supplies its own grid
 * frame and retitles the window whenever that frame reports a selected panel, and once more when
 * the controls are initialised.
 */
#include "VeskTimberCrossLamCodeEditor.h"

#include "TimberCrossLamCode.h"
#include "VeskCellGrid.h"
#include "VeskTimberCrossLamCodeGridFrame.h"

TFormVeskTimberCrossLamCodeEditor::TFormVeskTimberCrossLamCodeEditor(QWidget* parent)
    : TFormVeskTimberManufacturedCodeEditor(parent, VeskCodeGridKind::cgk_CrossLam,
                                            QStringLiteral(" Timber cross lam properties editor")) {
  setObjectName(QStringLiteral("FormVeskTimberCrossLamCodeEditor"));
  asksOnCancel = false;
  // Called here because a virtual call reaches this class's MakeCodeFrame only once the base
  // constructor has finished.
  BuildDialog();
  for (QWidget* w :
       std::initializer_list<QWidget*>{ebFtWebWS, ebFtWebLS, lbFtWebWSUnit, lbFtWebLSUnit, lbFtWebWS, lbFtWebLS})
    w->hide();
  resize(894, 537);
}

TFrameVeskTimberManufacturedCodeEditor* TFormVeskTimberCrossLamCodeEditor::MakeCodeFrame(QWidget* parent) {
  auto* frame = new TFrameVeskTimberCrossLamCodeGrid(parent);
  frame->onCodeSelected = [this] { UpdateCaption(); };
  return frame;
}

void TFormVeskTimberCrossLamCodeEditor::InitialiseControls() {
  TFormVeskTimberManufacturedCodeEditor::InitialiseControls();
  UpdateCaption();
}

void TFormVeskTimberCrossLamCodeEditor::UpdateCaption() {
  if (!pcMain) return;
  // With no panel selected the cast gives null and the old title stays.
  auto* panel = dynamic_cast<TimberCrossLamCodeClass*>(activeCodeFrame()->materialCode);
  if (panel) setWindowTitle(VeskManufacturedCodeRules::CrossLamCaption(panel->PNMethodType(), panel->PAMethodType()));
}
