// The Service page's edit bar: name, PID and transponder edits, the choice-only combos, the
// transponder, provider and satellite choosers, and the HD and favorite-edit switches.
#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <algorithm>

#include "app/UserDialogs.h"
#include "db/M_database.h"
#include "db/RecordLatin1.h"
#include "db/TransponderLimits.h"
#include "ui/DropDownCombo.h"
#include "ui/NumericEntry.h"
#include "ui/ServicePage.h"

namespace {
//: Notice when a key is typed into a box that only offers choices
const char kChoiceOnly[] = QT_TRANSLATE_NOOP("ServicePage", "Coulden't input anything here!!");
}  // namespace

// Turns the Service page's edit bar into database edits and keeps its lists and choosers in step
// with the database. The page's event filter routes key releases to per-control handlers and
// swallows key presses in choice-only boxes. The edit handlers check each entry, write it through
// Edit as one undo step, then refresh the service rows and show the current service again so the
// bar shows stored values. The choosers fill their lists from the database's 1-based views on
// drop-down, so list index i always selects view entry i+1. Switching satellite, HD view or
// favorite editing rebuilds the transponder view before the service view and then refills the
// grid.
bool ServicePage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease) {
    auto it = m_keyUp.find(watched);
    // Auto-repeated releases are skipped, so a held key runs its handler once, when it is let go.
    if (it != m_keyUp.end() && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
      const auto handler = it->second;  // the handler may rebuild controls
      handler();
    }
  } else if (event->type() == QEvent::KeyPress) {
    if (std::find(m_choiceOnly.begin(), m_choiceOnly.end(), watched) != m_choiceOnly.end()) {
      ChoiceOnlyKeyDown();
      return true;  // nothing is typed into a choice-only box
    }
  } else if (event->type() == QEvent::Resize && m_LB_Hd && watched == m_LB_Hd->viewport()) {
    // The HD list's four columns share its width, so a name is cut only where a quarter of
    // the list is too narrow for it.
    const int width = std::max(40, m_LB_Hd->viewport()->width() / 4);
    m_LB_Hd->setGridSize(QSize(width, m_LB_Hd->fontMetrics().height() + 2));
  }
  // Every event except a swallowed key press in a choice-only box goes on to the base filter.
  return QWidget::eventFilter(watched, event);
}

void ServicePage::ChoiceOnlyKeyDown() {
  if (!Loaded()) return;
  m_form.Dialogs().Notify(notice::kValidationError, tr(kChoiceOnly).toStdString());
  // Refreshing and re-showing puts back whatever the box displayed before the key.
  RefreshServiceRows();
  ShowCurrentService();
}

void ServicePage::E_SerNameKeyUp() {
  // While favorites are being edited, the name box is not written back to the service.
  if (!Loaded() || m_favEdit) return;
  const int s = EditedService();
  if (s < 0) return;
  const std::string text = ToRecord(m_E_SerName->text());
  // The box text is converted to record form first, so the comparison is made in the database's
  // encoding.
  if (text == m_db.GetServiceName(s)) return;  // nothing typed
  Edit(
      tr("Service Name", "undo step").toStdString(), [&] { return m_db.SetServiceName(s, text); },
      m_E_SerName);
  RefreshServiceRows();
  ShowCurrentService();
}

