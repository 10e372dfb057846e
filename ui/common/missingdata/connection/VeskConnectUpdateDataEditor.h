#pragma once
// The frame the eighteen connection repair tabs share: the joints or
// members with missing (or, in replace mode, present) library names, the
// shown names with the missing ones marked, and the library lists to choose
// from. The frame only mirrors its presenter and hands the user's actions
// to it; a descriptor says what the frame walks.
#include <functional>

#include "VeskBaseEmptyEditor.h"
#include "VeskConnectUpdateDataPresenter.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TFrameVeskConnectUpdateDataEditor : public TFrameVeskBaseEmptyEditor {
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

  QLabel* labelMark = nullptr;
  QLabel* labelCurrentMark = nullptr;
  QLabel* labelNumMarks = nullptr;
  QListWidget* lvAvaliableMarks = nullptr;
  QLabel* LabelHelp1 = nullptr;
  QLabel* labelNumMarksToUpdate = nullptr;
  QListWidget* lvWithSameData = nullptr;
  QWidget* PanelMissingMaterial = nullptr;
  QWidget* PanelAvailableMaterial = nullptr;
  // In slot order; the lower two stay empty on weld frames.
  QLineEdit* edits[3] = {nullptr, nullptr, nullptr};
  QCheckBox* ticks[3] = {nullptr, nullptr, nullptr};
  QComboBox* lists[3] = {nullptr, nullptr, nullptr};
  QCheckBox* chbApplyToAll = nullptr;
  QPushButton* btnUpdate = nullptr;
  QAction* ActionUpdate = nullptr;

  // The label beside an edit or list.
  QLabel* LabelOf(QWidget* control) const;

 private:
  void Mirror();
  void RunUpdate();

  VeskConnectUpdateDataPresenter p_Presenter;
  bool p_Mirroring = false;
};
