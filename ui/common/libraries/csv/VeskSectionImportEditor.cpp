/*
 * Builds the import dialog and carries a spreadsheet file from disk, through a preview, to the
 * rows given to the family's ApplyRows. p_Import holds the file's lines, the linkage and the two
 * row counts; the Fill methods show its linkage and source fields in the grids after a change.
 * OpenSourceFile reads the file and a linkage file found beside it, ImportData turns both into
 * preview rows, and ActionOKExecute passes those rows on. InitialiseControls must run before a
 * file is opened, because it replaces p_Import and the preview model with ones made for the
 * family's kind. p_CanOpenSourceFile tells the later steps whether a file has been read.
 */
#include "VeskSectionImportEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QSet>
#include <QVBoxLayout>

#include "VeskCellGrid.h"
#include "VeskLibraryFile.h"
#include "VeskMessages.h"
#include "VeskSectionPreviewModel.h"
#include "VeskSectionProperties.h"
#include "VeskSystemData.h"

namespace sp = section_properties;

namespace {

// Pictures beside a spreadsheet come from anywhere too: a small limit
// keeps a crafted header from asking for gigabytes.
constexpr int kPictureAllocationMiB = 64;

QPushButton* Button(const QString& text, const QString& hint, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  // Push buttons in a dialog are auto-default unless told otherwise, so Enter pressed in a spin
  // box could click one of them.
  b->setAutoDefault(false);
  if (!hint.isEmpty()) b->setToolTip(hint);
  return b;
}

}  // namespace

