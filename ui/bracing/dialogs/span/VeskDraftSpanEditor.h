#pragma once
// "Draft span editor": one framing span's material, description,
// alignments, location, rotation and spacing, the mark and mark span it
// takes its details from, its offset, label and colour. Each change is
// written to the span at once; any close but OK puts the span back from the
// snapshot taken as it opened. Its ends show red and blue while it is open.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

#include "VeskBaseEditor.h"
#include "VeskObjectLink.h"

class TFrameVeskCommonDraftInputEditor;
class TVeskCalcEdit;
class TVeskPaintBoxView;
class VeskBracingModelClass;
class VeskDraftSpanClass;
class VeskDrawingPlaneClass;
namespace bracing_library_editing {
class TVeskColorBox;
}

class TFormVeskDraftSpanEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskDraftSpanEditor(QWidget* parent = nullptr);
  ~TFormVeskDraftSpanEditor() override;

  // Set before InitialiseData; the span becomes the plan's current span.
  void setDraftSpan(VeskDraftSpanClass* span);
  VeskDraftSpanClass* draftSpan() const { return p_Span.get(); }
  void setDrawingPlane(VeskDrawingPlaneClass* plane);

  void InitialiseControls() override;
  void done(int result) override;

  QTabWidget* pcMain = nullptr;
  // "Design"
  QComboBox* cbMaterial = nullptr;
  QDoubleSpinBox* sebRotation = nullptr;
  QComboBox* cbCompMember = nullptr;
  QComboBox* cbCompMemberSpan = nullptr;
  QCheckBox* chbFirstNodeIsRed = nullptr;
  QLineEdit* ebDescription = nullptr;
  QSpinBox* sebSpacing = nullptr;
  // "Geometry"
  QLineEdit* ebLength = nullptr;
  QLineEdit* ebSlope = nullptr;
  QComboBox* cbHAlignement = nullptr;
  QComboBox* cbVAlignement = nullptr;
  QComboBox* cbLocation = nullptr;
  TVeskCalcEdit* ebOffset[3] = {};
  QCheckBox* chbGlobalOffset = nullptr;
  // "View"
  bracing_library_editing::TVeskColorBox* pbColor = nullptr;
  QCheckBox* chbShowLabel = nullptr;
  QLineEdit* ebLabelPositionRatio = nullptr;
  TVeskPaintBoxView* pbMain = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  VeskBracingModelClass* model() const;
  void FillMaterialPart();
  void FillMarks();
  void FillMarkSpans();
  void OffsetEdited(int axis);
  void LeaveLabelPositionRatio();
  void SetWorld();

  VeskObjectLink<VeskDraftSpanClass> p_Span;
  VeskObjectLink<VeskDrawingPlaneClass> p_Plane;
  bool p_Filling = false;
};

// "Span properties..." of the plan editor: the editor on the plan's
// current span (else the first selected one) on the current drawing plane;
// after OK the other selected spans take its properties. True after OK
// (the plan editor records it as one edit).
bool RunBracingDraftSpanEditor(TFrameVeskCommonDraftInputEditor& editor);
void RegisterVeskDraftSpanDialogs();
