#pragma once
// The bay editors of the current wind mark: the grid of one bay list
// (vertical bays along the building length, horizontal along its width),
// the window with both lists, and the dialogs that add evenly spaced bays
// and rename every bay. The window's Cancel puts the whole mark back; its
// OK is one undo step of the wind window.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "VeskBaseEditor.h"
#include "VeskBaseEmptyEditor.h"
#include "ViviDaviBayRules.h"

class TVeskCellGrid;
class ViviDaviBayClass;
class ViviDaviBayCollectionClass;
class ViviDaviEditorsCommand;

class TFrameViviDaviBayEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameViviDaviBayEditor(QWidget* parent = nullptr);

  bool verticalBay = true;
  // The bay list and the building length (width) of the current mark.
  void setVeskModel(IVeskJobModel* model) override;
  void RefreshControls() override;
  void CloseFrame() override;

  void ActionAddExecute();
  void ActionGridExecute();
  void ActionCopyExecute();
  void ActionDeleteExecute();
  void ActionInsertExecute();
  void ActionClearExecute();
  void ActionRenameExecute();
  // The buttons follow the last entry and the selected row.
  void UpdateActions();

  ViviDaviBayCollectionClass* p_WindBayCollection = nullptr;
  double p_MaxLength = 0;
  TVeskCellGrid* StringGrid = nullptr;
  QPushButton *btnAdd = nullptr, *btnGrid = nullptr, *btnCopy = nullptr, *btnDelete = nullptr,
              *btnInsert = nullptr, *btnClear = nullptr, *btnRename = nullptr;

 private:
  void FillGrid(const ViviDaviBayClass* select);
  ViviDaviBayClass* SelectedBay() const;
  void EditCell(int row, int column, const QString& text);
};

class TFormViviDaviBayEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormViviDaviBayEditor(QWidget* parent = nullptr);
  void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings);
  void InitialiseControls() override;

  QTabWidget* pcMain = nullptr;
  TFrameViviDaviBayEditor* FrameViviDaviBayEditorV = nullptr;
  TFrameViviDaviBayEditor* FrameViviDaviBayEditorH = nullptr;

 protected:
  void done(int result) override;

 private:
  ViviDaviEditorsCommand* p_Snapshot = nullptr;
};

class TFormViviDaviBayGridEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormViviDaviBayGridEditor(QWidget* parent = nullptr);
  ViviDaviBayCollectionClass* windBayCollection = nullptr;
  double maxLength = 0;
  void InitialiseControls() override;
  // Leaving one of the four edits.
  void ebExit(QLineEdit* edit);

  QLineEdit *ebStartDistance = nullptr, *ebEndDistance = nullptr, *ebNumberOfSegments = nullptr,
            *ebSegmentLength = nullptr;
  QCheckBox *chbUseBuildingStart = nullptr, *chbUseBuildingEnd = nullptr;
  QRadioButton *rbNumber = nullptr, *rbDistance = nullptr;

 protected:
  void ActionOKExecute() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowValues();
  void RefreshEnabling();
  // The last valid values.
  wind_bays::BayGrid p_Grid;
};

class TFormViviDaviBayNameEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormViviDaviBayNameEditor(QWidget* parent = nullptr);
  ViviDaviBayCollectionClass* windBayCollection = nullptr;
  void InitialiseControls() override;

  QRadioButton *rbNumber = nullptr, *rbLetter = nullptr;
  QLineEdit *ebNamePrefix = nullptr, *ebStartNumber = nullptr, *ebStartLetter = nullptr;

 protected:
  void ActionOKExecute() override;
};
