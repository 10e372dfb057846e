/*
 * Carries out the import dialogs' shared work: laying out the two grids, loading the other
 * folder's library, checking a new name and closing. InitialiseControls hands the job's library to
 * p_Undo before the list is sorted; OK saves through p_Undo, and done gives it the result.
 * LoadSource fills p_Source, on which the source side of the dialog depends. UpdateActions runs
 * over both grids and brings blank rows, folder texts and sort buttons into line with what is
 * loaded.
 */
#include "ZuviVeduvImportLibraryData.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>

#include "ZuviVeduvLibraryCommand.h"

namespace {
// Builds two of the texts from itemWord: "code" gives "Copy current code" and "New code name". The
// rest pass through unchanged. The words are read as Latin-1, so a character outside it would come
// out wrong.
VeskImportCopyWords CopyWordsOf(const ZuviVeduvImportWords& w) {
  const QString item = QString::fromLatin1(w.itemWord);
  return {QString::fromLatin1(w.caption),
          QString::fromLatin1(w.heading),
          QString::fromLatin1(w.listWord),
          QStringLiteral("Copy current ") + item,
          QStringLiteral("New ") + item + QStringLiteral(" name"),
          QString::fromLatin1(w.copyNewCaption),
          QString::fromLatin1(w.copyNewLabel),
          0};
}
}  // namespace

ZuviVeduvImportWords ZuviVeduvNoteImportTraits::Words() {
  return {"Import note", "Note name", "note", "note", "Copy current notes", "New notes name"};
}
ZuviVeduvImportWords ZuviVeduvComputationTypeImportTraits::Words() {
  return {"Import computation type", "Computation type name", "computation type", "computation type",
          "Copy current computation type", "New computation type name"};
}
ZuviVeduvImportWords ZuviVeduvCodeImportTraits::Words() {
  return {"Import code", "Code", "code", "code", "Copy current code", "New code name"};
}
ZuviVeduvImportWords ZuviVeduvPageImportTraits::Words() {
  return {"Import page", "Page name", "page", "page", "Copy current page", "New page name"};
}

// The base constructor has made both grids by the time this body runs. With no extra headings the
// column layout stays as the base left it.
TFormZuviVeduvImportLibraryBase::TFormZuviVeduvImportLibraryBase(const ZuviVeduvImportWords& words,
                                                                 const QStringList& extraHeadings, QWidget* parent)
    : TFormVeskImportCopyBase(CopyWordsOf(words), parent, extraHeadings) {
  if (!extraHeadings.isEmpty()) {
    // The codes: a narrow code column, the description taking the rest.
    for (QTableWidget* grid : {StringGridDestination, StringGridSource}) {
      grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
      grid->setColumnWidth(1, 70);
      grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
      // With wrapping off, a long description stays on one line and does not spread over several
      // within its row.
      grid->setWordWrap(false);
    }
  }
}

ZuviVeduvCommonDataCollectionClass* TFormZuviVeduvImportLibraryBase::destination() const {
  // Looked up from the model on each call and not kept, so a change of model is followed. The
  // counting and sorting calls test the result for null first.
  return ZuviVeduvLibraryCommand::LibraryOf(veskModel());
}

void TFormZuviVeduvImportLibraryBase::InitialiseControls() {
  TFormVeskImportCopyBase::InitialiseControls();
  p_Undo.Take(*this);
  // After the snapshot: Cancel gives the old order back.
  SortDestinationList(true);
}

QString TFormZuviVeduvImportLibraryBase::NameProblem(const QString& name) const {
  // Checks the name without its outer blanks, so " A1 " is refused when "A1" is there. An empty
  // result means there is no objection.
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) return QStringLiteral("No name has been entered");
  if (DestinationHasName(trimmed)) return QStringLiteral("The name '") + trimmed + QStringLiteral("' already exists in the list.");
  return {};
}

bool TFormZuviVeduvImportLibraryBase::LoadSource(const QString& folder) {
  // The earlier library goes first, so a failed load leaves HasSource() false and not the items of
  // the folder chosen before.
  p_Source.reset();
  try {
    // Read only: nothing is converted into or saved in the other folder.
    p_Source = LoadFrontCommonData(nullptr, folder, nullptr, veskSystemData(), false);
  } catch (const std::exception&) {
    // The reader has told the user; no source library.
    return false;
  }
  if (!p_Source) return false;
  // SortSource reads p_Source through source(), so it can run only once the load has filled it.
  SortSource(true);
  return true;
}

void TFormZuviVeduvImportLibraryBase::TickAllSource() {
  if (p_Source) p_Source->ResetImportFlag();
}

void TFormZuviVeduvImportLibraryBase::ActionOKExecute() {
  // Moving the focus to OK takes it from a grid cell still being edited, which hands over its text
  // before the save.
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  // A failed write is told with its file and keeps the copies for a retry.
  if (p_Undo.Save(*this)) accept();
}

void TFormZuviVeduvImportLibraryBase::done(int result) {
  // QDialog's accept and reject both end here, so this one place sees either outcome and passes it
  // to p_Undo.
  TFormVeskImportCopyBase::done(result);
  p_Undo.Finish(*this, result);
}

void TFormZuviVeduvImportLibraryBase::UpdateActions() {
  for (QTableWidget* grid : {StringGridDestination, StringGridSource}) {
    if (grid->rowCount() > 0) continue;
    // Blocked so that putting in the blank row does not set off the grid's change handlers.
    const QSignalBlocker block(grid);
    grid->setRowCount(1);
    for (int c = 0; c < grid->columnCount(); ++c) {
      auto* cell = new QTableWidgetItem;
      // Enabled and nothing more: the blank cell can't be selected, edited or ticked.
      cell->setFlags(Qt::ItemIsEnabled);
      if (c > 0) cell->setBackground(palette().color(QPalette::Button));
      grid->setItem(0, c, cell);
    }
  }
  TFormVeskImportCopyBase::UpdateActions();
  ElideFolders();
  // A list of one has nothing to sort.
  const bool sortSource = HasSource() && SourceCount() > 1;
  const bool sortDestination = DestinationLibrary() && DestinationCount() > 1;
  btnSortAscSource->setEnabled(sortSource);
  btnSortDesSource->setEnabled(sortSource);
  btnSortAscDestination->setEnabled(sortDestination);
  btnSortDesDestination->setEnabled(sortDestination);
}

void TFormZuviVeduvImportLibraryBase::ElideFolders() {
  const QList<QPair<QLabel*, QString>> bars{{lbSourceFolder, sourceFolder}, {lbDestinationFolder, destinationFolder}};
  for (const auto& [label, folder] : bars) {
    const QString path = QDir::toNativeSeparators(folder);
    // Five pixels are kept free: a bar 205 wide leaves 200 for the path.
    const int room = label->width() - 5;
    // Before the dialog is shown the bars have no settled width, so the path goes in whole and is
    // cut later.
    label->setText(isVisible() && room > 0 ? label->fontMetrics().elidedText(path, Qt::ElideMiddle, room) : path);
    label->setToolTip(path);
  }
}

void TFormZuviVeduvImportLibraryBase::showEvent(QShowEvent* event) {
  TFormVeskImportCopyBase::showEvent(event);
  // The dialog counts as visible by now, so paths that were put in whole can be cut to the bars'
  // widths.
  ElideFolders();
}

void TFormZuviVeduvImportLibraryBase::resizeEvent(QResizeEvent* event) {
  TFormVeskImportCopyBase::resizeEvent(event);
  // The text is cut again from the full folder, not from the shortened one, so a wider bar brings
  // more of the path back.
  ElideFolders();
}
