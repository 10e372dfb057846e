#pragma once
// "Draft blocking editor": one blocking's material, description, ends,
// alignments, offsets, colour and label, with a drawing of it alone. The
// edits go into the blocking at once; Cancel puts it back as it opened.
// Its ends are marked red and blue while the dialog is open.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <functional>

#include "VeskBaseEditor.h"
#include "VeskDraftBlocking.h"
#include "VeskDrawingPlane.h"
#include "VeskNumberEntry.h"
#include "VeskObjectLink.h"

class TVeskCalcEdit;
class TVeskPaintBoxView;

class TFormVeskDraftBlockingEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskDraftBlockingEditor(QWidget* parent = nullptr);
  ~TFormVeskDraftBlockingEditor() override;

  void setDraftBlocking(VeskDraftBlockingClass* blocking) { p_Blocking = blocking; }
  void setDrawingPlane(VeskDrawingPlaneClass* plane) { p_Plane = plane; }
  VeskDraftBlockingClass* draftBlocking() const { return p_Blocking.get(); }
  static TVeskNumberRule LabelPositionRule();
  // The colour dialog from the given colour; false when cancelled (tests
  // answer it).
  std::function<bool(TColor& colour)> chooseColour;

  QTabWidget* pcMain = nullptr;
  QComboBox* cbSpanMaterialData = nullptr;
  QCheckBox* chbFirstNodeIsRed = nullptr;
  QLineEdit* ebDescription = nullptr;
  QLineEdit* ebLength = nullptr;
  QLineEdit* ebSlope = nullptr;
  QComboBox* cbHAlignementType = nullptr;
  QComboBox* cbVAlignementType = nullptr;
  TVeskCalcEdit* ebOffsetX = nullptr;
  TVeskCalcEdit* ebOffsetY = nullptr;
  TVeskCalcEdit* ebOffsetZ = nullptr;
  QCheckBox* chbGlobalOffset = nullptr;
  QPushButton* pbColour = nullptr;
  QCheckBox* chbShowLabel = nullptr;
  QLineEdit* ebLabelPositionRatio = nullptr;
  TVeskPaintBoxView* pbMain = nullptr;

  void InitialiseControls() override;
  void done(int result) override;

 protected:
  void ActionOKExecute() override;

 private:
  void ShowMaterialData();
  void ShowColour();
  void OffsetTyped(TVeskCalcEdit* edit);
  void LeaveLabelPositionRatio();
  void MarkEnds(bool on);

  VeskObjectLink<VeskDraftBlockingClass> p_Blocking;
  VeskObjectLink<VeskDrawingPlaneClass> p_Plane;
  bool p_Filling = false;
};
