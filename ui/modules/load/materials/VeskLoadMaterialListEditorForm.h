#pragma once
// "Set material list for ... loads": one list of the dead-load library (by
// load type) on the pages "Roof", "Wall" and "Floor". The whole library is
// snapshotted on opening and put back on any close but OK; OK saves it when
// it changed, and a save that fails keeps the dialog open with its edits.
#include <QTabWidget>

#include <array>
#include <memory>

#include "VeskBaseEditor.h"

class TFrameVeskLoadMaterialListEditor;
class VeskCommonEditObjectCommand;

class TFormVeskLoadMaterialListEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskLoadMaterialListEditor(QWidget* parent = nullptr);
  ~TFormVeskLoadMaterialListEditor() override;

  QString loadType;  // "U", "P" or "M", set before InitialiseData
  void InitialiseControls() override;

  QTabWidget* pcMain = nullptr;
  // Roof, wall and floor.
  std::array<TFrameVeskLoadMaterialListEditor*, 3> frames{};

 protected:
  void ActionOKExecute() override;

 private:
  void DoOnSortLoads(TFrameVeskLoadMaterialListEditor* sender);
};
