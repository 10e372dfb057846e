#pragma once
// The timber library of the job: its materials with their own values, their
// grades (standard and in-grade) or manufactured codes, their depths and
// widths and a preview of the section chosen. Everything is edited in place
// under the one snapshot of the timber materials that any close but OK puts
// back; OK checks the current material, tells the job model and writes the
// library (when given one).
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <map>
#include <memory>
#include <vector>

#include "VeskLibraryDialog.h"
#include "VeskMaterialTypes.h"
#include "VeskNumberEntry.h"
#include "TimberTypes.h"

class ManufacturedCodeClass;
class TFrameVeskOpenGLViewer;
class TFrameVeskTimberMaterialDimensionsCollectionEditor;
class TVeskOutlineView;
class TimberDataClass;
class TimberGradeClass;
class TimberMaterialClass;
class VeskTimberMaterialCollectionClass;

// One value edit of a timber material: its rule (range and message), the
// decimals shown and the material's field.
struct VeskTimberMaterialBox {
  QString name;
  TVeskNumberRule rule;
  int decimals;
  double (*get)(const TimberMaterialClass&);
  void (*set)(TimberMaterialClass&, double);
};

class VeskTimberMaterialRules {
 public:
  // The eight value edits, in the order of the dialog.
  static const std::vector<VeskTimberMaterialBox>& Boxes();
  static const VeskTimberMaterialBox* Box(const QString& name);
  // Where each group of controls shows, by kind.
  static bool ShowsComposite(TimberType kind) { return kind == CST; }
  static bool ShowsLamination(TimberType kind) { return kind == GLB || kind == LVL; }
  static bool ShowsPreCamber(TimberType kind) { return kind == GLB; }
  static bool ShowsSpecies(TimberType kind) { return kind == RT; }
  static bool ShowsSecondJ2(TimberType kind) { return kind == GLB || kind == RT || kind == SST; }
};

class TFormVeskTimberMaterialEditor : public TFormVeskLibraryDialog {
  Q_OBJECT
 public:
  explicit TFormVeskTimberMaterialEditor(QWidget* parent = nullptr);
  ~TFormVeskTimberMaterialEditor() override;

  // In: shown first (none: the first); out: selected at the close.
  TimberMaterialClass* material = nullptr;
  TimberGradeClass* materialGrade = nullptr;
  ManufacturedCodeClass* materialCode = nullptr;
  DesignMethodTypeSet markDesignMethod = dmt_PermissibleStress;

  QComboBox* cbMaterialName = nullptr;
  QLineEdit* ebTimberType = nullptr;
  QCheckBox *chbCanBeTreated = nullptr, *chbApplyIngrade = nullptr, *chbSoftWood = nullptr;
  QWidget *CompositeTimberSteelPanel = nullptr, *GlueLamPanel = nullptr;
  QGroupBox *gbLamination = nullptr, *gbRoundTimberSpecies = nullptr, *gbGrades = nullptr;
  QRadioButton *rbVertical = nullptr, *rbHorizontal = nullptr, *rbRadiataPine = nullptr, *rbEucalyptus = nullptr;
  QLabel *lbPreCamberRadius = nullptr, *lbJ2Width = nullptr, *lbJ22 = nullptr;
  QLineEdit* ebSizeFormat = nullptr;
  QPushButton *btnAdd = nullptr, *btnCopy = nullptr, *btnDelete = nullptr, *btnEdit = nullptr;
  QComboBox *cbGrades = nullptr, *cbDefaultGrade = nullptr;
  QPushButton *btnAddGrade = nullptr, *btnCopyGrade = nullptr, *btnDeleteGrade = nullptr, *btnEditGrade = nullptr;
  QWidget* PanelSizes = nullptr;
  TFrameVeskTimberMaterialDimensionsCollectionEditor* FrameDimensions = nullptr;
  QPushButton *btnEditSizeFormat = nullptr, *btnSizePreferences = nullptr, *btnGradePreferences = nullptr,
              *btnMaterialTreatment = nullptr, *btnMaterialDynamicFactors = nullptr;
  QWidget* Panel23DView = nullptr;
  TVeskOutlineView* pbCrossSection = nullptr;
  TFrameVeskOpenGLViewer* OpenGL3DView = nullptr;
  QMenu *ppmMaterialList = nullptr, *ppmDraw2D3D = nullptr;
  QAction *MenuItemDraw2D3D = nullptr, *MenuItemSortAscending = nullptr, *MenuItemSortDescending = nullptr,
          *MenuItemSortUser = nullptr, *MenuItemEditListOrder = nullptr;
  QTimer* Timer1 = nullptr;

  QLineEdit* edit(const QString& name) const;
  VeskTimberMaterialCollectionClass* timberLibrary() const;
  TimberType currentTimberType() const { return p_CurrTimberType; }
  TimberDataClass* timberData() const { return p_TimberData.get(); }

  void InitialiseControls() override;
  void SelectMaterial(TimberMaterialClass* m);
  void UpdateMaterialControls();
  void UpdateGradeControls();
  void FillGradeLists();
  void UpdateSectionDrawing();
  void UpdateDrawMode();
  void UpdateActions();
  // Leaving a value edit (also called by the tests).
  void ebExit(QLineEdit* edit);
  void ApplyIngradeClicked(bool on);
  // Each returns true when the new grade or code was accepted.
  bool CreateTimberGrade(bool copy);
  bool CreateManufacturedCode(bool copy);
  void AddMaterial();
  void EditMaterial();
  void CopyTimberMaterial();
  void DeleteMaterial();
  void DeleteGrade();
  void EditGrade();
  void EditSizeFormat();
  void EditSizePreferences();
  void EditGradePreferences();
  void EditTreatments();
  void EditDynamics();
  void SortMaterialList(int order);
  void EditMaterialListOrder();
  void ToggleDraw2D();
  void StoreCurrentSelection();
  void RestoreCurrentSelection();

 protected:
  void ActionOKExecute() override;
  void DisableEdits() override;
  void RetakeItems() override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillMaterialList(TimberMaterialClass* m);
  // The job model's material code (Australian without a job model).
  MaterialCodeTypeSet JobMaterialCode() const;
  void SetCurrentGradeOrCode(int index);
  void RefreshDimensionsFrame();
  void PaintCrossSection();
  // Runs a code dialog of the material's kind on the current code.
  int RunCodeDialog();
  // Asks a name until one passes or the user cancels (empty).
  QString AskName(const QString& caption, const QString& label, const std::function<QString(const QString&)>& refusal);
  TimberType p_CurrTimberType = NotDefTim;
  std::unique_ptr<TimberDataClass> p_TimberData;
  std::vector<QLineEdit*> p_Edits;
  // The label each value edit highlights while it has the focus.
  std::map<QObject*, QLabel*> p_FocusLabels;
  QString p_HeldMaterialName, p_HeldGradeName, p_HeldCodeName;
  bool p_HeldInGrade = false;
  bool p_Filling = false;
};
