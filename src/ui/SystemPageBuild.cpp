// Construction of the System page: the scroll box S_SysMain with its framed panels, one row
// (caption and control) per setting.
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "db/M_database.h"
#include "ui/NumericEntry.h"
#include "ui/SystemPage.h"

namespace {

QStringList Levels(int first, int last) {
  QStringList items;
  for (int n = first; n <= last; ++n) {
    //: A brightness, contrast or saturation level; %1 is its number
    items << QCoreApplication::translate("SystemPage", "Level%1").arg(n);
  }
  return items;
}

QStringList GmtOffsets() {
  QStringList items;
  for (int i = 0; i <= 48; ++i) {
    const int minutes = 30 * i - 720;
    if (minutes == 0) {
      //: The time zone of Greenwich
      items << QCoreApplication::translate("SystemPage", "GMT");
      continue;
    }
    const int a = std::abs(minutes);
    //: A time zone: %1 is the sign (+ or -), %2 the hours and %3 the minutes (GMT+05:30)
    items << QCoreApplication::translate("SystemPage", "GMT%1%2:%3")
                 .arg(minutes < 0 ? '-' : '+')
                 .arg(a / 60, 2, 10, QChar('0'))
                 .arg(a % 60, 2, 10, QChar('0'));
  }
  return items;
}

QStringList EnableDisable() {
  return {QCoreApplication::translate("SystemPage", "Enable"),
          QCoreApplication::translate("SystemPage", "Disable")};
}

QStringList DisableEnable() {
  return {QCoreApplication::translate("SystemPage", "Disable"),
          QCoreApplication::translate("SystemPage", "Enable")};
}

QStringList OffOn() {
  return {QCoreApplication::translate("SystemPage", "OFF"), QCoreApplication::translate("SystemPage", "ON")};
}

}  // namespace

SystemPage::SystemPage(PageHost& form) : PageBase(form, PageTab::System) {
  setObjectName("P_System");
  BuildPage();
}

QGroupBox* SystemPage::NewPanel(const char* name, const QString& heading) {
  auto* panel = new QGroupBox(heading);
  panel->setObjectName(name);
  auto* grid = new QGridLayout(panel);
  grid->setColumnStretch(1, 1);
  grid->setVerticalSpacing(4);
  return panel;
}

QWidget* SystemPage::AddRow(QGroupBox* panel, const char* name, const QString& caption, QWidget* control) {
  control->setObjectName(name);
  control->setMinimumWidth(140);
  auto* grid = static_cast<QGridLayout*>(panel->layout());
  const int row = grid->rowCount();
  auto* label = new QLabel(caption, panel);
  label->setObjectName(QString("L_%1").arg(name));
  label->setBuddy(control);
  grid->addWidget(label, row, 0);
  grid->addWidget(control, row, 1);
  return control;
}

QComboBox* SystemPage::AddCombo(QGroupBox* panel, const char* name, const QString& caption,
                                const QStringList& items) {
  auto* combo = new QComboBox(panel);
  combo->addItems(items);
  combo->setMaxVisibleItems(20);
  AddRow(panel, name, caption, combo);
  return combo;
}

QTimeEdit* SystemPage::AddTime(QGroupBox* panel, const char* name, const QString& caption) {
  auto* edit = new QTimeEdit(panel);
  edit->setDisplayFormat("HH:mm");
  AddRow(panel, name, caption, edit);
  return edit;
}

QComboBox* SystemPage::AddSimple(QGroupBox* panel, const char* name, const QString& caption,
                                 const QStringList& items, int (M_system::*get)() const,
                                 bool (M_system::*set)(int), int offset) {
  QComboBox* combo = AddCombo(panel, name, caption, items);
  m_simple.push_back({combo, get, set, offset});
  const SimpleCombo c = m_simple.back();
  connect(combo, &QComboBox::activated, this, [this, c](int item) { SimpleSelect(c, item); });
  return combo;
}