// Creates the widgets, then the connections, then the check of edited linkage cells. The lambdas
// reach p_Import through this each time they run, so they go on working after InitialiseControls
// has put another object there.
TFormVeskSectionImportEditor::TFormVeskSectionImportEditor(QWidget* parent, SpanMaterialTypeSet family,
                                                           const QString& familyWord)
    : TFormVeskLibraryDialog(parent), p_FamilyWord(familyWord), p_Import(std::make_unique<VeskSectionImport>(NotDef)) {
  spanMaterialType = family;
  setWindowTitle(QStringLiteral("Import ") + familyWord.toLower() + QStringLiteral(" material"));
  setFixedSize(944, 717);
  auto* main = new QVBoxLayout(PanelMain);

  auto* top = new QHBoxLayout;
  btnGridFont = Button(QStringLiteral("Grid &font"), QStringLiteral("The font of the grids"), PanelMain);
  top->addWidget(btnGridFont);
  top->addStretch(1);
  top->addWidget(new QLabel(QStringLiteral("Number of rows to ignore"), PanelMain));
  sebRowsIgnore = new QSpinBox(PanelMain);
  sebRowsIgnore->setRange(0, 100);
  top->addWidget(sebRowsIgnore);
  top->addWidget(new QLabel(QStringLiteral("Number of heading rows"), PanelMain));
  sebRowHeading = new QSpinBox(PanelMain);
  // Raising the minimum to 1 moves the new spin box from 0 to 1. That emits valueChanged, which
  // does no harm because the signal is connected further down.
  sebRowHeading->setRange(1, 100);
  top->addWidget(sebRowHeading);
  top->addWidget(new QLabel(QStringLiteral("Source file"), PanelMain));
  ebSourceFileName = new QLineEdit(PanelMain);
  ebSourceFileName->setReadOnly(true);
  ebSourceFileName->setMinimumWidth(260);
  top->addWidget(ebSourceFileName);
  btnSourceFile = Button(QStringLiteral("..."), QStringLiteral("Choose the source file"), PanelMain);
  top->addWidget(btnSourceFile);
  main->addLayout(top);

  auto* upper = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel(QStringLiteral("Linkage data"), PanelMain));
  StringGridDest = new TVeskCellGrid(PanelMain);
  StringGridDest->setObjectName(QStringLiteral("StringGridDest"));
  StringGridDest->SetColumns(6);
  const QStringList destHeadings{QString(), QStringLiteral("Destination field"), QStringLiteral("Source field"),
                                 QStringLiteral("Mult"), QStringLiteral("Add"), QStringLiteral("Dp")};
  for (int c = 1; c < 6; ++c) StringGridDest->SetHeading(c, destHeadings[c]);
  StringGridDest->SetColumnWidthPx(0, 20);
  StringGridDest->SetColumnWidthPx(1, 130);
  StringGridDest->SetStretchColumn(2);
  for (int c = 3; c < 6; ++c) StringGridDest->SetColumnWidthPx(c, 40);
  left->addWidget(StringGridDest, 1);
  auto* linkButtons = new QHBoxLayout;
  btnClear = Button(QStringLiteral("Clear"), {}, PanelMain);
  btnClearAll = Button(QStringLiteral("Clear all"), {}, PanelMain);
  btnSaveLinkage = Button(QStringLiteral("Save"), QStringLiteral("Save linkage"), PanelMain);
  btnLoadLinkage = Button(QStringLiteral("Import"), QStringLiteral("Import linkage"), PanelMain);
  btnAuto = Button(QStringLiteral("Auto"), QStringLiteral("Auto linkage"), PanelMain);
  for (QPushButton* b : {btnClear, btnClearAll, btnSaveLinkage, btnLoadLinkage, btnAuto}) linkButtons->addWidget(b);
  left->addLayout(linkButtons);
  upper->addLayout(left, 3);

  auto* middle = new QVBoxLayout;
  imgSection = new QLabel(PanelMain);
  imgSection->setFixedSize(150, 150);
  imgSection->setAlignment(Qt::AlignCenter);
  imgSection->hide();
  lblPicture = new QLabel(PanelMain);
  btnToLinkage = Button(QStringLiteral(" to linkage"), QStringLiteral("Link the source field to the linkage row"),
                        PanelMain);
  middle->addWidget(imgSection);
  middle->addWidget(lblPicture);
  middle->addStretch(1);
  middle->addWidget(btnToLinkage);
  upper->addLayout(middle);

  auto* right = new QVBoxLayout;
  StringGridSource = new TVeskCellGrid(PanelMain);
  StringGridSource->setObjectName(QStringLiteral("StringGridSource"));
  StringGridSource->SetColumns(2);
  StringGridSource->SetHeading(1, QStringLiteral("Source field"));
  StringGridSource->SetColumnWidthPx(0, 30);
  StringGridSource->SetStretchColumn(1);
  right->addWidget(StringGridSource, 1);
  right->addWidget(new QLabel(QStringLiteral("Use Ctrl key to copy cells"), PanelMain));
  upper->addLayout(right, 2);
  main->addLayout(upper, 1);

  PageControl = new QTabWidget(PanelMain);
  auto* selected = new QWidget(PageControl);
  auto* selectedLayout = new QVBoxLayout(selected);
  StringGridData = new QTableView(selected);
  StringGridData->setObjectName(QStringLiteral("StringGridData"));
  // A stand-by model of kind NotDef. importKind() is pure virtual and cannot be called from this
  // constructor, so the model for the real kind is made in InitialiseControls.
  p_PreviewModel = new VeskSectionPreviewModel(sp::SteelKind(NotDef), this);
  StringGridData->setModel(p_PreviewModel);
  StringGridData->verticalHeader()->hide();
  StringGridData->verticalHeader()->setDefaultSectionSize(20);
  StringGridData->horizontalHeader()->setDefaultSectionSize(110);
  StringGridData->setColumnWidth(0, 40);
  StringGridData->setColumnWidth(1, 55);
  selectedLayout->addWidget(StringGridData, 1);
  auto* dataButtons = new QHBoxLayout;
  btnSelectAll = Button(QStringLiteral("Tick all"), QStringLiteral("Tick every row"), selected);
  btnUnSelectAll = Button(QStringLiteral("Untick all"), QStringLiteral("Untick every row"), selected);
  btnImportData = Button(QStringLiteral("&Import"), QStringLiteral("Read the file into the preview"), selected);
  dataButtons->addWidget(btnSelectAll);
  dataButtons->addWidget(btnUnSelectAll);
  dataButtons->addWidget(btnImportData);
  dataButtons->addStretch(1);
  auto* gradeGroup = new QGroupBox(QStringLiteral("Set grade"), selected);
  auto* gradeLayout = new QHBoxLayout(gradeGroup);
  for (int i = 0; i < 3; ++i) {
    rbGrade[i] = new QRadioButton(QStringLiteral("Grade %1").arg(i + 1), gradeGroup);
    gradeLayout->addWidget(rbGrade[i]);
  }
  dataButtons->addWidget(gradeGroup);
  selectedLayout->addLayout(dataButtons);
  PageControl->addTab(selected, QStringLiteral("Selected data"));
  auto* original = new QWidget(PageControl);
  auto* originalLayout = new QVBoxLayout(original);
  StringGridOriginalData = new QTableView(original);
  StringGridOriginalData->setObjectName(QStringLiteral("StringGridOriginalData"));
  p_RawModel = new VeskCsvLinesModel(this);
  StringGridOriginalData->setModel(p_RawModel);
  StringGridOriginalData->verticalHeader()->hide();
  StringGridOriginalData->verticalHeader()->setDefaultSectionSize(20);
  StringGridOriginalData->setEditTriggers(QAbstractItemView::NoEditTriggers);
  originalLayout->addWidget(StringGridOriginalData, 1);
  btnRefresh = Button(QStringLiteral("Refresh"), {}, original);
  originalLayout->addWidget(btnRefresh, 0, Qt::AlignLeft);
  PageControl->addTab(original, QStringLiteral("Original data"));
  main->addWidget(PageControl, 1);

  connect(btnSourceFile, &QPushButton::clicked, this, [this] {
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Source file"), p_SaveInitialData.FilePath,
                                                      QStringLiteral("Text File (*.csv)"));
    if (!path.isEmpty()) OpenSourceFile(path);
  });
  // The import object must learn the new count first, since ReadHeadings takes the fields and
  // lines from it. Code that sets the spin boxes itself blocks this signal and does the refresh on
  // its own.
  connect(sebRowsIgnore, &QSpinBox::valueChanged, this, [this](int v) {
    p_Import->setRowsIgnore(v);
    ReadHeadings();
  });
  connect(sebRowHeading, &QSpinBox::valueChanged, this, [this](int v) {
    p_Import->setRowsHeading(v);
    ReadHeadings();
  });
  connect(btnClear, &QPushButton::clicked, this, [this] { ClearSelectedRows(); });
  // Drag a source entry onto a linkage row's source cell; Delete clears.
  StringGridDest->installEventFilter(this);
  // Key presses reach the grid while mouse and drag events reach its viewport, so the filter has
  // to sit on both.
  StringGridDest->viewport()->installEventFilter(this);
  StringGridDest->viewport()->setAcceptDrops(true);
  StringGridSource->viewport()->installEventFilter(this);
  StringGridData->installEventFilter(this);
  PageControl->setTabToolTip(0, QStringLiteral("The rows read from the file; the ticked rows are written at OK"));
  PageControl->setTabToolTip(1, QStringLiteral("The lines of the file as they stand"));
  connect(btnClearAll, &QPushButton::clicked, this, [this] {
    p_Import->ClearLinkage();
    FillLinkageGrid();
  });
  connect(btnSaveLinkage, &QPushButton::clicked, this, [this] { SaveLinkage(); });
  connect(btnGridFont, &QPushButton::clicked, this, [this] {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, StringGridDest->font(), this);
    if (ok) SetGridFont(font.family());
  });
  connect(btnLoadLinkage, &QPushButton::clicked, this, [this] {
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Import linkage"), p_SaveInitialData.FilePath,
                                                      QStringLiteral("Linkage Text File (*.lin)"));
    if (!path.isEmpty()) LoadLinkage(path);
  });
  connect(btnAuto, &QPushButton::clicked, this, [this] { AutoLink(); });
  // Shared by the button and the double click; the row and column the double click sends are
  // dropped, and the grids' current rows are used instead.
  auto linkCurrent = [this] {
    const int r = StringGridDest->currentRow(), s = StringGridSource->currentRow();
    if (r < 0 || r >= p_Import->linkage().size()) return;
    // Source entries count from 1 in the linkage, and 0 marks an unlinked row. The grid's row 4 is
    // therefore passed as 5, and with no current source row (-1) the value passed is 0.
    p_Import->Link(p_Import->linkage()[r].property, s + 1);
    FillLinkageGrid();
  };
  connect(btnToLinkage, &QPushButton::clicked, this, linkCurrent);
  connect(StringGridSource, &QTableWidget::cellDoubleClicked, this, linkCurrent);
  connect(btnSelectAll, &QPushButton::clicked, this, [this] { setAllTicks(true); });
  connect(btnUnSelectAll, &QPushButton::clicked, this, [this] { setAllTicks(false); });
  connect(btnImportData, &QPushButton::clicked, this, [this] { ImportData(); });
  // Reads the same file from disk again. OpenSourceFile also clears the linkage and the preview,
  // so afterwards the links are those of the linkage file beside the source, if there is one.
  connect(btnRefresh, &QPushButton::clicked, this, [this] {
    if (p_CanOpenSourceFile) OpenSourceFile(SourcePath());
  });

  // Takes edits back from the grid: an accepted text is stored in the linkage row at once, so
  // p_Import is current without a separate step. A refused text leaves the row as it was. Only
  // columns 3 to 5 (Mult, Add and Dp) can be edited.
  StringGridDest->SetCellCheck([this](const TVeskCellEdit& e) -> TVeskCellVerdict {
    if (e.Row < 0 || e.Row >= p_Import->linkage().size()) return TVeskCellVerdict::Refuse();
    VeskLinkageRow* r = p_Import->row(p_Import->linkage()[e.Row].property);
    const sp::ValueKind kind = sp::KindOf(r->property);
    const QString text = e.Text.trimmed();
    double v = 0;
    if (e.Column == 3) {
      if (!section_csv::ReadNumber(text, v)) return TVeskCellVerdict::Refuse(QStringLiteral("The Mult must be a number."));
      r->mult = text;
    } else if (e.Column == 4) {
      // An empty Add is accepted for every kind; a filled one must be a number unless the property
      // holds text.
      if (kind != sp::ValueKind::Text && !text.isEmpty() && !section_csv::ReadNumber(text, v))
        return TVeskCellVerdict::Refuse(QStringLiteral("The Add must be a number."));
      // For a text property the Add is kept exactly as typed, with its leading and trailing
      // spaces; a number is stored trimmed.
      r->add = kind == sp::ValueKind::Text ? e.Text : text;
    } else if (e.Column == 5) {
      // ReadNumber must succeed before v is looked at, so its test stands first. Whole numbers
      // from 0 to 6 pass: 2.5 fails the floor test and 7 the upper bound.
      if (!section_csv::ReadNumber(text, v) || v != std::floor(v) || v < 0 || v > 6)
        return TVeskCellVerdict::Refuse(QStringLiteral("The value for Dp must be between 0 and 6."));
      // Stores the plain whole number whatever way it was typed, so a value read as 2.0 is kept as
      // "2".
      r->dp = QString::number(int(v));
    } else {
      return TVeskCellVerdict::Refuse();
    }
    return TVeskCellVerdict::Accept();
  });
}

