/*
 * Reuses the reaction editor's grid to turn ticked boxes into new reference loads, hiding the
 * controls that belong to a single load. On OK it leaves out the base class's eccentricity and
 * heading checks and adds the loads itself.
 */
#include "VeskCompMultipleLoadEditor.h"

#include "CompLoadGridRules.h"

TFormVeskCompMultipleLoadEditor::TFormVeskCompMultipleLoadEditor(QWidget* parent) : TFormVeskCompReactionEditor(parent) {
  setWindowTitle(QStringLiteral("Multiple load editor"));
  helpKeyword = QStringLiteral("CC_Multiple-Loads");
  p_Multiple = true;
  ebEccentricity->hide();
  for (QLabel* l : PanelMain->findChildren<QLabel*>())
    if (l->text() == u"Eccentricity") l->hide();
  chbDraftIntersect->hide();
  // No multipliers here: the hover results stand alone.
  lblCurrent->hide();
}

void TFormVeskCompMultipleLoadEditor::InitialiseControls() {
  // With p_Multiple set, axis() returns p_ChosenAxis, which the base class reads while filling the
  // grid.
  p_ChosenAxis = loadAxis;
  TFormVeskCompReactionEditor::InitialiseControls();
}

void TFormVeskCompMultipleLoadEditor::ActionOKExecute() {
  CompLoadGridRules grid(loadAxis);
  grid.setJobModel(veskModel());
  grid.setSettings(veskSystemData());
  added = grid.AddReferenceLoads(Rules().MultipleLoads(Ticked(), loadType));
  accept();
}
