#pragma once
// The "LC headings" tab of the repair form: the members' load-combination
// headings against the module's library of headings, renamed to library
// headings or added to the library all at once.
#include "VeskCompUpdateMissingLoadDataEditor.h"

class TFrameVeskCompUpdateMissingLoadLCHeadingsDataEditor : public TFrameVeskCompUpdateMissingLoadDataEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompUpdateMissingLoadLCHeadingsDataEditor(bool replaceMode, QWidget* parent = nullptr);

  void ShowFrame() override;
  QPushButton* btnAdd = nullptr;

 protected:
  QStringList FillNameList() override;
  QStringList Choices() const override;
  void ActionUpdateLoadDataExecute() override;

 private:
  void UpdateLoadHeadings(bool addAll);
};
