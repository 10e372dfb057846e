#pragma once
// The concrete library of the job: its materials (each a named list of
// sizes of one section kind), each material's sizes with their dimensions
// and section properties, and each size's list of grades. Everything is
// edited in place under the one snapshot of the concrete materials that any
// close but OK puts back; OK checks the current material, tells the job
// model and writes the library (when given one and not opened by another
// library dialog). A new material gets its first size and a new size its
// first grade; cancelling one of these steps undoes the ones before it.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <memory>

#include "VeskConcreteSizeFields.h"
#include "VeskConcreteSizeSortMenu.h"
#include "VeskLibraryDialog.h"
#include "VeskSectionImportEditor.h"

class ConcreteDataClass;
class ConcreteMaterialClass;
class ConcreteMaterialGradeClass;
class ConcreteMaterialSizeClass;
class TFrameVeskOpenGLViewer;
class TVeskLabel;
class TVeskOutlineView;
class VeskConcreteMaterialCollectionClass;
enum class VeskNewSizeMode;

class TFormVeskConcreteMaterialEditor : public TFormVeskLibraryDialog {
  Q_OBJECT
 public:
  explicit TFormVeskConcreteMaterialEditor(QWidget* parent = nullptr);
  ~TFormVeskConcreteMaterialEditor() override;

  // In: shown first (none: the first); out: selected at the close.
  ConcreteMaterialClass* material = nullptr;
  ConcreteMaterialSizeClass* materialSize = nullptr;
  ConcreteMaterialGradeClass* materialGrade() const { return p_MaterialGrade; }

  QComboBox* cbMaterialName = nullptr;
  QLineEdit* ebSectionType = nullptr;
  QComboBox* cbMaterialSize = nullptr;
  QComboBox* cbDefaultMaterialSize = nullptr;
  QComboBox* cbGrades = nullptr;
  QComboBox* cbDefaultGrade = nullptr;
  QCheckBox* chbPreference = nullptr;
  QLineEdit* ebSizeFormat = nullptr;
  std::array<QLineEdit*, kConcreteFieldCount> fields{};
  std::array<TVeskLabel*, kConcreteFieldCount> captions{};
  std::array<TVeskLabel*, kConcreteFieldCount> units{};
  std::array<TVeskLabel*, 4> axisHeadings{};
  // Over the seven columns of the axis grid: "Full", "Effective", "Full",
  // none over N and P, "Effective left", "Effective right".
  std::array<TVeskLabel*, 7> columnHeadings{};
  QWidget* Panel23DView = nullptr;
  TVeskOutlineView* pbCrossSection = nullptr;
  TFrameVeskOpenGLViewer* OpenGL3DView = nullptr;
  QMenu* ppmDraw2D3D = nullptr;
  QAction* MenuItemDraw2D3D = nullptr;
  QPushButton *btnAddMaterial = nullptr, *btnCopyMaterial = nullptr, *btnDeleteMaterial = nullptr,
              *btnEditMaterial = nullptr, *btnOutline = nullptr;
  QPushButton *btnAddSize = nullptr, *btnCopySize = nullptr, *btnDeleteSize = nullptr, *btnSortSizes = nullptr;
  QPushButton *btnAddGrade = nullptr, *btnCopyGrade = nullptr, *btnDeleteGrade = nullptr, *btnEditGrade = nullptr;
  QPushButton *btnSizeFormat = nullptr, *btnImport = nullptr, *btnExport = nullptr, *btnCalculate = nullptr,
              *btnTreatment = nullptr, *btnDynamics = nullptr;
  QMenu* ppmMaterialList = nullptr;
  QAction *MenuItemSortAscending = nullptr, *MenuItemSortDescending = nullptr, *MenuItemSortUser = nullptr,
          *MenuItemEditListOrder = nullptr;
  QMenu* ppmSizes = nullptr;
  // The 64 order actions: [key][0 ascending, 1 descending].
  std::array<std::array<QAction*, 2>, kSectionSortKeyCount> sortActions{};
  std::array<QAction*, kSectionSortKeyCount> sortItems{};
  QTimer* Timer1 = nullptr;

  QLineEdit* field(VeskConcreteField f) const { return fields[static_cast<int>(f)]; }
  VeskConcreteMaterialCollectionClass* concreteLibrary() const;
  ConcreteType currentConcreteType() const;
  // The Calculate button's shape picture of a kind that has one (IT, MSF,
  // CHS); a null icon for any other.
  static QIcon CalculatePicture(ConcreteType k);

  void InitialiseControls() override;
  void SelectMaterial(ConcreteMaterialClass* m);
  void SelectSize(ConcreteMaterialSizeClass* s);
  void ChooseMaterial(int index);
  void ChooseGrade(int index);
  void ShowSizeProperties();
  // Leaving a field: a wrong value is refused with its message and the
  // field shows the stored value again; true when stored.
  bool LeaveField(VeskConcreteField f);
  bool FieldMarkedWrong(VeskConcreteField f) const;
  void Calculate();
  void AddMaterial();
  void EditMaterial();
  void CopyMaterial();
  void DeleteMaterial();
  // Runs the new-size dialog (and for a new size its first grade); false
  // when a step was cancelled, with what it made taken out again.
  bool OpenCreateSizeDialog(VeskNewSizeMode mode);
  void DeleteSize();
  // The grade name prompt and the grade editor on the new grade; false when
  // either was cancelled, with the new grade taken out again.
  bool CreateGrade(bool copy);
  void EditGrade();
  void DeleteGrade();
  void SortSizesBy(int order);
  void SortMaterialList(int order);
  void EditMaterialListOrder();
  void EditSizeFormat();
  void EditTreatments();
  void EditDynamics();
  void EditOutline();
  // The spreadsheet import into the current material (it remembers its file
  // and line counts for the next) and the export of a material.
  void ImportData();
  void ExportData();
  void ToggleDraw2D();
  void UpdateActions();

  TSaveInitialData p_SaveInitialData;

 protected:
  void ActionOKExecute() override;
  void DisableEdits() override;
  void RetakeItems() override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillMaterialList(ConcreteMaterialClass* m);
  void FillSizeLists(ConcreteMaterialSizeClass* s);
  void FillGradeLists();
  void ArrangeFieldsForSectionType();
  void UpdateSizeSortMenu();
  // The labels bold while the field has the focus: a plain field's caption
  // and unit, an axis field's row caption, column heading and axis heading.
  QList<QLabel*> FocusLabelsOf(int field) const;
  class QGridLayout* p_AxisGrid = nullptr;
  void MarkField(VeskConcreteField f);
  void StoreCurrentSelection();
  void UpdateDrawMode();
  void UpdateSectionDrawing();
  void PaintCrossSection();
  // The preview lets go of the library's objects before any is freed.
  void ReleasePreview();
  QString p_HeldMaterialName, p_HeldSizeName;
  QString p_GradeName;  // the grade chosen, kept across sizes
  ConcreteMaterialGradeClass* p_MaterialGrade = nullptr;
  std::unique_ptr<ConcreteDataClass> p_ConcreteData;
  bool p_Filling = false;
  bool p_Leaving = false;
};