TFormVeskSectionImportEditor::~TFormVeskSectionImportEditor() = default;

void TFormVeskSectionImportEditor::ClearSelectedRows() {
  // A set, because several selected cells may lie in one row and each row needs clearing once.
  QSet<int> rows;
  for (const QModelIndex& i : StringGridDest->selectionModel()->selectedIndexes())
    if (i.column() >= 1 && i.column() <= 3) rows.insert(i.row());
  const QModelIndex current = StringGridDest->currentIndex();
  // Falls back to the current row when no cell of columns 1 to 3 is selected, which includes a
  // selection lying only in the Add or Dp column.
  if (rows.isEmpty() && current.isValid()) rows.insert(current.row());
  for (const int r : rows)
    if (r >= 0 && r < p_Import->linkage().size()) p_Import->ClearRow(p_Import->linkage()[r].property);
  FillLinkageGrid();
}

// The row numbers come from a drop, so both are checked against what the grids hold now. An entry
// outside the range changes nothing.
void TFormVeskSectionImportEditor::LinkDropped(int linkageRow, int sourceEntry) {
  if (linkageRow < 0 || linkageRow >= p_Import->linkage().size()) return;
  if (sourceEntry < 0 || sourceEntry >= StringGridSource->DataRowCount()) return;
  // From the 0-based grid row to the 1-based source number of the linkage: entry 0 is linked as
  // source 1.
  p_Import->Link(p_Import->linkage()[linkageRow].property, sourceEntry + 1);
  FillLinkageGrid();
}

