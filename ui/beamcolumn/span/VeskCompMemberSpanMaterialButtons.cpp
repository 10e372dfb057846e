// The span material frame's page buttons and menu entries that open the
// section dialogs: each goes to sectionDialogs, which decides whether it is
// enabled, what the dialog is handed and what follows.
#include <QCursor>

#include "VeskCompMaterialData.h"
#include "VeskCompMemberSpanMaterialEditor.h"

void TFrameVeskCompMemberSpanMaterialEditor::PlugSectionDialogs() {
  // The steps are callbacks into this frame. Each lambda captures this and looks up the current
  // span, material and pages when it is called, so none goes stale when the user moves to another
  // span or mark.
  VeskCompSpanFrameSteps& s = sectionDialogs.steps;
  s.validateAndRefresh = [this] { ValidateAndRefresh(); };
  s.setControlsDisplay = [this] { SetControlsDisplay(); };
  s.applyNumberOfLimits = [this] { ApplyNumberOfLimits(); };
  // The pages are filled before one is picked. Both halves read p_VeskMaterial, so the material
  // list must hold the wanted material by then.
  s.fillMaterialPage = [this] {
    FillMaterialPages();
    SelectMaterialPage();
  };
  // Refilling the list ends with the validate-and-refresh step.
  s.showSpan = [this] { ShowSpan(); };
  s.refreshPreviewPanels = [this] { UpdatePreviewPanels(); };
  s.redraw = [this] { RedrawPreview(); };
  s.refreshSortMenu = [this] { UpdateMaterialSortMenu(); };
  s.refillMaterialList = [this] { FillMaterialList(p_VeskMaterial); };
  s.dimmer = [this](bool on) {
    if (on)
      ShowDimmer();
    else
      ReleaseDimmer();
  };
  // The name inside the lambda is the frame's own member, read when the step runs: a chooser set
  // later is used, and an unset one gives false without being called.
  s.chooseCADFile = [this](QString& fileName, const QString& markName) {
    return chooseCADFile && chooseCADFile(fileName, markName);
  };
  sectionDialogs.owner = this;
  ppmAutoSelect = new QMenu(this);
  ppmAutoSelect->setObjectName(QStringLiteral("ppmAutoSelect"));
  QAction* single = ppmAutoSelect->addAction(QStringLiteral("single..."));
  single->setObjectName(QStringLiteral("MenuItemAutoSelectSingle"));
  // The job model and settings are handed over again on each trigger, because the frame may have
  // been given another job since this menu was built.
  connect(single, &QAction::triggered, this, [this] {
    sectionDialogs.jobModel = veskModel();
    sectionDialogs.settings = veskSystemData();
    sectionDialogs.Run(CompSectionButton::AutoSelectSingle);
  });
  QAction* multi = ppmAutoSelect->addAction(QStringLiteral("multi..."));
  multi->setObjectName(QStringLiteral("MenuItemAutoSelectMulti"));
  connect(multi, &QAction::triggered, this, [this] {
    sectionDialogs.jobModel = veskModel();
    sectionDialogs.settings = veskSystemData();
    sectionDialogs.Run(CompSectionButton::AutoSelectMulti);
  });
}

