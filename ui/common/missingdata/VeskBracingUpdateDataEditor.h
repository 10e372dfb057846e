#pragma once
// The frame the six bracing repair tabs share: the walls, panels or
// openings with missing (or, in replace mode, present) library names, the
// shown names with the missing ones marked, and the library lists to choose
// from (a fastener group, then its fasteners). The frame only mirrors its
// presenter and hands the user's actions to it; a descriptor says what the
// frame walks.
#include <functional>

#include "VeskBracingUpdateDataPresenter.h"
#include "VeskUpdateDataEditorBase.h"

class TFrameVeskBracingUpdateDataEditor : public TFrameVeskUpdateDataEditorBase {
  Q_OBJECT
 public:
  TFrameVeskBracingUpdateDataEditor(const VeskBracingUpdateDescriptor& descriptor, bool replaceMode,
                                    QWidget* parent = nullptr);
  ~TFrameVeskBracingUpdateDataEditor() override;

  // Called after every Update in update mode: the form refreshes its tab icon.
  std::function<void(TFrameVeskBracingUpdateDataEditor*)> onRefreshTabIcon;
  bool replaceMode() const { return p_Presenter.replaceMode(); }
  VeskBracingUpdateDataPresenter& presenter() { return p_Presenter; }

  void RefreshControls() override;

  // The bracing form's names of the shared controls.
  QLabel* labelWall = nullptr;
  QLabel* labelCurrentWall = nullptr;
  QListWidget* lvAvaliable = nullptr;
  QWidget* PanelMissingDefinitionData = nullptr;
  QAction* ActionUpdateMaterialData = nullptr;

 private:
  VeskBracingUpdateDataPresenter p_Presenter;
};
