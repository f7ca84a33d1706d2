#include "doc/ChannelTools.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/MessageCatalogue.h"
#include "app/OptionValues.h"
#include "app/UserDialogs.h"
#include "db/Longitude.h"
#include "db/M_database.h"
#include "db/TransponderOptimizer.h"
#include "doc/Document.h"
#include "import/SatcoDxImport.h"

namespace {

satcodx::ImportOptions ImportOptionsOf(const OptionValues& o) {
  satcodx::ImportOptions options;
  options.withSame = o.satcoDxWithSame;
  options.sameTpFreq = o.satcoDxSameTpFreq;
  options.sameTpSymbol = o.satcoDxSameTpSymbol;
  options.sameTpPolarity = o.satcoDxSameTpPolarity;
  options.sameTpFec = o.satcoDxSameTpFec;
  options.withNew = o.satcoDxWithNew;
  return options;
}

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

std::vector<std::string> SatelliteLabels(const m_DataBase& db) {
  std::vector<std::string> labels;
  for (int s = 0; s < dblayout::kSatelliteCount; ++s) labels.push_back(db.GetAntennaLabel(s));
  return labels;
}

std::string ChoicePrompt(const satcodx::SdxFile& file, const std::string& path) {
  return "No satellite slot is free for " + file.records.front().satelliteName + " at " +
         LongitudeText(file.position) + " (" + std::filesystem::path(path).filename().string() +
         ").\nChoose the satellite it replaces: its name and position change, its transponders and "
         "services stay.";
}

}  // namespace

void ChannelTools::ImportSatcoDx() {
  Document& doc = m_host.Doc();
  if (!doc.IsOpen()) return;
  if (m_host.Options().showSatcoDx) m_host.ShowOptionsDialog();
  UserDialogs& dialogs = m_host.Dialogs();
  const std::string path = dialogs.ChooseOpenPath({"", "SatcoDX file (*.sdx)|*.sdx|All files|*", ""});
  if (path.empty()) return;

  dialogs.ShowBusyNotice(GetMessageText(kMsgImporting));
  // The import is one step of the history; every page shows the tables anew after it.
  const satcodx::ImportResult result = doc.Change("Import SatcoDX", [&] {
    satcodx::Importer importer(doc.Database(), ImportOptionsOf(m_host.Options()), m_satcoDx);
    // Every satellite slot in use: the user picks the satellite the file's satellite replaces,
    // or cancels and the file is skipped.
    importer.chooseSatellite = [&](const satcodx::SdxFile& file, const std::string& filePath) {
      dialogs.HideBusyNotice();
      const int slot = dialogs.ChooseSatellite(SatelliteLabels(doc.Database()), ChoicePrompt(file, filePath));
      dialogs.ShowBusyNotice(GetMessageText(kMsgImporting));
      return slot;
    };
    return importer.ImportSatcodxFiles({path});
  });
  dialogs.HideBusyNotice();
  if (!result.error.empty()) dialogs.Notify(notice::kValidationError, result.error);
}

void ChannelTools::Optimize() {
  Document& doc = m_host.Doc();
  if (!doc.IsOpen()) return;
  // The dialog is always shown, whatever its show switch says; only OK goes on.
  if (!m_host.ShowOptionsDialog()) return;
  const OptimizeResult result = doc.Change("Optimize", [&] {
    return TransponderOptimizer(doc.Database()).Run(OptimizeOptionsOf(m_host.Options()));
  });
  m_host.Dialogs().Notify({NoticeKind::Confirmation, ButtonSet::Yes}, TransponderOptimizer::Report(result));
}
