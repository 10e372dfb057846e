/*
 * Shows the lists of a destination material beside those of a source material and lets the user
 * tick what to bring along. AddKinds picks the kinds of item from the source's class and gives
 * each a set of functions for listing, showing and matching; the grid code works only through
 * these. InitialiseControls then builds and fills a pair of grids for each kind, so sourMaterial,
 * destMaterial and destName must be set before it runs. A tick goes from its cell through a stored
 * item pointer straight into the item's import mark, after which the source grid is recoloured.
 */
#include "VeskSelectMaterialDataToImport.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

#include "ConcreteMaterial.h"
#include "ConcreteMaterialSize.h"
#include "Dimension.h"
#include "ManufacturedCode.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskColor.h"
#include "VeskDimensionsCollection.h"
#include "VeskSystemData.h"

namespace {
// Data role on the cells of column 1 that holds the address of the row's item; column 0 carries
// only the row number.
constexpr int kItemRole = Qt::UserRole + 1;

// The lists hold plain VeskObjectClass pointers, so the mark is found by trying the classes in
// turn. An item of none of them reads as not marked.
bool ImportOf(const VeskObjectClass* o) {
  if (auto* d = dynamic_cast<const DimensionClass*>(o)) return d->import();
  if (auto* g = dynamic_cast<const TimberGradeClass*>(o)) return g->import();
  if (auto* c = dynamic_cast<const VeskCommonMaterialDataClass*>(o)) return c->import();
  return false;
}

// Tries the classes in the same order as ImportOf, so a mark is read back from the place it was
// written to. Other items are passed over silently.
void SetImportOf(VeskObjectClass* o, bool state) {
  if (auto* d = dynamic_cast<DimensionClass*>(o)) d->setImport(state);
  else if (auto* g = dynamic_cast<TimberGradeClass*>(o)) g->setImport(state);
  else if (auto* c = dynamic_cast<VeskCommonMaterialDataClass*>(o)) c->setImport(state);
}

// An item of a class not tried here, such as a grade, counts as preferred.
bool PreferenceOf(const VeskObjectClass* o) {
  if (auto* d = dynamic_cast<const DimensionClass*>(o)) return d->preference();
  if (auto* c = dynamic_cast<const ManufacturedCodeClass*>(o)) return c->preference();
  if (auto* s = dynamic_cast<const SteelMaterialSizeClass*>(o)) return s->preference();
  if (auto* s = dynamic_cast<const ConcreteMaterialSizeClass*>(o)) return s->preference();
  return true;
}

// Decides the page layout in AddKinds: timber of these five types is listed by its codes, other
// timber by grades and two lists of dimensions.
bool IsManufactured(const TimberMaterialClass* t) {
  const TimberType kind = t->typeOfTimber();
  return kind == MIB || kind == MIBCST || kind == MCL || kind == MTB || kind == PWB;
}

QTableWidget* MakeGrid(QWidget* parent, const QStringList& headings) {
  auto* grid = new QTableWidget(0, int(headings.size()), parent);
  grid->setHorizontalHeaderLabels(headings);
  grid->verticalHeader()->hide();
  // Stops text editing only; a check box can still be toggled where its cell's flags allow it.
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setColumnWidth(0, 20);
  grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  for (int c = 2; c < headings.size(); ++c) {
    // Tick columns are known by their heading text, so these words must stay equal to the headings
    // added in InitialiseControls, or the columns get the wider 60 pixels.
    const bool tick = headings.at(c) == QLatin1String("Pref") || headings.at(c) == QLatin1String("Import");
    grid->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Fixed);
    grid->setColumnWidth(c, tick ? 40 : 60);
  }
  return grid;
}
}  // namespace

