/*
 * Shows the about dialog, picks its logo by application name and runs the update check for the
 * suite. The constructor builds the controls, while showEvent fills in what depends on
 * applicationName and applicationCaption, so callers set both before showing it. The event filter
 * gives plain labels their mouse behaviour: a click opens the web site and a double click reveals
 * the hidden release line. The logo functions stand apart from the dialog and share one table, in
 * which an unknown name finds nothing.
 */
#include "VeskAboutViewer.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "VeskIntroductionViewer.h"
#include "VeskMessageDialogs.h"
#include "VeskMessageForm.h"
#include "VeskUpdateCheck.h"
#include "VeskUpdateEditor.h"

namespace {
// One row per application. The logo text is only returned as a name; the picture itself is drawn
// from the hue and the application name. A negative hue marks the row that takes the background
// logo instead of a gradient.
struct AboutLogo {
  const char* application;
  const char* logo;
  int hue;  // of the module's gradient
};
const AboutLogo kAboutLogos[] = {
    {"ZUDOvevezo", "ZudoVevezoLogo", 20},  {"VESKbracing", "VeskBracingLogo", 50},
    {"VESKcomp", "VeskCompLogo", 210},     {"ZOZIruvurur", "ZoziRuvururLogo", 0},
    {"VESKdraft", "VeskDraftLogo", 260},   {"DODEdizu", "DodeDizuLogo", 30},
    {"ZUVIveduv", "ZuviVeduvLogo", 300},   {"VESKload", "VeskLoadLogo", 120},
    {"VIVIdavi", "ViviDaviLogo", 180},     {"ZURIruvoz", "VeskMenuLogo", -1},
};
const QString kSuiteName = QStringLiteral("ZURIruvoz");

// Matches the whole name, case included. The pointer leads into the static table, so it stays
// valid; null means an unknown name.
const AboutLogo* FindAboutLogo(const QString& applicationName) {
  for (const AboutLogo& l : kAboutLogos)
    if (applicationName == QLatin1String(l.application)) return &l;
  return nullptr;
}
}  // namespace

QString VeskAboutVersionText() { return VeskInstalledVersionText(); }

QString VeskAboutLogoName(const QString& applicationName) {
  const AboutLogo* logo = FindAboutLogo(applicationName);
  return logo ? QString::fromLatin1(logo->logo) : QString();
}

QImage VeskAboutLogo(const QString& applicationName, const QSize& size) {
  const AboutLogo* logo = FindAboutLogo(applicationName);
  if (!logo) return {};
  // Has to come before the gradient, because -1 is no hue on the colour circle.
  if (logo->hue < 0) return VeskBackgroundLogo(size);
  // Both ends share the hue and differ in saturation and brightness: VESKcomp runs from a deep,
  // dark 210 (200, 110) to a paler, lighter one (110, 210).
  return VeskGradientLogo(size, QColor::fromHsv(logo->hue, 200, 110), QColor::fromHsv(logo->hue, 110, 210),
                          QString::fromLatin1(logo->application), 6);
}

TFormVeskAboutViewer::TFormVeskAboutViewer(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormVeskAboutViewer"));
  auto* layout = new QVBoxLayout(this);
  imgPicture = new QLabel(this);
  imgPicture->setFixedSize(320, 160);
  layout->addWidget(imgPicture, 0, Qt::AlignHCenter);
  lbProductName = new QLabel(this);
  QFont big = lbProductName->font();
  big.setPointSize(big.pointSize() + 6);
  big.setBold(true);
  lbProductName->setFont(big);
  lbRelease = new QLabel(QStringLiteral("Release ") + QLatin1String(kVeskReleaseDate), this);
  // Stays hidden until a double click; once revealed, nothing here hides it again.
  lbRelease->hide();
  lbVersion = new QLabel(VeskAboutVersionText(), this);
  lbWebSite = new QLabel(this);
  lbWebSite->setCursor(Qt::PointingHandCursor);
  for (QLabel* l : {lbProductName, lbRelease, lbVersion, lbWebSite}) layout->addWidget(l, 0, Qt::AlignHCenter);
  auto* buttons = new QHBoxLayout;
  btnCheckForUpdates = new QPushButton(QStringLiteral("Check for &updates..."), this);
  // A dialog's push buttons are auto-default, so with the focus here Enter would start the update
  // check. Switched off, Enter goes to Close.
  btnCheckForUpdates->setAutoDefault(false);
  buttons->addWidget(btnCheckForUpdates);
  buttons->addStretch(1);
  btnClose = new QPushButton(QStringLiteral("&Close"), this);
  btnClose->setDefault(true);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCheckForUpdates, &QPushButton::clicked, this, [this] { CheckForUpdates(); });
  buttons->addWidget(btnClose);
  layout->addLayout(buttons);
  // A double click on the picture or a label shows the release.
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(imgPicture),
                     static_cast<QWidget*>(lbProductName), static_cast<QWidget*>(lbVersion)})
    w->installEventFilter(this);
  // QLabel has no clicked signal, so the link's click is caught in the filter as well.
  lbWebSite->installEventFilter(this);
}

// Reads the fields on every show, so a reused dialog follows changed values. The web site line
// disappears when there is no address, and the update button for every name but the suite's.
void TFormVeskAboutViewer::showEvent(QShowEvent* event) {
  setWindowTitle(QStringLiteral("About ") + applicationCaption);
  lbProductName->setText(applicationCaption);
  imgPicture->setPixmap(QPixmap::fromImage(VeskAboutLogo(applicationName, imgPicture->size())));
  lbWebSite->setText(VeskMakerWebSite());
  lbWebSite->setVisible(!VeskMakerWebSite().isEmpty());
  btnCheckForUpdates->setVisible(applicationName == kSuiteName);
  QDialog::showEvent(event);
  PlaceFormOnMainMonitor(this, VeskMainWindow(), 4, Qt::WindowNoState);
}

bool TFormVeskAboutViewer::eventFilter(QObject* watched, QEvent* event) {
  // Handled apart and first, so a double click on the link does not reveal the release. Both
  // branches pass the event on to the base class.
  if (watched == lbWebSite) {
    if (event->type() == QEvent::MouseButtonRelease) OpenWebPage(VeskMakerWebSite());
    return QDialog::eventFilter(watched, event);
  }
  if (event->type() == QEvent::MouseButtonDblClick) lbRelease->show();
  return QDialog::eventFilter(watched, event);
}

void TFormVeskAboutViewer::CheckForUpdates() {
  VeskUpdateOffer offer;
  QString error;
  // The check fills error or offer, and the result tells which one to read: error after Failed,
  // offer after NewerAvailable.
  switch (CheckVeskUpdate(VeskUpdateServer(), offer, error)) {
    case VeskUpdateCheckResult::Failed:
      ShowMessageNoDimmer(error);
      return;
    case VeskUpdateCheckResult::UpToDate:
      ShowMessageNoDimmer(QStringLiteral("Your copy of ZURIruvoz is up to date.") + QLatin1Char('\n') +
                          QStringLiteral("No applicable downloads are available"));
      return;
    case VeskUpdateCheckResult::NewerAvailable: {
      // The braces around this case are needed because it declares a local object. The dialog is
      // modal and lives only until exec returns; its result is not used.
      TFormVeskUpdateEditor update(this);
      update.curVersionInfo = VeskInstalledVersionText();
      update.newVersionInfo = VeskUpdateOfferText(offer);
      update.downloadPage = offer.downloadPage;
      update.exec();
      return;
    }
  }
}
