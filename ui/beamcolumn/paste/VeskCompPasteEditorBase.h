#pragma once
// What the three paste dialogs share: a column (or two) of boxes, one per
// kind of property the model may paste, the select-all and unselect-all
// buttons and the set of ticked kinds read after OK. The dialogs choose
// only; the model pastes.
#include <QCheckBox>
#include <QPushButton>
#include <QVector>

#include <cstdint>

#include "VeskBaseEditor.h"

class VeskCompModelClass;

class TFormVeskCompPasteEditorBase : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompPasteEditorBase(QWidget* parent = nullptr);

  void setVeskModel(IVeskJobModel* model) override;
  VeskCompModelClass* compModel() const { return p_CompModel; }
  void InitialiseControls() override;
  // The caller's group flag, set before InitialiseData.
  virtual void setGroup(bool value) = 0;
  // The ticked kinds after OK; none otherwise.
  std::uint32_t chosenKinds() const { return p_Chosen; }

  // The box of a kind; none outside the dialog's kinds.
  QCheckBox* Box(int kind) const { return kind >= 0 && kind < p_Boxes.size() ? p_Boxes[kind] : nullptr; }
  QPushButton* btnSelectAll = nullptr;
  QPushButton* btnUnselectAll = nullptr;

 protected:
  // The boxes in kind order; splitAt starts a second column there.
  void AddBoxes(const QStringList& captions, int splitAt);
  virtual bool CanPaste(int kind) const = 0;
  virtual QString CaptionFor(bool group) const = 0;
  virtual bool group() const = 0;
  // Ticks or unticks every enabled box without its click handler.
  virtual void SetAllChecks(bool state);
  void ActionOKExecute() override;
  virtual void StoreResult(std::uint32_t kinds) = 0;
  // Enables the box as the model allows.
  void EnableAsAllowed(int kind);

  QVector<QCheckBox*> p_Boxes;

 private:
  std::uint32_t p_Chosen = 0;
  VeskCompModelClass* p_CompModel = nullptr;
};
