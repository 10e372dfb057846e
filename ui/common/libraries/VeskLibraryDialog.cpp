#include "VeskLibraryDialog.h"

#include <QDir>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "VeskBaseModel.h"
#include "VeskBoltCollection.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskEditorsCommand.h"
#include "VeskExceptions.h"
#include "VeskMaterialCollection.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskSavingInProgress.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSystemData.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskWeldCollection.h"

TFormVeskLibraryDialog::TFormVeskLibraryDialog(QWidget* parent) : TFormVeskBaseEditor(parent) {
  p_UndoWithoutModel = true;
  sbStatus = new QStatusBar(this);
  sbStatus->setObjectName(QStringLiteral("sbStatus"));
  sbStatus->setSizeGripEnabled(false);
  if (auto* box = qobject_cast<QVBoxLayout*>(layout())) box->addWidget(sbStatus);
}

bool TFormVeskLibraryDialog::savesAtOK() const {
  return !openedByLibraryEditor && veskModel() != nullptr && !libraryReadOnly();
}

void TFormVeskLibraryDialog::TakeSnapshot(int undoKind, bool clearJustModified) {
  VeskLibraryOfFamily library = libraryOfFamily();
  if (clearJustModified) library.setJustModified(false);
  if (!materialCollection) return;
  undoController()
      .DoCommand(std::make_unique<VeskEditorsCommand>(materialCollection, undoKind), undoLimit())
      ->SetUndoValue(materialCollection);
}

void TFormVeskLibraryDialog::ShowLibraryState() {
  const VeskLibraryOfFamily library = libraryOfFamily();
  if (library.readOnly()) {
    p_StatusElided = false;
    p_StatusText = QStringLiteral("Read only: \"%1\" could not be read (%2). Nothing is saved.")
                       .arg(QDir::toNativeSeparators(library.loadFailureFile()), library.loadFailureReason());
    DisableEdits();
  } else {
    p_StatusElided = true;
    p_StatusText = veskSystemData() ? QDir::toNativeSeparators(veskSystemData()->dataBaseSystemPath()) : QString();
  }
  resizeEvent(nullptr);
}

void TFormVeskLibraryDialog::resizeEvent(QResizeEvent* event) {
  if (event) TFormVeskBaseEditor::resizeEvent(event);
  if (!sbStatus) return;
  const int width = std::max(20, sbStatus->width() - 12);
  sbStatus->showMessage(p_StatusElided ? ElideFolderText(p_StatusText, sbStatus->fontMetrics(), width) : p_StatusText);
}

void TFormVeskLibraryDialog::DisableEdits() {
  for (QWidget* w : PanelMain->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->setEnabled(false);
}

bool TFormVeskLibraryDialog::SaveLibraryAtOK() {
  if (!savesAtOK()) return true;
  const VeskLibraryOfFamily library = libraryOfFamily();
  try {
    SaveWithProgress(this, library.library(), veskSystemData(), true, library.saveKind());
  } catch (const EVeskException& e) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    ShowMessageDialog(this, &dimmer, e.message());
    return false;
  }
  return true;
}

int TFormVeskLibraryDialog::RunChildDialog(TFormVeskLibraryDialog& child) {
  VeskLibraryOfFamily library = libraryOfFamily();
  const bool remembered = library.justModified();
  child.openedByLibraryEditor = true;
  if (!child.materialCollection) child.materialCollection = materialCollection;
  ShowDimmer();
  child.InitialiseData(veskJob(), veskModel(), veskSystemData());
  const int result = child.exec();
  library.setJustModified(result == QDialog::Accepted ? remembered || library.justModified() : remembered);
  ReleaseDimmer();
  if (result != QDialog::Accepted) RetakeItems();
  return result;
}

void TFormVeskLibraryDialog::reject() {
  const VeskSystemDataClass* s = veskSystemData();
  if (asksOnCancel && s && s->systemData.ConfirmToCancel && libraryOfFamily().justModified()) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
    if (MessageDialogDimmed(this, &dimmer,
                            QStringLiteral("Are you sure you wish to cancel all the changes you did on this editor?"),
                            VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
      return;
  }
  TFormVeskBaseEditor::reject();
}

QString ElideFolderText(const QString& folder, const QFontMetrics& metrics, int width) {
  return metrics.elidedText(folder, Qt::ElideMiddle, width);
}

// ---- save handlers ----

namespace {
MaterialCodeTypeSet LibraryMaterialCode(const VeskObjectClass* library) {
  for (const VeskObjectClass* o = library; o; o = o->parent())
    if (auto* model = dynamic_cast<const VeskModelClass*>(o))
      return const_cast<VeskModelClass*>(model)->libraries().materialCode();
  return mct_Australia;
}

QString LibraryFolder(const VeskSystemDataClass* settings) {
  QString folder = const_cast<VeskSystemDataClass*>(settings)->dataBaseSystemPath();
  if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder;
}

template <class Library>
VeskSaveHandler MaterialLibrarySaveHandler(QString (*fileName)(MaterialCodeTypeSet)) {
  return {[](VeskObjectClass* o) { return dynamic_cast<Library*>(o) && o->modified(); },
          [fileName](VeskObjectClass* o, VeskSystemDataClass* s, VeskProgressClass* progress) {
            auto* library = dynamic_cast<Library*>(o);
            if (!library || !s) return;
            library->SortMaterials(s->systemData.DisplayMaterialInOrder);
            library->SaveToFile(LibraryFolder(s) + fileName(LibraryMaterialCode(library)), progress);
            library->ReSetModified();
          }};
}
}  // namespace

namespace VeskLibraryDialogs {
void InstallLibraryServices() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  RegisterVeskSaveHandler(svk_Timber, MaterialLibrarySaveHandler<VeskTimberMaterialCollectionClass>(
                                          &VeskTimberMaterialCollectionClass::FileName));
  RegisterVeskSaveHandler(svk_Steel, MaterialLibrarySaveHandler<VeskSteelMaterialCollectionClass>(
                                         &VeskSteelMaterialCollectionClass::FileNameOf));
  RegisterVeskSaveHandler(svk_Concrete, MaterialLibrarySaveHandler<VeskConcreteMaterialCollectionClass>(
                                            &VeskConcreteMaterialCollectionClass::FileNameOf));
  RegisterVeskSaveHandler(
      svk_Bolts, {[](VeskObjectClass* o) { return dynamic_cast<VeskBoltCollectionClass*>(o) && o->modified(); },
                  [](VeskObjectClass* o, VeskSystemDataClass* s, VeskProgressClass* progress) {
                    auto* bolts = dynamic_cast<VeskBoltCollectionClass*>(o);
                    if (!bolts || !s) return;
                    bolts->SortBoltGroups(s->systemData.DisplayBoltGroupInOrder);
                    bolts->SaveToFile(LibraryFolder(s) + VeskBoltCollectionClass::FileName(), progress);
                    bolts->ReSetModified();
                  }});
  RegisterVeskSaveHandler(
      svk_Welds, {[](VeskObjectClass* o) { return dynamic_cast<VeskWeldCollectionClass*>(o) && o->modified(); },
                  [](VeskObjectClass* o, VeskSystemDataClass* s, VeskProgressClass* progress) {
                    auto* welds = dynamic_cast<VeskWeldCollectionClass*>(o);
                    if (!welds || !s) return;
                    welds->SortWelds(s->systemData.DisplayWeldInOrder);
                    welds->SaveToFile(LibraryFolder(s) + VeskWeldCollectionClass::FileName(), progress);
                    welds->ReSetModified();
                  }});
}
}  // namespace VeskLibraryDialogs
