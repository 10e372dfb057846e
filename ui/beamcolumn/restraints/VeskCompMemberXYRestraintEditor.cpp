/*
 * Gives a bending tab two span frames, the top one on the tab's own list and the bottom one on the
 * list numbered four higher.
 */
#include "VeskCompMemberXYRestraintEditor.h"

TFrameVeskCompMemberXYRestraintEditor::TFrameVeskCompMemberXYRestraintEditor(QWidget* parent)
    : TFrameVeskCompMemberRestraintEditor(parent) {
  frTop = new TFrameVeskCompSpanRestraintEditor(this);
  frTop->setObjectName(QStringLiteral("frTop"));
  frBottom = new TFrameVeskCompSpanRestraintEditor(this);
  frBottom->setObjectName(QStringLiteral("frBottom"));
}

void TFrameVeskCompMemberXYRestraintEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                                           VeskSystemDataClass* settings) {
  AddSpanFrame(frTop, listIndex());
  // Tab 1 has its bottom flange on list 5 and tab 2 on list 6. Both frames go in before the base
  // call, which initialises the frames it already holds.
  AddSpanFrame(frBottom, listIndex() + 4);
  if (listIndex() == 1) {
    const QString hint = QStringLiteral(
        "Select from Drop-down list OR enter a single value for the spacing required..This will apply restraints at "
        "constant centers from the ");
    frTop->cbSpacing->setToolTip(hint + QStringLiteral("LHE"));
    frBottom->cbSpacing->setToolTip(hint + QStringLiteral("LH."));
    frTop->chbApplyAtPointLoad->setToolTip(QStringLiteral("Automatically apply restaints at all point load locations"));
  }
  TFrameVeskCompMemberRestraintEditor::InitialiseData(job, model, settings);
}
