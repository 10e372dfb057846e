#pragma once
// The haunch editor: the left and the right haunch of the current span on
// two pages, under one snapshot of both that Cancel puts back; OK checks
// each haunch (the failing one's page shown) and records the mark as one
// step on the window's stack.
#include <QTabWidget>

#include "VeskCompSectionDataEditor.h"

class TFrameVeskCompHaunchEditor;
class VeskCompHaunchClass;

class TFormVeskCompHaunchEditor : public TFormVeskCompSectionDataEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompHaunchEditor(QWidget* parent = nullptr);
  void InitialiseControls() override;

  QTabWidget* pcMain = nullptr;
  TFrameVeskCompHaunchEditor* frameLeft = nullptr;
  TFrameVeskCompHaunchEditor* frameRight = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  void AddBoxes(TFrameVeskCompHaunchEditor* frame);
  void ShowFrameValues();
};

struct VeskCompDialogHost;
bool RunCompHaunchEditor(const VeskCompDialogHost& host, VeskCompMemberClass* mark);