// One kind of item: its lists on both sides and how it is shown and matched.
struct TFormVeskSelectMaterialDataToImport::Kind {
  // The page and its columns; the functions are set one by one after.
  Kind(QString pageName, QStringList columnNames, bool pref, ResetImportFlagTypeSet resetKind)
      : page(std::move(pageName)), columns(std::move(columnNames)), hasPref(pref), reset(resetKind) {}
  QString page;
  QStringList columns;  // after the number, before "Pref" and "Import"
  // False for grades: they get no Pref column, and their rows are never shown in the non-preferred
  // colour.
  bool hasPref = true;
  // What SetAllImport passes to ResetImportFlag; it has to name the same sort of item that the
  // items function lists.
  ResetImportFlagTypeSet reset = rift_Size;
  // Used for both sides. Each version casts the material first, so a null one or one of another
  // class gives an empty list.
  std::function<QList<VeskObjectClass*>(const VeskMaterialClass*)> items;
  // Returns one text for each entry of columns, in the same order. The grid's width comes from
  // columns but its cells from here, so the two counts must agree.
  std::function<QStringList(const VeskObjectClass*)> cells;
  // Whether the destination has the same item.
  std::function<bool(const VeskMaterialClass* destination, const VeskObjectClass* item)> matches;
  // Null until InitialiseControls makes them; their Qt parents own them, so copying a Kind copies
  // just the pointers.
  QTableWidget *dest = nullptr, *sour = nullptr;
};

TFormVeskSelectMaterialDataToImport::TFormVeskSelectMaterialDataToImport(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskSelectMaterialDataToImport"));
  helpKeyword = QStringLiteral("CC_Importing_Material_Data");
  auto* layout = new QHBoxLayout(PanelMain);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  left->addWidget(new QLabel(QStringLiteral("Destination material data"), PanelMain));
  right->addWidget(new QLabel(QStringLiteral("Source material data"), PanelMain));
  pcDest = new QTabWidget(PanelMain);
  pcSour = new QTabWidget(PanelMain);
  left->addWidget(pcDest);
  right->addWidget(pcSour);
  layout->addLayout(left, 1);
  layout->addLayout(right, 1);
  // Turning the page on one side turns it on the other.
  connect(pcDest, &QTabWidget::currentChanged, pcSour, &QTabWidget::setCurrentIndex);
  // The two connections do not chase each other, because QTabWidget emits currentChanged only when
  // the index really changes. Both sides need their pages in the same order for this pairing to
  // hold.
  connect(pcSour, &QTabWidget::currentChanged, pcDest, &QTabWidget::setCurrentIndex);
  resize(594, 341 + 40);
}

// Defined here because destroying the vector of Kind needs the full struct, which the header only
// declares.
TFormVeskSelectMaterialDataToImport::~TFormVeskSelectMaterialDataToImport() = default;

int TFormVeskSelectMaterialDataToImport::numberOfPages() const { return int(p_Kinds.size()); }

// Pages count from 0, unlike the items of a material, which count from 1. A page out of range
// gives null.
QTableWidget* TFormVeskSelectMaterialDataToImport::DestinationGrid(int page) const {
  return page >= 0 && page < numberOfPages() ? p_Kinds[size_t(page)].dest : nullptr;
}
QTableWidget* TFormVeskSelectMaterialDataToImport::SourceGrid(int page) const {
  return page >= 0 && page < numberOfPages() ? p_Kinds[size_t(page)].sour : nullptr;
}