void ServicePage::PidKeyUp(QLineEdit* edit) {
  if (!Loaded()) return;
  const int s = EditedService();
  if (s < 0) return;
  struct Field {
    QLineEdit* edit;
    long long max;
    std::string (M_program::*get)(int) const;
    bool (M_program::*set)(int, const std::string&);
  };
  // Each edit has its own limit: 8191 is the largest 13-bit value, and 65535 the largest 16-bit
  // value for the service ID.
  const Field fields[] = {{m_E_Pmt, 8191, &M_program::GetServicePmtPidText, &M_program::SetServicePmtPid},
                          {m_E_Vid, 8191, &M_program::GetServiceVideoPidText, &M_program::SetServiceVideoPid},
                          {m_E_Aud, 8191, &M_program::GetServiceAudioPidText, &M_program::SetServiceAudioPid},
                          {m_E_PCR, 8191, &M_program::GetServicePcrPidText, &M_program::SetServicePcrPid},
                          {m_E_SID, 65535, &M_program::GetServiceIdText, &M_program::SetServiceId}};
  // Only the row whose edit matches the argument does anything; an edit not in the table does
  // nothing at all.
  for (const Field& f : fields) {
    if (f.edit != edit) continue;
    // The stored value is read before validation, so the no-change check compares against the
    // value from before this key.
    const std::string stored = (m_db.*f.get)(s);
    if (!IsValidNumber(edit->text(), 0, f.max)) {
      // The entry goes, with every valid prefix of it already stored: the field and the
      // database hold what they held when the entry began.
      RefuseEntry(edit);
      ShowMessage(m_form.Dialogs(), kMsgInvalidPid);
      RefreshServiceRows();
      // The field is reloaded from the database, not from the captured value, so it shows what is
      // stored after the entry was refused.
      edit->setText(FromRecord((m_db.*f.get)(s)));
      edit->setFocus();
      return;
    }
    if (ToRecord(edit->text()) == stored) return;  // nothing typed
    Edit(
        edit == m_E_SID ? tr("Service ID Edit", "undo step").toStdString()
                        : tr("PID Edit", "undo step").toStdString(),
        [&] { return (m_db.*f.set)(s, ToRecord(edit->text())); }, edit);
    // A PMT PID change skips the row refresh, but the bar is still re-shown.
    if (edit != m_E_Pmt) RefreshServiceRows();
    ShowCurrentService();
  }
}

// Gives the text a transponder edit should show for the selected transponder; any other edit, or a
// terrestrial frequency on an unused transponder, gets an empty string.
QString ServicePage::StoredTransponderText(QLineEdit* edit) const {
  const int t = m_db.GetSelectedTransponder();
  if (edit == m_E_SerTpFre) return FromRecord(m_db.GetTransponderFrequencyText(t));
  if (edit == m_E_SerTpSys) return FromRecord(m_db.GetTransponderSymbolRateText(t));
  // The terrestrial frequency is entered in kHz, so the edit shows the stored kHz.
  if (edit == m_E_TerTpFre_Sev && m_db.IsTerTransponderUsed(t))
    return QString::number(m_db.GetTerTransponderFrequency(t));
  if (edit == m_E_TerTpChNo_Sev) return QString::number(m_db.GetTerTransponderChannel(t));
  return QString();
}

void ServicePage::TransponderEditKeyUp(QLineEdit* edit) {
  if (!Loaded()) return;
  const int s = EditedService();
  const int t = m_db.GetSelectedTransponder();
  // The bar shows the transponder of the service it shows.
  if (s < 0 || t < 0 || t != m_db.GetServiceTransponder(s)) return;
  long long max = 0;
  uint16_t code = 0;
  // Each edit picks its upper bound and its error message; both stay zero for an edit not listed
  // here.
  if (edit == m_E_SerTpFre) max = tplimits::kMaxFrequencyMhz, code = kMsgInvalidFrequency;
  if (edit == m_E_SerTpSys) max = tplimits::kMaxSymbolRate, code = kMsgInvalidSymbolRate;
  if (edit == m_E_TerTpFre_Sev) max = tplimits::kMaxTerFrequencyKhz, code = kMsgInvalidFrequency;
  if (edit == m_E_TerTpChNo_Sev) max = tplimits::kMaxTerChannel, code = kMsgInvalidChannel;
  if (!IsValidNumber(edit->text(), 0, max)) {
    RefuseEntry(edit);
    ShowMessage(m_form.Dialogs(), code);
    RefreshServiceRows();
    edit->setText(StoredTransponderText(edit));
    edit->setFocus();
    return;
  }
  // A key that typed nothing (Ctrl+A, an arrow) leaves the edit, its cursor and its selection alone.
  const QString typed = edit->text();
  // The comparison uses the same stored text that a refused entry restores, so a typed value equal
  // to the stored one is not written again.
  if (typed == StoredTransponderText(edit)) return;
  const std::string text = ToRecord(typed);
  const bool written = Edit(
      tr("Transponder Edit", "undo step").toStdString(),
      [&] {
        if (edit == m_E_SerTpFre) return m_db.SetTransponderFrequency(t, text);
        if (edit == m_E_SerTpSys) return m_db.SetTransponderSymbolRate(t, text);
        if (edit == m_E_TerTpFre_Sev) return m_db.SetTerTransponderFrequency(t, text);
        if (edit == m_E_TerTpChNo_Sev) return m_db.SetTerTransponderChannel(t, text);
        return false;
      },
      edit);
  // When Edit reports nothing written, the rows and bar are left as they are.
  if (!written) return;
  RefreshServiceRows();
  ShowCurrentService();
}