// Copies the smallest rectangle round the selection, so that the columns stay aligned when pasted.
// Cells inside it that are not selected become empty fields: with row 2 column 3 and row 4 column
// 5 selected, the result is three lines of three fields, seven of them empty.
QString TFormVeskSectionImportEditor::CopyPreviewSelection() const {
  const QModelIndexList cells = StringGridData->selectionModel()->selectedIndexes();
  if (cells.isEmpty()) return {};
  int top = cells.first().row(), bottom = top, left = cells.first().column(), right = left;
  for (const QModelIndex& i : cells) {
    top = std::min(top, i.row());
    bottom = std::max(bottom, i.row());
    left = std::min(left, i.column());
    right = std::max(right, i.column());
  }
  QStringList lines;
  for (int r = top; r <= bottom; ++r) {
    QStringList fields;
    for (int c = left; c <= right; ++c) {
      const QModelIndex i = p_PreviewModel->index(r, c);
      // The displayed text is copied, while PastePreview writes with the edit role.
      fields << (StringGridData->selectionModel()->isSelected(i) ? p_PreviewModel->data(i, Qt::DisplayRole).toString()
                                                                 : QString());
    }
    lines << fields.join(u'\t');
  }
  return lines.join(u'\n');
}

void TFormVeskSectionImportEditor::PastePreview(const QString& text) {
  // From the current cell; else from the selection's first cell.
  QModelIndex start = StringGridData->currentIndex();
  if (!start.isValid())
    for (const QModelIndex& i : StringGridData->selectionModel()->selectedIndexes())
      if (!start.isValid() || i.row() < start.row() || (i.row() == start.row() && i.column() < start.column())) start = i;
  if (!start.isValid()) return;
  QString body = text;
  body.remove(u'\r');
  // Spreadsheets end a copied block with a line break. Left in place, the split would give one
  // more line with a single empty field, and that would be written over the cell below the block.
  // Only one break is taken off, so an intended empty last line survives.
  if (body.endsWith(u'\n')) body.chop(1);
  const QStringList lines = body.split(u'\n');
  // The grid keeps its rows and columns: what falls outside is left out,
  // and cells the grid does not let the user edit stay as they are.
  for (int r = 0; r < lines.size() && start.row() + r < p_PreviewModel->rowCount(); ++r) {
    const QStringList fields = lines[r].split(u'\t');
    for (int c = 0; c < fields.size() && start.column() + c < p_PreviewModel->columnCount(); ++c) {
      const QModelIndex i = p_PreviewModel->index(start.row() + r, start.column() + c);
      // setData is called directly on the model, past the view's own check of the flags, so the
      // editable flag has to be tested here.
      if (p_PreviewModel->flags(i) & Qt::ItemIsEditable) p_PreviewModel->setData(i, fields[c], Qt::EditRole);
    }
  }
}

