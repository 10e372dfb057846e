#pragma once
// The joint drawing in a window of its own, opened maximised from a double
// click on the editor's drawing; a double click on its picture closes it.
// It always closes with OK, and its page goes back to the editor.
#include "VeskBaseEmptyEditor.h"

class QPushButton;
class TFrameZoziRuvururMemberDrawingEditor;

class TFormZoziRuvururMemberDrawingEditor : public TFormVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFormZoziRuvururMemberDrawingEditor(QWidget* parent = nullptr);
  ~TFormZoziRuvururMemberDrawingEditor() override;

  void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings);
  void InitialiseControls() override;
  int currentTabIndex() const;
  void setCurrentTabIndex(int index);

  TFrameZoziRuvururMemberDrawingEditor* FrameDrawing = nullptr;
  QPushButton* btnClose = nullptr;

 protected:
  void done(int result) override;
  void showEvent(QShowEvent* event) override;
  // At least half the screen wide and high.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void KeepHalfTheScreen();
  bool p_DrawSelected = true;
};
