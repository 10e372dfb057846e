#pragma once
// "ZUDOvevezo system data editor": the program options with the mark orders
// by schedule index added to the display and print orders; the slab
// module keeps no schedule, so its schedule order and pages are hidden.
#include "VeskMarkOrderTabs.h"
#include "VeskSystemDataEditor.h"

class TFormZudoVevezoSystemDataEditor : public TFormVeskSystemDataEditor {
  Q_OBJECT
 public:
  explicit TFormZudoVevezoSystemDataEditor(QWidget* parent = nullptr);

  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void InitialiseControls() override;
  void StoreControls() override;

  TVeskMarkOrderTabs orders;
};