// Handles the Delete key in the linkage grid, copy and paste in the preview, and dragging from the
// source grid to the linkage grid. Returning true keeps the event from the widget; what is not
// handled goes on to the base dialog's filter.
bool TFormVeskSectionImportEditor::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type t = event->type();
  if (watched == StringGridDest && t == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && !StringGridDest->isPersistentEditorOpen(StringGridDest->currentIndex()) &&
      !StringGridDest->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
    ClearSelectedRows();
    return true;
  }
  if (watched == StringGridData && t == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // matches() follows the platform's own copy and paste keys, so no key combination is fixed
    // here.
    if (key->matches(QKeySequence::Copy)) {
      QGuiApplication::clipboard()->setText(CopyPreviewSelection());
      return true;
    }
    if (key->matches(QKeySequence::Paste)) {
      PastePreview(QGuiApplication::clipboard()->text());
      return true;
    }
  }
  if (watched == StringGridSource->viewport() && (t == QEvent::MouseButtonPress || t == QEvent::MouseMove)) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Only the position is noted. The press is not consumed, so the grid still selects the cell
    // under it.
    if (t == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) p_DragStart = mouse->position().toPoint();
    // A drag begins only after the pointer has moved the platform's drag distance with the left
    // button down, which keeps a slightly shaky click from becoming a drag.
    if (t == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton) &&
        (mouse->position().toPoint() - p_DragStart).manhattanLength() >= QApplication::startDragDistance()) {
      // The entry is looked up where the button went down, not where the pointer is now, as the
      // pointer may already be over a neighbouring row.
      const QModelIndex from = StringGridSource->indexAt(p_DragStart);
      if (from.isValid() && from.column() == 1 && from.row() < StringGridSource->DataRowCount()) {
        auto* drag = new QDrag(StringGridSource);
        auto* data = new QMimeData;
        // The 0-based row travels as decimal text under the dialog's own format, and the drop side
        // turns it back with toInt. The plain text beside it carries the field's name.
        data->setData(QLatin1String(kSourceEntryMime), QByteArray::number(from.row()));
        data->setText(StringGridSource->CellText(from.row(), 1));
        drag->setMimeData(data);
        drag->exec(Qt::LinkAction | Qt::CopyAction);
        return true;
      }
    }
  }
  if (watched == StringGridDest->viewport() && (t == QEvent::DragEnter || t == QEvent::DragMove || t == QEvent::Drop)) {
    // Enter and move events derive from QDropEvent in Qt, so this one cast fits all three types.
    auto* drop = static_cast<QDropEvent*>(event);
    const QModelIndex on = StringGridDest->indexAt(drop->position().toPoint());
    // Entering is accepted anywhere on the grid, because a widget that refuses the enter event
    // gets no move events after it. Moves and the drop itself must be over column 2, the source
    // field.
    const bool fits = drop->mimeData()->hasFormat(QLatin1String(kSourceEntryMime)) &&
                      (t == QEvent::DragEnter || (on.isValid() && on.column() == 2));
    if (!fits) {
      drop->ignore();
      // An ignored drag still counts as handled, so the table's own drag and drop code never sees
      // it.
      return true;
    }
    drop->setDropAction(Qt::LinkAction);
    drop->accept();
    if (t == QEvent::Drop) LinkDropped(on.row(), drop->mimeData()->data(QLatin1String(kSourceEntryMime)).toInt());
    return true;
  }
  return TFormVeskLibraryDialog::eventFilter(watched, event);
}

// The read-only edit is where the chosen path is kept. It is empty until OpenSourceFile puts the
// absolute path there.
QString TFormVeskSectionImportEditor::SourcePath() const { return ebSourceFileName->text(); }

// Gives 1 to 3 for the three buttons, and 1 when none is checked, as before InitialiseControls has
// run.
int TFormVeskSectionImportEditor::gradeSlot() const {
  for (int i = 0; i < 3; ++i)
    if (rbGrade[i]->isChecked()) return i + 1;
  return 1;
}

const QList<VeskPreviewRow>& TFormVeskSectionImportEditor::preview() const { return p_PreviewModel->rows(); }

void TFormVeskSectionImportEditor::setAllTicks(bool ticked) { p_PreviewModel->setAllTicks(ticked); }

