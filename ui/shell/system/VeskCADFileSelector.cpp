/*
 * Browses folders for a drawing, previews the chosen one and can copy it into the project folder.
 * CADFileName holds the choice and p_Folder the folder on show; they are separate, so browsing
 * elsewhere keeps the choice. SetFolder refills the lists, UpdatePreview redraws from CADFileName,
 * and PointAt does both after a copy. CADFileName and captionItem must be set before
 * InitialiseControls, which takes the start folder and the title from them.
 */
#include "VeskCADFileSelector.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "VeskCADData.h"
#include "VeskColor.h"
#include "VeskCommonDataModule.h"
#include "VeskFileUtils.h"
#include "VeskMessageDialogs.h"
#include "VeskMessages.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"

namespace {
// Qt's filter for one "caption|*.ext" entry: "caption (*.ext)".
QString QtFilterOf(const QString& entry) { return entry.section(u'|', 0, 0); }
}  // namespace

// The preview: the file drawn inside a margin of the larger of 4 pixels and
// 5 % of the larger side, or "No preview" for kinds nothing here reads.
class TVeskCADPreview : public QWidget {
 public:
  using QWidget::QWidget;
  // Empty means there is nothing to draw: paintEvent then stops after filling the background.
  QString fileName;
  QColor background = Qt::white;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), background);
    // A widget of 400 by 300 gets a margin of 20 and an area of 360 by 260; one of 60 by 40 would
    // get 3, so the minimum of 4 applies.
    const int margin = std::max(4, int(std::lround(0.05 * std::max(width(), height()))));
    const QRect area = rect().adjusted(margin, margin, -margin, -margin);
    if (area.width() <= 0 || area.height() <= 0 || fileName.isEmpty()) return;
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    // PDF is handled before the extension check because its pages come from the PDF module, not
    // from the CAD reader.
    if (suffix == QLatin1String("pdf")) {
      DrawPdf(painter, area);
      return;
    }
    if (!CADReadableExtensions().contains(u'.' + suffix)) {
      painter.drawText(area, Qt::AlignCenter, QStringLiteral("No preview"));
      return;
    }
    TVeskCanvas canvas;
    // The canvas borrows the painter. It is detached on the failing path too, before the painter
    // is used directly to write the message.
    canvas.Attach(&painter);
    try {
      DrawPictureFile(canvas, TRect{area.left(), area.top(), area.right(), area.bottom()}, fileName);
    } catch (const EVeskException& e) {
      // A damaged drawing shows why instead of a picture.
      canvas.Detach();
      painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, e.message());
      return;
    }
    canvas.Detach();
  }

 private:
  // Shows the first page, fitted to the area and centred. A rendered page of 600 by 800 in an area
  // of 360 by 260 becomes 195 by 260 and starts (360 - 195) / 2 = 82 pixels from the left edge of
  // the area.
  void DrawPdf(QPainter& painter, const QRect& area) {
    TVeskPDFDocument document;
    if (!document.LoadFromFile(fileName) || document.pageCount() < 1) {
      painter.drawText(area, Qt::AlignCenter, QStringLiteral("No preview"));
      return;
    }
    const QImage page = document.RenderPage(0, 72.0);
    if (page.isNull() || page.width() <= 0 || page.height() <= 0) return;
    const QImage scaled = page.scaled(area.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(area.left() + (area.width() - scaled.width()) / 2,
                      area.top() + (area.height() - scaled.height()) / 2, scaled);
  }
};

// The position in the filter list is cast to the export type, so the list and the enum must keep
// the same order and length.
QStringList VeskCADFileExtensions() {
  QStringList list;
  for (int i = 0; i < int(CADFileFilterList().size()); ++i) list << GetExportFileExtension(CADExportTypeSet(i));
  return list;
}

QString VeskCADFileMask() {
  QStringList parts;
  for (const QString& e : VeskCADFileExtensions()) parts << u'*' + e;
  return parts.join(u';');
}

QString VeskCADSaveFilters() { return CADFileFilterList().join(u'|'); }

// A blank folder matches nothing, not even another blank one. "/jobs/Bridge/" and "/jobs/./bridge"
// are the same here, but symbolic links are not resolved, so one folder reached by two links
// counts as two.
bool VeskSameFolder(const QString& a, const QString& b) {
  if (a.trimmed().isEmpty() || b.trimmed().isEmpty()) return false;
  const QString x = QDir::cleanPath(QFileInfo(a).absoluteFilePath());
  const QString y = QDir::cleanPath(QFileInfo(b).absoluteFilePath());
  return x.compare(y, Qt::CaseInsensitive) == 0;
}

