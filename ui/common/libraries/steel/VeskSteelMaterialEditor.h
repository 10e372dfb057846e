#pragma once
// The steel library of the job: its materials, each material's sizes with
// their dimensions and section properties, and each size's three grade
// slots. Everything is edited in place under the one snapshot of the steel
// materials that any close but OK puts back; OK checks the current
// material, tells the job model and writes the library (when given one).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <memory>

#include "VeskLibraryDialog.h"
#include "VeskSectionEditorParts.h"
#include "VeskSteelSizeFields.h"
#include "VeskSteelSizeSortMenu.h"
#include "VeskSteelMaterialImportEditor.h"

class SteelDataClass;
class SteelMaterialClass;
class SteelMaterialSizeClass;
class TVeskCellGrid;
class TFrameVeskOpenGLViewer;
class TVeskLabel;
class TVeskOutlineView;
class VeskSteelMaterialCollectionClass;
enum class VeskNewSizeMode;

class TFormVeskSteelMaterialEditor : public TFormVeskLibraryDialog {
  Q_OBJECT
 public:
  explicit TFormVeskSteelMaterialEditor(QWidget* parent = nullptr);
  ~TFormVeskSteelMaterialEditor() override;

  // In: shown first (none: the first); out: selected at the close.
  SteelMaterialClass* material = nullptr;
  SteelMaterialSizeClass* materialSize = nullptr;

  QComboBox* cbMaterialName = nullptr;
  QLineEdit* ebSectionType = nullptr;
  QComboBox* cbMaterialSize = nullptr;
  QComboBox* cbDefaultMaterialSize = nullptr;
  QCheckBox* chbPreference = nullptr;
  QLineEdit* ebSizeFormat = nullptr;
  QWidget* Panel23DView = nullptr;
  TVeskOutlineView* pbCrossSection = nullptr;
  TFrameVeskOpenGLViewer* OpenGL3DView = nullptr;
  QMenu* ppmDraw2D3D = nullptr;
  QAction* MenuItemDraw2D3D = nullptr;
  std::array<QLineEdit*, kSteelFieldCount> fields{};
  std::array<TVeskLabel*, kSteelFieldCount> captions{};
  std::array<TVeskLabel*, kSteelFieldCount> units{};
  VeskAxisHeadings axisHeadings{};
  VeskColumnHeadings columnHeadings{};
  TVeskCellGrid* StringGridGrade = nullptr;
  QPushButton *btnAddMaterial = nullptr, *btnCopyMaterial = nullptr, *btnDeleteMaterial = nullptr,
              *btnEditMaterial = nullptr;
  QPushButton *btnAddSize = nullptr, *btnCopySize = nullptr, *btnDeleteSize = nullptr, *btnSortSizes = nullptr;
  QPushButton *btnSizeFormat = nullptr, *btnImport = nullptr, *btnExport = nullptr, *btnCalculate = nullptr,
              *btnTreatment = nullptr, *btnDynamics = nullptr;
  QMenu* ppmMaterialList = nullptr;
  QAction *MenuItemSortAscending = nullptr, *MenuItemSortDescending = nullptr, *MenuItemSortUser = nullptr,
          *MenuItemEditListOrder = nullptr;
  QMenu* ppmSizes = nullptr;
  // The 64 order actions: [key][0 ascending, 1 descending].
  std::array<std::array<QAction*, 2>, kSteelSortKeyCount> sortActions{};
  std::array<QAction*, kSteelSortKeyCount> sortItems{};
  QTimer* Timer1 = nullptr;

  QLineEdit* field(VeskSteelField f) const { return fields[static_cast<int>(f)]; }
  VeskSteelMaterialCollectionClass* steelLibrary() const;
  SteelType currentSteelType() const;

  void InitialiseControls() override;
  void SelectMaterial(SteelMaterialClass* m);
  void SelectSize(SteelMaterialSizeClass* s);
  void ShowSizeProperties();
  // Leaving a field: a wrong value is refused with its message and the
  // field shows the stored value again; true when stored.
  bool LeaveField(VeskSteelField f);
  bool FieldMarkedWrong(VeskSteelField f) const;
  // While typing: the field shows the error colour as long as its text
  // breaks the rule; nothing is stored.
  void CheckTyping(VeskSteelField f, const QString& text);
  void Calculate();
  void AddMaterial();
  void EditMaterial();
  void CopyMaterial();
  void DeleteMaterial();
  // Runs the new-size dialog; false when it was cancelled.
  bool OpenCreateSizeDialog(VeskNewSizeMode mode);
  void DeleteSize();
  void SortSizesBy(int order);
  void SortMaterialList(int order);
  void EditMaterialListOrder();
  void EditSizeFormat();
  void EditTreatments();
  void EditDynamics();
  // The spreadsheet import into the current material and the export of a
  // material; the import remembers its file and line counts for the next.
  void ImportData();
  void ExportData();
  void ToggleDraw2D();
  void UpdateActions();
  // The steel the preview draws: the size with its first named grade.
  const SteelDataClass* previewData() const { return p_SteelData.get(); }

  TSaveInitialData p_SaveInitialData;

 protected:
  void ActionOKExecute() override;
  void DisableEdits() override;
  void RetakeItems() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void FillMaterialList(SteelMaterialClass* m);
  void FillSizeLists(SteelMaterialSizeClass* s);
  void ArrangeFieldsForSectionType();
  void UpdateSizeSortMenu();
  void FillGradeGrid();
  // A grade value not above 0 shows the settings' error colours (aqua for
  // the yield stress Calculate needs), a valid one the grid's own.
  void MarkGradeCell(int row, int column, bool valid, bool calculateInput);
  void MarkField(VeskSteelField f);
  void StoreCurrentSelection();
  void UpdateSizeFormatText();
  void UpdateDrawMode();
  void UpdateSectionDrawing();
  // The preview lets go of the library's objects before any is freed.
  void ReleasePreview();
  std::unique_ptr<SteelDataClass> p_SteelData;
  class QGridLayout* p_AxisGrid = nullptr;
  QString p_HeldMaterialName, p_HeldSizeName;
  bool p_Filling = false;
  bool p_Leaving = false;
};