// Prepares the dialog for the family's current material. The kind-dependent objects come first,
// then the kept row counts, and the remembered file last, because opening it needs all of these.
void TFormVeskSectionImportEditor::InitialiseControls() {
  TFormVeskLibraryDialog::InitialiseControls();
  VeskLibraryOfFamily library = libraryOfFamily();
  VeskMaterialClass* material = importMaterial();
  if (material) library.setCurrentMaterial(material);
  // Taken once the import's material is the current one, since the undo kind is asked for the
  // current material, and before OK can write any rows.
  TakeSnapshot(library.currentMaterialUndoKind());
  const sp::SectionKind kind = importKind();
  p_Import = std::make_unique<VeskSectionImport>(kind);
  auto* model = new VeskSectionPreviewModel(kind, this);
  // The view takes the new model before the old one is deleted, so it never points to a deleted
  // model.
  StringGridData->setModel(model);
  delete p_PreviewModel;
  p_PreviewModel = model;
  // Property p stands in column p + 1, after two leading columns: property 1 is in column 2.
  // Properties the kind does not offer are hidden, not removed, so the column numbers stay the
  // same for every kind.
  for (int p = 1; p <= sp::Count(kind); ++p) StringGridData->setColumnHidden(p + 1, !sp::Offered(kind, p));
  rbGrade[0]->setChecked(true);
  // The raw lines have nothing to show until OpenSourceFile has read a file and makes the tab
  // visible.
  PageControl->setTabVisible(1, false);
  setWindowTitle(QStringLiteral("Import ") + p_FamilyWord + QStringLiteral(" Data - '") +
                 (material ? material->name() : QString()) + u'\'');
  {
    const QSignalBlocker b1(sebRowsIgnore), b2(sebRowHeading);
    // The kept counts are brought into the spin boxes' ranges: 250 rows to ignore become 100, and
    // 0 heading rows become 1. The ignore count is unsigned, so it needs no lower bound.
    sebRowsIgnore->setValue(int(std::min(p_SaveInitialData.RowIgnore, 100u)));
    sebRowHeading->setValue(int(std::clamp(p_SaveInitialData.RowHeading, 1u, 100u)));
  }
  // The signals were blocked above, so the new import object has to be given the counts directly.
  p_Import->setRowsIgnore(sebRowsIgnore->value());
  p_Import->setRowsHeading(sebRowHeading->value());
  FillLinkageGrid();
  FillSourceGrid();
  ShowLibraryState();
  if (!p_SaveInitialData.FileName.isEmpty()) {
    const QString remembered = QDir(p_SaveInitialData.FilePath).filePath(p_SaveInitialData.FileName);
    // A remembered file that is no longer there is passed over without a message, and the dialog
    // starts empty.
    if (QFileInfo(remembered).isFile()) OpenSourceFile(remembered);
  }
}

void TFormVeskSectionImportEditor::RetakeItems() {
  // Replaces the dialog's material with the one the library now has as current. A dialog that had
  // no material stays without one.
  if (importMaterial()) setImportMaterial(libraryOfFamily().currentMaterial());
}

// Drops everything belonging to the previous file before reading, so a failed read cannot leave
// old rows or links beside the new name. The name and folder are kept even then, and later file
// dialogs start in that folder.
bool TFormVeskSectionImportEditor::OpenSourceFile(const QString& path) {
  const QFileInfo info(path);
  p_SaveInitialData.FileName = info.fileName();
  p_SaveInitialData.FilePath = info.absolutePath();
  ebSourceFileName->setText(info.absoluteFilePath());
  // Stays false until the file has been read and taken in, which keeps ReadHeadings, ImportData
  // and Refresh from working on a file that failed.
  p_CanOpenSourceFile = false;
  p_SourceBytes.clear();
  p_Import->ClearLinkage();
  p_PreviewModel->setRows({});
  if (!info.isFile()) return false;
  try {
    p_SourceBytes = section_csv::LoadFile(info.absoluteFilePath());
    p_Import->SetSource(p_SourceBytes, info.fileName());
  } catch (const ESectionFileError& e) {
    ShowErrorMessage(e.message());
    FillLinkageGrid();
    FillSourceGrid();
    return false;
  }
  p_CanOpenSourceFile = true;
  const QString lin = VeskSectionImport::LinkageFileName(info.absoluteFilePath());
  // Must come before the spin boxes and the raw lines are filled, because a linkage file can bring
  // its own row counts.
  if (QFileInfo(lin).isFile()) LoadLinkage(lin);
  {
    // Without the blockers each setValue would run ReadHeadings, and fill the grids between the
    // two updates.
    const QSignalBlocker b1(sebRowsIgnore), b2(sebRowHeading);
    sebRowsIgnore->setValue(p_Import->rowsIgnore());
    sebRowHeading->setValue(p_Import->rowsHeading());
  }
  FillLinkageGrid();
  FillSourceGrid();
  // The raw grid leaves out the ignored rows: with 2 to ignore, it starts at the file's third
  // line.
  QList<section_csv::Line> raw = p_Import->lines().mid(p_Import->rowsIgnore());
  p_RawModel->setLines(std::move(raw));
  PageControl->setTabVisible(1, true);
  ShowSectionBitmap();
  return true;
}

// Refreshes what depends on the row counts, the source fields and the raw lines. The preview is
// left alone until the next "&Import".
void TFormVeskSectionImportEditor::ReadHeadings() {
  if (!p_CanOpenSourceFile) return;
  FillSourceGrid();
  p_RawModel->setLines(p_Import->lines().mid(p_Import->rowsIgnore()));
}

