#include "VeskSteelMaterialExportEditor.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

#include "SteelMaterial.h"
#include "VeskMessages.h"
#include "VeskSectionCsv.h"
#include "VeskSectionExport.h"
#include "VeskSectionPreviewModel.h"
#include "VeskSectionProperties.h"
#include "VeskSystemData.h"

namespace sp = section_properties;

QString SteelSectionCode(SteelType kind) {
  static const char* const codes[] = {"EA",  "UB",  "UC",  "PFC", "CHS", "RB",  "CFZS", "CFCS", "RHS",
                                      "SHS", "I-T", "UEA", "SPL", "MSF", "TFB", "LSB",  "TH",   "NDF"};
  return kind <= NotDef ? QString::fromLatin1(codes[kind]) : QString();
}

TFormVeskSteelMaterialExportEditor::TFormVeskSteelMaterialExportEditor(QWidget* parent)
    : TFormVeskLibraryDialog(parent) {
  spanMaterialType = smt_Steel;
  asksOnCancel = false;
  helpKeyword = QStringLiteral("Steel_Export");
  setWindowTitle(QStringLiteral("Export steel material"));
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
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  main->addLayout(buttons);
  sbStatus->hide();

  connect(cbMaterialName, &QComboBox::currentIndexChanged, this, [this] {
    SelectMaterial(static_cast<SteelMaterialClass*>(cbMaterialName->currentData().value<void*>()));
  });
  connect(btnSelectAll, &QPushButton::clicked, this, [this] { setAllTicks(true); });
  connect(btnUnSelectAll, &QPushButton::clicked, this, [this] { setAllTicks(false); });
  connect(btnSave, &QPushButton::clicked, this, [this] {
    if (!p_SteelMaterial) return;
    VeskSystemDataClass* s = veskSystemData();
    const QString folder = s ? s->dataBaseSystemPath() : QString();
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save"),
                                                      QDir(folder).filePath(p_SteelMaterial->name() + QStringLiteral(".CSV")),
                                                      QStringLiteral("Microsoft Excel File (*.CSV)"));
    if (!path.isEmpty()) SaveToFile(path);
  });
}

void TFormVeskSteelMaterialExportEditor::InitialiseControls() {
  TFormVeskLibraryDialog::InitialiseControls();
  QList<SteelMaterialClass*> materials;
  const VeskLibraryOfFamily library = libraryOfFamily();
  for (int i = 1; i <= library.numberOfMaterials(); ++i)
    if (auto* m = dynamic_cast<SteelMaterialClass*>(library.GetMaterial(i))) materials.append(m);
  std::sort(materials.begin(), materials.end(), [](auto* a, auto* b) { return a->name() < b->name(); });
  SteelMaterialClass* wanted = p_SteelMaterial;
  {
    const QSignalBlocker block(cbMaterialName);
    cbMaterialName->clear();
    for (SteelMaterialClass* m : materials) cbMaterialName->addItem(m->name(), QVariant::fromValue<void*>(m));
    cbMaterialName->setCurrentIndex(int(materials.indexOf(wanted)));
  }
  SelectMaterial(wanted);
}

void TFormVeskSteelMaterialExportEditor::SelectMaterial(SteelMaterialClass* m) {
  p_SteelMaterial = m;
  ebSectionCode->setText(m ? SteelSectionCode(m->typeOfSteel()) : QString());
  setWindowTitle(m ? QStringLiteral("Export Steel Data - '") + m->name() + u'\'' : QStringLiteral("Export Steel Data"));
  FillGrid();
}

void TFormVeskSteelMaterialExportEditor::FillGrid() {
  const SteelType kind = p_SteelMaterial ? p_SteelMaterial->typeOfSteel() : NotDef;
  auto* model = new VeskSectionPreviewModel(kind, this);
  QList<VeskPreviewRow> rows;
  if (p_SteelMaterial)
    for (int i = 1; i <= p_SteelMaterial->numberOfSizes(); ++i) {
      VeskPreviewRow row;
      row.line = i;
      const SteelMaterialSizeClass& size = *p_SteelMaterial->GetSize(i);
      for (int p = 1; p <= sp::kSteelCount; ++p) {
        if (!sp::SteelOffered(kind, p)) continue;
        if (sp::KindOf(p) == sp::ValueKind::Text)
          row.setText(p, sp::SteelText(size, p, 1));
        else
          row.setText(p, section_export::NumberText(size, p));
      }
      rows.append(row);
    }
  model->setRows(std::move(rows));
  StringGrid->setModel(model);
  delete p_Model;
  p_Model = model;
  StringGrid->setColumnWidth(0, 20);
  StringGrid->setColumnWidth(1, 50);
  for (int p = 1; p <= sp::kSteelCount; ++p) StringGrid->setColumnHidden(p + 1, !p_SteelMaterial || !sp::SteelOffered(kind, p));
}

void TFormVeskSteelMaterialExportEditor::setAllTicks(bool ticked) {
  if (p_Model) p_Model->setAllTicks(ticked);
}

QList<bool> TFormVeskSteelMaterialExportEditor::ticks() const {
  QList<bool> out;
  if (p_Model)
    for (const VeskPreviewRow& r : p_Model->rows()) out.append(r.process);
  return out;
}

bool TFormVeskSteelMaterialExportEditor::SaveToFile(const QString& path) {
  if (!p_SteelMaterial) return false;
  try {
    section_csv::SaveFile(path, section_export::FileBytes(*p_SteelMaterial, ticks()));
  } catch (const EVeskException& e) {
    ShowErrorMessage(e.message());
    return false;
  }
  return true;
}
