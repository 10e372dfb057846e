#include "VeskAboutViewer.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "VeskIntroductionViewer.h"
#include "VeskMessageForm.h"

QString VeskAboutVersionText() {
  return QStringLiteral("Version ") + QString::number(3.2, 'f', 2) + QStringLiteral(" (Build 5247)");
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
  lbRelease = new QLabel(QStringLiteral("Release 22/2/18"), this);
  lbRelease->hide();
  lbVersion = new QLabel(VeskAboutVersionText(), this);
  for (QLabel* l : {lbProductName, lbRelease, lbVersion}) layout->addWidget(l, 0, Qt::AlignHCenter);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btnClose = new QPushButton(QStringLiteral("&Close"), this);
  btnClose->setDefault(true);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(btnClose);
  layout->addLayout(buttons);
  // A double click on the picture or a label shows the release.
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(imgPicture),
                     static_cast<QWidget*>(lbProductName), static_cast<QWidget*>(lbVersion)})
    w->installEventFilter(this);
}

void TFormVeskAboutViewer::showEvent(QShowEvent* event) {
  setWindowTitle(QStringLiteral("About ") + applicationCaption);
  lbProductName->setText(applicationCaption);
  imgPicture->setPixmap(QPixmap::fromImage(VeskBackgroundLogo(imgPicture->size())));
  QDialog::showEvent(event);
  PlaceFormOnMainMonitor(this, VeskMainWindow(), 4, Qt::WindowNoState);
}

bool TFormVeskAboutViewer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) lbRelease->show();
  return QDialog::eventFilter(watched, event);
}