// Works out a page button's dialog from its caption and the page it lies on, so the captions
// passed to AddPageButton are keys as well as texts. "Treatment" on tsSteel has family 1 and gives
// SteelTreatment, on tsConcrete family 2 and ConcreteTreatment, on a timber page family 0 and
// TimberTreatment. A caption without a line here ends as Properties, so a new or renamed button
// needs its own line.
CompSectionButton TFrameVeskCompMemberSpanMaterialEditor::ButtonOf(const QPushButton* button) const {
  using B = CompSectionButton;
  const QString caption = button->text();
  const bool steel = tsSteel->isAncestorOf(button);
  const bool concrete = tsConcrete->isAncestorOf(button);
  const int family = steel ? 1 : concrete ? 2 : 0;
  if (caption == QLatin1String("Lamination")) return B::Lamination;
  if (caption == QLatin1String("Crossing data")) return B::CrossingData;
  if (caption == QLatin1String("Facia data")) return B::FaciaData;
  if (caption == QLatin1String("Holes")) return B::Holes;
  if (caption == QLatin1String("Member notch")) return B::MemberNotch;
  if (caption == QLatin1String("Curved beam")) return B::CurvedBeam;
  // The steel page has no button of this caption, so only concrete is told apart from timber.
  if (caption == QLatin1String("Reinforcement")) return concrete ? B::ConcreteReinforcement : B::TimberReinforcement;
  if (caption == QLatin1String("Haunch")) return B::Haunch;
  // The timber pages say Taper, steel and concrete say Cope, but either caption ends in the same
  // choice: the family alone decides the result.
  if (caption == QLatin1String("Taper") || caption == QLatin1String("Cope"))
    return family == 1 ? B::SteelCope : family == 2 ? B::ConcreteCope : B::Taper;
  if (caption == QLatin1String("Dynamics")) return B::Dynamics;
  if (caption == QLatin1String("Concrete data")) return B::ConcreteData;
  if (caption == QLatin1String("Design factors")) return B::DesignFactors;
  if (caption == QLatin1String("Treatment"))
    return family == 1 ? B::SteelTreatment : family == 2 ? B::ConcreteTreatment : B::TimberTreatment;
  return family == 1 ? B::SteelProperties : family == 2 ? B::ConcreteProperties : B::TimberProperties;
}

// Asks sectionDialogs about each control that opens a dialog. The job model and settings go first,
// since the answers are meant for the objects on show now. SetControlsDisplay ends with this,
// RunSection repeats it after a dialog and btnAutoSelectClick calls it before its menu opens.
void TFrameVeskCompMemberSpanMaterialEditor::SetButtonsDisplay() {
  sectionDialogs.jobModel = veskModel();
  sectionDialogs.settings = veskSystemData();
  for (QPushButton* b : p_PageButtons) b->setEnabled(sectionDialogs.Enabled(ButtonOf(b)));
  // The button only opens a menu, so it is on as soon as either of the two entries could run.
  btnAutoSelect->setEnabled(sectionDialogs.Enabled(CompSectionButton::AutoSelectSingle) ||
                            sectionDialogs.Enabled(CompSectionButton::AutoSelectMulti));
  // The entries are found by the order PlugSectionDialogs added them: 0 is single, 1 is multi. An
  // entry inserted before them would shift both.
  const QList<QAction*> autoSelect = ppmAutoSelect->actions();
  autoSelect[0]->setEnabled(sectionDialogs.Enabled(CompSectionButton::AutoSelectSingle));
  autoSelect[1]->setEnabled(sectionDialogs.Enabled(CompSectionButton::AutoSelectMulti));
  MenuItemBuildUplSection->setEnabled(sectionDialogs.Enabled(CompSectionButton::BuildUpSection));
  MenuItemSelectCADFile->setEnabled(sectionDialogs.Enabled(CompSectionButton::SelectCADFile));
  MenuItemClearCADFile->setEnabled(sectionDialogs.Enabled(CompSectionButton::ClearCADFile));
  // The sort entries' rule (more than one material) narrows it further.
  MenuItemEditMaterialListOrder->setEnabled(MenuItemSortAscending->isEnabled() &&
                                            sectionDialogs.Enabled(CompSectionButton::MaterialListOrder));
}

namespace {
// Runs a button's dialog with the frame's current objects.
void RunSection(TFrameVeskCompMemberSpanMaterialEditor& frame, CompSectionButton button) {
  frame.sectionDialogs.jobModel = frame.veskModel();
  frame.sectionDialogs.settings = frame.veskSystemData();
  frame.sectionDialogs.Run(button);
  // A dialog can change what the span holds, and with it which other dialogs apply, so the enabled
  // states are worked out again after every run.
  frame.SetButtonsDisplay();
}
}  // namespace

// Lets a host pass on that the materials were validated. As before a run, the current objects are
// handed over first, or the step would work on those of an earlier call.
void TFrameVeskCompMemberSpanMaterialEditor::UpdateOnMaterialValidation() {
  sectionDialogs.jobModel = veskModel();
  sectionDialogs.settings = veskSystemData();
  sectionDialogs.UpdateOnMaterialValidation();
}

