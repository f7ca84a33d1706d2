// Random edit sequences on a generated file with every table at capacity: each operation keeps
// the invariants the verify command checks, a refusal at a limit changes nothing, and the result
// survives a save and a reload through the file pipeline.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>

#include "FullFileRun.h"
#include "GeneratedFiles.h"

using generated::Errors;
using generated::FullFileRun;

namespace {

constexpr uint32_t kSeed = 0x7A11F00D;
constexpr int kSteps = 3000;
constexpr int kFullCheckEvery = 20;

// The cheap part of the verify invariants, run after every step: header counts against the used
// records, the service order as one list over the used services, transponder numbering of the
// touched list, and no service on a free transponder.
std::string CheapCheck(const m_DataBase& db, int touchedSatellite) {
  std::ostringstream why;
  int used = 0, byType[3] = {0, 0, 0};
  for (int s = 0; s < dblayout::kServiceCount; ++s) {
    if (!db.IsServiceUsed(s)) continue;
    ++used;
    const int type = db.GetServiceType(s);
    if (type >= 0 && type < 3) ++byType[type];
    const int tp = db.GetServiceTransponder(s);
    if (tp < 0) continue;
    const bool terrestrial = db.GetServiceDelivery(s) == DELIVERY_TERRESTRIAL;
    if (terrestrial ? !db.IsTerTransponderUsed(tp) : !db.IsTransponderUsed(tp))
      why << "service " << s << " refers to the free transponder " << tp << "; ";
  }
  if (db.GetUsedServiceCount() != used)
    why << "service count " << db.GetUsedServiceCount() << " vs " << used << "; ";
  for (int t = 0; t < 3; ++t)
    if (db.GetUsedServiceTypeCount(t) != byType[t]) why << "type " << t << " count is off; ";
  std::string order;
  if (!db.IsServiceOrderConsistent(&order)) why << "service order: " << order << "; ";

  int tps = 0;
  std::vector<int> perSat(dblayout::kSatelliteCount, 0);
  for (int t = 0; t < dblayout::kTransponderCount; ++t) {
    if (!db.IsTransponderUsed(t)) continue;
    ++tps;
    const int sat = db.GetTransponderSatellite(t);
    if (sat >= 0 && sat < dblayout::kSatelliteCount) ++perSat[sat];
  }
  if (db.GetTransponderCount() != tps)
    why << "transponder count " << db.GetTransponderCount() << " vs " << tps << "; ";
  for (int sat = 0; sat < dblayout::kSatelliteCount; ++sat)
    if (db.GetSatelliteTransponderCount(sat) != perSat[sat]) why << "satellite " << sat << " count is off; ";
  int ter = 0;
  for (int t = 0; t < dblayout::kTerCount; ++t) ter += db.IsTerTransponderUsed(t);
  if (db.GetTerTransponderCount() != ter)
    why << "terrestrial count " << db.GetTerTransponderCount() << " vs " << ter << "; ";

  const std::vector<int> list = generated::TranspondersInNumberOrder(db, touchedSatellite);
  for (size_t i = 0; i < list.size(); ++i) {
    const int n =
        touchedSatellite < 0 ? db.GetTerTransponderNumber(list[i]) : db.GetTransponderNumber(list[i]);
    const int prev = i == 0 ? 0
                            : (touchedSatellite < 0 ? db.GetTerTransponderNumber(list[i - 1])
                                                    : db.GetTransponderNumber(list[i - 1]));
    // Satellite lists are numbered 1 to count; terrestrial lists may keep gaps but never repeat.
    if (touchedSatellite >= 0 ? n != static_cast<int>(i) + 1 : n <= prev) {
      why << "list " << touchedSatellite << " numbering breaks at " << n << "; ";
      break;
    }
  }
  return why.str();
}

}  // namespace

TEST(PropertyFullFile, RandomEditsKeepTheVerifyInvariantsAndSurviveSaveAndReload) {
  auto db = std::make_unique<m_DataBase>();
  ASSERT_EQ(generated::LoadSample(*db, SampleProfile::Full), "");
  ASSERT_EQ(db->GetUsedServiceCount(), dblayout::kServiceCount);
  ASSERT_EQ(db->GetTransponderCount(), dblayout::kTransponderCount);
  ASSERT_EQ(Errors(*db), std::vector<std::string>());

  FullFileRun run(*db, kSeed);
  for (int step = 0; step < kSteps; ++step) {
    const std::string broken = run.Step();
    ASSERT_EQ(broken, "") << "seed " << kSeed << ", step " << step;
    ASSERT_EQ(CheapCheck(*db, run.Touched()), "") << "seed " << kSeed << ", step " << step;
    if (step % kFullCheckEvery == kFullCheckEvery - 1) {
      ASSERT_EQ(Errors(*db), std::vector<std::string>()) << "seed " << kSeed << ", step " << step;
    }
  }
  ASSERT_EQ(Errors(*db), std::vector<std::string>()) << "seed " << kSeed;
  // The run reaches the limits: the tables and favorite groups start full, the services refill
  // their table and one favoured transponder fills up.
  EXPECT_EQ(run.Refused(), (std::set<std::string>{"adding a service", "adding a transponder",
                                                  "assigning a transponder", "joining a favorite group"}))
      << "seed " << kSeed;

  const std::string path = testsupport::TempDir() + "/edited.dld";
  const std::vector<uint8_t> saved = db->EncodeDatabase();
  const DocResult s = SaveDldFile(*db, path, "", false);
  ASSERT_TRUE(s.ok) << s.message << " " << s.detail;
  auto reloaded = std::make_unique<m_DataBase>();
  const DocResult r = LoadDldFile(*reloaded, path, "");
  ASSERT_TRUE(r.ok) << r.message << " " << r.detail;
  EXPECT_EQ(Errors(*reloaded), std::vector<std::string>()) << "seed " << kSeed;
  EXPECT_EQ(CheapCheck(*reloaded, 0), "") << "seed " << kSeed;
  EXPECT_EQ(reloaded->ServiceOrder(), db->ServiceOrder()) << "seed " << kSeed;
  EXPECT_TRUE(reloaded->EncodeDatabase() == saved) << "seed " << kSeed;
}
