/*
 * Turns the job's front-page choices into text that page tables read by row and column. The
 * document lists and the notes fill a grid in Update: SetSize makes it, SetCell writes at a row
 * cursor and NewRow steps down. The list of codes keeps no grid and asks the model at each read,
 * while the list of notes takes names from the model and lines from the grid. Table rows count
 * from 0, the model's items from 1.
 */
#include "ZuviVeduvDataSource.h"

#include "ZuviVeduvCode.h"
#include "ZuviVeduvDocument.h"
#include "ZuviVeduvNote.h"
#include "ZuviVeduvPageVariable.h"

ZuviVeduvDataSource::ZuviVeduvDataSource(VeskObjectClass* parent) : ZuviVeduvPageTableDataSourceClass(parent) {}

void ZuviVeduvDataSource::InitSource(const QString& description, int columns) {
  setName(GetDefaultName());
  VeskStoreText(p_Description, description);
  p_ColumnCount = columns;
}

IZuviVeduvFrontChoices* ZuviVeduvDataSource::frontModel() const {
  // The nearest ancestor that offers the choices wins. The search runs anew at each call, so
  // nothing goes stale when a parent changes; without such an ancestor the result is null, which
  // callers test.
  for (VeskObjectClass* p = parent(); p; p = p->parent())
    if (auto* model = dynamic_cast<IZuviVeduvFrontChoices*>(p)) return model;
  return nullptr;
}

QString ZuviVeduvDataSource::GetData(int row, int column) const {
  if (row < 0 || row >= int(p_Cells.size()) || column < 0 || column >= p_Cells[size_t(row)].size()) return QString();
  return p_Cells[size_t(row)].at(column);
}

void ZuviVeduvDataSource::SetSize(int rows, int columns) {
  // Negative sizes become 0, because a negative count cast to size_t would ask for a huge grid.
  // Former text is dropped and the cursor returns to row 0, so a fill must start here.
  rows = std::max(rows, 0);
  columns = std::max(columns, 0);
  p_RowCount = rows;
  p_ColumnCount = columns;
  p_Cells.assign(size_t(rows), QStringList(columns, QString()));
  p_PosY = 0;
  p_PosX = 0;
}

void ZuviVeduvDataSource::SetCell(int column, const QString& text) {
  // Writes outside the grid are dropped. With 2 rows the cursor stands at 2 after the second
  // NewRow, and a further SetCell does nothing.
  if (p_PosY < 0 || p_PosY >= int(p_Cells.size()) || column < 0 || column >= p_Cells[size_t(p_PosY)].size()) return;
  p_Cells[size_t(p_PosY)][column] = text;
}

void ZuviVeduvDataSource::NewRow() {
  ++p_PosY;
  p_PosX = 0;
}

// ---------------------------------------------------------------------------

ZuviVeduvListOfCodes::ZuviVeduvListOfCodes(VeskObjectClass* parent) : ZuviVeduvDataSource(parent) {
  InitSource(QStringLiteral("List of Codes Used"), 1);
}

int ZuviVeduvListOfCodes::rowCount() const {
  IZuviVeduvFrontChoices* model = frontModel();
  return model ? model->numberOfCodes() : 0;
}

QString ZuviVeduvListOfCodes::GetData(int row, int /*column*/) const {
  IZuviVeduvFrontChoices* model = frontModel();
  ZuviVeduvCodeClass* code = model && row >= 0 && row < model->numberOfCodes() ? model->GetCode(row + 1) : nullptr;
  return code ? code->listText() : QString();
}

ZuviVeduvListOfNotes::ZuviVeduvListOfNotes(VeskObjectClass* parent) : ZuviVeduvDataSource(parent) {
  InitSource(QStringLiteral("List of Notes"), 1);
}

int ZuviVeduvListOfNotes::rowCount() const {
  IZuviVeduvFrontChoices* model = frontModel();
  return model ? model->numberOfNotes() : 0;
}

void ZuviVeduvListOfNotes::Update() {
  IZuviVeduvFrontChoices* model = frontModel();
  if (!model) return;
  const int rows = model->numberOfNotes();
  int widest = 0;
  // The first pass finds the longest note so that each line has a cell: notes of 2 and 5 lines
  // give 6 columns, the last of them blank.
  for (int j = 1; j <= rows; ++j)
    if (ZuviVeduvNoteClass* note = model->GetNote(j)) widest = std::max(widest, note->numberOfNoteLines());
  SetSize(rows, widest + 1);
  for (int j = 1; j <= rows; ++j) {
    if (ZuviVeduvNoteClass* note = model->GetNote(j))
      for (int k = 1; k <= note->numberOfNoteLines(); ++k) SetCell(k - 1, note->GetNoteLine(k)->description());
    NewRow();
  }
}

