#pragma once
// One tab of the member restraint editor: the points grid of the tab's
// list, the span layout frames the subclasses add, and the member-wide
// batten, span choice, optimal design and print settings.
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>

#include <functional>
#include <vector>

#include "VeskBaseEmptyEditor.h"
#include "VeskCompMemberRestraintPointsEditor.h"
#include "VeskCompSpanRestraintEditor.h"

class CompMemberRestraintSession;

class TFrameVeskCompMemberRestraintEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompMemberRestraintEditor(QWidget* parent = nullptr);

  void setVeskCompMember(VeskCompMemberClass* member);
  VeskCompMemberClass* veskCompMember() const { return p_Member; }
  // 1 Bending X, 2 Bending Y, 3 Column X, 4 Column Y.
  void setListIndex(int list) { p_ListIndex = list; }
  int listIndex() const { return p_ListIndex; }
  CompMemberRestraintSession* session = nullptr;
  std::function<void()> onRefreshDrawing;
  bool validEntry() const { return frPoints->validEntry(); }

  void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) override;
  void RefreshControls() override;
  void ShowFrame() override;
  void RefreshSelection() { frPoints->RefreshSelection(); }
  // The span frames' change: the points of their list laid out again.
  void RecalculateRestraints(TFrameVeskCompSpanRestraintEditor* sender);
  std::vector<TFrameVeskCompSpanRestraintEditor*> spanFrames() const { return p_SpanFrames; }
  bool spansOnX() const;

  TFrameVeskCompMemberRestraintPointsEditor* frPoints = nullptr;
  QLineEdit *ebBattenDepth = nullptr, *ebBattenWidth = nullptr;
  QComboBox* cbSpans = nullptr;
  QCheckBox *chbOptimalDesign = nullptr, *chbContraflexure = nullptr, *chbPrintToComps = nullptr,
            *chbPrintToSched = nullptr;

  void BattenExit(bool depth);

 protected:
  // Subclasses add their span frames here, each given its list number.
  void AddSpanFrame(TFrameVeskCompSpanRestraintEditor* frame, int list);
  QHBoxLayout* p_Frames = nullptr;

 private:
  void FillSettings();
  void RefreshDrawing();
  VeskCompMemberClass* p_Member = nullptr;
  int p_ListIndex = 1;
  std::vector<TFrameVeskCompSpanRestraintEditor*> p_SpanFrames;
};