void ServicePage::CB_SerTpFECSelect(int index) {
  if (!Loaded() || m_db.GetSelectedTransponder() < 0) return;
  // FEC, like polarity, is written to every marked transponder, not only the selected one.
  Edit(tr("FEC", "undo step").toStdString(), [&] { m_db.SetMarkedTranspondersFec(index); });
  RefreshServiceRows();
  ShowCurrentService();
}

void ServicePage::CB_SerTpPolSelect(int index) {
  if (!Loaded() || m_db.GetSelectedTransponder() < 0) return;
  Edit(tr("Polarity", "undo step").toStdString(), [&] { m_db.SetMarkedTranspondersPolarity(index); });
  RefreshServiceRows();
  ShowCurrentService();
}

void ServicePage::CB_SerTpModSelect(int index) {
  if (!Loaded()) return;
  Edit(tr("Modulation", "undo step").toStdString(),
       [&] { return m_db.SetTransponderModulation(m_db.GetSelectedTransponder(), index); });
  RefreshServiceRows();
  ShowCurrentService();
}

void ServicePage::CB_TerTpBWSelect(int index) {
  if (!Loaded() || m_db.GetSelectedTransponder() < 0) return;
  // The page shows the changed transponder everywhere it lists it.
  EditAndRefresh(tr("Bandwidth", "undo step").toStdString(),
                 [&] { return m_db.SetTerTransponderBandwidth(m_db.GetSelectedTransponder(), index); });
  ShowCurrentService();
}

// ---- Choosers -------------------------------------------------------------------------------

void ServicePage::TransponderDropDown() {
  if (!Loaded()) return;
  // The satellite chooser or the terrestrial one is filled, depending on the page's delivery type.
  DropDownCombo* chooser = Satellite() ? m_CB_SerTp : m_CB_TerTpDetail;
  chooser->clear();
  QStringList labels;
  // The view is 1-based, so item 0 of the chooser holds view entry 1.
  for (int i = 1; i <= m_db.GetTransponderViewCount(); ++i)
    labels << FromRecord(m_db.GetTransponderLabel(m_db.GetTransponderViewEntry(i), m_db.GetViewDelivery()));
  chooser->addItems(labels);
  chooser->setCurrentIndex(0);
}

void ServicePage::TransponderSelect(int index) {
  if (!Loaded() || index < 0 || index >= m_db.GetTransponderViewCount()) return;
  const int t = m_db.GetTransponderViewEntry(index + 1);
  const int current = m_db.GetCurrentService();
  // Choosing the transponder the service already has, or choosing with no current service, writes
  // nothing.
  if (!m_db.IsServiceUsed(current) || m_db.GetServiceTransponder(current) == t) {
    ShowCurrentService();  // the box shows the stored transponder again
    return;
  }
  // With no services marked, the current service still counts as one.
  const int n = std::max(1, m_db.CountMarkedServices());
  // The transponder may hold at most 120 services after the move: with 118 there and 2 marked, 120
  // passes; with 119 there, 121 is refused.
  if (m_db.CountTransponderServices(t) + n < 121) {
    Edit(tr("Transponder", "undo step").toStdString(), [&] { m_db.SetMarkedServicesTransponder(t); });
    RefreshServiceRows();
  } else {
    ShowMessage(m_form.Dialogs(), kMsgTransponderFull);
  }
  ShowCurrentService();
}

void ServicePage::CB_SerProDropDown() {
  if (!Loaded()) return;
  m_CB_SerPro->clear();
  QStringList names;
  // The provider list is 1-based in the same way as the transponder list, so the chooser's item
  // index is always one below its view entry.
  for (int i = 1; i <= m_db.GetProviderViewCount(); ++i)
    names << FromRecord(m_db.GetProviderName(m_db.GetProviderViewEntry(i)));
  m_CB_SerPro->addItems(names);
  m_CB_SerPro->setCurrentIndex(0);
}

