#pragma once
// Chooses which border forms of the front-page library frame printed pages
// of one orientation. A tick is written to the page at once; Cancel puts
// every listed page back as it was.
#include <QPushButton>
#include <QTableWidget>

#include <vector>

#include "VeskBaseEditor.h"

class IVeskFormPage;
class IVeskFormPageCollection;

// "210 x 297": height x width for portrait forms, width x height for landscape.
QString BorderFormSizeText(const IVeskFormPage& page, bool portrait);

class TFormVeskApplyAsBorderEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskApplyAsBorderEditor(QWidget* parent = nullptr);

  bool pagePortrait = true;
  // The front-page library; none lists no rows.
  IVeskFormPageCollection* library = nullptr;

  void InitialiseControls() override;
  // The listed pages, in library order.
  const std::vector<IVeskFormPage*>& pages() const { return p_Pages; }
  void SetAll(bool apply);

  QTableWidget* StringGrid = nullptr;
  QPushButton* btnSelectAll = nullptr;
  QPushButton* btnUnselectAll = nullptr;

 protected:
  void UndoUnconfirmedChanges() override;

 private:
  std::vector<IVeskFormPage*> p_Pages;
  std::vector<bool> p_Opening;
  bool p_Filling = false;
};
