#pragma once
// The frame the eighteen connection repair tabs share: the joints or
// members with missing (or, in replace mode, present) library names, the
// shown names with the missing ones marked, and the library lists to choose
// from. The frame only mirrors its presenter and hands the user's actions
// to it; a descriptor says what the frame walks.
#include <functional>

#include "VeskConnectUpdateDataPresenter.h"
#include "VeskUpdateDataEditorBase.h"

class TFrameVeskConnectUpdateDataEditor : public TFrameVeskUpdateDataEditorBase {
  Q_OBJECT
 public:
  TFrameVeskConnectUpdateDataEditor(const VeskConnectUpdateDescriptor& descriptor, bool replaceMode,
                                    QWidget* parent = nullptr);
  ~TFrameVeskConnectUpdateDataEditor() override;

  // Called after every Update in update mode: the form refreshes its tab icon.
  std::function<void(TFrameVeskConnectUpdateDataEditor*)> onRefreshTabIcon;
  bool replaceMode() const { return p_Presenter.replaceMode(); }
  VeskConnectUpdateDataPresenter& presenter() { return p_Presenter; }

  void RefreshControls() override;

  // The connection form's names of the shared controls.
  QLabel* labelMark = nullptr;
  QLabel* labelCurrentMark = nullptr;
  QListWidget* lvAvaliableMarks = nullptr;

 private:
  VeskConnectUpdateDataPresenter p_Presenter;
};
