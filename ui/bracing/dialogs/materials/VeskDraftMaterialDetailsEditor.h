#pragma once
// One span material or flooring material of the bracing library: timber,
// steel or concrete, the library material with its size and grade, how many
// members lie side by side and their spacing, a description and an optional
// CAD drawing of the section, beside a 2D or 3D view of it. Every choice
// goes into the material at once; any close but OK puts the material back
// as it was opened. The list that opened it writes the library.
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>

#include <functional>

#include "VeskBaseEditor.h"
#include "VeskDraftMaterialRules.h"

class IVeskJobModel;
class IVeskMaterialLibraries;
class TFrameVeskOpenGLViewer;
class TVeskPaintBoxView;
class VeskCompMaterialDataClass;
class VeskDraftFlooringMaterialDataClass;
class VeskDraftSpanMaterialDataClass;
class VeskObjectClass;
class VeskSystemDataClass;

// The section build-up editors are the beam/column module's; the suite
// plugs them in. The opener edits the material's steel or timber section
// over owner and answers true on OK; on Cancel it leaves the material as it
// was. Until plugged in "Build up section..." stays disabled.
using DraftSectionBuildUpOpener = std::function<bool(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                                     VeskSystemDataClass* settings, VeskCompMaterialDataClass* material)>;
void RegisterDraftSectionBuildUpEditor(DraftSectionBuildUpOpener opener);
bool HasDraftSectionBuildUpEditor();

namespace bracing_library_editing {
class TVeskPictureBox;
}

class TFormVeskDraftMaterialDetailsEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  ~TFormVeskDraftMaterialDetailsEditor() override;
  void InitialiseControls() override;
  void done(int result) override;

  VeskCompMaterialDataClass* materialData() const { return p_Data; }

  QRadioButton* rbTimber = nullptr;
  QRadioButton* rbSteel = nullptr;
  QRadioButton* rbConcrete = nullptr;
  QComboBox* cbMaterialList = nullptr;
  QStackedWidget* pcMain = nullptr;
  // "Tm"
  QSpinBox* sebTimberNumberOf = nullptr;
  QComboBox* cbTimberDepth = nullptr;
  QComboBox* cbTimberWidth = nullptr;
  QComboBox* cbTimberGrade = nullptr;
  QSpinBox* sebTimberSpacing = nullptr;
  // "TI"
  QSpinBox* sebITimberNumberOf = nullptr;
  QComboBox* cbManufacturedCode = nullptr;
  QSpinBox* sebITimberSpacing = nullptr;
  // "TR"
  QComboBox* cbRoundLeft = nullptr;
  QComboBox* cbRoundRight = nullptr;
  QComboBox* cbRoundGrade = nullptr;
  // "TC"
  QComboBox* cbManufacturedCodeCLT = nullptr;
  QLineEdit* ebUserDepthCLT = nullptr;
  QLineEdit* ebUserWidthCLT = nullptr;
  // "St"
  QSpinBox* sebSteelNumberOf = nullptr;
  QComboBox* cbSteelSizes = nullptr;
  QComboBox* cbSteelGrade = nullptr;
  QSpinBox* sebSteelSpacing = nullptr;
  // "Con"
  QComboBox* cbConcreteSizes = nullptr;
  QComboBox* cbConcreteGrade = nullptr;
  QSpinBox* sebConcreteSpacing = nullptr;
  QSpinBox* sebConcreteNumberOf = nullptr;
  QLineEdit* ebDescription = nullptr;

  TVeskPaintBoxView* pbMain = nullptr;
  QWidget* Panel2D = nullptr;
  QWidget* Panel3D = nullptr;
  TFrameVeskOpenGLViewer* OpenGL3DView = nullptr;  // made when first shown
  QMenu* ppmView = nullptr;
  QAction* ActionDraw2D3D = nullptr;
  QAction* ActionDrawTransparent = nullptr;
  QAction* ActionShowCoordinateSystem = nullptr;
  QAction* ActionBuildUpSection = nullptr;
  QAction* ActionSelectCADFile = nullptr;
  QAction* ActionClearCADFile = nullptr;

  // The caption of the page shown: "Tm", "TI", "TR", "TC", "St", "Con".
  QString pageCaption() const;
  // Whether the 2D view is the one shown.
  bool showing2D() const;
  // Enables the view menu's actions for the material as it is now.
  void UpdateActions();
  // "Build up section...": the steel or timber section built up; the
  // number-of limit, panels and view follow however it closes.
  void BuildUpSection();

  // Picks a section drawing (file in and out); false when cancelled. The
  // CAD file selector unless a test sets another.
  static std::function<bool(QWidget* owner, QString& fileName)>& CADFileChooser();

 protected:
  explicit TFormVeskDraftMaterialDetailsEditor(bool floorings, QWidget* parent);
  void showEvent(QShowEvent* event) override;
  virtual VeskCompMaterialDataClass* EditedData() const = 0;
  virtual int SnapshotKind() const = 0;
  virtual void ShowOwnFields() {}
  // Once every row is made: captions bold while their box has the focus.
  void BoldLabelsOnFocus();
  QWidget* MaterialTab() const { return p_MaterialTab; }
  QTabWidget* OuterTabs() const { return p_Outer; }
  QWidget* p_ExtraFields = nullptr;  // the span material's alignment and rotation

 private:
  void BuildLayout();
  IVeskMaterialLibraries* libraries() const;
  void TypeClicked();
  void FillMaterialList(VeskObjectClass* choice);
  void MaterialChosen();
  void ChoosePage();
  void FillSizeLists();
  void ListChosen(QComboBox* box);
  void EnableControls();
  void ApplySpacingRule();
  void NumberLeft(QSpinBox* spin);
  void SpacingLeft(QSpinBox* spin);
  void UserWidthLeft();
  void ShowPanels();
  void RefreshView();
  void Paint2D();
  void Ensure3D();
  void SelectCADFile();
  bool preferredOnly() const;

  bool p_Floorings;
  VeskCompMaterialDataClass* p_Data = nullptr;
  VeskObjectClass* p_Chosen = nullptr;  // the library material, none when not chosen
  bool p_Filling = false;
  bool p_LibraryWasModified = false;
  QWidget* p_MaterialTab = nullptr;
  QTabWidget* p_Outer = nullptr;
};

