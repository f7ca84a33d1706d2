// info, verify, dump and resave: reading and re-writing .dld files without the window.
#include <cstdio>
#include <memory>
#include <string>

#include "cli/ArgParse.h"
#include "cli/CliFiles.h"
#include "cli/CliOutput.h"
#include "cli/Commands.h"
#include "db/ConsistencyCheck.h"
#include "db/M_database.h"
#include "doc/DocumentIO.h"
#include "files/ContainerCheck.h"
#include "files/DldFormat.h"
#include "files/FileIo.h"
#include "files/PartitionMaps.h"
#include "lists/DatabaseJson.h"

namespace {

// Names the file kind for info's output; any value other than the data and default kinds shows as
// unknown.
const char* KindName(int kind) {
  return kind == files::kKindData ? "data" : kind == files::kKindDefault ? "default" : "unknown";
}

}  // namespace

// Prints a summary of the document: its kind, the partition table of that kind, the bank, the
// system slot and counts of each record type. Exit 2 only when the file cannot be opened.
int CmdInfo(const CliArgs& args) {
  ParsedArgs p = ParseArgs(args, {}, {});
  if (!p.Expect({"FILE.dld"})) return UsageError("info FILE.dld", p.error);
  const std::unique_ptr<m_DataBase> db = OpenDocumentOrSay(p.positional[0]);
  if (!db) return 2;
  const uint8_t kind = db->FileKind();
  Printf("file: %s\n", p.positional[0].c_str());
  Printf("model: %s\n", files::ModelName(files::kBuildModel));
  Printf("kind: %d (%s)\n", kind, KindName(kind));
  // The partition count printed is the kind value itself, and the loop below walks that many
  // partitions.
  Printf("partitions: %d\n", kind);
  for (int i = 0; i < kind; ++i) {
    uint32_t address = 0;
    const bool has = files::PartitionFlashAddress(kind, i, address);
    // A partition without a flash address prints 0xFFFFFFFF in its place.
    Printf("  %2d  flash 0x%08X  size %6u  image offset 0x%06X\n", i, has ? address : 0xFFFFFFFFu,
           files::PartitionSize(kind, i), files::PartitionImageOffset(kind, i));
  }
  Printf("bank: %d\n", db->CurrentBank());
  if (db->SystemSlotFound())
    Printf("system slot: 0x%06zX\n", db->SystemSlotOffset());
  else
    Printf("system slot: none (settings keep their defaults)\n");
  int named = 0;
  // A satellite slot counts as named when its antenna name is non-empty.
  for (int s = 0; s < dblayout::kSatelliteCount; ++s) named += !db->GetAntennaName(s).empty();
  Printf("satellites: %d slots, %d named\n", dblayout::kSatelliteCount, named);
  Printf("transponders: %d\n", db->GetTransponderCount());
  Printf("terrestrial transponders: %d\n", db->GetTerTransponderCount());
  Printf("services: %d (tv %d, radio %d, data %d)\n", db->GetUsedServiceCount(),
         db->GetUsedServiceTypeCount(0), db->GetUsedServiceTypeCount(1), db->GetUsedServiceTypeCount(2));
  int providers = 0, cas = 0;
  // Providers and CA systems are counted by summing the used test over every slot.
  for (int i = 0; i < dblayout::kProviderCount; ++i) providers += db->IsProviderUsed(i);
  for (int i = 0; i < dblayout::kCasCount; ++i) cas += db->IsCasUsed(i);
  Printf("providers: %d\n", providers);
  Printf("ca systems: %d\n", cas);
  // When the program marker says there are no favorites, groups are reported absent rather than as
  // zero in use.
  if (db->GetProgramMarker() == dblayout::kMarkerNoFavorites) {
    Printf("favorite groups: absent\n");
  } else {
    int groups = 0;
    // A group counts as in use when it holds at least one entry.
    for (int g = 0; g < dblayout::kFavoriteGroupCount; ++g) groups += db->GetFavoriteGroupCount(g) > 0;
    Printf("favorite groups: %d in use\n", groups);
  }
  return 0;
}

