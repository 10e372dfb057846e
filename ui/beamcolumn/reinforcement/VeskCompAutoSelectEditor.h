#pragma once
// The settings of one kind of automatic size selection: the steps in search
// order with their "Select" ticks, moving them up and down, and the depth,
// width and number-of limits. Edits go straight into the settings; the
// dialog that holds the frame keeps the snapshot that Cancel puts back.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "VeskBaseEmptyEditor.h"
#include "VeskCellGrid.h"
#include "VeskCompAutoSelectItem.h"

class IVeskJobModel;
class TFormVeskBaseEmptyEditor;
class VeskCompAutoSelectClass;
class VeskCompCommonDataCollectionClass;
class VeskCompMemberClass;
class VeskCompModelClass;

// What the size search dialogs work on: the beam/column model of the job
// model, its common library and its current mark (each none without it).
struct VeskCompAutoSelectTarget {
  VeskCompModelClass* model = nullptr;
  VeskCompCommonDataCollectionClass* library = nullptr;
  VeskCompMemberClass* member = nullptr;
  static VeskCompAutoSelectTarget Of(IVeskJobModel* jobModel);
};
// The dialog's one snapshot: the common library, on its own controller.
void PushCompLibrarySnapshot(TFormVeskBaseEmptyEditor& dialog);

class TFrameVeskCompAutoSelectEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompAutoSelectEditor(QWidget* parent = nullptr);

  // The settings shown (none: everything disabled), their kind and the
  // largest number of pieces of the mark's first span.
  void SetSettings(VeskCompAutoSelectClass* setup, AutoSelectTypeSet kind, int maxNumberOf);
  VeskCompAutoSelectClass* autoSelect() const { return p_Setup; }
  AutoSelectTypeSet kind() const { return p_Kind; }
  // Disables every control while a search runs.
  void setLocked(bool locked);

  QTabWidget* pcSettings = nullptr;
  TVeskCellGrid* StringGrid = nullptr;
  QPushButton* btnMoveUp = nullptr;
  QPushButton* btnMoveDown = nullptr;
  QPushButton* btnSelectAll = nullptr;
  QPushButton* btnUnselectAll = nullptr;
  QGroupBox* gbDepth = nullptr;
  QGroupBox* gbWidth = nullptr;
  QGroupBox* gbNumberOf = nullptr;
  QSpinBox* seMinDepth = nullptr;
  QSpinBox* seMaxDepth = nullptr;
  QSpinBox* seMinWidth = nullptr;
  QSpinBox* seMaxWidth = nullptr;
  QSpinBox* seMinNumberOf = nullptr;
  QSpinBox* seMaxNumberOf = nullptr;
  QCheckBox* cbAllDepth = nullptr;
  QCheckBox* cbAllWidth = nullptr;
  QCheckBox* cbAllNumberOf = nullptr;

  enum { gc_Number = 0, gc_Property = 1, gc_Select = 2 };

 private:
  void FillGrid();
  void LoadLimits();
  void EnableControls();
  void Move(int by);
  void ApplyAll(bool apply);
  int currentItemRow() const;

  VeskCompAutoSelectClass* p_Setup = nullptr;
  AutoSelectTypeSet p_Kind = ast_None;
  bool p_Filling = false;
  bool p_Locked = false;
};
