#pragma once
// The non-modal list "Marks in the current job" beside a module window:
// every mark with its size, length, description, dependency and who made
// and edited it when; a double click makes a mark current. One per process.
#include <QCheckBox>
#include <QTableWidget>

#include "VeskBaseEmptyEditor.h"

class VeskCommonBaseModelClass;
class VeskFloatingMarkViewerClass;
class VeskMemberClass;
class VeskSystemCommonDataClass;
class VeskSystemDataClass;

inline constexpr int FloatingMarkColumns = 9;

// One cell of the fixed rows: its place, its span and its text.
struct VeskFloatingHeaderCell {
  int row;
  int column;
  int rowSpan;
  int columnSpan;
  QString text;
};
// The fixed rows: two with merged cells when both engineer and date are
// shown, else one.
QList<VeskFloatingHeaderCell> FloatingMarkHeader(bool showEngineer, bool showDate, int dependencyType);
// The texts of a mark's row; the dependency column is left to the modules.
QStringList FloatingMarkRowTexts(const VeskMemberClass& member);

// The module settings whose list the settings' application uses: the
// beam/column module's for any name but the five other modules'.
VeskSystemCommonDataClass* FloatingMarkListModule(VeskSystemDataClass* settings);

class TFormVeskFloatingMarkViewer : public TFormVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFormVeskFloatingMarkViewer(QWidget* parent = nullptr);

  void setVeskModel(IVeskJobModel* model) override;
  // Picks the list settings of the module the settings run.
  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void InitialiseControls() override;

  void RefreshData();
  void SaveFormProperties();
  VeskFloatingMarkViewerClass* listSettings() const { return p_ListSettings; }
  VeskCommonBaseModelClass* moduleModel() const { return p_Model; }
  int fixedRows() const;

  QCheckBox* chbShowSize = nullptr;
  QCheckBox* chbShowEngineer = nullptr;
  QCheckBox* chbShowDescription = nullptr;
  QCheckBox* chbShowDate = nullptr;
  QTableWidget* StringGrid = nullptr;

  virtual void chbClick(QObject* sender);
  virtual void FillRow(int row, VeskMemberClass* member);

 signals:
  void onFormClose(QObject* sender);
  void onSelectMember(QObject* sender);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildGridHeader();
  void RefreshGrid();
  void SetColumnVisibility();
  void StringGridDblClickCell(int row);
  VeskMemberClass* MemberOfRow(int row) const;

  VeskCommonBaseModelClass* p_Model = nullptr;
  VeskFloatingMarkViewerClass* p_ListSettings = nullptr;
};
