/*
 * Runs the export dialog shared by the section families: pick a material, preview its sizes, tick
 * rows and save them to a file. InitialiseControls fills the material list, and each choice goes
 * through SelectMaterial, which sets p_Material and rebuilds the grid. Saving takes p_Material and
 * the ticks of the current preview model, so the two must always change together. What differs by
 * family comes from the overrides KindOf, SectionCodeOf, NumberOfSizes, FillRow and FileBytesOf.
 */
#include "VeskSectionExportEditor.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

#include "VeskMaterial.h"
#include "VeskMessages.h"
#include "VeskSectionCsv.h"
#include "VeskSectionExport.h"
#include "VeskSectionPreviewModel.h"
#include "VeskSectionProperties.h"
#include "VeskSystemData.h"

namespace sp = section_properties;

// Builds the controls but fills nothing: the family's overrides cannot be reached while the base
// constructor runs, so loading waits for InitialiseControls.
TFormVeskSectionExportEditor::TFormVeskSectionExportEditor(QWidget* parent, SpanMaterialTypeSet family,
                                                           const QString& familyWord)
    : TFormVeskLibraryDialog(parent), p_FamilyWord(familyWord) {
  spanMaterialType = family;
  asksOnCancel = false;
  setWindowTitle(QStringLiteral("Export ") + familyWord.toLower() + QStringLiteral(" material"));
  setFixedSize(944, 691);
  auto* main = new QVBoxLayout(PanelMain);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Material name"), PanelMain));
  cbMaterialName = new QComboBox(PanelMain);
  cbMaterialName->setMinimumWidth(300);
  top->addWidget(cbMaterialName);
  ebSectionCode = new QLineEdit(PanelMain);
  ebSectionCode->setReadOnly(true);
  ebSectionCode->setEnabled(false);
  ebSectionCode->setFixedWidth(60);
  top->addWidget(ebSectionCode);
  top->addStretch(1);
  main->addLayout(top);
  StringGrid = new QTableView(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->verticalHeader()->hide();
  StringGrid->verticalHeader()->setDefaultSectionSize(20);
  StringGrid->horizontalHeader()->setDefaultSectionSize(120);
  StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  main->addWidget(StringGrid, 1);
  auto* buttons = new QHBoxLayout;
  btnSelectAll = new QPushButton(QStringLiteral("Tick all"), PanelMain);
  btnUnSelectAll = new QPushButton(QStringLiteral("Untick all"), PanelMain);
  btnSave = new QPushButton(QStringLiteral("&Save"), PanelMain);
  for (QPushButton* b : {btnSelectAll, btnUnSelectAll, btnSave}) {
    // Keeps the Enter key from pressing one of these buttons by accident, since push buttons in a
    // dialog are auto-default otherwise.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  main->addLayout(buttons);
  sbStatus->hide();

  // With no current entry the data is empty and gives a null pointer, which SelectMaterial takes
  // as no material.
  connect(cbMaterialName, &QComboBox::currentIndexChanged, this, [this] {
    SelectMaterial(static_cast<VeskMaterialClass*>(cbMaterialName->currentData().value<void*>()));
  });
  connect(btnSelectAll, &QPushButton::clicked, this, [this] { setAllTicks(true); });
  connect(btnUnSelectAll, &QPushButton::clicked, this, [this] { setAllTicks(false); });
  connect(btnSave, &QPushButton::clicked, this, [this] {
    if (!p_Material) return;
    VeskSystemDataClass* s = veskSystemData();
    // Without system data the folder is empty and the suggested file name stands alone.
    const QString folder = s ? s->dataBaseSystemPath() : QString();
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save"),
                                                      QDir(folder).filePath(p_Material->name() + QStringLiteral(".CSV")),
                                                      QStringLiteral("Microsoft Excel File (*.CSV)"));
    // An empty path means the file dialog was cancelled.
    if (!path.isEmpty()) SaveToFile(path);
  });
}

void TFormVeskSectionExportEditor::InitialiseControls() {
  TFormVeskLibraryDialog::InitialiseControls();
  QList<VeskMaterialClass*> materials;
  const VeskLibraryOfFamily library = libraryOfFamily();
  for (int i = 1; i <= library.numberOfMaterials(); ++i)
    if (VeskMaterialClass* m = library.GetMaterial(i)) materials.append(m);
  // Plain QString comparison goes by character code, so "Z1" sorts before "a1".
  std::sort(materials.begin(), materials.end(), [](auto* a, auto* b) { return a->name() < b->name(); });
  // Holds the material set before the dialog opened; it is selected again once the list is filled.
  VeskMaterialClass* wanted = p_Material;
  {
    // Without the block, clearing the list and adding its first entry would each call
    // SelectMaterial, replace p_Material and rebuild the grid.
    const QSignalBlocker block(cbMaterialName);
    cbMaterialName->clear();
    for (VeskMaterialClass* m : materials) cbMaterialName->addItem(m->name(), QVariant::fromValue<void*>(m));
    // A null or unlisted material gives index -1, so the box shows no choice.
    cbMaterialName->setCurrentIndex(int(materials.indexOf(wanted)));
  }
  SelectMaterial(wanted);
}

// Also accepts null: the section code is emptied, the title loses its name part and the grid has
// no rows.
void TFormVeskSectionExportEditor::SelectMaterial(VeskMaterialClass* m) {
  p_Material = m;
  ebSectionCode->setText(m ? SectionCodeOf(m) : QString());
  const QString title = QStringLiteral("Export ") + p_FamilyWord + QStringLiteral(" Data");
  setWindowTitle(m ? title + QStringLiteral(" - '") + m->name() + u'\'' : title);
  FillGrid();
}

// Builds a new model each time, so ticks set for the previous material are lost. KindOf is called
// even without a material and has to cope with null.
void TFormVeskSectionExportEditor::FillGrid() {
  const sp::SectionKind kind = KindOf(p_Material);
  auto* model = new VeskSectionPreviewModel(kind, this);
  QList<VeskPreviewRow> rows;
  if (p_Material)
    for (int i = 1; i <= NumberOfSizes(p_Material); ++i) {
      VeskPreviewRow row;
      row.line = i;
      FillRow(p_Material, i, row);
      rows.append(row);
    }
  model->setRows(std::move(rows));
  StringGrid->setModel(model);
  // Deleted only after the view has moved to the new model, so that the view never refers to a
  // destroyed one.
  delete p_Model;
  p_Model = model;
  // Widths and hidden columns are set after setModel, because they apply to the columns of the
  // model now in place.
  StringGrid->setColumnWidth(0, 20);
  StringGrid->setColumnWidth(1, 50);
  // Property p sits in column p + 1, after the two leading columns: property 1 is column 2.
  // Without a material all property columns are hidden.
  for (int p = 1; p <= sp::Count(kind); ++p) StringGrid->setColumnHidden(p + 1, !p_Material || !sp::Offered(kind, p));
}

void TFormVeskSectionExportEditor::setAllTicks(bool ticked) {
  if (p_Model) p_Model->setAllTicks(ticked);
}

// One flag for each row, in the order FillGrid added the sizes: entry 0 belongs to size 1. The
// list is empty before a model exists.
QList<bool> TFormVeskSectionExportEditor::ticks() const {
  QList<bool> out;
  if (p_Model)
    for (const VeskPreviewRow& r : p_Model->rows()) out.append(r.process);
  return out;
}

bool TFormVeskSectionExportEditor::SaveToFile(const QString& path) {
  if (!p_Material) return false;
  // Building the bytes is inside the try as well, so an EVeskException from either step is shown
  // to the user and comes back as false.
  try {
    section_csv::SaveFile(path, FileBytesOf(p_Material, ticks()));
  } catch (const EVeskException& e) {
    ShowErrorMessage(e.message());
    return false;
  }
  return true;
}