TFormVeskCADFileSelector::TFormVeskCADFileSelector(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Select CAD file"));
  helpKeyword = QStringLiteral("X-Section_Image_as_DXF");
  setSizeGripEnabled(true);
  auto* layout = new QHBoxLayout(PanelMain);
  auto* left = new QVBoxLayout;
  dcbMain = new QComboBox(PanelMain);
  // On Unix-like systems this list holds just the root folder.
  for (const QFileInfo& drive : QDir::drives()) dcbMain->addItem(drive.absoluteFilePath());
  dlbMain = new QListWidget(PanelMain);
  dlbMain->setObjectName(QStringLiteral("dlbMain"));
  flbMain = new QListWidget(PanelMain);
  flbMain->setObjectName(QStringLiteral("flbMain"));
  lbFolder = new QLabel(PanelMain);
  lbFolder->setWordWrap(true);
  left->addWidget(dcbMain);
  left->addWidget(lbFolder);
  left->addWidget(dlbMain, 1);
  left->addWidget(flbMain, 1);
  auto* buttons = new QHBoxLayout;
  btnClear = new QPushButton(QStringLiteral("C&lear"), PanelMain);
  btnExcelSaveAt = new QPushButton(QStringLiteral("Save at"), PanelMain);
  btnExcelSaveAt->setToolTip(QStringLiteral("Save file at project directory"));
  for (QPushButton* b : {btnClear, btnExcelSaveAt}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  left->addLayout(buttons);
  auto* leftWidget = new QWidget(PanelMain);
  leftWidget->setLayout(left);
  leftWidget->setFixedWidth(264);
  layout->addWidget(leftWidget);
  Panel2D = new QFrame(PanelMain);
  Panel2D->setObjectName(QStringLiteral("Panel2D"));
  Panel2D->setAutoFillBackground(true);
  auto* panel = new QVBoxLayout(Panel2D);
  panel->setContentsMargins(0, 0, 0, 0);
  p_Preview = new TVeskCADPreview(Panel2D);
  pbMain = p_Preview;
  panel->addWidget(pbMain);
  layout->addWidget(Panel2D, 1);

  // textActivated fires on the user's choice alone, so filling the combo box from code does not
  // change the folder.
  connect(dcbMain, &QComboBox::textActivated, this, [this](const QString& drive) { SetFolder(drive); });
  // The ".." entry needs no case of its own: from "/jobs/bridge" it gives "/jobs/bridge/..", which
  // SetFolder cleans to "/jobs".
  connect(dlbMain, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    SetFolder(QDir(p_Folder).absoluteFilePath(item->text()));
  });
  connect(flbMain, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    SelectFile(QDir(p_Folder).absoluteFilePath(item->text()));
  });
  connect(btnClear, &QPushButton::clicked, this, [this] { btnClearClick(); });
  connect(btnExcelSaveAt, &QPushButton::clicked, this, [this] { ActionSaveAtExecute(); });
  resize(760, 480);
}

QString TFormVeskCADFileSelector::projectFolder() const {
  return veskSystemData() ? veskSystemData()->lastDataPath() : QString();
}

// Changes what is listed, not what is chosen: CADFileName stays as it is even when its file is in
// another folder.
void TFormVeskCADFileSelector::SetFolder(const QString& folder) {
  p_Folder = QDir::cleanPath(folder);
  lbFolder->setText(QDir::toNativeSeparators(p_Folder));
  dlbMain->clear();
  flbMain->clear();
  const QDir dir(p_Folder);
  if (!dir.isRoot()) dlbMain->addItem(QStringLiteral(".."));
  dlbMain->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
  // QDir matches name filters without regard to case unless told otherwise, so "PLAN.DXF" is
  // listed as well.
  QStringList masks;
  for (const QString& e : VeskCADFileExtensions()) masks << u'*' + e;
  const QStringList files = dir.entryList(masks, QDir::Files, QDir::Name | QDir::IgnoreCase);
  flbMain->addItems(files);
  // The chosen file is marked again only in its own folder; otherwise a file of the same name
  // elsewhere would look chosen. Setting the row from code does not raise itemClicked, so
  // SelectFile is not called.
  const QString chosen = QFileInfo(CADFileName).fileName();
  if (VeskSameFolder(QFileInfo(CADFileName).absolutePath(), p_Folder))
    for (int i = 0; i < flbMain->count(); ++i)
      if (flbMain->item(i)->text() == chosen) flbMain->setCurrentRow(i);
  btnExcelSaveAt->setEnabled(saveAtEnabled());
}

void TFormVeskCADFileSelector::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // The start folder is that of the chosen file if the file exists, then the last CAD folder if it
  // still exists, then the project folder.
  const QFileInfo file(CADFileName);
  VeskSystemDataClass* s = veskSystemData();
  if (!CADFileName.isEmpty() && file.isFile())
    SetFolder(file.absolutePath());
  else if (s && !s->lastCADDataPath().isEmpty() && QDir(s->lastCADDataPath()).exists())
    SetFolder(s->lastCADDataPath());
  else
    SetFolder(projectFolder());
  setWindowTitle(QStringLiteral("Select CAD file - ") + captionItem);
  UpdatePreview();
}

