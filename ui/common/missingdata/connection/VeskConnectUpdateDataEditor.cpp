/*
 * Joins the shared repair frame to the connection presenter. The descriptor's captions and control
 * names become the layout for the base frame, while the presenter keeps the state. RefreshControls
 * takes the model and the libraries from the job, lets the presenter work out what to show and
 * then mirrors that into the controls.
 */
#include "VeskConnectUpdateDataEditor.h"

#include "VeskBoltCollection.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskWeldCollection.h"
#include "ZoziRuvururModel.h"

namespace connect_update_frame {

VeskUpdateFrameLayout LayoutOf(const VeskConnectUpdateDescriptor& d) {
  VeskUpdateFrameLayout l;
  l.levels = d.levels();
  l.topCaption = QStringLiteral("Mark :");
  l.helpText = QStringLiteral("Double click onto the mark that you wish to view");
  l.currentHeading = d.currentHeading;
  l.availableHeading = d.availableHeading;
  l.topLabel = "labelMark";
  l.currentLabel = "labelCurrentMark";
  l.availableList = "lvAvaliableMarks";
  l.sameList = d.sameList;
  l.namesPanel = d.library == VeskConnectLibrary::Steel ? "PanelMissingSteelData" : "PanelMissingNames";
  l.updateAction = d.updateAction;
  for (int i = 0; i < 3; ++i) {
    l.editCaptions[i] = d.editCaptions[i];
    l.listLabels[i] = d.listLabels[i];
    l.edits[i] = d.edits[i];
    l.ticks[i] = d.ticks[i];
    l.lists[i] = d.lists[i];
  }
  return l;
}

}  // namespace connect_update_frame

// The base receives p_Presenter before that member is constructed, so the base constructor may
// only keep the reference, and the layout has to come from the descriptor argument instead of the
// presenter.
TFrameVeskConnectUpdateDataEditor::TFrameVeskConnectUpdateDataEditor(const VeskConnectUpdateDescriptor& descriptor,
                                                                     bool replaceMode, QWidget* parent)
    : TFrameVeskUpdateDataEditorBase(p_Presenter, connect_update_frame::LayoutOf(descriptor), parent),
      p_Presenter(descriptor, replaceMode) {
  labelMark = labelCaption;
  labelCurrentMark = labelCurrent;
  lvAvaliableMarks = lvAvailable;
  p_Presenter.onRepaired = [this] {
    if (onRefreshTabIcon) onRefreshTabIcon(this);
  };
}

TFrameVeskConnectUpdateDataEditor::~TFrameVeskConnectUpdateDataEditor() = default;

void TFrameVeskConnectUpdateDataEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  // Without a job the presenter gets null pointers, which leave it with no items and empty lists.
  // Refresh has to run before Mirror, or the controls would show the state from before.
  p_Presenter.SetModel(job ? dynamic_cast<ZoziRuvururModelClass*>(job->connectModel()) : nullptr,
                       job ? dynamic_cast<VeskBoltCollectionClass*>(job->boltCollection()) : nullptr,
                       job ? dynamic_cast<VeskMaterialCollectionClass*>(job->materialCollection()) : nullptr,
                       job ? dynamic_cast<VeskWeldCollectionClass*>(job->weldCollection()) : nullptr);
  p_Presenter.Refresh();
  Mirror();
}