// "Draft span material data details editor".
class TFormVeskDraftSpanMaterialDataDetailsEditor : public TFormVeskDraftMaterialDetailsEditor {
  Q_OBJECT
 public:
  explicit TFormVeskDraftSpanMaterialDataDetailsEditor(QWidget* parent = nullptr);
  VeskDraftSpanMaterialDataClass* spanMaterialData() const { return p_Span; }
  void setSpanMaterialData(VeskDraftSpanMaterialDataClass* data) { p_Span = data; }

  QComboBox* cbHorizontalAlignment = nullptr;
  QComboBox* cbVerticalAlignment = nullptr;
  QDoubleSpinBox* sebSpanRotation = nullptr;

 protected:
  VeskCompMaterialDataClass* EditedData() const override;
  int SnapshotKind() const override;
  void ShowOwnFields() override;

 private:
  VeskDraftSpanMaterialDataClass* p_Span = nullptr;
};

// "Flooring material data details editor", with its "Texture" tab.
class TFormVeskDraftFlooringMaterialDataDetailsEditor : public TFormVeskDraftMaterialDetailsEditor {
  Q_OBJECT
 public:
  explicit TFormVeskDraftFlooringMaterialDataDetailsEditor(QWidget* parent = nullptr);
  VeskDraftFlooringMaterialDataClass* flooringMaterialData() const { return p_Flooring; }
  void setFlooringMaterialData(VeskDraftFlooringMaterialDataClass* data) { p_Flooring = data; }

  QLineEdit* ebTextureFileName = nullptr;
  QPushButton* btnBrowseTexture = nullptr;
  bracing_library_editing::TVeskPictureBox* imgTexture = nullptr;

  // The browse button's work: a chosen file becomes the texture.
  void BrowseTexture();
  // The picture file dialog; a test puts its own answer in place.
  static std::function<QString(QWidget* owner)>& TextureChooser();

 protected:
  VeskCompMaterialDataClass* EditedData() const override;
  int SnapshotKind() const override;
  void ShowOwnFields() override;

 private:
  void ShowTexture();
  VeskDraftFlooringMaterialDataClass* p_Flooring = nullptr;
};

// The list editors' Edit opens these.
void RegisterVeskDraftMaterialDetailsEditors();
