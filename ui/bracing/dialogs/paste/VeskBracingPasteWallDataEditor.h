#pragma once
// "Paste wall data editor": which parts of the copied wall go to the
// selected walls. It changes nothing in the plan but the copied wall's
// opening whose stud rules are pasted; the plan editor records the paste.
#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>

#include <array>

#include "VeskBaseEditor.h"
#include "VeskPasteWallDataRules.h"

class VeskBracingModelClass;

class TFormVeskBracingPasteWallDataEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingPasteWallDataEditor(QWidget* parent = nullptr);

  void setBracingModel(VeskBracingModelClass* model) { p_Model = model; }
  // On OK.
  PasteWallDataSet pasteWallData() const { return p_Paste; }

  // In the order of PasteWallBox.
  std::array<QCheckBox*, kPasteWallBoxes> chbPaste{};
  QComboBox* cbOpenings = nullptr;
  QToolButton* btnSelectAll = nullptr;
  QToolButton* btnUnselectAll = nullptr;

  void InitialiseControls() override;

 protected:
  void ActionOKExecute() override;

 private:
  VeskBracingModelClass* model() const;
  void ShowBoxes();

  VeskBracingModelClass* p_Model = nullptr;
  PasteWallDataBoxes p_Boxes;
  PasteWallDataSet p_Paste{};
};
