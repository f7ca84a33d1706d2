#include "window/TFormOptions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPortInfo>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/WindowLanguages.h"

TFormOptions::TFormOptions(OptionValues& options, SettingsFile& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_options(options),
      m_settings(settings) {
  // No border icons: the dialog closes only through its buttons.
  setObjectName("FormOptions");
  setWindowTitle(tr("Options"));
  setFixedSize(539, 413);

  m_pages = new QTabWidget(this);
  m_pages->setObjectName("PC_Options");
  auto* com = new QWidget;
  com->setObjectName("TS_Com");
  //: The page of the serial port settings.
  m_pages->addTab(com, tr("Port"));
  connect(m_pages, &QTabWidget::currentChanged, this, [](int) {});  // PC_OptionsChange does nothing

  //: The serial port, as the receiver's tools name it.
  auto* gbCom = new QGroupBox(tr("COM :"), com);
  gbCom->setObjectName("GB_Com");
  auto* comGrid = new QGridLayout(gbCom);
  m_comGroup = new QButtonGroup(this);
  for (int i = 0; i < 10; ++i) {
    //: A serial port by its number.
    auto* rb = new QRadioButton(tr("COM %1").arg(i + 1), gbCom);
    rb->setObjectName(QString("RB_Com%1").arg(i));
    m_comGroup->addButton(rb, i + 1);  // the Tag: port number 1 ... 10
    comGrid->addWidget(rb, i % 5, i / 5);
  }
  m_comGroup->button(1)->setChecked(true);
  connect(m_comGroup, &QButtonGroup::idClicked, this, &TFormOptions::RB_Com0Click);

  auto* gbBau = new QGroupBox(tr("Baudrates :"), com);
  gbBau->setObjectName("GB_Bau");
  auto* bauLayout = new QVBoxLayout(gbBau);
  //: The line speed of the serial port, in bits per second.
  m_bau = new QRadioButton(tr("%1[bps]").arg(115200), gbBau);
  m_bau->setObjectName("RB_Bau");
  bauLayout->addWidget(m_bau);
  bauLayout->addStretch();

  //: Whether this dialog is shown before an upload from the receiver starts.
  m_upgradeRun = new QCheckBox(tr("Will be displayed when upgrade running?"), com);
  m_upgradeRun->setObjectName("CB_UpgradeRun");
  connect(m_upgradeRun, &QCheckBox::clicked, this, &TFormOptions::CB_UpgradeRunClick);
  //: Whether this dialog is shown before a download to the receiver starts.
  m_downloadRun = new QCheckBox(tr("Will be displayed when download running?"), com);
  m_downloadRun->setObjectName("CB_DownloadRun");
  connect(m_downloadRun, &QCheckBox::clicked, this, &TFormOptions::CB_DownloadRunClick);
  m_keepBackup = new QCheckBox(tr("Keep a backup of the replaced file"), com);
  m_keepBackup->setObjectName("CB_KeepBackup");
  // The window's language: the system's, or one of the languages the window speaks, each under
  // its own name. It is read when the editor starts.
  m_language = new QComboBox(com);
  m_language->setObjectName("CB_Language");
  //: The window speaks the language of the system.
  m_language->addItem(tr("System default"), QString());
  // Each language under its own name, which no translation changes.
  for (const WindowLanguage& l : kWindowLanguages)
    m_language->addItem(QString::fromUtf8(l.name), QString::fromLatin1(l.code));
  auto* languageLabel = new QLabel(tr("&Language:"), com);
  languageLabel->setObjectName("L_Language");
  languageLabel->setBuddy(m_language);
  auto* languageNote = new QLabel(tr("Takes effect when Torvane starts again."), com);
  languageNote->setObjectName("L_LanguageNote");

  auto* comLayout = new QVBoxLayout(com);
  auto* groups = new QHBoxLayout;
  groups->addWidget(gbCom, 2);
  groups->addWidget(gbBau, 1);
  comLayout->addLayout(groups);
  comLayout->addWidget(m_upgradeRun);
  comLayout->addWidget(m_downloadRun);
  comLayout->addWidget(m_keepBackup);
  auto* language = new QHBoxLayout;
  language->addWidget(languageLabel);
  language->addWidget(m_language);
  language->addWidget(languageNote, 1);
  comLayout->addLayout(language);
  m_devices = new QLabel(com);
  m_devices->setObjectName("L_Devices");
  m_devices->setWordWrap(true);
  comLayout->addWidget(m_devices);
  comLayout->addStretch();

  auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
  ok->setObjectName("SB_OK");
  connect(ok, &QPushButton::clicked, this, &TFormOptions::SB_OKClick);
  auto* cancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancel"), this);
  cancel->setObjectName("SB_Can");
  connect(cancel, &QPushButton::clicked, this, &TFormOptions::SB_CanClick);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* main = new QVBoxLayout(this);
  main->addWidget(m_pages);
  main->addLayout(buttons);

  FormCreate();
}

void TFormOptions::FormCreate() {
  m_pendingPort = m_options.port;
  SelectFirstPage();
  QAbstractButton* current = m_comGroup->button(m_options.port);
  if (current) {
    current->setChecked(true);
  } else {
    // A port outside 1 ... 10 in the settings file: no button is checked.
    m_comGroup->setExclusive(false);
    for (QAbstractButton* b : m_comGroup->buttons()) b->setChecked(false);
    m_comGroup->setExclusive(true);
  }
  m_bau->setChecked(true);
  m_bau->setEnabled(false);
  m_upgradeRun->setChecked(m_options.showUpgrade);
  m_downloadRun->setChecked(m_options.showDownload);
  m_keepBackup->setChecked(m_options.keepBackup);
  const int language = m_language->findData(QString::fromStdString(m_options.language));
  m_language->setCurrentIndex(language >= 0 ? language : 0);
  ShowDevices();
}

void TFormOptions::ShowDevices() {
  // Which device each COM button stands for (section PORTS), and the serial ports present.
  for (int port = 1; port <= kPortCount; ++port)
    m_comGroup->button(port)->setToolTip(QString::fromStdString(m_options.PortDevice(port)));
  QStringList present;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) present << info.systemLocation();
  if (present.isEmpty()) {
    m_devices->setText(tr("Serial ports on this computer: none"));
  } else {
    //: %1 lists the device names of the serial ports ("/dev/ttyS0, /dev/ttyUSB0").
    m_devices->setText(tr("Serial ports on this computer: %1").arg(present.join(", ")));
  }
}

void TFormOptions::SelectFirstPage() { m_pages->setCurrentIndex(0); }

void TFormOptions::RB_Com0Click(int tag) { m_pendingPort = static_cast<uint16_t>(tag); }

void TFormOptions::CB_UpgradeRunClick(bool checked) { m_options.SetRunShowUpgrade(checked); }

void TFormOptions::CB_DownloadRunClick(bool checked) { m_options.SetRunShowDownload(checked); }

void TFormOptions::SB_OKClick() {
  m_options.port = static_cast<uint8_t>(m_pendingPort);
  m_options.satcoDxWithSame = 1;
  m_options.keepBackup = m_keepBackup->isChecked();
  m_options.language = m_language->currentData().toString().toStdString();
  WriteOptions(m_settings, m_options);
  accept();
}

void TFormOptions::SB_CanClick() { reject(); }
