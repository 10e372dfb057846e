#pragma once
// The grid both load tabs of the repair form share: one row per name the
// members use (update mode: names the library lacks; replace mode: names
// present, each with a tick), a drop-down of the names to use instead, and
// Update. The kinds (UDL names, load headings) fill in the lists and what
// Update does.
#include <functional>
#include <vector>

#include <QStringList>

#include "VeskBaseEmptyEditor.h"
#include "VeskCompMissingLoadData.h"

class QComboBox;
class QPushButton;
class QTableWidget;
class VeskCompModelClass;

class TFrameVeskCompUpdateMissingLoadDataEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  TFrameVeskCompUpdateMissingLoadDataEditor(bool replaceMode, const QString& word, QWidget* parent = nullptr);

  bool replaceMode() const { return p_ReplaceMode; }
  std::function<void(TFrameVeskCompUpdateMissingLoadDataEditor*)> onRefreshTabIcon;

  void RefreshControls() override;
  void ShowFrame() override;

  // The new-name box of a data row (0-based); none where there is no choice.
  QComboBox* newNameBox(int row) const;
  int dataRows() const;
  const QStringList& names() const { return pList; }
  bool hasMissingLoadData() const { return p_hasMissingLoadData; }
  // The rows as filled in, in grid order.
  std::vector<VeskCompLoadNameRow> Rows() const;
  void SetTicked(int row, bool ticked);
  bool CanUpdateLoadData() const;

  QTableWidget* StringGrid = nullptr;
  QPushButton* btnUpdateLoadData = nullptr;
  QPushButton* btnSelectAllUDL = nullptr;
  QPushButton* btnUnselectAllUDL = nullptr;

 protected:
  VeskCompModelClass* compModel() const;
  // The names on show; sets p_hasMissingLoadData.
  virtual QStringList FillNameList() = 0;
  virtual QStringList Choices() const = 0;
  virtual void ActionUpdateLoadDataExecute() = 0;
  // After an update in update mode: the rows again, and the tab's icon.
  void RefreshAfterUpdate();
  void RefreshGrid();
  void UpdateActions();

  QStringList pList;
  bool p_hasMissingLoadData = false;

 private:
  void SetupGridHeader();
  void SizeGrid();
  void CheckAll(bool ticked);
  int newNameColumn() const { return p_ReplaceMode ? 3 : 2; }

  bool p_ReplaceMode;
  QString p_Word;
};
