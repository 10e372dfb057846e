#pragma once
// The group editor on the beam/column default models. Its groups are the
// beam/column group class, which the library and each group already create
// for new groups beside or below, so the generic steps serve unchanged.
#include "VeskMemberModelGroupEditor.h"

class TFormVeskCompMemberModelGroupEditor : public TFormVeskMemberModelGroupEditor {
  Q_OBJECT
 public:
  using TFormVeskMemberModelGroupEditor::TFormVeskMemberModelGroupEditor;
};
