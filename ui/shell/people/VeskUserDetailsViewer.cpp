#include "VeskUserDetailsViewer.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "VeskClientData.h"
#include "VeskMessageForm.h"
#include "VeskSystemData.h"

QString CompanyPhoneLine(const QString& phone, const QString& fax) {
  if (!phone.isEmpty()) return QStringLiteral("Phone : ") + phone + (fax.isEmpty() ? QString() : QStringLiteral(", Fax : ") + fax);
  if (!fax.isEmpty()) return QStringLiteral("Fax : ") + fax;
  return QString();
}

QStringList CompanyDetailsLines(const VeskSystemDataClass* settings) {
  QStringList lines;
  if (!settings || !settings->companyData()) return lines;
  const VeskClientDataClass* c = settings->companyData();
  lines << c->companyName() << settings->subHeading() << c->companyNumber() << c->address()
        << (c->state() + u' ' + c->postCode()).trimmed() << CompanyPhoneLine(c->phone(), c->fax());
  if (!c->mobile().isEmpty()) lines << QStringLiteral("Mobile : ") + c->mobile();
  if (!c->emailAddress().isEmpty()) lines << QStringLiteral("email : ") + c->emailAddress();
  lines << QStringLiteral("Registered User : ") + c->name();
  if (!settings->practNumber().isEmpty())
    lines << QStringLiteral("Building Practitioner Number : ") + settings->practNumber();
  return lines;
}

TFormVeskUserDetailsViewer::TFormVeskUserDetailsViewer(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Company details "));
  auto* layout = new QVBoxLayout(this);
  auto* panel = new QFrame(this);
  panel->setFrameShape(QFrame::StyledPanel);
  p_Lines = new QVBoxLayout(panel);
  p_Lines->setSpacing(2);
  layout->addWidget(panel);
  auto* close = new QPushButton(QStringLiteral("&Close"), this);
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(close, 0, Qt::AlignHCenter);
}

void TFormVeskUserDetailsViewer::setVeskSystemData(VeskSystemDataClass* settings) {
  p_SystemData = settings;
  while (QLayoutItem* item = p_Lines->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  const QStringList lines = CompanyDetailsLines(settings);
  for (int i = 0; i < lines.size(); ++i) {
    auto* label = new QLabel(lines[i]);
    label->setMinimumHeight(17);
    if (i == 0) {
      label->setAlignment(Qt::AlignHCenter);
      QFont f = label->font();
      f.setBold(true);
      label->setFont(f);
    }
    p_Lines->addWidget(label);
  }
  adjustSize();
}