void TFrameVeskCompMemberSpanMaterialEditor::btnLaminationClick() { RunSection(*this, CompSectionButton::Lamination); }
void TFrameVeskCompMemberSpanMaterialEditor::btnCrossingDataClick() {
  RunSection(*this, CompSectionButton::CrossingData);
}
void TFrameVeskCompMemberSpanMaterialEditor::btnFaciaDataClick() { RunSection(*this, CompSectionButton::FaciaData); }
void TFrameVeskCompMemberSpanMaterialEditor::btnHolesClick() { RunSection(*this, CompSectionButton::Holes); }
void TFrameVeskCompMemberSpanMaterialEditor::btnMemberNotchClick() {
  RunSection(*this, CompSectionButton::MemberNotch);
}
void TFrameVeskCompMemberSpanMaterialEditor::btnCurvedBeamClick() { RunSection(*this, CompSectionButton::CurvedBeam); }
void TFrameVeskCompMemberSpanMaterialEditor::btnTimberReinforcementClick() {
  RunSection(*this, CompSectionButton::TimberReinforcement);
}
void TFrameVeskCompMemberSpanMaterialEditor::btnHaunchClick() { RunSection(*this, CompSectionButton::Haunch); }
// The steel page passes 1, the concrete page 2 and the timber pages 0. ButtonOf numbers its
// families the same way, and the two must agree: otherwise a button would be enabled by one
// dialog's rule and open another dialog.
void TFrameVeskCompMemberSpanMaterialEditor::btnCopeClick(int materialType) {
  RunSection(*this, materialType == 1   ? CompSectionButton::SteelCope
                    : materialType == 2 ? CompSectionButton::ConcreteCope
                                        : CompSectionButton::Taper);
}
void TFrameVeskCompMemberSpanMaterialEditor::btnConcreteReinforcementClick() {
  RunSection(*this, CompSectionButton::ConcreteReinforcement);
}
void TFrameVeskCompMemberSpanMaterialEditor::btnDynamicsClick() { RunSection(*this, CompSectionButton::Dynamics); }
void TFrameVeskCompMemberSpanMaterialEditor::btnConcreteDataClick() {
  RunSection(*this, CompSectionButton::ConcreteData);
}
void TFrameVeskCompMemberSpanMaterialEditor::btnDesignFactorsClick() {
  RunSection(*this, CompSectionButton::DesignFactors);
}
// The pages pass their smt_ constant here, compared with 1 for steel and 2 for concrete; anything
// else is taken as timber.
void TFrameVeskCompMemberSpanMaterialEditor::btnTreatmentClick(int spanMaterialType) {
  RunSection(*this, spanMaterialType == 1   ? CompSectionButton::SteelTreatment
                    : spanMaterialType == 2 ? CompSectionButton::ConcreteTreatment
                                            : CompSectionButton::TimberTreatment);
}
void TFrameVeskCompMemberSpanMaterialEditor::btnPropertiesClick(int spanMaterialType) {
  RunSection(*this, spanMaterialType == 1   ? CompSectionButton::SteelProperties
                    : spanMaterialType == 2 ? CompSectionButton::ConcreteProperties
                                            : CompSectionButton::TimberProperties);
}
void TFrameVeskCompMemberSpanMaterialEditor::btnAutoSelectClick() {
  // The states are brought up to date just before the menu shows. It opens at the mouse pointer,
  // also when the button was pressed from the keyboard.
  SetButtonsDisplay();
  ppmAutoSelect->popup(QCursor::pos());
}
void TFrameVeskCompMemberSpanMaterialEditor::MenuItemBuildUpSectionClick() {
  RunSection(*this, CompSectionButton::BuildUpSection);
}
void TFrameVeskCompMemberSpanMaterialEditor::MenuItemSelectCADFileClick() {
  RunSection(*this, CompSectionButton::SelectCADFile);
}
void TFrameVeskCompMemberSpanMaterialEditor::MenuItemClearCADFileClick() {
  RunSection(*this, CompSectionButton::ClearCADFile);
}
void TFrameVeskCompMemberSpanMaterialEditor::MenuItemEditMaterialListOrderClick() {
  RunSection(*this, CompSectionButton::MaterialListOrder);
}
