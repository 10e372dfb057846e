/*
 * Joins the bracing presenter to the generic repair frame. LayoutOf turns a descriptor into the
 * captions and object names from which the base builds its controls, and RefreshControls passes
 * the job's bracing model to the presenter, refreshes it and then mirrors its state.
 */
#include "VeskBracingUpdateDataEditor.h"

#include "VeskBracingModel.h"
#include "VeskModel.h"

namespace bracing_update_frame {

VeskUpdateFrameLayout LayoutOf(const VeskBracingUpdateDescriptor& d) {
  VeskUpdateFrameLayout l;
  l.levels = d.fasteners ? 2 : 1;
  l.topCaption = d.topCaption;
  l.helpText = QStringLiteral("Double click onto the wall that you wish to view");
  l.currentHeading = d.currentHeading;
  l.availableHeading = d.availableHeading;
  l.topLabel = "labelWall";
  l.currentLabel = "labelCurrentWall";
  l.availableList = d.availableList;
  l.sameList = d.sameList;
  l.namesPanel = "PanelMissingDefinitionData";
  l.updateAction = "ActionUpdateMaterialData";
  // Both slots are copied even for a one-level frame; levels says how many count.
  for (int i = 0; i < 2; ++i) {
    l.editCaptions[i] = d.editCaptions[i];
    l.listLabels[i] = d.listLabels[i];
    l.edits[i] = d.edits[i];
    l.ticks[i] = d.ticks[i];
    l.lists[i] = d.lists[i];
  }
  return l;
}

}  // namespace bracing_update_frame

// Bases are constructed before members, so the base constructor may only keep the reference to
// p_Presenter, not call it.
TFrameVeskBracingUpdateDataEditor::TFrameVeskBracingUpdateDataEditor(const VeskBracingUpdateDescriptor& descriptor,
                                                                     bool replaceMode, QWidget* parent)
    : TFrameVeskUpdateDataEditorBase(p_Presenter, bracing_update_frame::LayoutOf(descriptor), parent),
      p_Presenter(descriptor, replaceMode) {
  labelWall = labelCaption;
  labelCurrentWall = labelCurrent;
  lvAvaliable = lvAvailable;
  PanelMissingDefinitionData = PanelMissingNames;
  ActionUpdateMaterialData = ActionUpdate;
  p_Presenter.onRepaired = [this] {
    // Tested at call time, so the form may set its handler after construction.
    if (onRefreshTabIcon) onRefreshTabIcon(this);
  };
}

TFrameVeskBracingUpdateDataEditor::~TFrameVeskBracingUpdateDataEditor() = default;

void TFrameVeskBracingUpdateDataEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  // Without a bracing model the presenter gets null and lists nothing.
  p_Presenter.SetModel(job ? dynamic_cast<VeskBracingModelClass*>(job->bracingModel()) : nullptr);
  p_Presenter.Refresh();
  Mirror();
}
