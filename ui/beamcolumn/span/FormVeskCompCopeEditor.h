#pragma once
// The cope editor (a taper editor on a timber span): the left and right
// cut of the current span on two pages, under one snapshot of both that
// Cancel puts back; OK checks each (the failing one's page shown) and
// records the mark as one step on the window's stack.
#include <QTabWidget>

#include "VeskCompSectionDataEditor.h"

class TFrameVeskCompCopeEditor;

class TFormVeskCompCopeEditor : public TFormVeskCompSectionDataEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompCopeEditor(QWidget* parent = nullptr);
  void InitialiseControls() override;
  // "Cope" or, on a timber span, "Taper".
  QString Word() const;

  QTabWidget* pcMain = nullptr;
  TFrameVeskCompCopeEditor* frameLeft = nullptr;
  TFrameVeskCompCopeEditor* frameRight = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  void AddBoxes(TFrameVeskCompCopeEditor* frame);
  void ShowFrameValues();
  int MaterialType() const;
};

struct VeskCompDialogHost;
bool RunCompCopeEditor(const VeskCompDialogHost& host, VeskCompMemberClass* mark);
