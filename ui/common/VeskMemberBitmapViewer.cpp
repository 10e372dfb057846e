/*
 * Shows the current mark's picture in a floating window that does not block the program.
 * RefreshData does the main work: it finds the mark through the job model, reads the picture,
 * hands it to the surface to paint and shortens the path for the status bar. Each resize calls it
 * again, because the shortened path depends on the width. The window's place is read from the
 * position record on show and written back on close.
 */
#include "VeskMemberBitmapViewer.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "VeskCommonBaseModel.h"
#include "VeskFloatingMarkViewer.h"
#include "VeskLibraryFile.h"
#include "VeskMember.h"
#include "VeskModelInterfaces.h"
#include "VeskSystemCommonData.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "VeskWindowState.h"

// An absolute path is used as it stands, while "pics/a.png" with the job folder "/jobs/7" becomes
// "/jobs/7/pics/a.png". A blank path gives a null image, for which the surface paints only its
// background.
QImage ReadMemberPicture(const QString& storedPath, const QString& jobFolder, int allocationLimitMB) {
  const QString stored = storedPath.trimmed();
  if (stored.isEmpty()) return {};
  const QString path = QDir::isAbsolutePath(stored) ? stored : QDir(jobFolder).absoluteFilePath(stored);
  // A raster picture only, by what the file holds: an SVG one would open
  // whatever it names.
  return ReadRasterPicture(path, allocationLimitMB);
}

void TVeskMemberPictureSurface::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  if (picture.isNull()) return;
  // Stretched over the whole surface, as the mark's picture is meant to fill it.
  p.drawImage(rect(), picture);
  p.setPen(palette().color(QPalette::Mid));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

TFormVeskMemberBitmapViewer::TFormVeskMemberBitmapViewer(QWidget* parent) : TFormVeskBaseEmptyEditor(parent) {
  setWindowTitle(QStringLiteral("Mark bitmap"));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  pbMemberBitmap = new TVeskMemberPictureSurface(this);
  pbMemberBitmap->setObjectName(QStringLiteral("pbMemberBitmap"));
  pbMemberBitmap->setMinimumSize(40, 40);
  layout->addWidget(pbMemberBitmap, 1);
  sbFileName = new QStatusBar(this);
  sbFileName->setObjectName(QStringLiteral("sbFileName"));
  sbFileName->setSizeGripEnabled(false);
  lbFileName = new QLabel(sbFileName);
  sbFileName->addWidget(lbFileName, 1);
  layout->addWidget(sbFileName);
  resize(242, 242);
}

VeskMemberClass* TFormVeskMemberBitmapViewer::currentMember() const {
  IVeskJobModel* model = veskModel();
  VeskCommonBaseModelClass* module = model ? dynamic_cast<VeskCommonBaseModelClass*>(model->currentModel()) : nullptr;
  return module ? module->currentMember() : nullptr;
}

// For an application name outside this list the answer is null, and the window then neither
// restores nor saves its place.
VeskLastScreenPositionClass* TFormVeskMemberBitmapViewer::positionRecord() const {
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return nullptr;
  const QString application = s->applicationName();
  for (const char* module : {"VESKcomp", "VIVIdavi", "VESKload", "ZUDOvevezo", "DODEdizu", "ZOZIruvurur"})
    if (VeskSameText(application, QString::fromLatin1(module))) {
      VeskSystemCommonDataClass* settings = FloatingMarkListModule(s);
      return settings ? settings->viewBitmapPosition() : nullptr;
    }
  return nullptr;
}

void TFormVeskMemberBitmapViewer::RefreshData() {
  const VeskMemberClass* member = currentMember();
  const QString stored = member ? member->memberBitmap() : QString();
  const QString folder = !jobFolder.isEmpty() ? jobFolder : veskSystemData() ? veskSystemData()->lastDataPath() : QString();
  pbMemberBitmap->picture = ReadMemberPicture(stored, folder);
  pbMemberBitmap->update();
  // A bar 242 wide leaves 237 for the text; the lower limit of 20 keeps the width positive before
  // the bar has its real size.
  const int width = std::max(20, sbFileName->width() - 5);
  lbFileName->setText(member ? lbFileName->fontMetrics().elidedText(QDir::toNativeSeparators(stored), Qt::ElideMiddle, width)
                             : QString());
  lbFileName->setToolTip(QDir::toNativeSeparators(stored));
}

void TFormVeskMemberBitmapViewer::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A width or height of zero counts as no saved place, so the constructor's size stands.
  if (const VeskLastScreenPositionClass* p = positionRecord(); p && p->formWidth() > 0 && p->formHeight() > 0) {
    move(p->formLeft(), p->formTop());
    resize(p->formWidth(), p->formHeight());
  }
}

void TFormVeskMemberBitmapViewer::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEmptyEditor::resizeEvent(event);
  // Square: the side that was dragged decides.
  if (!p_Squaring && event->size().width() != event->size().height()) {
    const QSize old = event->oldSize();
    // From 242 x 242, a drag to 300 x 242 changes the width and gives 300 x 300; a drag to 242 x
    // 300 leaves the width, so the height decides. When both change, the width wins.
    const bool widthDragged = !old.isValid() || event->size().width() != old.width();
    const int side = widthDragged ? event->size().width() : event->size().height();
    // The resize can call this handler again before it returns; the flag keeps a size that did not
    // come out square from starting another round.
    p_Squaring = true;
    resize(side, side);
    p_Squaring = false;
  }
  RefreshData();
}

void TFormVeskMemberBitmapViewer::SaveFormProperties() {
  VeskLastScreenPositionClass* p = positionRecord();
  if (!p) return;
  // x and y include the window frame while width and height leave it out, just as move and resize
  // take them in showEvent.
  p->setFormLeft(x());
  p->setFormTop(y());
  p->setFormWidth(width());
  p->setFormHeight(height());
}

void TFormVeskMemberBitmapViewer::closeEvent(QCloseEvent* event) {
  // The place is stored before the signal goes out, so a listener finds the record up to date.
  SaveFormProperties();
  QDialog::closeEvent(event);
  emit onFormClose(this);
}