// Reports each check as ok, warning or error and returns 1 when any error was found; a missing
// system slot is only a warning.
int CmdVerify(const CliArgs& args) {
  ParsedArgs p = ParseArgs(args, {}, {});
  if (!p.Expect({"FILE.dld"})) return UsageError("verify FILE.dld", p.error);
  // Opening checks every record CRC, the bank with its CRC table and the database stream.
  const std::unique_ptr<m_DataBase> db = OpenDocumentOrSay(p.positional[0]);
  if (!db) return 2;
  int errors = 0, warnings = 0;
  Printf("ok: container records and CRCs (%d partitions)\n", db->FileKind());
  Printf("ok: bank %d and its CRC table\n", db->CurrentBank());
  if (db->SystemSlotFound()) {
    Printf("ok: system slot at 0x%06zX\n", db->SystemSlotOffset());
  } else {
    Printf("warning: no valid system settings slot\n");
    ++warnings;
  }
  // What the loader passes over: the header's total length, the descriptors' fields, bytes after
  // the last partition and the spare bank.
  std::vector<uint8_t> container;
  // The raw bytes are read again because the container checks work on the file as stored, not on
  // the loaded database.
  if (!fileio::ReadFile(p.positional[0], container, dld::kMaxContainer + 1)) {
    std::fprintf(stderr, "%s: the file cannot be read again\n", p.positional[0].c_str());
    return 2;
  }
  for (const files::FileFinding& f : files::CheckContainer(container)) {
    Printf("%s: %s\n", f.error ? "error" : "warning", f.text.c_str());
    (f.error ? errors : warnings)++;
  }
  for (const DbFinding& f : CheckDatabaseConsistency(*db)) {
    const bool error = f.severity == DbFinding::ERROR;
    Printf("%s: %s\n", error ? "error" : "warning", f.text.c_str());
    (error ? errors : warnings)++;
  }
  Printf("%d errors, %d warnings\n", errors, warnings);
  // Warnings alone still exit 0.
  return errors ? 1 : 0;
}

// Prints the whole database as text or, with --json, as JSON; the dump is written before the order
// check, so output appears even when the exit code is 1.
int CmdDump(const CliArgs& args) {
  ParsedArgs p = ParseArgs(args, {"--json"}, {});
  if (!p.Expect({"FILE.dld"})) return UsageError("dump FILE.dld [--json]", p.error);
  const std::string& path = p.positional[0];
  const std::unique_ptr<m_DataBase> db = OpenDocumentOrSay(path);
  if (!db) return 2;
  Print(p.Has("--json") ? DumpJson(*db) : DumpText(*db));
  // The dump shows every service; a damaged order is reported, not passed over.
  std::string why;
  if (!db->IsServiceOrderConsistent(&why)) {
    std::fprintf(stderr, "%s: the service order is damaged: %s\n", path.c_str(), why.c_str());
    return 1;
  }
  return 0;
}

// Re-writes IN.dld as OUT.dld by loading and saving it; the output is checked before the input is
// read, so a refused output stops the command before any load or write.
int CmdResave(const CliArgs& args) {
  ParsedArgs p = ParseArgs(args, {}, {});
  if (!p.Expect({"IN.dld", "OUT.dld"})) return UsageError("resave IN.dld OUT.dld", p.error);
  const std::string &in = p.positional[0], &out = p.positional[1];
  if (!OutputAllowedOrSay(out, {in})) return 2;
  const std::unique_ptr<m_DataBase> db = OpenDocumentOrSay(in);
  if (!db) return 2;
  // A failed save exits with 2, the same as a failed read.
  if (!SaveDocumentOrSay(*db, out, false)) return 2;
  Printf("saved %s\n", out.c_str());
  return 0;
}