void TFormVeskSectionImportEditor::SetGridFont(const QString& family) {
  // A font that is not installed leaves the grids as they are.
  if (family.isEmpty() || !QFontDatabase::families().contains(family)) return;
  for (QWidget* grid : std::initializer_list<QWidget*>{StringGridDest, StringGridSource, StringGridData, StringGridOriginalData}) {
    QFont font = grid->font();
    // Only the family is replaced; each grid keeps its own size and style.
    font.setFamily(family);
    grid->setFont(font);
  }
}

// Used both for a linkage file chosen by hand and for the one OpenSourceFile finds. Warnings are
// shown but do not stop the load; only a file error gives false.
bool TFormVeskSectionImportEditor::LoadLinkage(const QString& path) {
  try {
    const QByteArray bytes = section_csv::LoadFile(path);
    const QStringList warnings = p_Import->LoadLinkage(bytes, QFileInfo(path).fileName());
    const QList<section_csv::Line> lines = section_csv::Read(bytes, path);
    // The first line also carries the grid font in field 3. SetGridFont ignores a name that is
    // empty or not installed on this machine.
    if (!lines.isEmpty()) SetGridFont(lines.first().field(3).toString());
    if (!warnings.isEmpty()) ShowInformationMessage(warnings.join(u'\n'));
  } catch (const ESectionFileError& e) {
    ShowErrorMessage(e.message());
    return false;
  }
  {
    // The loaded linkage may have changed both counts, so the spin boxes follow the import object
    // here and not the other way round.
    const QSignalBlocker b1(sebRowsIgnore), b2(sebRowHeading);
    sebRowsIgnore->setValue(p_Import->rowsIgnore());
    sebRowHeading->setValue(p_Import->rowsHeading());
  }
  FillLinkageGrid();
  FillSourceGrid();
  return true;
}

bool TFormVeskSectionImportEditor::SaveLinkage() {
  // Without a chosen spreadsheet there is no place for its linkage.
  const QString lin = VeskSectionImport::LinkageFileName(SourcePath());
  if (lin.isEmpty()) {
    ShowErrorMessage(QStringLiteral("Choose a source file before saving its linkage."));
    return false;
  }
  try {
    // The grid's font family is saved with the links, which is how LoadLinkage can restore it.
    section_csv::SaveFile(lin, p_Import->LinkageFile(StringGridDest->font().family()));
  } catch (const EVeskException& e) {
    ShowErrorMessage(e.message());
    return false;
  }
  return true;
}

void TFormVeskSectionImportEditor::AutoLink() {
  p_Import->AutoLink();
  FillLinkageGrid();
}

void TFormVeskSectionImportEditor::ImportData() {
  if (!p_CanOpenSourceFile) return;
  try {
    p_PreviewModel->setRows(p_Import->BuildPreview());
  } catch (const ESectionFileError& e) {
    // Empties the preview after a failure; otherwise OK would write the rows of an earlier read.
    p_PreviewModel->setRows({});
    ShowErrorMessage(e.message());
  }
}

// Grid row i always shows linkage()[i]. Linking, clearing and the cell check rely on that when
// they turn a grid row into a property, so the order must not differ. It has to be called after
// each change to the linkage that was not typed into the grid.
void TFormVeskSectionImportEditor::FillLinkageGrid() {
  const QList<VeskLinkageRow>& rows = p_Import->linkage();
  StringGridDest->SetDataRowCount(int(rows.size()));
  for (int i = 0; i < rows.size(); ++i) {
    const VeskLinkageRow& r = rows[i];
    const sp::ValueKind kind = sp::KindOf(r.property);
    StringGridDest->SetReadOnlyCell(i, 1, sp::Label(p_Import->sectionKind(), r.property));
    StringGridDest->SetReadOnlyCell(i, 2, r.sourceText);
    // A text value cannot be multiplied, so its Mult cell is blank and read-only. In the same way
    // Dp can be edited only for decimal values, while Add is open for all kinds.
    if (kind == sp::ValueKind::Text)
      StringGridDest->SetReadOnlyCell(i, 3, QString());
    else
      StringGridDest->SetTextCell(i, 3, r.mult);
    StringGridDest->SetTextCell(i, 4, r.add);
    if (kind == sp::ValueKind::Decimal)
      StringGridDest->SetTextCell(i, 5, r.dp);
    else
      StringGridDest->SetReadOnlyCell(i, 5, QString());
  }
}

void TFormVeskSectionImportEditor::FillSourceGrid() {
  const QStringList fields = p_Import->SourceFields();
  StringGridSource->SetDataRowCount(int(fields.size()));
  // Row i holds source field i + 1 of the linkage; sorting or filtering this grid would break the
  // links made from it.
  for (int i = 0; i < fields.size(); ++i) StringGridSource->SetReadOnlyCell(i, 1, fields[i]);
}

