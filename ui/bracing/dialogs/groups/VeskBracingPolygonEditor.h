#pragma once
// "Vesk polygon editor": a closed outline traced on the wall lines; OK
// lays one framing span or construction line along each edge, the last
// closing on the first point. The outline is the dialog's own and never
// joins the plan; Cancel leaves the plan's spans or lines as they were.
#include <memory>

#include "VeskBracingConstants.h"
#include "VeskDraftOutlineEditor.h"

class VeskBracingFlooringClass;

class TFormVeskBracingPolygonEditor : public TFormVeskDraftOutlineEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingPolygonEditor(QWidget* parent = nullptr);
  ~TFormVeskBracingPolygonEditor() override;
  DraftElementTypeSet draftElementType() const { return p_Kind; }
  void setDraftElementType(DraftElementTypeSet kind) { p_Kind = kind; }
  void InitialiseControls() override;
  // The items OK made.
  int made() const { return p_Made; }

 protected:
  VeskBracingCommonGroupClass* outline() const override;
  void DrawPlan(TVeskPaintBox& box) override;
  bool FitsOutlineOnOpening() const override { return false; }
  void ActionOKExecute() override;

 private:
  DraftElementTypeSet p_Kind = det_DraftSpan;
  std::unique_ptr<VeskBracingFlooringClass> p_Outline;
  int p_Made = 0;
};