void ServicePage::CB_SerProSelect(int index) {
  if (!Loaded() || index < 0 || index >= m_db.GetProviderViewCount()) return;
  const int provider = m_db.GetProviderViewEntry(index + 1);
  // The provider becomes selected even when there is no service to assign it to.
  m_db.SetSelectedProvider(provider);  // the click
  if (!m_db.IsServiceUsed(m_db.GetCurrentService())) return;
  Edit(tr("Provider", "undo step").toStdString(), [&] { m_db.SetMarkedServicesProvider(provider); });
  RefreshServiceRows();
  ShowCurrentService();
}

void ServicePage::CB_SerProKeyUp() {
  if (!Loaded()) return;
  // Typing in the provider box changes nothing; the refresh puts back the stored provider.
  RefreshServiceRows();
  ShowCurrentService();
}

void ServicePage::TB_SerAntClick() {
  // The chooser opens only when at most one service is marked.
  if (!Loaded() || m_db.CountMarkedServices() > 1) return;
  m_PM_SerSatList->clear();
  auto add = [this](const QString& caption, int tag) {
    QAction* a = m_PM_SerSatList->addAction(caption);
    a->setData(tag);
    // Each action passes its own tag to PM_SerSatListClick when triggered.
    connect(a, &QAction::triggered, this, [this, tag] { PM_SerSatListClick(tag); });
  };
  //: Item of the satellite chooser: the services of every satellite
  add(QStringLiteral("  ") + tr("All Satellite"), 65);
  for (int i = 1; i <= m_db.GetSatelliteViewCount(); ++i)
    add(FromRecord(m_db.GetAntennaLabel(m_db.GetSatelliteViewEntry(i))), i);
  m_PM_SerSatList->popup(QCursor::pos());
}

bool ServicePage::ReportPageProblem() {
  if (OnHdPage()) return false;  // the HD page has no check of its own
  int row = 0;
  // CheckServices returns a nonzero message code when a check fails and writes the row that
  // failed.
  const int code = CheckServices(&row);
  if (!code) return false;
  ShowMessage(m_form.Dialogs(), static_cast<uint16_t>(code), notice::kValidationError);
  // The failing row is selected so the user lands on it.
  SelectRow(row);
  return true;
}

void ServicePage::PM_SerSatListClick(int tag) {
  if (!Loaded()) return;
  // A failing check keeps the current satellite and view unchanged.
  if (!OnHdPage() && ReportPageProblem()) return;
  if (tag == 65) {
    m_db.SetViewMode(VIEW_ALL);
  } else {
    // The tag is a 1-based view index, resolved to the satellite's entry in the view that was
    // shown when the menu was built.
    m_db.SetSelectedSatellite(m_db.GetSatelliteViewEntry(tag));
    m_db.SetViewMode(VIEW_SATELLITE);
  }
  // The transponder view is built first, before the service view.
  m_db.BuildTransponderView();
  m_db.BuildServiceView();
  SetGridRow(1);
  // The first service in the new view becomes current, or -1 when the view is empty.
  m_db.SetCurrentService(m_db.GetServiceViewCount() > 0 ? m_db.GetServiceViewEntry(1) : -1);
  FillServiceGrid();
  SetGridRow(1);
  // On the HD page with all satellites, only the button caption changes and the current service is
  // not shown.
  if (OnHdPage() && tag == 65)
    m_TB_SerAntHd->setText(tr("All Satellite"));
  else
    ShowCurrentService();
}

// ---- Switches -------------------------------------------------------------------------------

void ServicePage::SB_HdEditClick() {
  if (!Loaded()) return;
  // The flag is flipped first, so the check below runs with the new view setting already in place.
  m_db.SetHdViewFlag(!m_db.GetHdViewFlag());
  if (ReportPageProblem()) {
    // Flipping again restores the old value, so a failed check leaves the view as it was.
    m_db.SetHdViewFlag(!m_db.GetHdViewFlag());  // the switch stays where it was
    return;
  }
  m_SB_HdEdit->setText(HdViewCaption(m_db.GetHdViewFlag()));
  m_db.BuildTransponderView();
  m_db.BuildServiceView();
  FillServiceGrid();
  RestartServiceList();
}

void ServicePage::SB_FavEditClick() {
  if (!Loaded()) return;
  // No check is run here; this flag decides whether E_SerNameKeyUp writes names.
  m_favEdit = !m_favEdit;
  m_SB_FavEdit->setText(FavoriteEditCaption(m_favEdit));
  m_db.BuildTransponderView();
  m_db.BuildServiceView();
  FillServiceGrid();
  RestartServiceList();
}