// Plain timber gets three pages, manufactured timber one page of codes and everything else one
// page of sizes. A null source also ends up with the sizes page, with no rows. The functions
// capture by value because they are called long after this method has returned.
void TFormVeskSelectMaterialDataToImport::AddKinds() {
  p_Kinds.clear();
  const auto sameName = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
  if (auto* timber = dynamic_cast<const TimberMaterialClass*>(sourMaterial); timber && !IsManufactured(timber)) {
    // Taken from the source and used for both sides, so the destination's grades are filtered by
    // the source's in-grade kind and not by its own.
    const bool inGrade = timber->useInGrade();
    Kind grades{QStringLiteral("Grades"), {QStringLiteral("Grade name")}, false, rift_Grade};
    // Only the grades of the source's in-grade kind are listed (the others,
    // marked, still come along).
    grades.items = [inGrade](const VeskMaterialClass* m) {
      QList<VeskObjectClass*> list;
      if (auto* t = dynamic_cast<const TimberMaterialClass*>(m))
        for (int i = 1; i <= t->numberOfGrades(); ++i)
          if (t->GetGrade(i)->useInGrade() == inGrade) list << t->GetGrade(i);
      return list;
    };
    grades.cells = [](const VeskObjectClass* o) { return QStringList{o->name()}; };
    // Searches all grades of the destination, also those its list leaves out, so a name held only
    // by a grade of the other in-grade kind still counts as present. Case is ignored: "c16"
    // matches "C16".
    grades.matches = [sameName](const VeskMaterialClass* d, const VeskObjectClass* o) {
      auto* t = dynamic_cast<const TimberMaterialClass*>(d);
      if (t)
        for (int i = 1; i <= t->numberOfGrades(); ++i)
          if (sameName(t->GetGrade(i)->name(), o->name())) return true;
      return false;
    };
    p_Kinds.push_back(grades);
    // Depths come before widths. Round timber keeps its maximum and minimum diameters in these
    // same two lists, so only the page names differ.
    for (bool depth : {true, false}) {
      Kind sizes{depth ? (timber->roundTimber() ? QStringLiteral("Max diameter") : QStringLiteral("Depths"))
                       : (timber->roundTimber() ? QStringLiteral("Min diameter") : QStringLiteral("Widths")),
                 {QStringLiteral("Size (mm)"), QStringLiteral("Usize (mm)")},
                 true,
                 depth ? rift_Depth : rift_Width};
      sizes.items = [depth](const VeskMaterialClass* m) {
        QList<VeskObjectClass*> list;
        auto* t = dynamic_cast<const TimberMaterialClass*>(m);
        // A destination that is not timber, or timber without a dimensions collection, lists
        // nothing here.
        const VeskDimensionsCollectionClass* c = t ? t->dimensionsCollection() : nullptr;
        if (!c) return list;
        const int n = depth ? c->numberOfDepths() : c->numberOfWidths();
        for (int i = 1; i <= n; ++i)
          list << (depth ? static_cast<VeskObjectClass*>(c->GetDepth(i)) : c->GetWidth(i));
        return list;
      };
      sizes.cells = [](const VeskObjectClass* o) {
        auto* d = static_cast<const DimensionClass*>(o);
        // A size of 47 with an undersize of 45 is shown as "47" and "45.0".
        return QStringList{QString::number(d->size()), QString::asprintf("%.1f", d->underSize())};
      };
      // The same size within 1e-6 mm.
      sizes.matches = [items = sizes.items](const VeskMaterialClass* d, const VeskObjectClass* o) {
        // Only the nominal size is compared: 47 with undersize 45 matches 47 with undersize 44.
        const double size = static_cast<const DimensionClass*>(o)->size();
        for (VeskObjectClass* x : items(d))
          if (std::fabs(static_cast<DimensionClass*>(x)->size() - size) <= 1e-6) return true;
        return false;
      };
      p_Kinds.push_back(sizes);
    }
    return;
  }
  // The page name can stay empty, since the tab bar is hidden when there is a single page.
  Kind kind{QString(), {QStringLiteral("Size name")}, true, rift_Size};
  if (dynamic_cast<const TimberMaterialClass*>(sourMaterial)) {
    kind.columns = {QStringLiteral("Code name")};
    // Has to change together with the list below, because the select buttons work through this
    // value and not through the listed rows.
    kind.reset = rift_Code;
    kind.items = [](const VeskMaterialClass* m) {
      QList<VeskObjectClass*> list;
      if (auto* t = dynamic_cast<const TimberMaterialClass*>(m))
        for (int i = 1; i <= t->numberOfCodes(); ++i) list << t->GetCode(i);
      return list;
    };
  } else {
    // Steel and concrete share this version; the cast that succeeds supplies the rows.
    kind.items = [](const VeskMaterialClass* m) {
      QList<VeskObjectClass*> list;
      if (auto* s = dynamic_cast<const SteelMaterialClass*>(m))
        for (int i = 1; i <= s->numberOfSizes(); ++i) list << s->GetSize(i);
      if (auto* c = dynamic_cast<const ConcreteMaterialClass*>(m))
        for (int i = 1; i <= c->numberOfSizes(); ++i) list << c->GetSize(i);
      return list;
    };
  }
  kind.cells = [](const VeskObjectClass* o) { return QStringList{o->name()}; };
  // Keeps its own copy of the items function, as the local kind is gone once the method returns.
  kind.matches = [sameName, items = kind.items](const VeskMaterialClass* d, const VeskObjectClass* o) {
    for (VeskObjectClass* x : items(d))
      if (sameName(x->name(), o->name())) return true;
    return false;
  };
  p_Kinds.push_back(kind);
}

