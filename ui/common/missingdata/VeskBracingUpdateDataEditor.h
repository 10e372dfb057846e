#pragma once
// The frame the six bracing repair tabs share: the walls, panels or
// openings with missing (or, in replace mode, present) library names, the
// shown names with the missing ones marked, and the library lists to choose
// from (a fastener group, then its fasteners). The frame only mirrors its
// presenter and hands the user's actions to it; a descriptor says what the
// frame walks.
#include <functional>

#include "VeskBaseEmptyEditor.h"
#include "VeskBracingUpdateDataPresenter.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TFrameVeskBracingUpdateDataEditor : public TFrameVeskBaseEmptyEditor {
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

  QLabel* labelWall = nullptr;
  QLabel* labelCurrentWall = nullptr;
  QLabel* labelNumMarks = nullptr;
  QListWidget* lvAvaliable = nullptr;
  QLabel* LabelHelp1 = nullptr;
  QLabel* labelNumMarksToUpdate = nullptr;
  QListWidget* lvWithSameData = nullptr;
  QWidget* PanelMissingMaterial = nullptr;
  QWidget* PanelMissingDefinitionData = nullptr;
  QWidget* PanelAvailableMaterial = nullptr;
  QLabel* lbCurrent = nullptr;
  QLabel* lbAvailable = nullptr;
  // The item (or group) first, then the fastener; the second stays empty
  // on frames of one name.
  QLineEdit* edits[2] = {nullptr, nullptr};
  QCheckBox* ticks[2] = {nullptr, nullptr};
  QComboBox* lists[2] = {nullptr, nullptr};
  QCheckBox* chbApplyToAll = nullptr;
  QPushButton* btnUpdate = nullptr;
  QAction* ActionUpdateMaterialData = nullptr;

  // The label beside an edit or list.
  QLabel* LabelOf(QWidget* control) const;

 private:
  using Level = VeskBracingUpdateDataPresenter::Level;
  void Mirror();
  void RunUpdate();

  VeskBracingUpdateDataPresenter p_Presenter;
  bool p_Mirroring = false;
};