QString ZuviVeduvListOfNotes::GetData(int row, int /*column*/) const {
  IZuviVeduvFrontChoices* model = frontModel();
  ZuviVeduvNoteClass* note = model && row >= 0 && row < model->numberOfNotes() ? model->GetNote(row + 1) : nullptr;
  if (!note) return QString();
  QString text = note->name();
  // The lines as the last Update saw them; a row it did not fill has none.
  for (int k = 0; k < columnCount(); ++k) {
    // The base version is named outright, as a plain GetData would call this override without end.
    // A note N with lines "A", "" and "B" gives N~CRS~1.A~CRE~~CRS~3.B~CRE~: the blank line is
    // skipped but still counts.
    const QString line = ZuviVeduvDataSource::GetData(row, k).trimmed();
    if (!line.isEmpty()) text += NumberedNoteLine(k + 1, line);
  }
  return text;
}

ZuviVeduvListOfDocumentsToCertify::ZuviVeduvListOfDocumentsToCertify(VeskObjectClass* parent)
    : ZuviVeduvDataSource(parent) {
  InitSource(QStringLiteral("List of Documents to Certify"), 3);
}

void ZuviVeduvListOfDocumentsToCertify::Update() {
  IZuviVeduvFrontChoices* model = frontModel();
  if (!model) return;
  ZuviVeduvPageVariableClass* root = model->rootVariable();
  auto value = [root](const char* path) {
    return root ? ZuviVeduvPageVariableClass::ValueText(root->GetValue(QString::fromLatin1(path))) : QString();
  };
  bool isNumber = false;
  int total = value("TotalNumberOfPages").trimmed().toInt(&isNumber);
  if (!isNumber) total = 0;
  const int documents = model->numberOfDocumentsCert();
  // Two documents with the page count shown make 3 rows, the extra one first.
  SetSize(documents + (showPageCount() ? 1 : 0), 3);
  if (showPageCount()) {
    // The row certifies the computations themselves: named even when the
    // job names no type for them.
    const QString computations = model->computationType().trimmed();
    SetCell(0, computations.isEmpty() ? QStringLiteral("Structural computations") : computations);
    QString reference = QStringLiteral("Ref: ") + value("ReferenceNumber");
    // A total of 12 adds ", p 1..12"; 0 or 1 adds nothing. The number is filled into its own short
    // text, so a percent sign in the reference number is left alone.
    if (total > 1) reference += QStringLiteral(", p 1..%1").arg(total);
    SetCell(1, reference);
    SetCell(2, QStringLiteral("Date: ") + value("PrintDate"));
    NewRow();
  }
  for (int i = 1; i <= documents; ++i) {
    if (ZuviVeduvDocumentCertClass* d = model->GetDocumentCert(i)) {
      SetCell(0, d->name());
      SetCell(1, QStringLiteral("Ref: ") + d->reference());
      SetCell(2, QStringLiteral("Date: ") + d->printedDate());
    }
    // The cursor moves on even for an absent document, so later ones keep their rows.
    NewRow();
  }
}

ZuviVeduvListOfDocumentsUsed::ZuviVeduvListOfDocumentsUsed(VeskObjectClass* parent) : ZuviVeduvDataSource(parent) {
  InitSource(QStringLiteral("List of Documents Used"), 3);
}

void ZuviVeduvListOfDocumentsUsed::Update() {
  IZuviVeduvFrontChoices* model = frontModel();
  // Without a front model the cells of the last Update stay as they were.
  if (!model) return;
  const int documents = model->numberOfDocumentsUsed();
  SetSize(documents, 3);
  for (int i = 1; i <= documents; ++i) {
    if (ZuviVeduvDocumentUsedClass* d = model->GetDocumentUsed(i)) {
      SetCell(0, d->name());
      SetCell(1, QStringLiteral("Ref : ") + d->reference());
      SetCell(2, QStringLiteral("Date : ") + d->printedDate());
    }
    NewRow();
  }
}
