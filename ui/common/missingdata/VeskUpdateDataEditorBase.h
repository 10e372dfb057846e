#pragma once
// The frame the bracing and connection repair tabs share: the items with
// missing (or, in replace mode, present) library names on the left, the
// items an Update takes in the middle, the shown names with the missing
// ones marked and their replace ticks, and the library lists with the
// apply-to-all tick and Update. The frame only mirrors its presenter and
// hands the user's actions to it; its names and texts are the tab's.
#include <functional>

#include <QString>

#include "VeskBaseEmptyEditor.h"
#include "VeskUpdateFrameState.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The controls' names and the texts that stay, as the tab's form names them.
struct VeskUpdateFrameLayout {
  int levels = 1;
  QString topCaption, helpText, currentHeading, availableHeading;
  QString editCaptions[3], listLabels[3];
  const char* topLabel = "";
  const char* currentLabel = "";
  const char* availableList = "";
  const char* sameList = "";
  const char* namesPanel = "";
  const char* updateAction = "";
  const char* edits[3] = {"", "", ""};
  const char* ticks[3] = {"", "", ""};
  const char* lists[3] = {"", "", ""};
};

class TFrameVeskUpdateDataEditorBase : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  // The presenter is the derived frame's and is not used before the first
  // refresh.
  TFrameVeskUpdateDataEditorBase(update_frame::Presenter& presenter, const VeskUpdateFrameLayout& layout,
                                 QWidget* parent);
  ~TFrameVeskUpdateDataEditorBase() override;

  QLabel* labelCaption = nullptr;
  QLabel* labelCurrent = nullptr;
  QLabel* labelNumMarks = nullptr;
  QListWidget* lvAvailable = nullptr;
  QLabel* LabelHelp1 = nullptr;
  QLabel* labelNumMarksToUpdate = nullptr;
  QListWidget* lvWithSameData = nullptr;
  QWidget* PanelMissingMaterial = nullptr;
  QWidget* PanelMissingNames = nullptr;
  QWidget* PanelAvailableMaterial = nullptr;
  QLabel* lbCurrent = nullptr;
  QLabel* lbAvailable = nullptr;
  // In level order; those past the frame's levels stay empty.
  QLineEdit* edits[3] = {nullptr, nullptr, nullptr};
  QCheckBox* ticks[3] = {nullptr, nullptr, nullptr};
  QComboBox* lists[3] = {nullptr, nullptr, nullptr};
  QCheckBox* chbApplyToAll = nullptr;
  QPushButton* btnUpdate = nullptr;
  QAction* ActionUpdate = nullptr;

  // The label beside an edit or list.
  QLabel* LabelOf(QWidget* control) const;

 protected:
  void Mirror();
  void RunUpdate();

 private:
  update_frame::Presenter& p_Presenter;
  bool p_Mirroring = false;
};
