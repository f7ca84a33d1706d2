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
#include "doc/FilledText.h"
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
  const std::string fileName = std::filesystem::path(path).filename().string();
  //: %1 the satellite's name in the SatcoDX file, %2 its position ("19.2E"), %3 the file's name.
  return FillText(
      QCoreApplication::translate("ChannelTools",
                                  "No satellite slot is free for %1 at %2 (%3).\nChoose the satellite it "
                                  "replaces: its name and position change, its transponders and services "
                                  "stay."),
      {file.records.front().satelliteName, LongitudeText(file.position), fileName});
}

}  // namespace

void ChannelTools::ImportSatcoDx() {
  Document& doc = m_host.Doc();
  if (!doc.IsOpen()) return;
  if (m_host.Options().showSatcoDx) m_host.ShowOptionsDialog();
  UserDialogs& dialogs = m_host.Dialogs();
  const std::string filter =
      FillText(QStringLiteral("%1 (*.sdx)|*.sdx|%2|*"),
               {ChannelTools::tr("SatcoDX file").toStdString(), ChannelTools::tr("All files").toStdString()});
  const std::string path = dialogs.ChooseOpenPath({"", filter, ""});
  if (path.empty()) return;

  dialogs.ShowBusyNotice(GetMessageText(kMsgImporting));
  // The import is one step of the history; every page shows the tables anew after it.
  //: The name of the undo step.
  const satcodx::ImportResult result = doc.Change(tr("Import SatcoDX").toStdString(), [&] {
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
  //: The name of the undo step of the transponder optimiser.
  const OptimizeResult result = doc.Change(tr("Optimize").toStdString(), [&] {
    return TransponderOptimizer(doc.Database()).Run(OptimizeOptionsOf(m_host.Options()));
  });
  m_host.Dialogs().Notify({NoticeKind::Confirmation, ButtonSet::Yes}, TransponderOptimizer::Report(result));
}
