/*
 * Writes a generated channel file. The profile (demo unless given) and the kind (data unless
 * --kind default) are parsed first, then OUT.dld is checked, and WriteSampleFile produces it; a
 * refused output or a failed write exits with 2.
 */
#include <cstdio>

#include "cli/ArgParse.h"
#include "cli/CliFiles.h"
#include "cli/CliOutput.h"
#include "cli/Commands.h"
#include "doc/SampleFile.h"
#include "files/PartitionMaps.h"

int CmdSample(const CliArgs& args) {
  const char* usage = "sample [--profile demo|full|empty] [--kind data|default] OUT.dld";
  ParsedArgs p = ParseArgs(args, {}, {"--profile", "--kind"});
  if (!p.Expect({"OUT.dld"})) return UsageError(usage, p.error);
  SampleProfile profile = SampleProfile::Demo;
  if (p.HasValue("--profile") && !ParseSampleProfile(p.values["--profile"], profile))
    return UsageError(usage, "unknown profile '" + p.values["--profile"] + "' (demo, full or empty)");
  uint8_t kind = files::kKindData;
  if (p.HasValue("--kind")) {
    const std::string& k = p.values["--kind"];
    // Only "data" and "default" pass; data is already the starting kind.
    if (k == "default")
      kind = files::kKindDefault;
    else if (k != "data")
      return UsageError(usage, "unknown kind '" + k + "' (data or default)");
  }
  const std::string& out = p.positional[0];
  if (!OutputAllowedOrSay(out, {})) return 2;
  const DocResult r = WriteSampleFile(out, profile, kind);
  // A failed write is reported against OUT, with the text CliResultText builds from the result.
  if (!r.ok) {
    SayAbout(out, CliResultText(out, r));
    return 2;
  }
  Printf("wrote %s\n", out.c_str());
  return 0;
}