void TFormVeskSelectMaterialDataToImport::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // An existing target is shown under its own name, a new one under destName.
  const QString destination = destMaterial ? destMaterial->name() : destName;
  setWindowTitle(QStringLiteral("Select material data to import - from (") +
                 (sourMaterial ? sourMaterial->name() : QString()) + QStringLiteral(") to (") + destination +
                 QStringLiteral(")"));
  pcDest->clear();
  pcSour->clear();
  // Comes before the loop, which takes its pages from p_Kinds; the list is not resized afterwards,
  // so page numbers held by the button and cell handlers stay valid.
  AddKinds();
  for (int page = 0; page < numberOfPages(); ++page) {
    Kind& kind = p_Kinds[size_t(page)];
    QStringList heads = QStringList{QString()} + kind.columns;
    if (kind.hasPref) heads << QStringLiteral("Pref");
    kind.dest = MakeGrid(pcDest, heads);
    // Import is always the last source column; the cell handler finds it by that position.
    kind.sour = MakeGrid(pcSour, heads + QStringList{QStringLiteral("Import")});
    pcDest->addTab(kind.dest, kind.page);
    auto* sourPage = new QWidget(pcSour);
    auto* box = new QVBoxLayout(sourPage);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(kind.sour);
    auto* buttons = new QHBoxLayout;
    auto* all = new QPushButton(QStringLiteral("Select all"), sourPage);
    auto* none = new QPushButton(QStringLiteral("Unselect all"), sourPage);
    all->setObjectName(QStringLiteral("btnSelectAll%1").arg(page));
    none->setObjectName(QStringLiteral("btnUnselectAll%1").arg(page));
    // Judged by the listed rows when the dialog is set up, so both buttons are off for an empty
    // list.
    const bool any = sourMaterial && !kind.items(sourMaterial).isEmpty();
    all->setEnabled(any);
    none->setEnabled(any);
    buttons->addWidget(all);
    buttons->addWidget(none);
    buttons->addStretch();
    box->addLayout(buttons);
    pcSour->addTab(sourPage, kind.page);
    connect(all, &QPushButton::clicked, this, [this, page] { SetAllImport(page, true); });
    connect(none, &QPushButton::clicked, this, [this, page] { SetAllImport(page, false); });
    connect(kind.sour, &QTableWidget::itemChanged, this, [this, page](QTableWidgetItem* cell) {
      Kind& k = p_Kinds[size_t(page)];
      // Lets through only changes to the Import column that do not come from FillGrid placing its
      // cells.
      if (p_Filling || cell->column() != k.sour->columnCount() - 1) return;
      QTableWidgetItem* name = k.sour->item(cell->row(), 1);
      if (auto* item = name ? static_cast<VeskObjectClass*>(name->data(kItemRole).value<void*>()) : nullptr)
        SetImportOf(item, cell->checkState() == Qt::Checked);
      // Setting backgrounds raises itemChanged again, but the mark is already stored by then, so a
      // nested run writes the same value and ends once the colours no longer change.
      ColourSource(page);
    });
    FillGrid(page, false);
    FillGrid(page, true);
  }
  // Tabs only where there is more than one kind.
  pcDest->tabBar()->setVisible(numberOfPages() > 1);
  pcSour->tabBar()->setVisible(numberOfPages() > 1);
}

