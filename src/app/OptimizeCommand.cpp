// The window's Optimize command: the options dialog, then both passes of the optimiser on the
// transponder view and the selected satellite, the result box and the refreshed pages.
#include "app/ChannelTools.h"
#include "app/MessageCatalogue.h"
#include "app/OptionValues.h"
#include "app/UserDialogs.h"
#include "db/M_database.h"
#include "db/TransponderOptimizer.h"

namespace {

OptimizeOptions OptimizeOptionsOf(const OptionValues& o) {
  OptimizeOptions options;
  options.multipleTp = o.multipleTp;
  options.multipleTpFreq = o.multipleTpFreq;
  options.unusedTp = o.unusedTp;
  // The multiple pass compares by the SatcoDX rules.
  options.sameSymbolRate = o.satcoDxSameTpSymbol;
  options.samePolarity = o.satcoDxSameTpPolarity;
  options.sameFec = o.satcoDxSameTpFec;
  return options;
}

}  // namespace

void ChannelTools::Optimize() {
  DocumentState& doc = m_host.Document();
  if (!doc.databaseLoaded) return;
  // The dialog is always shown, whatever its show switch says; only OK goes on.
  if (!m_host.ShowOptionsDialog()) return;

  // RunOptimize
  doc.dataModified = true;
  m_DataBase& db = m_host.Database();
  const OptimizeResult result = TransponderOptimizer(db).Run(OptimizeOptionsOf(m_host.Options()));
  doc.history.Record(db, "Optimize");
  m_host.Dialogs().Notify({NoticeKind::Confirmation, ButtonSet::Yes}, TransponderOptimizer::Report(result));
  // Services may have moved to another transponder or gone: every page shows the tables anew.
  m_host.PreparePage();
}