// isHidden reports what UpdatePreview asked for, even before the dialog is on screen, when
// isVisible would still be false.
bool TFormVeskCADFileSelector::previewShown() const { return !pbMain->isHidden(); }

// The folder comparison rules out copying a file onto itself.
bool TFormVeskCADFileSelector::saveAtEnabled() const {
  const QFileInfo file(CADFileName);
  return !CADFileName.isEmpty() && file.isFile() && !VeskSameFolder(file.absolutePath(), projectFolder()) &&
         QDir(projectFolder()).exists();
}

void TFormVeskCADFileSelector::UpdatePreview() {
  // A name whose file has gone is treated like no choice: the preview is hidden and an empty frame
  // is shown.
  const bool exists = !CADFileName.isEmpty() && QFileInfo(CADFileName).isFile();
  // Panel2D is declared as a QWidget but the constructor makes it a QFrame, which this cast
  // depends on.
  auto* frame = static_cast<QFrame*>(Panel2D);
  QPalette palette = Panel2D->palette();
  if (exists) {
    const QColor background =
        veskSystemData() ? TColorToQColor(veskSystemData()->systemData.BackgroundColour) : QColor(Qt::white);
    palette.setColor(QPalette::Window, background);
    frame->setFrameShape(QFrame::NoFrame);
    p_Preview->background = background;
    p_Preview->fileName = CADFileName;
  } else {
    // The panel's palette may still hold the drawing background from an earlier file, so the
    // window colour is set back to the button colour.
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);
    p_Preview->fileName.clear();
  }
  Panel2D->setPalette(palette);
  pbMain->setVisible(exists);
  pbMain->update();
  btnExcelSaveAt->setEnabled(saveAtEnabled());
}

void TFormVeskCADFileSelector::SelectFile(const QString& fileName) {
  CADFileName = fileName;
  UpdatePreview();
}

void TFormVeskCADFileSelector::btnClearClick() {
  flbMain->clearSelection();
  // Clearing the row from code does not reach SelectFile, so the file name is cleared separately
  // below.
  flbMain->setCurrentRow(-1);
  CADFileName.clear();
  UpdatePreview();
}

void TFormVeskCADFileSelector::PointAt(const QString& target) {
  // The name must be set before SetFolder, which uses it to mark the file in the new list.
  CADFileName = target;
  SetFolder(QFileInfo(target).absolutePath());
  UpdatePreview();
}

void TFormVeskCADFileSelector::ActionSaveAtExecute() {
  // Checked again because the file or folder may have gone since the button was last enabled.
  if (!saveAtEnabled()) return;
  const QFileInfo file(CADFileName);
  // Only the file's own name is used: the copy stays inside the project folder.
  const QString target = FolderWithSeparator(projectFolder()) + file.fileName();
  const QFileInfo existing(target);
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  if (!existing.exists()) {
    CopyFileWithMessage(CADFileName, target, false);
    PointAt(target);
    return;
  }
  // Size alone decides which question is asked; contents are not compared. A different size leads
  // to a save dialog where another name can be given, the same size to a plain replace question.
  if (existing.size() != file.size()) {
    if (MessageDialogDimmed(this, &dimmer,
                            QStringLiteral("File with same name, but different size, already exists on project "
                                           "directory.\nYou can save it with different name, or replace existing "
                                           "one.\nDo you wish to proceed?"),
                            VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
      return;
    QStringList filters;
    // The filters come as one string joined by bars, with captions and bare masks mixed. Pieces
    // with a bracket, such as "Drawing (*.dxf)", are in the form Qt takes; a bare "*.dxf" is
    // dropped.
    for (const QString& entry : VeskCADSaveFilters().split(u'|'))
      if (entry.contains(u'(')) filters << QtFilterOf(entry);
    QFileDialog dialog(this, QString(), target);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QStringLiteral("dxf"));
    dialog.selectFile(target);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString chosen = dialog.selectedFiles().first();
    // Qt's save dialog asks by default before an existing name is accepted, so no further question
    // is put here.
    CopyFileWithMessage(CADFileName, chosen, true);
    PointAt(chosen);
    return;
  }
  if (MessageDialogDimmed(this, &dimmer,
                          QStringLiteral("File with same name already exists on project directory.\nDo you wish to "
                                         "replace it?"),
                          VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
    return;
  CopyFileWithMessage(CADFileName, target, true);
  PointAt(target);
}

void TFormVeskCADFileSelector::ActionOKExecute() {
  TFormVeskBaseEditor::ActionOKExecute();
  // The base class may leave the dialog open, so the result is checked first. What is remembered
  // is the folder on show, which need not be that of the chosen file; cancelling leaves the old
  // one.
  if (result() == QDialog::Accepted && veskSystemData()) veskSystemData()->setLastCADDataPath(p_Folder);
}