// Rebuilds one side's rows from the material as it is now; a null material, as for a new
// destination, gives no items.
void TFormVeskSelectMaterialDataToImport::FillGrid(int page, bool source) {
  Kind& kind = p_Kinds[size_t(page)];
  QTableWidget* grid = source ? kind.sour : kind.dest;
  const VeskMaterialClass* material = source ? sourMaterial : destMaterial;
  const QList<VeskObjectClass*> items = material ? kind.items(material) : QList<VeskObjectClass*>();
  // Placing a cell raises itemChanged. Without this flag each Import cell would recolour the whole
  // source grid while it is still being filled.
  p_Filling = true;
  // Dropping to no rows first deletes the old cells, so no old text or item pointer is left behind
  // in the new rows.
  grid->setRowCount(0);
  grid->setRowCount(std::max<int>(1, int(items.size())));  // an empty list keeps one empty row
  const QColor window = palette().color(QPalette::Base);
  const QColor nonPreferred =
      veskSystemData() ? TColorToQColor(veskSystemData()->systemData.NonPreferredSizeColor) : QColor(0x80, 0x80, 0x80);
  for (int r = 0; r < items.size(); ++r) {
    VeskObjectClass* item = items.at(r);
    QStringList texts = QStringList{QString::number(r + 1)} + kind.cells(item);
    for (int c = 0; c < texts.size(); ++c) grid->setItem(r, c, new QTableWidgetItem(texts.at(c)));
    // The address is stored from a VeskObjectClass pointer and must be cast back to that same
    // type. The grid does not own the item, which has to outlive the row.
    grid->item(r, 1)->setData(kItemRole, QVariant::fromValue(static_cast<void*>(item)));
    // The first column after the texts. A depth row "1", "47", "45.0" gives 3, so Pref goes in
    // column 3 and Import in 4; a grade row has two texts, so Import goes in 2.
    int c = int(texts.size());
    if (kind.hasPref) {
      // Shown only: not to be changed here.
      auto* pref = new QTableWidgetItem;
      pref->setFlags(Qt::ItemIsEnabled);
      pref->setCheckState(PreferenceOf(item) ? Qt::Checked : Qt::Unchecked);
      grid->setItem(r, c++, pref);
    }
    if (source) {
      auto* tick = new QTableWidgetItem;
      tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
      tick->setCheckState(ImportOf(item) ? Qt::Checked : Qt::Unchecked);
      grid->setItem(r, c, tick);
    } else if (kind.hasPref) {
      // Destination rows are coloured by preference alone. Source rows depend on the tick and on a
      // match too, which ColourSource handles after the loop.
      const QColor colour = PreferenceOf(item) ? window : nonPreferred;
      for (int k = 0; k < grid->columnCount(); ++k)
        if (QTableWidgetItem* cell = grid->item(r, k)) cell->setBackground(colour);
    }
  }
  p_Filling = false;
  if (source) ColourSource(page);
}

void TFormVeskSelectMaterialDataToImport::ColourSource(int page) {
  Kind& kind = p_Kinds[size_t(page)];
  const QColor window = palette().color(QPalette::Base);
  const QColor nonPreferred =
      veskSystemData() ? TColorToQColor(veskSystemData()->systemData.NonPreferredSizeColor) : QColor(0x80, 0x80, 0x80);
  for (int r = 0; r < kind.sour->rowCount(); ++r) {
    QTableWidgetItem* name = kind.sour->item(r, 1);
    auto* item = name ? static_cast<VeskObjectClass*>(name->data(kItemRole).value<void*>()) : nullptr;
    // The single row kept for an empty list has no item and is left uncoloured.
    if (!item) continue;
    // An unticked row keeps the button colour, whether or not the destination has the item.
    QColor colour = palette().color(QPalette::Button);
    if (ImportOf(item)) {
      const bool there = destMaterial && kind.matches(destMaterial, item);
      // Yellow marks a ticked item the destination lacks; with no destination material, every
      // ticked row is yellow. Otherwise the source item's own preference decides: a ticked depth
      // of 47 that the destination also has gets the non-preferred colour if its Pref is off in
      // the source.
      colour = !there ? QColor(Qt::yellow) : (!kind.hasPref || PreferenceOf(item)) ? window : nonPreferred;
    }
    for (int c = 0; c < kind.sour->columnCount(); ++c)
      if (QTableWidgetItem* cell = kind.sour->item(r, c)) cell->setBackground(colour);
  }
}

void TFormVeskSelectMaterialDataToImport::SetAllImport(int page, bool state) {
  // The page is checked because it indexes p_Kinds directly below.
  if (!sourMaterial || page < 0 || page >= numberOfPages()) return;
  // Every item of the kind, also grades of the other in-grade kind.
  sourMaterial->ResetImportFlag(p_Kinds[size_t(page)].reset, state);
  // The marks were set on the items and not through the cells, so the rows are rebuilt to show
  // them.
  FillGrid(page, true);
}
