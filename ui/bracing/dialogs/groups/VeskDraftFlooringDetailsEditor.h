#pragma once
// "Vesk flooring details editor": the outline of one flooring traced on the
// wall lines and its flooring material. Any close but OK puts the flooring
// back as it was opened.
#include <QComboBox>

#include "VeskDraftOutlineEditor.h"

class VeskBracingFlooringClass;

class TFormVeskDraftFlooringDetailsEditor : public TFormVeskDraftOutlineEditor {
  Q_OBJECT
 public:
  explicit TFormVeskDraftFlooringDetailsEditor(QWidget* parent = nullptr);
  VeskBracingFlooringClass* flooring() const { return p_Flooring; }
  void setFlooring(VeskBracingFlooringClass* flooring) { p_Flooring = flooring; }
  void InitialiseControls() override;

  QComboBox* cbMaterialData = nullptr;

 protected:
  VeskBracingCommonGroupClass* outline() const override;
  void DrawPlan(TVeskPaintBox& box) override;

 private:
  VeskBracingFlooringClass* p_Flooring = nullptr;
};
