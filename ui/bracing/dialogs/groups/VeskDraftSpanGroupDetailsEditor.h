#pragma once
// "Vesk span group details editor": the outline of one span group traced
// on the wall lines and the rules by which parallel spans are laid over it
// (origin, spacing, angle, direction, a count or fill-in, an end item, the
// span material), with a preview of the spans made again only on
// "Refresh". Any close but OK puts the group back as it was opened; the
// opener lays the spans again when the group changed. Opening marks what
// the plan had selected to be processed and clears the selection; while it
// is open the plane shows its points. However it closes, the plane's
// switch is as it was and the marks are gone.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <array>
#include <optional>

#include "VeskDraftOutlineEditor.h"

class TVeskCalcEdit;

class VeskBracingSpanGroupClass;

class TFormVeskDraftSpanGroupDetailsEditor : public TFormVeskDraftOutlineEditor {
  Q_OBJECT
 public:
  explicit TFormVeskDraftSpanGroupDetailsEditor(QWidget* parent = nullptr);
  VeskBracingSpanGroupClass* spanGroup() const { return p_Group; }
  void setSpanGroup(VeskBracingSpanGroupClass* group) { p_Group = group; }
  void InitialiseControls() override;
  void done(int result) override;

  QComboBox* cbMaterialData = nullptr;
  QLineEdit* ebOriginX = nullptr;
  QLineEdit* ebOriginY = nullptr;
  QLineEdit* ebSpacing = nullptr;
  TVeskCalcEdit* ebAngle = nullptr;
  std::array<QRadioButton*, 6> rbDirection{};
  QRadioButton* rbFillIn = nullptr;
  QRadioButton* rbUser = nullptr;
  QSpinBox* sebNumberOf = nullptr;
  QCheckBox* chbUserDescription = nullptr;
  QLineEdit* ebDescription = nullptr;
  QCheckBox* chbAddEndItem = nullptr;
  QLineEdit* ebMinimumOffset = nullptr;
  QPushButton* btnRefresh = nullptr;

  // The span preview made again from the group as it is now.
  void Refresh();

 protected:
  VeskBracingCommonGroupClass* outline() const override;
  void DrawPlan(TVeskPaintBox& box) override;
  void AfterClearAll() override { Refresh(); }
  void SetAsOrigin() override;
  void ActionOKExecute() override;

 private:
  void ShowGroup();
  void EnableControls();
  void LeaveWhole(QLineEdit* edit, const TVeskNumberRule& rule, std::int32_t stored,
                  void (VeskBracingSpanGroupClass::*set)(std::int32_t));
  void LeaveOrigin();
  void LeaveAngle();

  VeskBracingSpanGroupClass* p_Group = nullptr;
  std::optional<draft_group_rules::SelectionMarked> p_Marked;
  std::optional<draft_group_rules::PointsShown> p_PointsShown;
};
