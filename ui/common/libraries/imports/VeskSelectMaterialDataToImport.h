#pragma once
// "Select material data to import": which grades, depths, widths,
// manufactured codes or sizes of one source material come along when the
// material import copies it to a new or an existing material. The ticks
// are the source items' own import marks (on the dialog's copy of the other
// folder); the dialog changes nothing else, and OK or Cancel only say
// whether the copy goes on.
#include <QTabWidget>
#include <QTableWidget>

#include <functional>
#include <vector>

#include "VeskBaseEditor.h"

class VeskMaterialClass;

class TFormVeskSelectMaterialDataToImport : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskSelectMaterialDataToImport(QWidget* parent = nullptr);
  ~TFormVeskSelectMaterialDataToImport() override;

  // The material copied into; none for a new one (its lists are empty),
  // named by destName.
  VeskMaterialClass* destMaterial = nullptr;
  QString destName;
  VeskMaterialClass* sourMaterial = nullptr;

  void InitialiseControls() override;
  // The pages of both sides (one without tabs but for plain timber).
  QTabWidget *pcDest = nullptr, *pcSour = nullptr;
  int numberOfPages() const;
  QTableWidget* DestinationGrid(int page) const;
  QTableWidget* SourceGrid(int page) const;
  // Select all / Unselect all of a page's source list.
  void SetAllImport(int page, bool state);

 private:
  struct Kind;
  void AddKinds();
  void FillGrid(int page, bool source);
  void ColourSource(int page);
  std::vector<Kind> p_Kinds;
  bool p_Filling = false;
};
