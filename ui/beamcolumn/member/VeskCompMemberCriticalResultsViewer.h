#pragma once
// "Critical results viewer": a small window kept on top of its owner that
// lists the design cases of a stud group (one per applied single load) or
// the calculated pieces of a frame member, marks the critical one and lets
// the user choose the case or piece the other screens show.
#include <QTableWidget>

#include <functional>

#include "VeskBaseEmptyEditor.h"
#include "VeskCompMemberDrawingRules.h"

class VeskCompMemberClass;

class TFrameVeskCompMemberCriticalResultsViewer : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompMemberCriticalResultsViewer(QWidget* parent = nullptr);

  void RefreshControls() override;
  void ShowFrame() override;
  // The user picked the grid's row (1-based, as the grid counts under its
  // heading row).
  void PickRow(int row);

  std::function<void()> onCalculate;
  std::function<void()> onUpdateSelection;
  QTableWidget* sgResults = nullptr;
  const CompCriticalRows& rows() const { return p_Rows; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SetColumnWidths();
  CompCriticalRows p_Rows;
};

class TFormVeskCompMemberCriticalResultsViewer : public TFormVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompMemberCriticalResultsViewer(QWidget* parent = nullptr);
  void InitialiseControls() override;

  std::function<void()> onCalculate;
  std::function<void()> onUpdateSelection;
  TFrameVeskCompMemberCriticalResultsViewer* frame = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
};

// Plugs the viewer into the results and diagram viewers' "Dynamic loads":
// one window per owner, placed at the owner's right edge under its top bar.
void RegisterCompCriticalResultsViewer();
