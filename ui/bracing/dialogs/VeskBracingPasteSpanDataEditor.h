#pragma once
// "Paste span data editor": which properties of the copied framing span
// are pasted onto the selected ones. Material and the beam/column member
// are offered only when the copied span has them. Edits nothing itself:
// the caller pastes the chosen set.
#include <QCheckBox>
#include <QToolButton>

#include <array>

#include "VeskBaseEditor.h"
#include "VeskDraftSpan.h"

class VeskBracingModelClass;

class TFormVeskBracingPasteSpanDataEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingPasteSpanDataEditor(QWidget* parent = nullptr);

  void setBracingModel(VeskBracingModelClass* model) { p_Model = model; }
  // The ticked and enabled choices, on OK.
  PasteSpanDataSet pasteSpanData() const { return p_Paste; }

  // In the order of PasteSpanDataType.
  std::array<QCheckBox*, psdt_Color + 1> chbPaste{};
  QToolButton* btnSelectAll = nullptr;
  QToolButton* btnUnselectAll = nullptr;

  void InitialiseControls() override;

 protected:
  void ActionOKExecute() override;

 private:
  VeskBracingModelClass* model() const;
  void TickAll(bool on);

  VeskBracingModelClass* p_Model = nullptr;
  PasteSpanDataSet p_Paste = 0;
};
