#pragma once
// One wall edge in the wall data editor: its "Left height" (the edge's end
// height) and "Right height" (its start height) and the button that opens
// the edge's points. Typed heights read through the suite's one number
// reader within the limits of the edge kind.
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <functional>

#include "VeskBaseEmptyEditor.h"
#include "VeskNumberEntry.h"

class VeskBracingWallDataClass;
class VeskBracingWallEdgeClass;
class TVeskFocusLabels;

// A whole-millimetre spin whose typed text only the field's rule takes; a
// refusal is told and the held value comes back.
class TVeskWallHeightSpin : public QSpinBox {
  Q_OBJECT
 public:
  explicit TVeskWallHeightSpin(QWidget* parent = nullptr);
  void setRule(const TVeskNumberRule& rule);
  const TVeskNumberRule& rule() const { return p_Rule; }
  void setTeller(std::function<TVeskEntryTeller()> teller) { p_Teller = std::move(teller); }
  // Blank: the walls edited together differ and the height was not set.
  void setBlank(bool blank);
  bool blank() const { return p_Blank; }
  // The typed text checked as leaving does; false after a refusal.
  bool CommitTyped();
  // Leaving with the value taken (arrow, typed, or nothing changed).
  std::function<void()> onLeave;
  std::function<void()> onReturn;

 protected:
  QValidator::State validate(QString& text, int& pos) const override;
  int valueFromText(const QString& text) const override;
  QString textFromValue(int value) const override;
  void fixup(QString& input) const override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TVeskNumberRule p_Rule;
  std::function<TVeskEntryTeller()> p_Teller;
  bool p_Blank = false;
};

class TFrameVeskBracingWallEdgeEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskBracingWallEdgeEditor(QWidget* parent = nullptr);
  ~TFrameVeskBracingWallEdgeEditor() override;

  VeskBracingWallDataClass* wallData() const { return p_Wall; }
  void setWallData(VeskBracingWallDataClass* wall) { p_Wall = wall; }
  VeskBracingWallEdgeClass* wallEdge() const { return p_Edge; }
  void setWallEdge(VeskBracingWallEdgeClass* edge) { p_Edge = edge; }
  bool isTopEdge() const { return p_IsTopEdge; }
  void setIsTopEdge(bool value) { p_IsTopEdge = value; }
  bool doMultiple() const { return p_DoMultiple; }
  void setDoMultiple(bool value) { p_DoMultiple = value; }
  // The edge changed (a height, or its points after OK).
  std::function<void()> onDataChanged;
  // With several walls: a height (the start one, else the end one) was set
  // for all of them.
  std::function<void(bool start)> onHeightSet;
  // Opens the points editor on the edge; true after OK (tests replace it).
  std::function<bool(VeskBracingWallEdgeClass* edge, bool isTopEdge)> openPoints;

  void RefreshControls() override;

  TVeskWallHeightSpin* sebLeftHeight = nullptr;
  TVeskWallHeightSpin* sebRightHeight = nullptr;
  QLabel* lbLeftUnit = nullptr;
  QLabel* lbRightUnit = nullptr;
  QPushButton* btnPoints = nullptr;

 private:
  void HeightLeft(bool start);
  void PointsClicked();
  VeskBracingWallDataClass* p_Wall = nullptr;
  VeskBracingWallEdgeClass* p_Edge = nullptr;
  bool p_IsTopEdge = false;
  bool p_DoMultiple = false;
  TVeskFocusLabels* p_FocusLabels = nullptr;
};