void SystemPage::BuildPage() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_S_SysMain = new QScrollArea(this);
  m_S_SysMain->setObjectName("S_SysMain");
  m_S_SysMain->setWidgetResizable(true);
  m_S_SysMain->setFrameShape(QFrame::NoFrame);
  layout->addWidget(m_S_SysMain);
  auto* body = new QWidget;
  body->setObjectName("S_SysMainBody");
  // The panels start at the top left and share the width; from the window's minimum size up the
  // page needs no scrolling sideways, and scrolls downwards only when the window is too low.
  auto* panels = new QGridLayout(body);
  panels->setContentsMargins(6, 4, 6, 4);
  panels->setHorizontalSpacing(12);
  panels->setVerticalSpacing(6);
  m_S_SysMain->setWidget(body);

  QGroupBox* lang = NewPanel("P_SysLanguage", tr("Language Setting"));
  m_CB_MenuLang = AddCombo(lang, "CB_MenuLang", tr("Menu Language :"), {});
  m_CB_AudLang = AddCombo(lang, "CB_AudLang", tr("Audio Language :"), {});
  AddSimple(lang, "CB_AudPrio", tr("Audio Priority :"),
            //: Audio priority: the Dolby sound track first (a brand name, usually kept)
            {tr("Dolby"),
             //: Audio priority: the sound track in the audio language first
             tr("Language")},
            &M_system::GetAudioPriority, &M_system::SetAudioPriority);
  m_CB_EpgLang = AddCombo(lang, "CB_EpgLang",
                          //: The language of the programme guide (EPG; "EDV" is the receiver's spelling)
                          tr("EDV Language :"), {});
  m_CB_TelLang = AddCombo(lang, "CB_TelLang", tr("Teletext Language :"), {});
  m_CB_SubLang = AddCombo(lang, "CB_SubLang", tr("Subtitle Language :"), {});
  AddSimple(lang, "CB_SubDis", tr("Subtitle Display :"),
            //: Automatic, as the receiver's menu writes it
            {tr("AUTO"), tr("Manual")}, &M_system::GetSubtitleDisplay, &M_system::SetSubtitleDisplay);
  connect(m_CB_MenuLang, &QComboBox::activated, this, &SystemPage::CB_MenuLangSelect);
  for (QComboBox* c : {m_CB_AudLang, m_CB_EpgLang, m_CB_TelLang, m_CB_SubLang})
    connect(c, &QComboBox::activated, this, [this, c](int item) { LanguageSelect(c, item); });

  QGroupBox* parental = NewPanel("P_SysParental", tr("Parental Control"));
  AddSimple(parental, "CB_RecLock", tr("Receiver Lock :"), OffOn(), &M_system::GetParentalLock,
            &M_system::SetParentalLock);
  AddSimple(parental, "CB_CenCla",
            //: The age class of programmes the receiver shows unlocked ("Censorshlp" is the receiver's
            //: spelling of "Censorship")
            tr("Censorshlp Class :"),
            //: Censorship class: no programme locked
            {tr("View All"), "6", "12", "16", "18",
             //: Censorship class: every programme locked
             tr("Lock All")},
            &M_system::GetCensorClass, &M_system::SetCensorClass);
  m_CB_AllTime = AddCombo(parental, "CB_AllTime", tr("Allow Time Control :"), EnableDisable());
  m_AllowStartTime = AddTime(parental, "AllowStartTime", tr("Allow Start Time :"));
  m_AllowEndTime = AddTime(parental, "AllowEndTime", tr("Allow End Time :"));
  m_E_Pass =
      static_cast<QLineEdit*>(AddRow(parental, "E_Pass", tr("Change Password :"), new QLineEdit(parental)));
  m_E_ConPass = static_cast<QLineEdit*>(
      AddRow(parental, "E_ConPass", tr("Confirm Password :"), new QLineEdit(parental)));
  for (QLineEdit* e : {m_E_Pass, m_E_ConPass}) {
    e->setEchoMode(QLineEdit::Password);
    e->setMaxLength(4);
    InstallDigitsOnlyFilter(e);
  }
  connect(m_CB_AllTime, &QComboBox::activated, this, &SystemPage::CB_AllTimeSelect);
  connect(m_AllowStartTime, &QTimeEdit::timeChanged, this, &SystemPage::AllowStartTimeChange);
  connect(m_AllowEndTime, &QTimeEdit::timeChanged, this, &SystemPage::AllowEndTimeChange);
  connect(m_E_ConPass, &QLineEdit::textChanged, this, &SystemPage::E_ConPassChange);

  QGroupBox* av = NewPanel("P_SysAV",
                           //: Audio and video settings
                           tr("A / V Control"));
  m_CB_TVSca = AddCombo(av, "CB_TVSca", tr("TV-SCART :"),
                        //: The video signal on the SCART socket; the names of signals, usually kept
                        {tr("RGB"), tr("CVBS")});
  AddSimple(av, "CB_VCRSca", tr("VCR-SCART :"), {tr("CVBS")}, &M_system::GetVcrScart, &M_system::SetVcrScart,
            1);
  AddSimple(av, "CB_ScrRad", tr("Screen Ratio :"),
            {tr("AUTO"),
             //: Screen ratio
             tr("16 : 9 Full"),
             //: Screen ratio (the receiver's menu starts it with a blank)
             tr(" 4 : 3 Full"),
             //: Screen ratio
             tr("16 : 9 Letter Box"),
             //: Screen ratio
             tr("4 : 3 Letter Box")},
            &M_system::GetScreenRatio, &M_system::SetScreenRatio);
  m_CB_TVSta = AddCombo(av, "CB_TVSta", tr("TV Standard :"),
                        {tr("AUTO"),
                         //: TV standard: the names of standards, usually kept ("1080l" is the
                         //: receiver's spelling of 1080i)
                         tr("PAL"), tr("720P_50Hz"), tr("720P_60Hz"), tr("1080l_50Hz"), tr("1080l_60Hz")});
  AddSimple(av, "CB_VidBri", tr("Video Brightness :"), Levels(1, 8), &M_system::GetVideoBrightness,
            &M_system::SetVideoBrightness, 1);
  AddSimple(av, "CB_VidCon", tr("Video Contrast :"), Levels(1, 8), &M_system::GetVideoContrast,
            &M_system::SetVideoContrast, 1);
  AddSimple(av, "CB_VidSat", tr("Video Saturation :"), Levels(1, 8), &M_system::GetVideoSaturation,
            &M_system::SetVideoSaturation, 1);
  m_CB_YPbProutput = AddCombo(av, "CB_YPbProutput", tr("YPbPr Output"), OffOn());
  AddSimple(av, "CB_SPGIF",
            //: The digital audio output
            tr("SPDIF"),
            //: Digital audio output: plain PCM sound (usually kept)
            {tr("PCM"), tr("AUTO")}, &M_system::GetSpdifMode, &M_system::SetSpdifMode);
  for (QComboBox* c : {m_CB_TVSca, m_CB_YPbProutput})
    connect(c, &QComboBox::activated, this, [this, c](int item) { TvOutputSelect(c, item); });
  connect(m_CB_TVSta, &QComboBox::activated, this, &SystemPage::CB_TVStaSelect);

  QGroupBox* time = NewPanel("P_SysTime", tr("Time Setting"));
  m_PowerOffTime = AddTime(time, "PowerOffTime", tr("Sleep Time :"));
  m_CB_PowOn = AddCombo(time, "CB_PowOn", tr("Wake Up:"), EnableDisable());
  m_PowerOnTime = AddTime(time, "PowerOnTime", tr("Wake Up Time :"));
  m_CB_PowOff = AddCombo(time, "CB_PowOff", tr("Sleep:"), EnableDisable());
  AddSimple(time, "CB_DaylightTime", tr("Daylight Time"), OffOn(), &M_system::GetDaylightSaving,
            &M_system::SetDaylightSaving);
  m_CB_DaylightTime = m_simple.back().combo;
  AddSimple(time, "CB_GmtOff", tr("GMT Offset"), GmtOffsets(), &M_system::GetTimeZone,
            &M_system::SetTimeZone);
  m_CB_GmtOff = m_simple.back().combo;
  m_CB_AutUpdate = AddCombo(time, "CB_AutUpdate",
                            //: The receiver sets its clock from the broadcast
                            tr("Automatic Update"), OffOn());
  m_CurrentDate = new QDateEdit(time);
  m_CurrentDate->setDisplayFormat("yyyy-MM-dd");
  m_CurrentDate->setCalendarPopup(true);
  AddRow(time, "CurrentDate", tr("Current Date"), m_CurrentDate);
  m_CurrentTime = AddTime(time, "CurrentTime", tr("Current Time"));
  connect(m_CB_PowOn, &QComboBox::activated, this, &SystemPage::CB_PowOnSelect);
  connect(m_CB_PowOff, &QComboBox::activated, this, &SystemPage::CB_PowOffSelect);
  connect(m_PowerOnTime, &QTimeEdit::timeChanged, this, &SystemPage::PowerOnTimeChange);
  connect(m_PowerOffTime, &QTimeEdit::timeChanged, this, &SystemPage::PowerOffTimeChange);
  for (QComboBox* c : {m_CB_DaylightTime, m_CB_GmtOff})
    connect(c, &QComboBox::activated, this, [this] {
      if (Loaded()) ShowShiftedDateTime();
    });
  connect(m_CB_AutUpdate, &QComboBox::activated, this, &SystemPage::CB_AutUpdateSelect);
  connect(m_CurrentDate, &QDateEdit::dateChanged, this, &SystemPage::CurrentDateTimeChange);
  connect(m_CurrentTime, &QTimeEdit::timeChanged, this, &SystemPage::CurrentDateTimeChange);

  QGroupBox* uhf = NewPanel("P_SysUHF",
                            //: The settings of the receiver's RF modulator
                            tr("UHF Setting"));
  QStringList channels;
  for (int ch = 21; ch <= 69; ++ch) {
    //: A UHF channel; %1 is its number
    channels << tr("CH %1").arg(ch);
  }
  AddSimple(uhf, "CB_UHFCha", tr("UHF Channel :"), channels, &M_system::GetUhfChannel,
            &M_system::SetUhfChannel, 21);
  AddSimple(uhf, "CB_UHFMode", tr("UHF Mode :"),
            //: The modulator's TV system and sound carrier; the names of systems, usually kept
            {tr("D/K 6.5 MHz"), tr("B/G 5.5 MHz"), tr("I 6.0 MHz"), tr("M 4.5 MHz")}, &M_system::GetUhfMode,
            &M_system::SetUhfMode);
  AddSimple(uhf, "CB_UHFOff", tr("UHF Frequency Offset :"), {"-4", "-3", "-2", "-1", "0", "1", "2", "3", "4"},
            &M_system::GetUhfOffset, &M_system::SetUhfOffset);
  uhf->hide();  // no receiver model of this build has the RF modulator

  QGroupBox* switches = NewPanel("P_SysSwitch", QString());
  AddSimple(switches, "CB_Easy", tr("Easy Install Switch:"), DisableEnable(), &M_system::GetSimpleMode,
            &M_system::SetSimpleMode);
  AddSimple(switches, "CB_CAInfo", tr("Card Info Switch :"), DisableEnable(), &M_system::GetCaInfo,
            &M_system::SetCaInfo);

  QGroupBox* misc = NewPanel("P_SysMisc", tr("Miscellaneous Setting"));
  m_CB_Panel =
      AddSimple(misc, "CB_Panel",
                //: What the receiver's front panel display shows
                tr("Panel Show Mode :"),
                //: Front panel display: the channel number, or the time
                {tr("Channel No"), tr("Time")}, &M_system::GetPanelDisplay, &M_system::SetPanelDisplay);
  QStringList seconds;
  for (int s = 1; s <= 20; ++s) {
    //: How long the banner stays; %1 is a number of seconds
    seconds << tr("%1 sec").arg(s);
  }
  m_CB_BanDis =
      AddSimple(misc, "CB_BanDis",
                //: How long the banner stays on the screen ("Teme" is the receiver's spelling
                //: of "Time")
                tr("Banner Display Teme :"), seconds, &M_system::GetBannerTime, &M_system::SetBannerTime, 1);
  AddSimple(misc, "CB_OSDTra",
            //: The transparency of the receiver's on-screen menus
            tr("OSD Transparency :"), {"0", "25%", "50%", "75%", "100%"}, &M_system::GetOsdTransparency,
            &M_system::SetOsdTransparency);
  m_CB_SerSwi = AddSimple(misc, "CB_SerSwi",
                          //: What the screen shows while the receiver changes the service
                          tr("Service Switch Mode :"),
                          //: Service switch: a black screen
                          {tr("Blank"),
                           //: Service switch
                           tr("Fade In / Out"),
                           //: Service switch: the last picture stays ("Unbank" is the receiver's
                           //: spelling of "Unblank")
                           tr("Unbank")},
                          &M_system::GetServiceSwitch, &M_system::SetServiceSwitch);
  AddSimple(misc, "CB_LedBrigh", tr("Led Brightness"), Levels(0, 4), &M_system::GetLedBrightness,
            &M_system::SetLedBrightness);
  AddSimple(misc, "CB_RemotMod", tr("Remote Mode"),
            //: The remote control codes the receiver answers
            {tr("RC 1"), tr("RC 2"), tr("RC 1&2")}, &M_system::GetRemoteMode, &M_system::SetRemoteMode);

  panels->addWidget(lang, 0, 0);
  panels->addWidget(parental, 0, 1);
  panels->addWidget(av, 0, 2);
  panels->addWidget(time, 1, 0);
  auto* middle = new QVBoxLayout;
  middle->addWidget(uhf);
  middle->addWidget(switches);
  middle->addStretch(1);
  panels->addLayout(middle, 1, 1);
  panels->addWidget(misc, 1, 2, Qt::AlignTop);
  panels->setRowStretch(2, 1);
  for (int column = 0; column < 3; ++column) panels->setColumnStretch(column, 1);
  // Kept hidden with their labels.
  for (QComboBox* hidden : {m_CB_Panel, m_CB_SerSwi}) {
    hidden->hide();
    for (QLabel* label : misc->findChildren<QLabel*>())
      if (label->buddy() == hidden) label->hide();
  }
  m_E_Pass->installEventFilter(this);
  m_E_ConPass->installEventFilter(this);
  ConfirmBoxReadOnly();
}
