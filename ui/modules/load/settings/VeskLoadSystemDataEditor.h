#pragma once
// "VESKload system data editor": the program options of the load module,
// with the mark orders of display and print; load marks are never
// scheduled, so the schedule order and the schedule pages are hidden.
#include "VeskMarkOrderTabs.h"
#include "VeskSystemDataEditor.h"

class TFormVeskLoadSystemDataEditor : public TFormVeskSystemDataEditor {
  Q_OBJECT
 public:
  explicit TFormVeskLoadSystemDataEditor(QWidget* parent = nullptr);

  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void InitialiseControls() override;
  void StoreControls() override;

  TVeskMarkOrderTabs orders;
};
