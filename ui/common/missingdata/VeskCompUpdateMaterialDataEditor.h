#pragma once
// The frame the beam/column material repair tabs share: the marks with
// missing (or, in replace mode, complete) material names, the shown names
// with the missing ones marked, and the library lists to choose from. The
// frame only mirrors its presenter and hands the user's actions to it; a
// descriptor says which items the frame walks.
#include <array>
#include <functional>
#include <memory>

#include "VeskBaseEmptyEditor.h"
#include "VeskCompUpdateMaterialDataPresenter.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;

class TFrameVeskCompUpdateMaterialDataEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  TFrameVeskCompUpdateMaterialDataEditor(const VeskCompUpdateMaterialDescriptor& descriptor, bool replaceMode,
                                         QWidget* parent = nullptr);
  ~TFrameVeskCompUpdateMaterialDataEditor() override;

  // Called after every Update in update mode: the form refreshes its tab icons.
  std::function<void(TFrameVeskCompUpdateMaterialDataEditor*)> onRefreshTabIcon;
  bool replaceMode() const { return p_Presenter.replaceMode(); }
  VeskCompUpdateMaterialDataPresenter& presenter() { return p_Presenter; }

  void RefreshControls() override;

  QLabel* labelBmark = nullptr;
  QLabel* labelCurrentMark = nullptr;
  QLabel* labelNumMarks = nullptr;
  QListWidget* lvAvaliableMarks = nullptr;
  QLabel* LabelHelp1 = nullptr;
  QLabel* labelNumMarksToUpdate = nullptr;
  QListWidget* lvMarksWithSameMaterial = nullptr;
  QRadioButton* rbTimber = nullptr;
  QRadioButton* rbSteel = nullptr;
  QRadioButton* rbConcrete = nullptr;
  QCheckBox* chbReplaceMaterial = nullptr;
  QCheckBox* chbReplaceCode = nullptr;
  QCheckBox* chbReplaceGrade = nullptr;
  QCheckBox* chbReplaceDepth = nullptr;
  QCheckBox* chbReplaceWidth = nullptr;
  QStackedWidget* pcMissingMaterial = nullptr;
  QWidget* tsMissingTimber = nullptr;
  QWidget* tsMissingSteel = nullptr;
  QWidget* tsMissingConcrete = nullptr;
  QLineEdit* ebTimberMaterialName = nullptr;
  QLineEdit* ebTimberMaterialManufacturedCode = nullptr;
  QLineEdit* ebTimberMaterialGrade = nullptr;
  QLineEdit* ebTimberMaterialDepth = nullptr;
  QLineEdit* ebTimberMaterialWidth = nullptr;
  QLineEdit* ebSteelMaterialName = nullptr;
  QLineEdit* ebSteelMaterialSize = nullptr;
  QLineEdit* ebSteelMaterialGrade = nullptr;
  QLineEdit* ebConcreteMaterialName = nullptr;
  QLineEdit* ebConcreteMaterialSize = nullptr;
  QLineEdit* ebConcreteMaterialGrade = nullptr;
  QComboBox* cbMaterialList = nullptr;
  QLineEdit* ebMaterialType = nullptr;
  QPushButton* btnUpdate = nullptr;
  QAction* ActionUpdateMaterialData = nullptr;
  QCheckBox* chbApplyToAll = nullptr;
  QStackedWidget* pcMaterial = nullptr;
  QWidget* tsTimber = nullptr;
  QWidget* tsSteel = nullptr;
  QWidget* tsConcrete = nullptr;
  QWidget* tsTimberIB = nullptr;
  QComboBox* cbTimberDepth = nullptr;
  QComboBox* cbTimberWidth = nullptr;
  QComboBox* cbTimberGrade = nullptr;
  QComboBox* cbSteelGrade = nullptr;
  QComboBox* cbSteelSizes = nullptr;
  QComboBox* cbConcreteGrade = nullptr;
  QComboBox* cbConcreteSizes = nullptr;
  QComboBox* cbManufacturedCode = nullptr;

  // The label beside an edit or list.
  QLabel* LabelOf(QWidget* control) const;

 private:
  using Level = VeskCompUpdateMaterialDataPresenter::Level;
  void Mirror();
  void MirrorEdits();
  void MirrorLists();
  // The edits of a kind's missing page, by level; none where it has none.
  std::array<QLineEdit*, VeskCompUpdateMaterialDataPresenter::kLevels> EditsOf(SpanMaterialTypeSet kind) const;
  // The lists of the available page shown, by level.
  std::array<QComboBox*, VeskCompUpdateMaterialDataPresenter::kLevels> ListsOf(
      VeskCompUpdateMaterialDataPresenter::Page page) const;
  std::array<QCheckBox*, VeskCompUpdateMaterialDataPresenter::kLevels> Ticks() const;
  void ListChosen(QComboBox* box, int index);

  VeskCompUpdateMaterialDataPresenter p_Presenter;
  bool p_Mirroring = false;
};
