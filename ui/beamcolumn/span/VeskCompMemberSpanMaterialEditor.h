#pragma once
// The span material frame: chooses the section of the current span of a
// beam/column mark (timber, steel or concrete; library material; size,
// grade, dimensions or code; members side by side and their spacing; the
// rotation) and previews it in 2D or 3D. Every choice is one undoable
// command on the window's undo controller, repeated on the mark's
// alternatives; a burst of edits arms one 50 ms timer after which the host
// validates and recalculates the mark. Hosted by the detailed screen and by
// the member span material dialog.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include <functional>
#include <tuple>

#include "VeskBaseEmptyEditor.h"
#include "VeskCommonTypes.h"
#include "VeskCompSpanSectionDialogs.h"
#include "VeskUndoRedoEditType.h"

class MemberSpanConcreteDataClass;
class MemberSpanSteelDataClass;
class MemberSpanTimberDataClass;
class TFrameVeskOpenGLViewer;
class TVeskCompPaintBoxView;
class VeskCompEditBooleanCommand;
class VeskCompEditDoubleCommand;
class VeskCompMaterialDataClass;
class VeskCompMemberClass;
class VeskCompMemberSpanClass;
class VeskCompMemberSpanEditBooleanCommand;
class VeskCompMemberSpanEditIntegerCommand;
class VeskCompMemberSpanEditStringCommand;
class VeskCompModelClass;
class VeskCompSystemDataClass;
class VeskMaterialClass;
class VeskMaterialCollectionClass;

class TFrameVeskCompMemberSpanMaterialEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompMemberSpanMaterialEditor(QWidget* parent = nullptr);
  ~TFrameVeskCompMemberSpanMaterialEditor() override;

  // ---- what every handler resolves anew from the job model ----
  VeskCompModelClass* compModel() const;
  VeskCompSystemDataClass* compSettings() const;
  VeskCompMemberClass* CurrentMember() const;
  // The mark itself for a frame mark, its source for a frame alternative.
  VeskCompMemberClass* FrameMember() const;
  // None for frame and ancillary marks.
  VeskCompMemberSpanClass* CurrentSpan() const;
  VeskCompMaterialDataClass* CurrentMaterialData() const;
  // True without a mark.
  bool MemberLocked() const;
  VeskMaterialCollectionClass* materialCollection() const;
  // Material data there and the mark not locked.
  bool SpanEditable() const;

  // ---- the host's operations ----
  void RefreshControls() override;
  void ShowFrame() override;
  void RefreshOnBeforeSpanChange();
  void RefreshOnAfterSpanChange();
  void RefreshOnSystemOptionsChanged();
  void RefreshOnUserColorsChanged();
  void SetControlsDisplay();
  void SetControlsDisplayNumberOf();
  // After each calculation of the mark: the dialog of the first recorded
  // validation code.
  virtual void UpdateOnMaterialValidation();

  // ---- events to the host (only while change events are not muted) ----
  std::function<void(TFrameVeskCompMemberSpanMaterialEditor*)> onRefreshMember;
  std::function<void(TFrameVeskCompMemberSpanMaterialEditor*)> onValidateAndRefresh;

  // ---- the page buttons: one handler each, opening its dialog through
  // sectionDialogs; SetButtonsDisplay enables them ----
  virtual void SetButtonsDisplay();
  virtual void btnLaminationClick();
  virtual void btnCrossingDataClick();
  virtual void btnFaciaDataClick();
  virtual void btnHolesClick();
  virtual void btnMemberNotchClick();
  virtual void btnCurvedBeamClick();
  virtual void btnTimberReinforcementClick();
  virtual void btnHaunchClick();
  // "Taper" 0 (timber), "Cope" 1 (steel) or 2 (concrete).
  virtual void btnCopeClick(int /*materialType*/);
  virtual void btnConcreteReinforcementClick();
  virtual void btnDynamicsClick();
  virtual void btnConcreteDataClick();
  virtual void btnDesignFactorsClick();
  // By the page's family: 0 timber, 1 steel, 2 concrete.
  virtual void btnTreatmentClick(int /*spanMaterialType*/);
  virtual void btnPropertiesClick(int /*spanMaterialType*/);
  virtual void btnAutoSelectClick();
  virtual void MenuItemBuildUpSectionClick();
  virtual void MenuItemSelectCADFileClick();
  virtual void MenuItemClearCADFileClick();
  virtual void MenuItemEditMaterialListOrderClick();
  // The buttons of that caption on every page.
  QList<QPushButton*> PageButtons(const QString& caption) const;

  // ---- fields ----
  VeskMaterialClass* p_VeskMaterial = nullptr;
  bool p_SpanChanged = false;
  QObject* p_CurrentSender = nullptr;
  int p_previousIntValue = 0;
  double p_previousDouValue = 0;
  // The last commands, kept only to take their redo values.
  VeskCompMemberSpanEditIntegerCommand* cmdmsi = nullptr;
  VeskCompMemberSpanEditStringCommand* cmdmss = nullptr;
  VeskCompMemberSpanEditBooleanCommand* cmdmsb = nullptr;
  VeskCompEditDoubleCommand* cmdmd = nullptr;
  VeskCompEditBooleanCommand* cmdmb = nullptr;

  // ---- layout ----
  QGroupBox* SectionEditBox = nullptr;
  QFrame* Panel2D = nullptr;
  TVeskCompPaintBoxView* pbCrossSection = nullptr;
  QFrame* Panel3D = nullptr;
  // Made when the 3D panel is first shown on screen.
  TFrameVeskOpenGLViewer* OpenGL3DView = nullptr;
  QMenu* ppmDraw2D3D = nullptr;
  QAction* MenuItemDraw2D3D = nullptr;
  QAction* MenuItemDrawTransparent = nullptr;
  QAction* MenuItemShowCoordinateSystem = nullptr;
  QAction* MenuItemBuildUplSection = nullptr;
  QAction* MenuItemSelectCADFile = nullptr;
  QAction* MenuItemClearCADFile = nullptr;
  QAction* MenuItemShowCrossSectionCAD = nullptr;
  QWidget* MaterialTypePanel = nullptr;
  QRadioButton* rbTimber = nullptr;
  QRadioButton* rbSteel = nullptr;
  QRadioButton* rbConcrete = nullptr;
  QComboBox* cbMaterialList = nullptr;
  QMenu* ppmMaterials = nullptr;
  QAction* MenuItemSortAscending = nullptr;
  QAction* MenuItemSortDescending = nullptr;
  QAction* MenuItemSortUserOrder = nullptr;
  QAction* MenuItemEditMaterialListOrder = nullptr;
  QPushButton* btnAutoSelect = nullptr;
  QTabWidget* pcMain = nullptr;
  QWidget* tsTimber = nullptr;
  QWidget* tsTimberIBeam = nullptr;
  QWidget* tsTimberRound = nullptr;
  QWidget* tsTimberCLTBeam = nullptr;
  QWidget* tsSteel = nullptr;
  QWidget* tsConcrete = nullptr;
  QCheckBox* chbApplyMaterialToAllSpans = nullptr;
  QDoubleSpinBox* sebRotateSection = nullptr;
  QCheckBox* chbLaminateHorizontally = nullptr;
  QTimer* Timer1 = nullptr;

  // tsTimber
  QSpinBox* sebTimberNumberOf = nullptr;
  QSpinBox* sebTimberSpacing = nullptr;
  QComboBox* cbTimberDepth = nullptr;
  QComboBox* cbTimberWidth = nullptr;
  QComboBox* cbTimberGrade = nullptr;
  QSpinBox* sebStructuralApplication = nullptr;
  QLabel* lbStructural = nullptr;
  QLabel* lbApplication = nullptr;
  QWidget* PanelEMC = nullptr;
  QSpinBox* sebEMC = nullptr;
  QLabel* lbEMCUnit = nullptr;
  QWidget* PanelTimberGreen = nullptr;
  QCheckBox* chbTimberRemainGreen = nullptr;
  // How to give k9 its load-sharing system when the member has none, on
  // the sawn and the manufactured timber pages.
  QLabel* lbTimberSystemNote = nullptr;
  QLabel* lbITimberSystemNote = nullptr;
  // tsTimberIBeam
  QSpinBox* sebITimberNumberOf = nullptr;
  QSpinBox* sebITimberSpacing = nullptr;
  QComboBox* cbManufacturedCode = nullptr;
  QSpinBox* sebStructuralApplicationIB = nullptr;
  // tsTimberRound
  QWidget* PanelEMCRT = nullptr;
  QSpinBox* sebEMCRT = nullptr;
  QLabel* lbEMCUnitRT = nullptr;
  QWidget* PanelTimberGreenRT = nullptr;
  QCheckBox* chbTimberRemainGreenRT = nullptr;
  QCheckBox* chbPoleShaved = nullptr;
  QComboBox* cbRoundTimberMinimumDiameter = nullptr;
  QComboBox* cbRoundTimberMaximumDiameter = nullptr;
  QComboBox* cbRoundTimberGrade = nullptr;
  QSpinBox* sebStructuralApplicationRT = nullptr;
  // tsTimberCLTBeam
  QComboBox* cbManufacturedCodeCLT = nullptr;
  QSpinBox* sebStructuralApplicationCLT = nullptr;
  QLineEdit* ebUserDepthCLT = nullptr;
  QLineEdit* ebUserWidthCLT = nullptr;
  // tsSteel
  QSpinBox* sebSteelNumberOf = nullptr;
  QSpinBox* sebSteelSpacing = nullptr;
  QComboBox* cbSteelSizes = nullptr;
  QComboBox* cbSteelGrade = nullptr;
  QMenu* ppmSizes = nullptr;
  // tsConcrete
  QSpinBox* sebConcreteNumberOf = nullptr;
  QSpinBox* sebConcreteSpacing = nullptr;
  QComboBox* cbConcreteSizes = nullptr;
  QComboBox* cbConcreteGrade = nullptr;

  // Picks a CAD file (file in and out, the mark's name); false when
  // cancelled. The CAD file selector unless set.
  std::function<bool(QString& fileName, const QString& markName)> chooseCADFile;
  // The section dialogs of the buttons; the host sets its editor.
  VeskCompSpanSectionDialogs sectionDialogs;
  QMenu* ppmAutoSelect = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

  // The steps the section dialogs' table reuses: validate and refresh,
  // the number-of limits, the preview panels and drawing.
  void ValidateAndRefresh();
  void ApplyNumberOfLimits();
  void MarkValidateMaterials();
  // The mark whose alternatives repeat the material: the frame member, else
  // the current mark.
  VeskCompMemberClass* AlternativesOwner() const;
  void FillMaterialPages();
  void UpdatePreviewPanels();
  void RedrawPreview();

 private:
  // One spin edit: its command kind, and how it reads and writes the data.
  struct SpinBinding {
    QSpinBox* spin = nullptr;
    VeskUndoRedoEditTypeSet kind{};
    std::function<int()> read;
    std::function<void(int)> write;
    bool numberOf = false;
    QList<QLabel*> labels;  // highlighted while the edit has the focus
  };
  MemberSpanTimberDataClass* Timber() const;
  MemberSpanSteelDataClass* Steel() const;
  MemberSpanConcreteDataClass* Concrete() const;
  void BuildLayout();
  void BuildTimberPages();
  void BuildSteelAndConcretePages();
  void BuildMenus();
  // Wires sectionDialogs to the frame's own steps.
  void PlugSectionDialogs();
  // The section dialog a page button of that caption opens.
  CompSectionButton ButtonOf(const QPushButton* button) const;
  QPushButton* AddPageButton(QWidget* page, const QString& caption, const QString& hint, std::function<void()> click);
  void BindSpin(QSpinBox* spin, VeskUndoRedoEditTypeSet kind, std::function<int()> read, std::function<void(int)> write,
                bool numberOf = false, QList<QLabel*> labels = {});
  const SpinBinding* BindingOf(const QObject* spin) const;

  // ---- the refresh cycle ----
  void ShowSpan();
  void FillMaterialList(VeskMaterialClass* selected);
  void SelectMaterialPage();
  void FillTimberPages();
  void FillSteelPage();
  void FillConcretePage();
  void UpdateMoisturePanels();
  void UpdateLaminateEnabled();
  void EnableEditControls(bool enable);
  void EnablePageEdits();
  void ApplyBackgroundColour();

  // ---- the edit protocol ----
  void ArmTimer(QObject* sender);
  void Timer1Timer();
  // One text edit of a library link of the data of the current type.
  void EditName(QObject* sender, VeskUndoRedoEditTypeSet kind, bool validate, const std::function<QString()>& name,
                const std::function<void()>& set);
  void rbClick();
  void cbMaterialListChange();
  void chbApplyMaterialToAllSpansClick();
  void chbLaminateHorizontallyClick();
  void TimberFlagClick(QCheckBox* box, VeskUndoRedoEditTypeSet kind);
  void SpinEnter(QObject* spin);
  void SpinChanged(QObject* spin);
  void SpinExit(QObject* spin);
  void RotateEnter();
  void RotateExit();
  void ebUserWidthCLTExit();
  void TimberListChange(QComboBox* box);
  void SteelOrConcreteListChange(QComboBox* box);
  void PruneList(QComboBox* box, const std::function<bool(const void*)>& keep);
  void SortMaterialList(int order);
  void UpdateMaterialSortMenu();
  // Makes the sort entries of ppmSizes, left for the first update.
  void BuildSteelSortEntries();
  void UpdateSteelSortMenu();
  void SortSteelSizes(int order);

  // ---- the preview ----
  bool Preview2D() const;
  void EnsureOpenGLView();
  void pbCrossSectionPaint();
  void ToggleDraw2D();
  void ToggleTransparent();
  void ToggleCoordinateSystem();
  void ToggleCrossSectionCAD();

  QList<SpinBinding> p_Spins;
  QList<QPushButton*> p_PageButtons;
  // The sort entries of ppmSizes with their two choices.
  struct SortEntry {
    QMenu* menu = nullptr;
    QAction* ascending = nullptr;
    QAction* descending = nullptr;
  };
  QList<SortEntry> p_SortEntries;
  bool p_Hourglass = false;
  bool p_EditControlsEnabled = false;
  // The settings' look the controls were last styled with.
  QString p_StyledLook;
  // The steel material, order, kind and size count the sort menu shows.
  std::tuple<const void*, int, int, int> p_SortMenuState{nullptr, -2, -1, 0};
};