// Shows the picture that belongs to the source file. When none can be read, the label is hidden
// and the caption emptied, so the picture of an earlier file does not remain.
void TFormVeskSectionImportEditor::ShowSectionBitmap() {
  const QString file = VeskSectionImport::PictureFileName(SourcePath());
  // A raster picture only, by what the file holds: an SVG one would open
  // whatever it names.
  const QImage image = ReadRasterPicture(file, kPictureAllocationMiB);
  imgSection->setVisible(!image.isNull());
  lblPicture->setText(image.isNull() ? QString() : QFileInfo(file).fileName());
  if (!image.isNull())
    imgSection->setPixmap(QPixmap::fromImage(image.scaled(imgSection->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

std::optional<VeskSectionField> TFormVeskSectionImportEditor::FieldOfProperty(int property) {
  using F = VeskSectionField;
  // Properties 2 to 47 in their order (VeskSectionProperties).
  static constexpr F kFields[] = {F::Depth, F::Width, F::D,    F::Sp1,  F::Mass, F::FlangeThk, F::WebThk, F::Ymod,
                                  F::Csa,   F::Ixx,   F::Iefx, F::Iyy,  F::IeyL, F::IeyR,      F::Inn,    F::Ipp,
                                  F::Zxx,   F::Zefx,  F::Zyy,  F::ZeyL, F::ZeyR, F::Znn,       F::Zpp,    F::Sxx,
                                  F::Syy,   F::Snn,   F::Spp,  F::Rxx,  F::Ryy,  F::Rnn,       F::Rpp,    F::Cx,
                                  F::Cy,    F::Cn,    F::Cp,   F::Jxy,  F::Iw,   F::Zmax,      F::Zmin,   F::Rw,
                                  F::Ro,    F::D1,    F::Xs,   F::Aesa, F::GJf,  F::Ae};
  // Properties 2 to 47 make 46 entries. The check catches a missing or extra entry but not two
  // that are swapped, so the order must be kept by hand.
  static_assert(std::size(kFields) == 46);
  if (property < 2 || property > 47) return std::nullopt;
  // Property 2 is entry 0 (Depth), property 6 is entry 4 (Mass) and property 47 is entry 45 (Ae).
  return kFields[property - 2];
}

// Collects the problems of all ticked rows first and raises them as one error, so the user can
// mend several at once. Called before anything is written, it leaves the material untouched on a
// refusal.
void TFormVeskSectionImportEditor::RefuseWhatTheEditorRefuses(const QList<VeskPreviewRow>& rows,
                                                              const FieldRefusal& refusal) const {
  QStringList problems;
  for (const VeskPreviewRow& row : rows) {
    if (!row.process) continue;
    for (const VeskLinkageRow& r : p_Import->linkage()) {
      // The file's values: an unlinked row's Add value is the user's choice.
      const std::optional<VeskSectionField> field = FieldOfProperty(r.property);
      // Skips properties without an editor field, rows that are not linked, and cells that are
      // empty.
      if (!field || r.source == 0 || row.isEmpty(r.property)) continue;
      const QString message = refusal(row, r.property, *field);
      // The three texts go into one arg call, which fills its places in a single pass. A value
      // from the file containing "%4" is therefore shown as it stands and not replaced.
      if (!message.isEmpty())
        problems << QStringLiteral("Line %1, column '%2': '%3': %4")
                        .arg(row.line)
                        .arg(section_properties::Label(importKind(), r.property), row.text(r.property), message);
    }
    // Keeps the message to a readable length. The count is tested after a whole row, so the list
    // may run somewhat past 20, but the row that passes the limit is reported in full.
    if (problems.size() > 20) break;
  }
  if (!problems.isEmpty())
    throw ESectionFileError(
        QStringLiteral("Can Not open file '%1'. \n%2").arg(p_Import->fileName(), problems.join(u'\n')));
}

// Writes the preview's rows and closes the dialog. A refusal by ApplyRows leaves it open, with the
// preview and linkage still there to correct.
void TFormVeskSectionImportEditor::ActionOKExecute() {
  // With no material or a read-only library nothing is written, and OK does only what the base
  // dialog does.
  if (!importMaterial() || libraryReadOnly()) return TFormVeskLibraryDialog::ActionOKExecute();
  try {
    ApplyRows(p_PreviewModel->rows());
  } catch (const ESectionFileError& e) {
    ShowErrorMessage(e.message());
    return;
  }
  // Asked only after the rows have been accepted and only when a file was read. If saving the
  // linkage fails, SaveLinkage shows the message and OK still goes on, since the rows are already
  // in the material.
  if (p_CanOpenSourceFile && AskYesNo(QStringLiteral("Do you wish to save current linkage settings data?"), false))
    SaveLinkage();
  // The counts are kept for the next import only when OK succeeds; the file name and folder were
  // already stored when the file was chosen.
  p_SaveInitialData.RowIgnore = unsigned(sebRowsIgnore->value());
  p_SaveInitialData.RowHeading = unsigned(sebRowHeading->value());
  TFormVeskLibraryDialog::ActionOKExecute();
}
